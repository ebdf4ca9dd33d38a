#include "Classes/Data/ConstructionRewards.h"

#include <fmt/format.h>

#include "Classes/Config/TownTables.h"
#include "Classes/Data/AdvisorReports.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/TownLogLines.h"

void UpdateBuildMap(DataManager& town) {
  for (auto& [id, building] : town.buildings) {
    const int levelBefore = building.level;
    building.UpdateTime();
    // Pays what a construction that ended while the game was closed would otherwise never pay.
    if (building.level != levelBefore) RewardConstruction(town, id);
  }
}

void RewardConstruction(DataManager& town, int id) {
  const int level = town.GetBuildingLev(id);
  const int exp = buildingConfigMgr::Instance().Get(id, level).worldExp;
  town.AddWorldExp(exp, true);
  town.AddLog(LogIndex::kTown, TownLogRecord(LogLine::kBuilt, level, fmt::format("b{}", id), exp));
  if (id == BuildingId::kWorkshop && level == 1) {
    AdvisorReports::CheckCondition(AdvisorReports::kWorkshopBuilt, 1, "");
  }
  town.AddTipNotice(id);
}
