/*
 * Plays out a team's turn group by group and settles the damage. Attacking puts the units of the
 * next group into their attack state, where each leaves its damage in pendingEffects, and then
 * calls Defensing on the opponents. That gathers the damage by rows through GetAtt, lowers it by
 * the guard and takes it from the group's pool. The pool decides who has fallen; a unit's own hit
 * points are only derived from it. The two teams are linked by actors_, which must be filled
 * before the opponents defend.
 */
#include <algorithm>
#include <utility>

#include "Classes/Battle/Battlefield.h"
#include "Classes/Battle/Monster.h"
#include "Classes/Battle/SkillEffects.h"
#include "Classes/Battle/Team.h"
#include "Classes/Config/Tuning.h"
#include "Classes/FSM/Hero.h"
#include "Classes/View/BattleView.h"
#include "engine/base/Log.h"

using engine::Log;

namespace {

// How hard a blow falls by the number of targets that it strikes at once.
const Tuning::Constant kOneTarget{"Battle.Number1E"_tuning};
const Tuning::Constant kTwoTargets{"Battle.Number2E"_tuning};
const Tuning::Constant kThreeTargets{"Battle.Number3E"_tuning};

// What gets through of a blow that does not exceed the defence.
constexpr float kGrazeShare = 0.1f;

// The casts are unchecked: a hero side may hold only Hero units, and the other side only Monster
// units.
void ChangeUnitState(const Team& team, CombatUnit* unit, State<Hero>* heroState,
                     State<Monster>* monsterState) {
  if (team.IsHeroSide()) {
    static_cast<Hero*>(unit)->GetFSM()->ChangeState(*heroState);
  } else {
    static_cast<Monster*>(unit)->GetFSM()->ChangeState(*monsterState);
  }
}

// With amount 100 and factor 0.5 the blow is scaled to 50. Against defence 30, 20 gets through;
// against defence 50 it only grazes for 5. A graze scaled below 10 truncates to 0.
int DamageThrough(int amount, int defence, float factor) {
  if (amount < 1) return 0;
  const int scaled = static_cast<int>(static_cast<float>(amount) * factor);
  if (scaled > defence) return scaled - defence;
  return static_cast<int>(static_cast<float>(scaled) * kGrazeShare);
}

// Healing is skipped, as it was applied when the skill was cast. Each row in range receives the
// full amount, not a share of it.
void AddToMatrix(const PendingEffect& effect, bool first, Team::AttackMatrix& matrix) {
  const bool physical = effect.kind == PendingKind::kPhysical;
  if (!physical && effect.kind != PendingKind::kMagic) return;
  Log::debug("{}:{}", !first ? "att2" : physical ? "att1" : "attm1", effect.amount);
  for (int group = 0; group < HeroBattling::GroupsInRange(effect.targetRange); ++group) {
    (physical ? matrix[group].physical : matrix[group].magic) += effect.amount;
  }
}

}  // namespace

void Team::Attacking() {
  if (actionTimer > 0.f) return;
  // Groups in which nobody stands cost no time.
  while (!IsTurnRound(false)) {
    actors_.clear();
    for (CombatUnit* unit : Group(actingGroup)) {
      // Must come before the check below: a unit struck down by its own buffs gets hit points
      // again while its group's pool lasts. The result is truncated, so a maxHp of 50 at a ratio
      // of 0.01 gives 0 and the unit sits out.
      if (groups[actingGroup].hp >= 1) ShareGroupHp(*unit, actingGroup);
      if (unit->attr.hp < 1) continue;
      ChangeUnitState(*this, unit, unitStates_.heroAttack, unitStates_.monsterAttack);
      actors_.push_back(unit);
    }
    // Shown before actingGroup moves on, since the hero buffs are labelled with that index.
    ShowActorBuffs();
    ++actingGroup;
    if (!actors_.empty()) {
      opponents_->Defensing();
      actionTimer = g_RoundTime;
      return;
    }
  }
}

// A unit is as hurt as its group.
void Team::ShareGroupHp(CombatUnit& unit, int group) const {
  unit.attr.hp = static_cast<int>(static_cast<float>(unit.attr.maxHp) * HpRatio(group));
}

void Team::ShowActorBuffs() const {
  if (!field_->IsShownOnHud()) return;
  std::vector<int> buffIds;
  for (const CombatUnit* unit : actors_) {
    for (const buffer_& buff : unit->buffs) {
      if (buff.turns > 0 && std::ranges::count(buffIds, buff.buffId) == 0) {
        buffIds.push_back(buff.buffId);
      }
    }
  }
  if (IsHeroSide()) {
    BattleView::Instance().ShowHeroBuffs(actingGroup, buffIds);
  } else {
    BattleView::Instance().ShowMonsterBuffs(buffIds);
  }
}

Team::AttackMatrix Team::GetAtt() {
  AttackMatrix matrix{};
  for (CombatUnit* unit : actors_) {
    // Both effects must be read before ClearTmpAtt is called on the unit.
    AddToMatrix(unit->pendingEffects[0], true, matrix);
    AddToMatrix(unit->pendingEffects[1], false, matrix);
    unit->ClearTmpAtt(true, true);
  }
  return matrix;
}

// Rows are settled front to back against the current pools. If group 0 has fallen and a blow
// covers rows 0 and 1, group 1 takes both hits, one after the other. Damage with no living group
// at or behind its row is dropped.
void Team::Defensing() {
  const AttackMatrix matrix = opponents_->GetAtt();
  for (int row = 0; row < kGroups; ++row) {
    if (matrix[row].physical < 1 && matrix[row].magic < 1) continue;
    // What was aimed at a fallen group passes on to the one behind it.
    int target = row;
    while (target < kGroups && groups[target].hp < 1) ++target;
    if (target < kGroups) TakeHit(target, matrix[row]);
  }
}

void Team::TakeHit(int group, Damage damage) {
  const Guard guard = GetDef(group);
  const int physical = DamageThrough(damage.physical, guard.defence, guard.factor);
  const int magic = DamageThrough(damage.magic, guard.magicDefence, guard.factor);
  int& pool = groups[group].hp;
  // Clamped at 0, so surplus damage is lost and does not carry over to the next group.
  pool = std::max(pool - physical - magic, 0);
  UpdateFsm(group, pool == 0);

  BattleView& view = BattleView::Instance();
  if (field_->IsShownOnHud()) {
    view.ShowText({IsHeroSide(), physical, magic, group, GetGroupCount()});
    if (IsHeroSide()) {
      view.UpdateHeroHpBar(group, HpRatio(group), true);
    } else {
      view.UpdateBossHpBar(HpRatio(), true);
    }
  }
  // Defensing strikes only groups that still have hit points, so a dead team is not hit again and
  // yields its drops once. They are drawn even when the HUD does not show the battle.
  if (!IsHeroSide() && IsDead()) {
    const DropList drops = ArmyDrop();
    if (field_->IsShownOnHud()) view.ShowDrop(drops);
  }
}

// Adds up the defence of the whole group and uses it up: each value is set to 0 as it is read. A
// second hit on the group within the same blow therefore meets no defence. Negative values count
// as 0.
Team::Guard Team::GetDef(int group) {
  const auto units = Group(group);
  Guard guard{.factor = GetBattleE(static_cast<int>(units.size()))};
  for (CombatUnit* unit : units) {
    guard.defence += std::max(std::exchange(unit->curDefence, 0), 0);
    guard.magicDefence += std::max(std::exchange(unit->curMagicDefence, 0), 0);
  }
  return guard;
}

float Team::GetBattleE(int targetCount) {
  switch (targetCount) {
    case 1: return kOneTarget.Float();
    case 2: return kTwoTargets.Float();
    case 3: return kThreeTargets.Float();
    default: return 1.f;
  }
}

std::vector<CombatUnit*> Team::ZeroFallenGroups() {
  std::vector<CombatUnit*> fallen;
  for (int group = 0; group < kGroups; ++group) {
    // A group with maxHp below 1 is passed over, so only groups that had hit points to lose count
    // as fallen.
    if (groups[group].hp > 0 || groups[group].maxHp < 1) continue;
    for (CombatUnit* unit : Group(group)) {
      unit->attr.hp = 0;
      fallen.push_back(unit);
    }
  }
  return fallen;
}

// Survivors keep their old attr.hp here; it is brought in line with the pool when their group next
// acts.
void Team::UpdateFsm(int group, bool dead) {
  for (CombatUnit* unit : Group(group)) {
    if (dead) {
      unit->attr.hp = 0;
      ChangeUnitState(*this, unit, unitStates_.heroDead, unitStates_.monsterDead);
    } else {
      ChangeUnitState(*this, unit, unitStates_.heroDefence, unitStates_.monsterDefence);
    }
  }
}
