#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace engine {

// The smallest a window may be made.
inline constexpr Size kSmallestWindow{640, 360};

// Where a window opens on a screen, in the display's pixels.
struct WindowPlace {
  Size size;
  // Its top left corner, from the display's; none leaves it centred on the display.
  std::optional<Vec2> corner;

  bool operator==(const WindowPlace&) const = default;
};

// Where a window asked for at `wanted` opens on a screen whose usable area, what the desktop's
// panels leave of it, is `usable` (from the display's top left corner). One that fits opens as
// asked. A larger one opens at the largest size of its own shape that fits, in the middle of that
// area, so that no button is off the screen: the game shows its stage whole at any size, and the
// shape decides how much of the town's width is shown. Never smaller than the smallest window.
WindowPlace fitWindow(Size wanted, Rect usable);

}  // namespace engine
