#pragma once

#include <span>

#include "engine/base/Geometry.h"

// How far to slide a box sideways, between `least` and `most` (stage units, least <= 0 <= most),
// to stand within the stage's sides and off the given boxes, as little as it can; and whether it
// stands clear of them there. A box that cannot get clear still comes onto the stage as far as it
// may.
struct SideSlide {
  float shift = 0;
  bool clear = true;
};
SideSlide SlideClear(engine::Rect box, float least, float most,
                     std::span<const engine::Rect> keepOff);
