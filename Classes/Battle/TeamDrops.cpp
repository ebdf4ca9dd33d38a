/*
 * Pays out a beaten wave. The floor's box and the army's box are rolled into one list, and then
 * each adventurer on the other side is paid and handed the whole list. Town experience goes
 * through the leader alone, so a wave credits it once. The army id doubles as the mark of an
 * unpaid wave: it is cleared as it is read, and a later call rolls the floor's box only.
 */
#include <algorithm>
#include <utility>

#include "Classes/Battle/Battle.h"
#include "Classes/Battle/Floors.h"
#include "Classes/Battle/Rewards.h"
#include "Classes/Battle/Team.h"
#include "Classes/Config/BattleTables.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/Hero.h"
#include "engine/base/Random.h"

namespace {

// The share of a reward that is lost for each level by which the adventurer outclasses the task.
constexpr float kWaveLossPerLevel = 0.1f;
constexpr float kMissionLossPerLevel = 0.08f;

// May come out below zero.
int ScaleByLevel(int amount, int heroLevel, int taskLevel, float lossPerLevel) {
  // A hero at or below the task's level loses nothing. With 0.1 per level, 200 becomes 100 at five
  // levels above, and about -40 at twelve.
  const float factor = 1.f - lossPerLevel * static_cast<float>(std::max(heroLevel - taskLevel, 0));
  return static_cast<int>(static_cast<float>(amount) * factor);
}

void PayForWave(Hero& hero, const armyConfig& army, IntRange coins) {
  // Both go by the level before this wave's experience.
  const int exp = ScaleByLevel(army.exp, hero.level, army.level, kWaveLossPerLevel);
  const int reputation = ScaleByLevel(army.reputation, hero.level, army.level, kWaveLossPerLevel);
  // Experience never scales away entirely: where the army offers some, at least 1 is paid.
  // Reputation has no such minimum and is left out once it reaches 0.
  if (army.exp > 0) hero.AddExp(std::max(exp, 1));
  if (reputation > 0) hero.AddReputation(reputation);
  if (coins.max > 0) hero.AddCoin(engine::Random::rules().range(coins.min, coins.max));
}

void CreditTown(Hero& leader, int worldExp) {
  const missonConfig* mission = DataManager::IsFuBenMap(leader.mission)
                                    ? nullptr
                                    : missonConfigMgr::Instance().Find(leader.mission);
  if (mission) {
    worldExp = ScaleByLevel(worldExp, leader.level, mission->level, kMissionLossPerLevel);
  }
  if (worldExp <= 0) return;
  // The tally grows wave by wave until LostBattle logs it and sets it back to 0.
  leader.worldExpTally += worldExp;
  DataManager::Instance().AddWorldExp(worldExp, true);
}

}  // namespace

int Team::CalTeamExtreDrop() const {
  const Team& heroes = IsHeroSide() ? *this : *opponents_;
  int bonus = 0;
  for (int group = 0; group < kGroups; ++group) {
    if (heroes.groups[group].hp <= 0) continue;
    for (const Hero* hero : heroes.HeroGroup(group)) bonus += hero->Bonus(HeroBonus::kExtraDrop);
  }
  return bonus;
}

int Team::Drop(int layerCode, DropList& drops, int bonus) {
  const forceConfig* floor = FindFloor(layerCode);
  if (!floor) return 0;
  if (floor->dropBox != 0) boxDrop(floor->dropBox, drops, bonus);
  return floor->townExp;
}

DropList Team::ArmyDrop() {
  DropList drops;
  const int bonus = CalTeamExtreDrop();
  const int worldExp = Drop(battle_->layerCode, drops, bonus);
  if (armyId == kNoArmy) return drops;

  const armyConfig& army = armyConfigMgr::Instance().Get(std::exchange(armyId, kNoArmy));
  boxDrop(army.dropBoxId, drops, bonus);
  const IntRange coins = IntRange::Parse(army.coins);
  for (Hero* hero : opponents_->HeroGroup(kAllGroups)) {
    PayForWave(*hero, army, coins);
    // Each adventurer's result is written back into the list, so the next one, and finally the
    // caller, gets the list as the last one left it.
    ArmyDrop(hero, drops, worldExp);
  }
  return drops;
}

void Team::ArmyDrop(Hero* hero, DropList& drops, int worldExp) {
  if (!hero) return;
  // Loot is not shared out: everybody gets all of it.
  for (Reward& drop : drops) drop = Helper::newDropFun(drop, hero);
  if (worldExp > 0 && hero->IsLeader()) CreditTown(*hero, worldExp);
}
