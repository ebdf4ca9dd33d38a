#pragma once

#include <vector>

class CombatUnit;
class Team;
struct HeroAttr;
struct skillConfig;

// The kinds of a PendingEffect.
namespace PendingKind {
enum : int { kPhysical = 2, kMagic = 3, kHealed = 6 };
}

// What a buff does while it lasts.
namespace BuffKind {
enum : int {
  kAttack = 1,
  kMagicAttack,
  kDefence,
  kMagicDefence,
  kRestore,
  kBurn,
  kFrostbite,
  kPoison,
  kRegeneration,
  kStunned,
};
}

// Skills, buffs and heals. They work alike for adventurers and monsters.
namespace HeroBattling {

inline constexpr const char* kHealSound = "zhiLiao.mp3";

// How many groups, from the front, a skill's range covers: none for the user alone.
constexpr int GroupsInRange(int range) {
  return range >= 0 && range <= 2 ? range + 1 : 0;
}

// Draws one of the skill codes (id + level) by weight. Null for an empty list.
const skillConfig* RandSkill(const std::vector<int>& skillCodes);

// Give a buff to one unit, or to everybody within a range. The amount is what the buff scales.
void AddSelfBuffer(CombatUnit& unit, int amount, int buffId);
void AddBuffer(Team& side, int range, int amount, int buffId);

// Heal one unit and with it its group, or everybody within a range. The fallen are not raised.
void AddSelfHp(CombatUnit& unit, int amount);
void AddHp(Team& side, int range, int amount);

// The unit's attributes with its buffs added. Its defences for this turn become these.
HeroAttr FoldBuffs(CombatUnit& unit);
// Counts the unit's cooldowns and buffs down by one action.
void TickTurn(CombatUnit& unit);

}  // namespace HeroBattling
