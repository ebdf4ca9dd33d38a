/*
 * Turns table rows into the fighters of a wave. LoadMonsterFromCsv chooses an army for the floor,
 * and MonsterFromCsv writes its monster ids into the wave's slots. A Monster built from such an id
 * takes its attributes, skills and defences from its own row.
 */
#include "Classes/Battle/Monster.h"

#include <algorithm>
#include <limits>

#include "Classes/Battle/Floors.h"
#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/EntityManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

using engine::Log;

namespace {

// Figures are told apart by entity id, so monsters keep well clear of the adventurers' ids.
constexpr int maxHeroId = 999;

// If ValidID gives 40, the monster gets 1039. The count restarts above the highest registered id
// while there is still room to add the offset without overflow.
int NextMonsterEntityId() {
  if (EntityBase::ValidID() >= std::numeric_limits<int>::max() - 2 * maxHeroId) {
    EntityBase::RestartIDs(EntityManager::Instance().GetMaxId() + 1);
  }
  return EntityBase::ValidID() + maxHeroId;
}

int DrawArmy(const forceConfig& floor) {
  std::vector<int> armies;
  // Entries of 0 or less are no armies and must not be drawn.
  std::ranges::copy_if(floor.Armies(), std::back_inserter(armies), [](int id) { return id > 0; });
  if (armies.empty()) {
    Log::error("!!!ERROR Monster::LoadMonster");
    return Monster::kNoArmy;
  }
  return engine::Random::rules().pick(armies);
}

}  // namespace

Monster::Monster(int id) : CombatUnit(NextMonsterEntityId()), monsterId(id) {
  battlePosition = 0;
  attr = MakeAttr();
}

Monster::~Monster() {
  Log::debug("~Monster {}", fmt::ptr(&fsm_));
}

HeroAttr Monster::MakeAttr() {
  const monsterConfig& row = monsterConfigMgr::Instance().Get(monsterId);
  for (auto& [code, cooldown] : battleSkills) cooldown = 0;
  for (int skill : Helper::SplitInts(row.skills)) battleSkills[skill] = 0;
  curDefence = row.defence;
  curMagicDefence = row.magicDefence;
  return {row.attack, row.magicAttack, row.defence, row.magicDefence, row.hp, row.restoration};
}

int Monster::LoadMonsterFromCsv(int layerCode, std::vector<int>& monsterIds, bool boss) {
  // Only slots that resize adds become kNone; entries already in the list stay.
  monsterIds.resize(kWaveSlots, kNone);
  const int region = RegionOfLayer(layerCode);
  const bool road = IsRoadLayer(layerCode);
  // In a region of 10 floors, floor 14 uses the row of floor 10.
  const int depth =
      road ? forceConfig::kRoad : std::min(FloorOfLayer(layerCode), FloorCount(region));
  const forceConfig& floor = forceConfigMgr::Instance().Get(region, depth);

  const int armyId = boss && !road ? floor.bossArmy : DrawArmy(floor);
  Helper::MonsterFromCsv(monsterIds, armyId);
  return armyId;
}

void Helper::MonsterFromCsv(std::vector<int>& monsterIds, int armyId) {
  const auto slots = armyConfigMgr::Instance().Get(armyId).Slots();
  for (std::size_t slot = 0; slot < slots.size(); ++slot) {
    // A 0 leaves the slot as it was, so an empty place stays kNone.
    if (slots[slot] != 0) monsterIds.at(slot) = slots[slot];
  }
}
