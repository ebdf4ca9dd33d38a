#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/widgets/Slider.h"

// What a player could see and touch in the running scene.
namespace drive {

// The classes of the visible screens, each once, from the bottom up.
std::vector<std::string> openScreens();
bool isOpen(const std::string& className);
bool showsText(const std::string& text);

// The nth visible node, from 1, that "Class.Name" stands for: a button bound to that handler of
// the class, or a node of that name inside it. Throws a Failure when there is none.
engine::Node& findTarget(const std::string& name, int nth);
// A point at which a touch would reach the node, if there is one.
std::optional<engine::Vec2> reachablePoint(engine::Node& node);
std::vector<engine::Vec2> liveButtonPoints();
// The point of the slider's track at which a touch sets that value, or the nearer end of its range.
engine::Vec2 sliderPoint(const engine::Slider& slider, float value);

// A line for each visible label whose text leaves its box or its plate, or runs into the edge of
// a button beside it.
std::vector<std::string> textFaults();
std::string describeScene();

// The town map's walkers, by the ids of their adventurers: the figures shown whose feet are on the
// screen, and by the rules those on the streets, all of them and those whose place on the map is on
// the screen.
struct WalkerCount {
  std::vector<int> figuresInView;
  int onStreets = 0;
  std::vector<int> onStreetsInView;
};
WalkerCount countWalkers();

}  // namespace drive
