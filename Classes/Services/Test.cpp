/*
 * Walks the config tables and logs ids that have no row in the table they point to, each line
 * starting with the id of the row that holds the reference.
 */
#include "Classes/Services/Test.h"

#include <vector>

#include "Classes/Battle/Monster.h"
#include "Classes/Config/BattleTables.h"
#include "Classes/Config/MissionTables.h"
#include "engine/base/Log.h"

namespace {

void CheckArmy(int regionId, int armyId) {
  if (armyId < 1 || armyConfigMgr::Instance().contains(armyId)) return;
  engine::Log::debug("{} army:{}", regionId, armyId);
  // This lookup adds the absent row, so contains finds the army from then on and a second floor
  // naming it logs nothing.
  Test::checkMonster(armyId);
}

}  // namespace

void Test::checkMisson() {
  for (const auto& [id, mission] : missonConfigMgr::Instance()) {
    if (mission.targetRegion > 0 && !forceConfigMgr::Instance().contains(mission.targetRegion)) {
      engine::Log::debug("{} misson:{}", id, mission.targetRegion);
    }
  }
}

void Test::checkMonster(int armyId) {
  const armyConfig& army = armyConfigMgr::Instance()[armyId];
  // Prefilled with kEmptySlot, so that a place left unfilled is skipped below instead of being
  // reported as monster 0.
  std::vector<int> monsterIds(army.Slots().size(), kEmptySlot);
  Helper::MonsterFromCsv(monsterIds, armyId);
  for (int monsterId : monsterIds) {
    if (monsterId != kEmptySlot && !monsterConfigMgr::Instance().contains(monsterId)) {
      engine::Log::debug("{} monster:{}", armyId, monsterId);
    }
  }
}

void Test::checkFore() {
  for (const auto& [regionId, floors] : forceConfigMgr::Instance()) {
    for (const auto& [number, floor] : floors) {
      for (int armyId : floor.Armies()) CheckArmy(regionId, armyId);
      CheckArmy(regionId, floor.bossArmy);
    }
  }
}
