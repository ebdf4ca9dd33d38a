/*
 * Looks up building levels and works out the town class with its rewards. One signed counter holds
 * the class: a positive value means that class is still to come, zero or a negative one that it is
 * reached. Finishing a class flips the counter first and recalculates the rewards after, since the
 * calculation reads the counter.
 */
#include <algorithm>

#include "Classes/Config/TownTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataManager.h"

int DataManager::GetBuildingLev(int id) const {
  const auto found = buildings.find(id);
  return found == buildings.end() ? 0 : found->second.level;
}

buildingInfo* DataManager::GetCurBuilding(int& id) {
  // Gives the first match in the map's order. The id is left untouched when nothing is under
  // construction.
  for (auto& [buildingId, building] : buildings) {
    if (building.state != buildingInfo::kUnderConstruction) continue;
    id = buildingId;
    return &building;
  }
  return nullptr;
}

int DataManager::GetCurTownClassLevel() const {
  // A counter of 3 means class 2 with 3 still to come, and -3 means class 3.
  return townClassCounter > 0 ? townClassCounter - 1 : -townClassCounter;
}

int DataManager::KnownTownClassCounter(int counter) {
  const townclassConfigMgr& classes = townclassConfigMgr::Instance();
  if (classes.empty()) return counter;
  const int first = classes.begin()->first;
  const int last = classes.rbegin()->first;
  // The first class cannot be one still to come, as no row lies below it. With classes 0 to 5, a
  // counter of 3 is kept, while 9 counts as 8 reached and becomes -5. The 64 bits below keep the
  // negation of the lowest int from overflowing.
  if (counter > first && counter <= last) return counter;
  const std::int64_t reached = counter > 0 ? counter - 1 : -std::int64_t{counter};
  return -static_cast<int>(std::clamp<std::int64_t>(reached, first, last));
}

// A damaged hall beyond the rows had no gold cap but the class's, no adventurer limit, no teams.
float DataManager::ByHallLevel(Tuning::Name sequence, int hallLevel) {
  const seriesConfigMgr::Group& rows = Tuning::Sequence(sequence);
  if (!rows.empty()) hallLevel = std::min(hallLevel, rows.rbegin()->first);
  return Tuning::Series(sequence, hallLevel);
}

void DataManager::FinishownClassUpdate() {
  townClassCounter = -GetNexTownClassLevel();
  CalTownClassValue();
}

void DataManager::CalTownClassValue(std::map<int, int>& rewards, bool allClasses) {
  rewards.clear();
  const int current = GetCurTownClassLevel();
  int buildingKey = TownClassReward::kFirstBuildingKey;
  for (const auto& [townClass, row] : townclassConfigMgr::Instance()) {
    // Without allClasses only the current class's row counts; with it, the rows up to the current
    // class are summed.
    if (townClass > current || (townClass < current && !allClasses)) continue;
    for (const auto [kind, value] : row.Effects()) {
      if (kind == 0 || value == 0) continue;
      if (kind == TownClassReward::kBuilding) {
        rewards[buildingKey++] = value;
        // Besides filling rewards, this changes the town: a granted building that is missing opens
        // at level 1. One that exists is left alone, so the calculation can be repeated.
        if (!IsBuildingExist(value, 1)) buildings[value] = {.level = 1};
      } else {
        rewards[kind] += value;
      }
    }
  }
}

int DataManager::GetTownClassReward(int kind) const {
  const auto found = townClassRewards.find(kind);
  return found == townClassRewards.end() ? 0 : found->second;
}
