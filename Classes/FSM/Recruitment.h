#pragma once

#include "Classes/FSM/HeroAttr.h"

class Hero;
struct peopleInfo;

// Finding candidates and taking them on. The list is DataManager::recruitCandidates.
namespace Recruitment {

enum class Search { Refused, Done, FoundSpecial };

// Both replace the list. The first is refused until its timer has run out, the second without the
// diamonds.
Search RefreshForFree();
Search RefreshForDiamonds();
// Rolls the invitation cards that come with a paid search.
int DoCardAlgo();

// One store allows only so many paid searches a day. The count stops at 1, and then none is left.
inline constexpr int kDailySearches = 30;
struct Allowance {
  int shown;
  bool open;
};
bool HasDailyAllowance();
Allowance UseAllowance(int used);

int LevelOf(const peopleInfo& candidate);
HeroAttr AttributesOf(const peopleInfo& candidate);
// Brings the candidate into town and marks it as hired. False when the town is full.
bool Hire(peopleInfo& candidate);

}  // namespace Recruitment
