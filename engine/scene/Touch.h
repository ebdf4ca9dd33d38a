#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace engine {

// The finger, which on the desktop is the mouse. Points are on the stage.
struct Touch {
  Vec2 delta() const { return location - previous; }
  // Whether it has strayed too far from its start to be a tap.
  bool isDrag() const { return location.distanceTo(start) > 10.f; }

  Vec2 location;
  Vec2 previous;
  Vec2 start;
};

// How a node takes touches. Visible nodes are asked from the topmost down, wherever the touch is:
// `began` decides, and only a node that answered true hears the rest of that touch.
struct TouchHandler {
  std::function<bool(const Touch&)> began{};
  std::function<void(const Touch&)> moved{};
  std::function<void(const Touch&)> ended{};
  std::function<void(const Touch&)> cancelled{};
  // The mouse wheel at a point, in notches (up and right are positive). True when it was used.
  std::function<bool(Vec2 at, Vec2 notches)> wheel{};
  // Whether a touch going down at the point would be claimed here, asked with nothing changed, for
  // the pointer that moves over the stage with no button held. Left empty, a handler with `began`
  // is taken to claim a touch inside its node. A modal one takes every touch whatever this says.
  std::function<bool(Vec2 at)> takes{};
  // The pointer, with no button held, has come over the node where a touch would reach it: once
  // each time it comes, for work that a press there would start, started sooner.
  std::function<void()> hovered{};

  // A claimed touch is not offered to the nodes below.
  bool swallows = true;
  // Takes every touch and wheel turn that gets this far, whatever `began` answers.
  bool modal = false;
  // Set by buttons: a touch claimed here is still offered to ancestors that scroll.
  bool yieldsToDrag = false;
  // Set by what scrolls. Once the touch is a drag, the buttons that share it are cancelled.
  bool drags = false;
};

}  // namespace engine
