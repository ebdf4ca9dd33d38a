#include <fmt/format.h>

#include "Classes/Config/ShopTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Random.h"

namespace {

int RewardLevel(int buildingLevel) {
  return std::min(std::max(1, buildingLevel), Tuning::Int("World.TownLvMax"));
}

void CountForAchievements(int questType, int amount) {
  AchievementHelper::Instance().UpdateAchievement(questType, AchievementHelper::kAnyTarget, amount,
                                                  true);
}

}  // namespace

float DataManager::CardFactor() {
  const auto& packs = tokenshopConfigMgr::Instance();
  const int now = WallClockSeconds();
  const int timedUntil = UserData::GetIntValue(SlotKey::kTimedCard, SlotKey::kAbsent);
  const int lastingSince = UserData::GetIntValue(SlotKey::kLastingCard, SlotKey::kAbsent);

  float factor = 1.f;
  if (now <= timedUntil) factor *= packs.Get(PackId::kFirstTimedCard).effectValue;
  if (lastingSince != SlotKey::kAbsent && now >= lastingSince) {
    factor *= packs.Get(PackId::kLastingCard).effectValue;
  }
  return factor;
}

int DataManager::GetPlazaReward() {
  const int level = RewardLevel(GetBuildingLev(BuildingId::kPlaza));
  int base = Tuning::Int(fmt::format("World.FountainLv{}Award", level));
  if (base < 1) return base;
  base += engine::Random::rules().range(Tuning::Int("World.FountainRanMin"),
                                        Tuning::Int("World.FountainRanMax"));

  const int amount = static_cast<int>(static_cast<float>(base) * CardFactor());
  AddDiamond(amount, false);
  CountForAchievements(QuestType::kFountainDiamonds, amount);
  return amount;
}

int DataManager::GetTownReward() {
  const int level = RewardLevel(GetBuildingLev(BuildingId::kTownHall));
  const int rent = static_cast<int>(Tuning::Series("World.HousesLvGold", level));
  if (rent >= 1) {
    AddCoin(rent);
    CountForAchievements(QuestType::kTownHallGold, rent);
  }
  return rent;
}

void DataManager::ResetPlazaRewardData() {
  plazaRewardTime = engine::Clock::seconds();
}

void DataManager::ResetTownRewardData() {
  townRewardTime = engine::Clock::seconds();
}
