/*
 * Carries the adventurers from one wave to the next and settles the battle's end. Between waves
 * the shared food refills the group pools, and each adventurer's own food and hit points are then
 * derived from the shared figures. At the end the field is closed and every adventurer gets a
 * result, after which the log and the mission are handled through the leader.
 */
#include <algorithm>
#include <utility>

#include "Classes/Battle/Battlefield.h"
#include "Classes/Battle/SkillEffects.h"
#include "Classes/Battle/Team.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/TownLog.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/MissionOutcome.h"
#include "Classes/View/BattleView.h"
#include "engine/audio/Audio.h"

namespace {

const Tuning::Constant kFoodToRevive{"Adventurers.DeadCostWeightP"_tuning};
const Tuning::Constant kHealPerFood{"Adventurers.DamageCostWeightP"_tuning};

constexpr int kLogDungeonFailed = 34;
constexpr int kLogDungeonCleared = 35;

void LogDungeon(int logTemplate, const Hero& leader, const Battlefield& battle, int number) {
  const std::string region = Hero::MapIndexStr(MakeLayerCode(battle.Region(), 1), true);
  WriteTownLog(LogIndex::kTown, logTemplate, leader.LogToken(), region, number);
}

void CloseMission(Hero& leader, const std::vector<Hero*>& members, bool won) {
  if (leader.mission <= 0) return;
  Helper::CompleteMisson(leader.mission, &leader, members, won);
  // Cleared once reported, so that the end of a later battle does not settle the same mission
  // again.
  leader.mission = 0;
}

}  // namespace

void Team::ClearEffectData() {
  for (Hero* hero : HeroGroup(kAllGroups)) hero->ClearEffectData();
}

void Team::UpdateFood() {
  const auto heroes = HeroGroup(kAllGroups);
  // Food talents multiply instead of adding up: -10 and +20 give 0.9 * 1.2 = 1.08.
  float costFactor = 1.f;
  for (const Hero* hero : heroes) {
    costFactor *= 1.f + static_cast<float>(hero->Bonus(HeroBonus::kFoodUse)) / 100.f;
  }

  bool changed = false;
  for (int group = 0; group < kGroups; ++group) {
    // The inner max keeps the upper bound from dropping below 0, since clamp needs its bounds in
    // order.
    groups[group].hp = std::clamp(groups[group].hp, 0, std::max(groups[group].maxHp, 0));
    if (food > 0.f && RestoreGroup(group, costFactor)) changed = true;
  }
  if (!changed) return;

  // The adventurers carry what is left into the next battle of the outing.
  for (Hero* hero : heroes) {
    // CalFinalHeroAttr adds the shares up again: 12 left among four is 3 each, and 12 in the next
    // battle.
    hero->food = food / static_cast<float>(heroes.size());
    const HeroAttr& group = groups[GroupOf(hero)];
    // Each member takes on its group's ratio: with the pool at 150 of 300, a maximum of 80 gives
    // 40.
    hero->attr.hp =
        static_cast<int>(static_cast<float>(hero->attr.maxHp) * static_cast<float>(group.hp) /
                         static_cast<float>(group.maxHp));
  }
  ShowSupplies(false);
  if (field_->IsShownOnHud()) engine::Audio::instance().playEffect(HeroBattling::kHealSound);
}

// Revives or heals a group, in part if the food is short. False when it needed neither.
bool Team::RestoreGroup(int group, float costFactor) {
  HeroAttr& total = groups[group];
  // Noted before the pool is refilled, because the figures below are shown as revived by the old
  // state.
  const bool fallen = total.hp < 1;
  if (!fallen && total.hp >= total.maxHp) return false;

  const auto heroes = HeroGroup(group);
  // An empty group has no mouths and so costs 0; with food above 0, as the caller ensures, it does
  // not reach the division by mouths.
  const auto mouths = static_cast<float>(heroes.size());
  const auto maxHp = static_cast<float>(total.maxHp);
  const float foodToRevive = kFoodToRevive.Float();
  const float healPerFood = kHealPerFood.Float();
  // The ration is food per member. Suppose one food heals a quarter and the cost factor is 1: two
  // members at 50 of 100 need 2 each, 4 in all. With only 2 left, fed is 100 and the pool rises to
  // 75.
  const float ration = fallen ? foodToRevive : (1.f - HpRatio(group)) / healPerFood;
  const float cost = ration * mouths * costFactor;
  if (food < cost) {
    const float fed = maxHp * (food / mouths);
    total.hp = static_cast<int>(fallen ? fed / foodToRevive
                                       : static_cast<float>(total.hp) + fed * healPerFood);
    food = 0.f;
  } else {
    total.hp = total.maxHp;
    food -= cost;
  }

  if (fallen && field_->IsShownInScene()) {
    for (Hero* hero : heroes) BattleView::Instance().ShowRevived(*hero);
  }
  return true;
}

void Team::LostBattle(bool foodOut) {
  field_->ended = true;
  field_->finished = true;

  const bool beaten = IsHeroSide();
  const auto side = (beaten ? this : opponents_)->HeroGroup(kAllGroups);
  const std::vector<Hero*> heroes(side.begin(), side.end());
  // Turning back hungry still counts as Won here; only the mission fails, further down.
  for (Hero* hero : heroes) hero->battleResult = beaten ? BattleResult::Lost : BattleResult::Won;
  const auto found = std::ranges::find_if(heroes, &Hero::IsLeader);
  // Without a leader on the side, nothing is logged and no mission is closed.
  if (found == heroes.end()) return;

  Hero& leader = **found;
  const bool inDungeon = !field_->IsOnRoad();
  if (beaten && inDungeon) LogDungeon(kLogDungeonFailed, leader, *field_, field_->Floor());
  if (beaten || foodOut) {
    CloseMission(leader, heroes, false);
    return;
  }
  if (inDungeon && leader.worldExpTally > 0) {
    // Logging empties the tally, so the next clearance reports only what was earned since.
    LogDungeon(kLogDungeonCleared, leader, *field_, std::exchange(leader.worldExpTally, 0));
  }
  // A mission counts only once the team has fought its way home.
  if (leader.Location() == location_type::WayBack) CloseMission(leader, heroes, true);
}
