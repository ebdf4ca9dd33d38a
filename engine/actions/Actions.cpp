/*
 * Builds actions as closures that are called once a frame with a node and the time passed. A call
 * returns kStillRunning, which is negative, while the action goes on, and otherwise the time it
 * had no use for, which sequence() hands to the next action. Timed actions run through over(),
 * most of them by way of change(). Progress lives inside the closure, so a finished action does
 * not start afresh by itself.
 */
#include "engine/actions/Actions.h"

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

float ease(Ease curve, float t) {
  constexpr float kOvershoot = 1.7f;
  const float rest = 1.f - t;
  switch (curve) {
    case Ease::In: return t * t;
    case Ease::Out: return 1.f - rest * rest;
    case Ease::InOut: return t * t * (3.f - 2.f * t);
    // Passes 1 and comes back: at t = 0.5, rest is 0.5 and the result 1 + 0.25 * (1.7 - 1.35) =
    // 1.0875.
    case Ease::Back: return 1.f + rest * rest * (kOvershoot - (kOvershoot + 1.f) * rest);
    default: return t;
  }
}

namespace act {
namespace {

// Calls apply(node, progress) every frame, the last time with exactly 1.
template <class Apply>
Action over(float seconds, Ease curve, Apply apply) {
  return [=, elapsed = 0.f](Node& node, float dt) mutable {
    elapsed += dt;
    const bool done = elapsed >= seconds;
    // With zero seconds the first call is already done, so the division by zero is never reached.
    apply(node, done ? 1.f : ease(curve, elapsed / seconds));
    return done ? elapsed - seconds : kStillRunning;
  };
}

// Takes a property from whatever it is when the action starts to the target.
template <class Value, class Get, class Set>
Action change(float seconds, Ease curve, Value target, Get get, Set set) {
  return over(seconds, curve, [=, start = std::optional<Value>()](Node& node, float t) mutable {
    // Read at the first call, not when the action is built, so that in a sequence it starts from
    // where the action before left the node.
    if (!start) start = std::invoke(get, node);
    std::invoke(set, node, t == 1.f ? target : *start + (target - *start) * t);
  });
}

template <class Do>
Action instant(Do work) {
  return [work = std::move(work)](Node& node, float dt) {
    work(node);
    return dt;
  };
}

}  // namespace

Action delay(float seconds) {
  return over(seconds, Ease::Linear, [](Node&, float) {});
}

Action call(std::function<void()> function) {
  return instant([function = std::move(function)](Node&) { function(); });
}

Action sequence(std::vector<Action> actions) {
  return [actions = std::move(actions), next = std::size_t{0}](Node& node, float dt) mutable {
    for (; next < actions.size(); ++next) {
      // What one action leaves over is the next one's time: 0.5 s reached at 0.52 passes on 0.02,
      // and no time is lost between them.
      dt = actions[next](node, dt);
      if (dt < 0.f) return kStillRunning;
    }
    return dt;
  };
}

Action parallel(std::vector<Action> actions) {
  return [actions = std::move(actions)](Node& node, float dt) mutable {
    float leftOver = dt;
    for (Action& action : actions) {
      if (!action) continue;
      const float left = action(node, dt);
      // Emptied so that it is not run again while longer ones go on.
      if (left >= 0.f) action = nullptr;
      // A negative result wins, so the whole runs until its last action ends, and then returns the
      // smallest remainder.
      leftOver = std::min(leftOver, left);
    }
    return leftOver;
  };
}

// Each round runs on a copy of the unused action. The time left over is dropped, so an action of
// no length runs once a frame instead of looping without end.
Action repeatForever(Action action) {
  return [fresh = action, action](Node& node, float dt) mutable {
    if (action(node, dt) >= 0.f) action = fresh;
    return kStillRunning;
  };
}

Action tween(float seconds, float from, float to, std::function<void(float)> apply, Ease curve) {
  return over(seconds, curve, [from, to, apply = std::move(apply)](Node&, float t) {
    apply(std::lerp(from, to, t));
  });
}

Action moveTo(float seconds, Vec2 position, Ease curve) {
  return change(seconds, curve, position, &Node::position,
                [](Node& node, Vec2 value) { node.setPosition(value); });
}

Action moveBy(float seconds, Vec2 step, Ease curve) {
  return over(seconds, curve, [step, done = 0.f](Node& node, float t) mutable {
    // Adds only the progress since the last call: a step of 100 at 0.25 and then 0.4 moves 25,
    // then 15.
    node.setPosition(node.position() + step * (t - done));
    done = t;
  });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end, Ease curve) {
  // Sets the position outright from the remembered start, so moves made by others meanwhile are
  // overwritten.
  return over(seconds, curve, [=, start = std::optional<Vec2>()](Node& node, float t) mutable {
    if (!start) start = node.position();
    const float u = 1.f - t;
    node.setPosition(*start * (u * u * u) + control1 * (3 * u * u * t) +
                     control2 * (3 * u * t * t) + end * (t * t * t));
  });
}

Action scaleTo(float seconds, float scale, Ease curve) {
  return change(seconds, curve, scale, &Node::scaleY, &Node::setScale);
}

Action rotateBy(float seconds, float degrees, Ease curve) {
  return over(seconds, curve, [degrees, done = 0.f](Node& node, float t) mutable {
    node.setRotation(node.rotation() + degrees * (t - done));
    done = t;
  });
}

Action opacityTo(float seconds, std::uint8_t opacity) {
  // Worked out in float and cut to whole steps, 127.5 to 127. The linear curve keeps the value
  // within a byte, which Ease::Back would not.
  return change(seconds, Ease::Linear, static_cast<float>(opacity), &Node::opacity,
                [](Node& node, float value) { node.setOpacity(static_cast<std::uint8_t>(value)); });
}

Action fadeOut(float seconds) {
  return opacityTo(seconds, 0);
}

Action fadeTo(float seconds, float fade) {
  return change(seconds, Ease::Linear, fade, &Node::fade, &Node::setFade);
}

Action show() {
  return instant([](Node& node) { node.setVisible(true); });
}

Action hide() {
  return instant([](Node& node) { node.setVisible(false); });
}

// After a timed action in a sequence, it runs in the very frame that one ends.
Action removeSelf() {
  return instant([](Node& node) { node.removeFromParent(); });
}

}  // namespace act
}  // namespace engine
