/*
 * Draws the skill a unit uses, deals out heals and buffs, and folds buffs into a unit's
 * attributes. Hit points are kept twice, for the unit and for its group, so a heal has to raise
 * both. The numbers change whether or not the player is watching; bars, effects and sound follow
 * only when the side's battle is on the HUD. The hero and monster versions share the same helpers
 * and differ in the bars they refresh.
 */
#include "Classes/Battle/Skills.h"

#include <algorithm>

#include "Classes/Battle/Battlefield.h"
#include "Classes/Battle/Monster.h"
#include "Classes/Battle/Team.h"
#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GameIds.h"
#include "Classes/FSM/Hero.h"
#include "Classes/Util/WeightedDraw.h"
#include "Classes/View/BattleView.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

using engine::Log;

namespace HeroBattling {
namespace {

const skillConfig& SkillRow(int code) {
  return skillConfigMgr::Instance().Get(SkillIdOf(code), SkillLevelOf(code));
}

void Heal(HeroAttr& attr, int amount) {
  attr.hp = std::min(attr.hp + amount, attr.maxHp);
}

// The slots that a range covers: the front group, the first two, or all three.
int SlotsInRange(int range) {
  // Range 1 covers two groups, while a range such as 3 or -1 gives 0 slots.
  return GroupsInRange(range) * Team::kGroupSize;
}

void GiveBuffer(const Members& members, int count, int amount, int buffId, int turns) {
  // Empty slots count too: with a count of 3 and the second slot empty, two units get the buff.
  const int slots = std::min(count, static_cast<int>(members.size()));
  for (int slot = 0; slot < slots; ++slot) {
    if (members[slot]) members[slot]->buffs.push_back({amount, buffId, turns});
  }
}

int Duration(int buffId) {
  return buffConfigMgr::Instance().Get(buffId).rounds;
}

// Returns the group healed, or -1 when the unit got nothing.
int HealSelf(CombatUnit& unit, int amount) {
  // The fallen are not healed, so a heal cannot bring a unit back.
  if (amount < 1 || unit.attr.hp < 1 || !unit.team) return -1;
  // Not the group of its stored slot: the formation may have moved it up since, and the heal
  // would go to a group that is empty or someone else's.
  const int group = unit.team->GroupOf(&unit);
  if (group < 0) return -1;
  Heal(unit.attr, amount);
  Heal(unit.team->groups[group], amount);
  return group;
}

using GroupHeals = std::array<int, Team::kGroups>;

// Returns what each group got; nothing at all when the range is none of the three.
GroupHeals HealGroups(Team& side, int range, int amount) {
  GroupHeals heals{};
  if (amount < 1) return heals;
  for (int group = 0; group < GroupsInRange(range); ++group) {
    // A group without hit points has fallen and stays down.
    if (side.groups[group].hp < 1) continue;
    for (CombatUnit* unit : side.Group(group)) {
      Heal(unit->attr, amount);
      // The tally adds the full amount for each unit, whatever its own cap let in: three units
      // healed by 20 raise the group by up to 60.
      heals[group] += amount;
    }
    Heal(side.groups[group], heals[group]);
  }
  return heals;
}

bool ShowsHeal(const Team* side) {
  return side && side->Field()->IsShownOnHud();
}

}  // namespace

const skillConfig* RandSkill(const std::vector<int>& skillCodes) {
  if (skillCodes.empty()) {
    Log::debug("没有可用技能!");
    return nullptr;
  }
  // A single skill needs no draw, so its weight does not matter.
  if (skillCodes.size() == 1) {
    const skillConfig& only = SkillRow(skillCodes.front());
    Log::debug("选择攻击的技能:{}", only.name);
    return &only;
  }
  const int* drawn = DrawByWeight(skillCodes, [](int code) { return SkillRow(code).useWeight; });
  // Falls back on the first skill when the draw yields none, so null is returned only for an empty
  // list. The pointer leads to the table's own row; the caller must not delete it.
  return &SkillRow(drawn ? *drawn : skillCodes.front());
}

void AddHeroSelfBuffer(Hero* hero, int amount, int buffId) {
  if (hero) hero->buffs.push_back({amount, buffId, Duration(buffId)});
}

void AddMonsterSelfBuffer(Monster* monster, int amount, int buffId) {
  if (monster) monster->buffs.push_back({amount, buffId, Duration(buffId)});
}

void AddHeroBuffer(const Members& members, int range, int amount, int buffId) {
  // The two overloads read their second argument differently. With four arguments a 2 is a range
  // and covers three groups; with five it is a count and covers two slots.
  if (SlotsInRange(range) > 0) {
    AddHeroBuffer(members, SlotsInRange(range), amount, buffId, Duration(buffId));
  }
}

void AddMonsterBuffer(const Members& members, int range, int amount, int buffId) {
  if (SlotsInRange(range) > 0) {
    AddMonsterBuffer(members, SlotsInRange(range), amount, buffId, Duration(buffId));
  }
}

void AddHeroBuffer(const Members& members, int count, int amount, int buffId, int turns) {
  GiveBuffer(members, count, amount, buffId, turns);
}

void AddMonsterBuffer(const Members& members, int count, int amount, int buffId, int turns) {
  GiveBuffer(members, count, amount, buffId, turns);
}

void AddHeroSelfHp(Hero* hero, int amount) {
  if (!hero) return;
  const int group = HealSelf(*hero, amount);
  if (group < 0) return;
  GroupHeals heals{};
  // Only the healed group carries a number; the other two are passed as 0.
  heals[group] = amount;
  UpdateHeroHpBar(hero->team, heals[0], heals[1], heals[2]);
}

void AddMonsterSelfHp(Monster* monster, int amount) {
  // The monsters share one bar for the whole side, so which group was healed does not matter here.
  if (monster && HealSelf(*monster, amount) >= 0) UpdateMonsterHpBar(monster->team);
}

void AddHeroHp(Team* side, int range, int amount) {
  // HealGroups would do nothing in these cases either, but leaving early also keeps the heal sound
  // from playing.
  if (!side || amount < 1 || GroupsInRange(range) == 0) return;
  const GroupHeals heals = HealGroups(*side, range, amount);
  UpdateHeroHpBar(side, heals[0], heals[1], heals[2]);
}

void AddMonsterHp(Team* side, int range, int amount) {
  if (!side || amount < 1 || GroupsInRange(range) == 0) return;
  HealGroups(*side, range, amount);
  UpdateMonsterHpBar(side);
}

void UpdateHeroHpBar(Team* side, int heal0, int heal1, int heal2) {
  if (!ShowsHeal(side)) return;
  BattleView& view = BattleView::Instance();
  const GroupHeals heals{heal0, heal1, heal2};
  for (int group = 0; group < Team::kGroups; ++group) {
    view.UpdateHeroHpBar(group, side->HpRatio(group), false);
    // A fallen group has its bar refreshed but shows no heal.
    if (side->groups[group].hp > 0) view.ShowAddBloolEffect(group, heals[group]);
  }
  engine::Audio::instance().playEffect(kHealSound);
}

void UpdateMonsterHpBar(Team* side) {
  if (!ShowsHeal(side)) return;
  BattleView::Instance().UpdateBossHpBar(side->HpRatio(), false);
  engine::Audio::instance().playEffect(kHealSound);
}

HeroAttr FoldBuffs(CombatUnit& unit) {
  CombatUnit::CalBuffer(unit.buffs, unit.buffEffects);
  // Works on a copy, so bonuses do not pile up from call to call: an attack of 50 with a bonus of
  // 10 returns 60, and the unit's own stays 50.
  HeroAttr attr = unit.attr;
  for (int kind = 0; kind < std::ssize(unit.buffEffects); ++kind) {
    const int bonus = unit.buffEffects[kind];
    // The index into buffEffects is the buff kind; kinds not listed here change no attribute.
    switch (kind) {
      case BuffKind::kAttack: attr.attack += bonus; break;
      case BuffKind::kMagicAttack: attr.magicAttack += bonus; break;
      case BuffKind::kDefence: attr.defence += bonus; break;
      case BuffKind::kMagicDefence: attr.magicDefence += bonus; break;
      case BuffKind::kRestore: attr.restore += bonus; break;
      default: break;
    }
  }
  // The defences are also stored on the unit, so they are only as fresh as the last call.
  unit.curDefence = attr.defence;
  unit.curMagicDefence = attr.magicDefence;
  return attr;
}

void TickTurn(CombatUnit& unit) {
  // Neither count stops at 0: a cooldown goes on to -1 and -2. Buffs that have run out are not
  // removed here.
  for (auto& [code, cooldown] : unit.battleSkills) --cooldown;
  for (buffer_& buff : unit.buffs) --buff.turns;
}

}  // namespace HeroBattling
