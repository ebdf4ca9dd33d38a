#pragma once

#include <cstddef>
#include <iterator>

// The timers that the player can finish at once for diamonds.
enum class Rush { kConstruction, kStudy, kCraft, kRevival, kRest };

struct RushShare {
  Rush rush;
  int percent;  // of the full price of the time left (DataHelper::FastBuilding)
};

// What each rush pays: the one place to make one of them dearer or cheaper than the others.
inline constexpr RushShare kRushShares[] = {
    {Rush::kConstruction, 100},  // a building going up
    {Rush::kStudy, 100},         // a class skill's study
    {Rush::kCraft, 100},         // a manufacture job
    {Rush::kRevival, 100},       // an adventurer waiting in the church
    {Rush::kRest, 100},          // an adventurer resting at the hotel
};

constexpr int RushPercent(Rush rush) {
  return kRushShares[static_cast<std::size_t>(rush)].percent;
}

constexpr bool EachRushHasItsShareInOrder() {
  for (std::size_t at = 0; at < std::size(kRushShares); ++at) {
    if (kRushShares[at].rush != static_cast<Rush>(at)) return false;
  }
  return std::size(kRushShares) == static_cast<std::size_t>(Rush::kRest) + 1;
}
static_assert(EachRushHasItsShareInOrder(), "one share for each Rush, in the order of the enum");
