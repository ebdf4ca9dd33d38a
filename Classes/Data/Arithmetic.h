#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/Clock.h"

// Truncates toward zero. A saved number may be anything, so sums with one are made in a double and
// come back through here.
inline int ClampToInt(double value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

// The wall clock as the game state keeps it, in 64 bits: an int stops in January 2038.
inline std::int64_t WallClockTime() {
  return engine::Clock::seconds();
}

// The whole seconds until a time of the wall clock; negative once it has passed.
inline int SecondsUntil(double time) {
  return ClampToInt(time - engine::Clock::now());
}

// A price or a time after a resident's bonus, which is in percent and may be negative.
inline int WithPercentBonus(int value, float percent) {
  return ClampToInt(static_cast<float>(value) * (percent / 100.f + 1.f));
}
