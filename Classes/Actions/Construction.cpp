/*
 * Works out what can be done with a town building, prices its next level or a rush, and starts and
 * ends construction. It all goes through DataManager's `buildings` records, which hold level,
 * state and finish time. Obstacle's refusal goes into QuoteLevel, and Start pays a fresh
 * QuoteLevel before it changes a record. Start only notes a finish time; nothing here watches the
 * clock, so the level rises when Finish is called.
 */
#include "Classes/Actions/Construction.h"

#include <algorithm>

#include "Classes/Config/TextCode.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "engine/base/Clock.h"

namespace Construction {
namespace {

bool HasMaterialsFor(const buildingConfig& level) {
  return std::ranges::all_of(level.Materials(), [](const ItemCount& need) {
    return DataManager::Instance().IsBagItemEnough(need.id, need.count);
  });
}

}  // namespace

std::vector<int> Offered() {
  const bool withHalls = DataManager::Instance().IsBuildingExist(BuildingId::kTownHall, 2);
  std::vector<int> offered;
  for (const auto& [building, levels] : buildingConfigMgr::Instance()) {
    // Goes by the order of the ids: those above kWorkshop wait for the level 2 town hall, so a new
    // building's id decides when it is offered.
    if (withHalls || building <= BuildingId::kWorkshop) offered.push_back(building);
  }
  return offered;
}

const buildingConfig* NextLevel(int building) {
  const int level = DataManager::Instance().GetBuildingLev(building);
  // The cap comes before the table: with a cap of 10, a level 10 building gets null even where the
  // table has a level 11.
  if (level >= Tuning::Int("World.TownLvMax"_tuning)) return nullptr;
  return buildingConfigMgr::Instance().Find(building, level + 1);
}

// Goes by the state, not the clock: a site whose time is up still counts as running until Finish
// replaces its record.
bool IsRunning(int building) {
  const auto& buildings = DataManager::Instance().buildings;
  const auto found = buildings.find(building);
  return found != buildings.end() && found->second.state != buildingInfo::kIdle;
}

int SecondsLeft(int building) {
  return IsRunning(building) ? DataManager::Instance().buildings.at(building).SecondsLeft() : 0;
}

float Duration(const buildingConfig& level) {
  return static_cast<float>(level.buildTime) * EntityManager::Instance().SkillBuildTime();
}

Requirement RequirementOf(const buildingConfig& level) {
  const DataManager& town = DataManager::Instance();
  if (level.needBuildingId > 0 && level.needBuildingLevel > 0) {
    const bool stands = town.IsBuildingExist(level.needBuildingId, level.needBuildingLevel);
    return stands ? kBuildingMet : kBuildingMissing;
  }
  if (level.needWorldLevel > 0) {
    return town.worldLevel >= level.needWorldLevel ? kWorldLevelMet : kWorldLevelMissing;
  }
  return kNoRequirement;
}

State StateOf(int building) {
  const DataManager& town = DataManager::Instance();
  // Has to come before NextLevel: a site keeps its old level until Finish, so the level already
  // under way would be offered again.
  if (IsRunning(building)) return QuoteRush(building).Covered() ? kRush : kRushButShort;
  const buildingConfig* next = NextLevel(building);
  if (!next || RequirementOf(*next) <= kNoRequirement) return kClosed;
  const bool affordable = HasMaterialsFor(*next) && town.IsEnoughCoin(next->gold);
  if (!town.buildings.contains(building)) return affordable ? kNew : kNewButShort;
  return affordable ? kUpgrade : kUpgradeButShort;
}

Refusal Obstacle(const buildingConfig& level) {
  const DataManager& town = DataManager::Instance();
  if (RequirementOf(level) == kBuildingMissing) return Refusal::Because(TextCode::LackBuilding);
  // RequirementOf looks no further than the building when a level names both needs, so the world
  // level is compared here on its own.
  if (town.worldLevel < level.needWorldLevel) return Refusal::Because(TextCode::LackWorldLevel);
  if (!HasMaterialsFor(level)) return Refusal::Because(TextCode::LackMaterial);
  return town.CheckSpend(Currency::kGold, level.gold);
}

Quote QuoteLevel(const buildingConfig& level) {
  return DataManager::Instance().Checked(
      Quote::Of(Currency::kGold, level.gold).Refuse(Obstacle(level)));
}

Quote QuoteRush(int building) {
  if (!IsRunning(building)) return Quote::Refused(Refusal::Quietly());
  const int secondsLeft = SecondsLeft(building);
  Quote quote;
  if (secondsLeft > 0)
    quote.And(Currency::kDiamonds, DataHelper::RushPrice(Rush::kConstruction, secondsLeft));
  return DataManager::Instance().Checked(quote);
}

Refusal Start(const buildingConfig& level, const Quote& shown) {
  if (const Refusal why = DataManager::Instance().Pay(QuoteLevel(level), shown)) return why;
  DataManager& town = DataManager::Instance();
  for (const ItemCount& need : level.Materials()) {
    if (need.id > 0) town.UpdateWorldBagItemNum(need.id, -need.count);
  }
  if (level.buildTime <= 0) {
    Finish(level.id);
    return {};
  }
  buildingInfo& site = town.buildings[level.id];
  site.state = buildingInfo::kUnderConstruction;
  site.finishTime = engine::Clock::wholeSeconds(engine::Clock::now() + Duration(level));
  return {};
}

void Finish(int building) {
  buildingInfo& site = DataManager::Instance().buildings[building];
  // Replaces the whole record, so only the level carries over, raised from 2 to 3 say, and the
  // other fields return to their defaults. It does not check that work was running: each call adds
  // a level.
  site = {.level = site.level + 1};
}

}  // namespace Construction
