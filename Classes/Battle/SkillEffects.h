#pragma once

// What a skill leaves behind for its side to deal out, read by the units that cast and by the
// sides that take the blows and the heals.

// The kinds of a PendingEffect.
namespace PendingKind {
enum : int { kPhysical = 2, kMagic = 3, kHealed = 6 };
}

namespace HeroBattling {

inline constexpr const char* kHealSound = "zhiLiao.mp3";

// How many groups, from the front, a skill's range covers: none for the user alone.
constexpr int GroupsInRange(int range) {
  return range >= 0 && range <= 2 ? range + 1 : 0;
}

}  // namespace HeroBattling
