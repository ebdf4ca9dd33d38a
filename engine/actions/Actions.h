#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Action.h"

namespace engine {

class Node;

enum class Ease { Linear, In, Out, InOut, Back };

// Bends a progress from 0 to 1. Back overshoots a little before it settles.
float ease(Ease curve, float progress);

namespace act {

Action delay(float seconds);
Action call(std::function<void()> function);
Action sequence(std::vector<Action> actions);
Action parallel(std::vector<Action> actions);
Action repeatForever(Action action);

// Reports each value on the way from one number to another.
Action tween(float seconds, float from, float to, std::function<void(float)> apply,
             Ease curve = Ease::Linear);

Action moveTo(float seconds, Vec2 position, Ease curve = Ease::Linear);
// Adds up with other moves that run at the same time.
Action moveBy(float seconds, Vec2 step, Ease curve = Ease::Linear);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end, Ease curve = Ease::Linear);
Action scaleTo(float seconds, float scale, Ease curve = Ease::Linear);
Action rotateBy(float seconds, float degrees, Ease curve = Ease::Linear);

// These change the node's own opacity.
Action opacityTo(float seconds, std::uint8_t opacity);
Action fadeOut(float seconds);
// Fades the node together with its children.
Action fadeTo(float seconds, float fade);

Action show();
Action hide();
Action removeSelf();

}  // namespace act
}  // namespace engine
