#pragma once

#include "Classes/Data/Quote.h"
#include "Classes/FSM/HeroAttr.h"
#include "Classes/Util/Refusal.h"

class Hero;
struct peopleInfo;

// Finding candidates and taking them on. The list is DataManager::recruitCandidates.
namespace Recruitment {

// Both replace the list. The first is refused until its timer has run out, the second without the
// diamonds it quoted, and quietly when its quote has moved from `shown`. `foundSpecial` tells
// whether a special adventurer heads the new list.
Refusal SearchForFree();
// The diamonds of a search before the timer has run out.
Quote QuotePaidSearch();
Refusal SearchForDiamonds(bool& foundSpecial, const Quote& shown);
// Rolls the invitation cards that come with a paid search.
int DoCardAlgo();
// Rolls them and gives them to the town. Returns how many.
int GrantSearchCards();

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
// Brings the candidate into town and marks it as hired. Refused when the town is full, and
// quietly for one hired already.
Refusal Hire(peopleInfo& candidate);

}  // namespace Recruitment
