#pragma once

#include <vector>

#include "Classes/Config/BattleTables.h"
#include "Classes/FSM/CombatUnit.h"

class Hero;
class Monster;

// One unit's whole turn: it picks a skill, bears its buffs and casts. Heals and buffs take effect
// at once; damage is left in its pending effects, to be dealt with that of its group.
class UnitAction {
 public:
  // The unit must be in a team that has opponents.
  explicit UnitAction(Hero& hero);
  explicit UnitAction(Monster& monster);

  // The codes of the unit's skills that are not cooling down.
  static std::vector<int> ReadySkills(const CombatUnit& unit);

  // Uses one of those skills. False when damage over time struck the unit down instead.
  bool Perform(const std::vector<int>& skillCodes);

 private:
  int BuffEffect(int kind) const;
  bool BearBuffs();
  void GrowImpatient();
  void Cast(const skillConfig& skill);
  int RollAmount(const skillConfig& skill, const skillConfig::Effect& effect) const;
  bool RollBuff(const skillConfig::Effect& effect) const;
  void Heal(const skillConfig::Effect& effect, int amount) const;
  void BuffSelf(int amount, int buffId) const;
  void HealSelf(int amount) const;
  Team* TargetOf(const skillConfig::Effect& effect) const;
  void Show(const skillConfig& skill) const;

  CombatUnit& unit_;
  Hero* hero_ = nullptr;  // One of the two is the unit.
  Monster* monster_ = nullptr;
  HeroAttr attr_;  // With this turn's buffs.
};
