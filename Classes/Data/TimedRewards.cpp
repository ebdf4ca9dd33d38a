/*
 * Turns a building's level into a grant of diamonds or gold. Both rewards follow one path: clamp
 * the level, read the tuned amount, credit the town, then count the same amount for the
 * achievements. An amount below 1 is returned with nothing credited or counted.
 */
#include "Classes/Data/TimedRewards.h"

#include <fmt/format.h>

#include <algorithm>

#include "Classes/Config/Tuning.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/DataManager.h"
#include "engine/base/Random.h"

namespace {

int RewardLevel(int buildingLevel) {
  // Level 0 is read as level 1, and a level above the tuned maximum as that maximum.
  return std::min(std::max(1, buildingLevel), Tuning::Int("World.TownLvMax"_tuning));
}

void CountForAchievements(int questType, int amount) {
  AchievementHelper::Instance().UpdateAchievement(questType, AchievementHelper::kAnyTarget, amount,
                                                  true);
}

}  // namespace

int GetPlazaReward(DataManager& town) {
  const int level = RewardLevel(town.GetBuildingLev(BuildingId::kPlaza));
  int base = Tuning::Int(Tuning::Format("World.FountainLv{}Award"_tuning, level));
  if (base < 1) return base;
  base += engine::Random::rules().range(Tuning::Int("World.FountainRanMin"_tuning),
                                        Tuning::Int("World.FountainRanMax"_tuning));

  // The cast drops the fraction: 7 diamonds at a factor of 1.5 give 10.
  const int amount = static_cast<int>(static_cast<float>(base) * DataManager::CardFactor());
  town.AddDiamond(amount, false);
  CountForAchievements(QuestType::kFountainDiamonds, amount);
  return amount;
}

int GetTownReward(DataManager& town) {
  const int level = RewardLevel(town.GetBuildingLev(BuildingId::kTownHall));
  const int rent = static_cast<int>(Tuning::Series("World.HousesLvGold"_tuning, level));
  if (rent >= 1) {
    town.AddCoin(rent);
    CountForAchievements(QuestType::kTownHallGold, rent);
  }
  return rent;
}
