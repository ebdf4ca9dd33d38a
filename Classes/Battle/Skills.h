#pragma once

#include <vector>

#include "Classes/Battle/SkillEffects.h"
#include "Classes/FSM/CombatUnit.h"

class Hero;
class Monster;
class Team;
struct HeroAttr;
struct skillConfig;

// Skills, buffs and heals. They work alike for adventurers and monsters.
namespace HeroBattling {

// Draws one of the skill codes (id + level) by weight. Null for an empty list.
const skillConfig* RandSkill(const std::vector<int>& skillCodes);

// A side's nine formation slots, front group first; an empty slot is null.
using Members = std::vector<CombatUnit*>;

// Buffs. The amount is what the buff scales, such as the caster's attack; a buff given through a
// range lasts as long as its row says, and reaches everybody in the slots, standing or fallen.
void AddHeroSelfBuffer(Hero* hero, int amount, int buffId);
void AddMonsterSelfBuffer(Monster* monster, int amount, int buffId);
void AddHeroBuffer(const Members& members, int range, int amount, int buffId);
void AddMonsterBuffer(const Members& members, int range, int amount, int buffId);
// The first `count` slots, for that many turns.
void AddHeroBuffer(const Members& members, int count, int amount, int buffId, int turns);
void AddMonsterBuffer(const Members& members, int count, int amount, int buffId, int turns);

// Heals one unit and with it the group that it stands in, or every group of a side from the front
// up to the range. The fallen are not raised: a unit at 0 hp, or a group at 0, gets nothing.
void AddHeroSelfHp(Hero* hero, int amount);
void AddMonsterSelfHp(Monster* monster, int amount);
void AddHeroHp(Team* side, int range, int amount);
void AddMonsterHp(Team* side, int range, int amount);

// After a heal, if the HUD shows the side's battle: the bars at once, and on the adventurers' side
// what each group got.
void UpdateHeroHpBar(Team* side, int heal0, int heal1, int heal2);
void UpdateMonsterHpBar(Team* side);

// The unit's attributes with its buffs added. Its defences for this turn become these.
HeroAttr FoldBuffs(CombatUnit& unit);
// Counts the unit's cooldowns and buffs down by one action.
void TickTurn(CombatUnit& unit);

}  // namespace HeroBattling
