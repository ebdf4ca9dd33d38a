/*
 * Applies damage, and clears or sums up a unit's passing battle effects. CalBuffer only reads the
 * buffs and does not count their turns down.
 */
#include "Classes/FSM/CombatUnit.h"

#include <algorithm>

#include "Classes/Config/BattleTables.h"

bool CombatUnit::DelHp(int amount) {
  attr.hp = std::max(attr.hp - amount, 0);
  return attr.hp == 0;
}

void CombatUnit::ClearTmpAtt(bool first, bool second) {
  if (first) pendingEffects[0] = {};
  if (second) pendingEffects[1] = {};
}

void CombatUnit::ClearEffectData() {
  // The entries stay, since their keys are the skills the unit has.
  for (auto& [skill, cooldown] : battleSkills) cooldown = 0;
  buffs.clear();
  buffEffects.fill(0);
}

void CombatUnit::CalBuffer(const std::vector<buffer_>& buffs, BuffEffects& effects) {
  effects.fill(0);
  for (const buffer_& buff : buffs) {
    if (buff.turns <= 0) continue;
    const buffConfig& row = buffConfigMgr::Instance().Get(buff.buffId);
    if (row.effectKind == BuffKind::kStunned) {
      effects[row.effectKind] = 1;
    } else if (row.effectKind >= BuffKind::kAttack && row.effectKind < BuffKind::kStunned) {
      int& sum = effects[row.effectKind];
      // The fraction is dropped after each buff: two of 2.5 sum to 4.
      sum = static_cast<int>(sum + buff.amount * row.effectRate);
    }
  }
}
