/*
 * Carries out a unit's turn, from drawing a skill to ticking the turn off. Perform starts the
 * skill's cooldown, folds the buffs into attr_, makes the unit bear them and then casts, unless it
 * is stunned. Cast rolls both effects of the skill from attr_, which must be set by then. It
 * writes them to the unit's pending effects, from which the team later collects the damage, while
 * buffs and heals go straight to their targets.
 */
#include "Classes/Battle/UnitAction.h"

#include <algorithm>

#include "Classes/Battle/Battlefield.h"
#include "Classes/Battle/Monster.h"
#include "Classes/Battle/Skills.h"
#include "Classes/Battle/Team.h"
#include "Classes/Config/Tuning.h"
#include "Classes/FSM/Hero.h"
#include "Classes/Util/WeightedDraw.h"
#include "Classes/View/BattleView.h"
#include "engine/base/Log.h"

using namespace HeroBattling;

namespace {

const Tuning::Constant kPatientTurns{"Battle.AttAdTurn"_tuning};
const Tuning::Constant kImpatience{"Battle.AttAdE"_tuning};

// The codes of a skill's effects.
enum EffectKind { kPhysicalAttack = 1, kMagicAttack, kHealing };
enum TargetSide { kOpponents = 1, kOwnSide };
constexpr int kRangeSelf = 3;

}  // namespace

// Both members refer to the same unit, which must outlive this object: unit_ serves the shared
// code, while the typed pointer picks the hero or monster helpers.
UnitAction::UnitAction(Hero& hero) : unit_(hero), hero_(&hero) {}

UnitAction::UnitAction(Monster& monster) : unit_(monster), monster_(&monster) {}

std::vector<int> UnitAction::ReadySkills(const CombatUnit& unit) {
  std::vector<int> codes;
  for (const auto& [code, cooldown] : unit.battleSkills) {
    if (cooldown < 1) codes.push_back(code);
  }
  return codes;
}

bool UnitAction::Perform(const std::vector<int>& skillCodes) {
  const skillConfig* skill = RandSkill(skillCodes);
  // Without a skill the turn ends before any buff is borne or ticked. The result is still true,
  // because false makes the caller put the unit in its Dead state.
  if (!skill) {
    engine::Log::debug("不行动，跳过回合！");
    return true;
  }
  // A code without a row would leave a skill 0 in the unit's list, and in its save.
  if (skill->id != 0) unit_.battleSkills[skill->id + skill->level] = skill->cooldown;

  attr_ = FoldBuffs(unit_);
  // A unit struck down here casts nothing, and its turn is not ticked.
  if (!BearBuffs()) {
    unit_.ClearTmpAtt(true, true);
    return false;
  }
  // A stunned unit only loses its cast: the drawn skill is already cooling down, and the turn
  // still ticks.
  if (BuffEffect(BuffKind::kStunned) < 1) {
    if (!unit_.team->IsHeroSide()) GrowImpatient();
    Cast(*skill);
    unit_.battleAction = BattleAction::Attacking;
    Show(*skill);
  }
  TickTurn(unit_);
  return true;
}

// Kinds outside the list count as no effect.
int UnitAction::BuffEffect(int kind) const {
  return kind >= 0 && kind < std::ssize(unit_.buffEffects) ? unit_.buffEffects[kind] : 0;
}

// Damage over time either costs the unit its turn by striking it down, or only eats into its
// regeneration. The group's pool never suffers from it.
bool UnitAction::BearBuffs() {
  const int hp = attr_.hp - BuffEffect(BuffKind::kBurn) - BuffEffect(BuffKind::kFrostbite) -
                 BuffEffect(BuffKind::kPoison);
  if (hp <= 0) return false;
  // With 100 of 120 hit points, poison 30 and regeneration 50, the unit comes to 120 and the
  // amount is 20. With regeneration 10 it would be -20, as the losses outweigh the gain.
  HealSelf(std::min(hp + BuffEffect(BuffKind::kRegeneration), attr_.maxHp) - attr_.hp);
  return true;
}

// Monsters hit harder with every turn of a long fight, so that no fight lasts for ever.
void UnitAction::GrowImpatient() {
  // If the patience were 10 turns and the impatience 5, turn 14 would be 4 turns late and the
  // factor 1.2. Only attr_ is raised, and Perform folds it anew each turn, so the growth does not
  // compound.
  const int lateTurns =
      static_cast<int>(static_cast<float>(unit_.team->turnCount) - kPatientTurns.Float());
  if (lateTurns < 1) return;
  const float factor = (kImpatience.Float() * static_cast<float>(lateTurns) + 100.f) / 100.f;
  attr_.attack = static_cast<int>(static_cast<float>(attr_.attack) * factor);
  attr_.magicAttack = static_cast<int>(static_cast<float>(attr_.magicAttack) * factor);
}

void UnitAction::Cast(const skillConfig& skill) {
  bool buffedOwnSide = false;
  // Walks in step with the skill's two effects, so the unit needs room for both. Since attr_ is
  // not refreshed in between, a buff from the first effect does not change the amount of the
  // second.
  auto pending = unit_.pendingEffects.begin();
  for (const skillConfig::Effect& effect : skill.Effects()) {
    const int amount = RollAmount(skill, effect);
    // RollBuff must stay on the left of the test, or buffs for the opponents would never be
    // rolled.
    if (RollBuff(effect) && effect.side == kOwnSide) buffedOwnSide = true;
    switch (effect.kind) {
      case kPhysicalAttack: *pending = {amount, PendingKind::kPhysical}; break;
      case kMagicAttack: *pending = {amount, PendingKind::kMagic}; break;
      case kHealing:
        *pending = {amount, PendingKind::kHealed};
        Heal(effect, amount);
        break;
      // Wipes what an earlier turn may have left, so that an unused effect deals nothing.
      default: *pending = {};
    }
    // Set after the switch, because each branch replaces the whole entry.
    pending->targetSide = effect.side;
    pending->targetRange = effect.scope;
    ++pending;
  }
  // A guard that was just raised holds against the very next blow.
  if (buffedOwnSide) FoldBuffs(unit_);
}

int UnitAction::RollAmount(const skillConfig& skill, const skillConfig::Effect& effect) const {
  // The first hit is certain, even with maxHits 0, and the first failed roll ends the series. A
  // value of 50 at rate 1.5 gives 75 a hit, so two hits make 150.
  int hits = 1;
  while (hits < skill.maxHits && RollPercent(skill.extraHitChance)) ++hits;
  return hits * static_cast<int>(static_cast<float>(attr_.ValueAt(effect.attr)) * effect.rate);
}

// True means that the roll succeeded, even if the effect names no known side and nobody receives
// the buff.
bool UnitAction::RollBuff(const skillConfig::Effect& effect) const {
  if (effect.buffId < 1 || !RollPercent(effect.buffChance)) return false;
  const int amount = attr_.ValueAt(effect.attr);
  if (effect.side == kOwnSide && effect.scope == kRangeSelf) {
    BuffSelf(amount, effect.buffId);
  } else if (Team* side = TargetOf(effect); side && side->IsHeroSide()) {
    AddHeroBuffer(side->Members(), effect.scope, amount, effect.buffId);
  } else if (side) {
    AddMonsterBuffer(side->Members(), effect.scope, amount, effect.buffId);
  }
  return true;
}

void UnitAction::Heal(const skillConfig::Effect& effect, int amount) const {
  if (effect.side == kOwnSide && effect.scope == kRangeSelf) {
    HealSelf(amount);
  } else if (Team* side = TargetOf(effect); side && side->IsHeroSide()) {
    AddHeroHp(side, effect.scope, amount);
  } else if (side) {
    AddMonsterHp(side, effect.scope, amount);
  }
}

void UnitAction::BuffSelf(int amount, int buffId) const {
  if (hero_) AddHeroSelfBuffer(hero_, amount, buffId);
  if (monster_) AddMonsterSelfBuffer(monster_, amount, buffId);
}

void UnitAction::HealSelf(int amount) const {
  if (hero_) AddHeroSelfHp(hero_, amount);
  if (monster_) AddMonsterSelfHp(monster_, amount);
}

Team* UnitAction::TargetOf(const skillConfig::Effect& effect) const {
  if (effect.side == kOpponents) return unit_.team->Opponents();
  if (effect.side == kOwnSide) return unit_.team;
  return nullptr;
}

// Reads the pending effects, so it must follow Cast. A skill with both kinds of damage gets only
// the physical sound, and one with neither gets none.
void UnitAction::Show(const skillConfig& skill) const {
  if (!unit_.team->Field()->IsShownInScene()) return;
  const auto deals = [this](int kind) {
    return std::ranges::count(unit_.pendingEffects, kind, &PendingEffect::kind) > 0;
  };
  BattleView& view = BattleView::Instance();
  const float delay = engine::Random::display().real(0.f, 0.2f);
  view.PlayAni(unit_, {.name = "attack", .delay = delay});
  if (deals(PendingKind::kPhysical)) {
    view.PlaySoundAfter(delay, "wuLiGongJi.mp3");
  } else if (deals(PendingKind::kMagic)) {
    view.PlaySoundAfter(delay, "moFaGongJi.mp3");
  }
  view.ShowSkillName(unit_, skill.name, !unit_.team->IsHeroSide());
}
