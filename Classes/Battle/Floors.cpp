/*
 * Looks up floor rows by the region and floor in a layer code, and reads number ranges.
 */
#include "Classes/Battle/Floors.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Data/Helper.h"

const forceConfig* FindFloor(int layerCode) {
  return forceConfigMgr::Instance().Find(RegionOfLayer(layerCode), FloorOfLayer(layerCode));
}

int FloorCount(int region) {
  const auto& rows = forceConfigMgr::Instance().Get(region);
  // The road's row sits among the floors: 11 rows with a road make 10.
  return static_cast<int>(rows.size() - rows.count(forceConfig::kRoad));
}

IntRange IntRange::Parse(std::string_view text) {
  const std::vector<int> bounds = Helper::SplitInts(text);
  return bounds.size() < 2 ? IntRange{} : IntRange{bounds[0], bounds[1]};
}
