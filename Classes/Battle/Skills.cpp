#include "Classes/Battle/Skills.h"

#include <algorithm>

#include "Classes/Battle/Battle.h"
#include "Classes/Battle/Team.h"
#include "Classes/Battle/WeightedDraw.h"
#include "Classes/Config/BattleTables.h"
#include "Classes/FSM/CombatUnit.h"
#include "Classes/View/BattleView.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

using engine::Log;

namespace HeroBattling {
namespace {

using GroupHeals = std::array<int, Team::kGroups>;

const skillConfig& SkillRow(int code) {
  return skillConfigMgr::Instance().Get(code - code % 10, code % 10);
}

void Heal(HeroAttr& attr, int amount) {
  attr.hp = std::min(attr.hp + amount, attr.maxHp);
}

void UpdateHeroHpBar(const Team& side, const GroupHeals& heals) {
  BattleView& view = BattleView::Instance();
  for (int group = 0; group < Team::kGroups; ++group) {
    view.UpdateHeroHpBar(group, side.HpRatio(group), false);
    if (side.groups[group].hp > 0) view.ShowAddBloolEffect(group, heals[group]);
  }
}

void UpdateMonsterHpBar(const Team& side) {
  BattleView::Instance().UpdateBossHpBar(side.HpRatio(), false);
}

void ShowHeal(const Team& side, const GroupHeals& heals) {
  if (!side.GetBattle()->IsShownOnHud()) return;
  if (side.IsHeroSide()) {
    UpdateHeroHpBar(side, heals);
  } else {
    UpdateMonsterHpBar(side);
  }
  engine::Audio::instance().playEffect(kHealSound);
}

}  // namespace

const skillConfig* RandSkill(const std::vector<int>& skillCodes) {
  if (skillCodes.empty()) {
    Log::debug("没有可用技能!");
    return nullptr;
  }
  if (skillCodes.size() == 1) {
    const skillConfig& only = SkillRow(skillCodes.front());
    Log::debug("选择攻击的技能:{}", only.name);
    return &only;
  }
  const int* drawn = DrawByWeight(skillCodes, [](int code) { return SkillRow(code).weight; });
  return &SkillRow(drawn ? *drawn : skillCodes.front());
}

void AddSelfBuffer(CombatUnit& unit, int amount, int buffId) {
  unit.buffs.push_back({amount, buffId, buffConfigMgr::Instance().Get(buffId).turns});
}

void AddBuffer(Team& side, int range, int amount, int buffId) {
  for (int group = 0; group < GroupsInRange(range); ++group) {
    for (CombatUnit* unit : side.Group(group)) AddSelfBuffer(*unit, amount, buffId);
  }
}

void AddSelfHp(CombatUnit& unit, int amount) {
  if (amount < 1 || unit.attr.hp < 1) return;
  // Not the group of its stored slot: the formation may have moved it up since.
  const int group = unit.team->GroupOf(&unit);
  Heal(unit.attr, amount);
  Heal(unit.team->groups[group], amount);
  GroupHeals heals{};
  heals[group] = amount;
  ShowHeal(*unit.team, heals);
}

void AddHp(Team& side, int range, int amount) {
  if (amount < 1 || GroupsInRange(range) == 0) return;
  GroupHeals heals{};
  for (int group = 0; group < GroupsInRange(range); ++group) {
    if (side.groups[group].hp < 1) continue;
    for (CombatUnit* unit : side.Group(group)) {
      Heal(unit->attr, amount);
      heals[group] += amount;
    }
    Heal(side.groups[group], heals[group]);
  }
  ShowHeal(side, heals);
}

HeroAttr FoldBuffs(CombatUnit& unit) {
  CombatUnit::CalBuffer(unit.buffs, unit.buffEffects);
  HeroAttr attr = unit.attr;
  for (const auto& [kind, bonus] : unit.buffEffects) {
    switch (kind) {
      case BuffKind::kAttack: attr.attack += bonus; break;
      case BuffKind::kMagicAttack: attr.magicAttack += bonus; break;
      case BuffKind::kDefence: attr.defence += bonus; break;
      case BuffKind::kMagicDefence: attr.magicDefence += bonus; break;
      case BuffKind::kRestore: attr.restore += bonus; break;
      default: break;
    }
  }
  unit.curDefence = attr.defence;
  unit.curMagicDefence = attr.magicDefence;
  return attr;
}

void TickTurn(CombatUnit& unit) {
  for (auto& [code, cooldown] : unit.battleSkills) --cooldown;
  for (buffer_& buff : unit.buffs) --buff.turns;
}

}  // namespace HeroBattling
