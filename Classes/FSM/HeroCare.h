#pragma once

#include <optional>

class Hero;

// What the mayor can do to one adventurer. A refusal is the code of the text that says why, and
// whatever is refused changes nothing.
namespace HeroCare {

using Refusal = std::optional<int>;

inline constexpr int kTopQuality = 5;

// ---- Employing and dismissing

int HireCost(const Hero& hero);
// The text of TextCode::HireLacksGold takes the cost.
Refusal CheckHire(const Hero& hero);
void Hire(Hero& hero);
Refusal Dismiss(Hero& hero);

// ---- Growth

// How far it is into its level. At the top level the bar is full.
struct LevelProgress {
  int earned;
  int needed;
};
LevelProgress ProgressOf(const Hero& hero);

// One step of quality, for reputation and an emblem. Not for one of the top quality.
Refusal Advance(Hero& hero);

// ---- Talents

struct TalentPoints {
  int spent;
  int free;
};
TalentPoints PointsOf(const Hero& hero);
int ResetCost(const Hero& hero);
Refusal ResetTalents(Hero& hero);
// 0 for a talent that it has not learned.
int TalentLevel(const Hero& hero, int talentId);

// ---- Gifts

// Moves one piece from the warehouse to the adventurer. True when it puts the piece on.
bool GiveEquipment(Hero& hero, int itemId);

// The adventurer's answer to a gift that it wears. The text takes its class and the gold.
struct Thanks {
  int textCode;
  int gold;
};
Thanks RepayGift(Hero& hero, int giftValue);

}  // namespace HeroCare
