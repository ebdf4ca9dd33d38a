/*
 * Works out which scenery and layouts a battle floor needs, so that they can be made ready before
 * the view opens.
 */
#include "Classes/UI/Battle/FollowedView.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Battle/UIBattle.h"
#include "Classes/UI/Battle/UIBattleSence.h"
#include "engine/layout/LayoutRoot.h"

// The table is looked up without signs, as a floor code may be negative. For a road the sign is
// put back: scene 305 stays 305 for a code from 1 up and becomes -305 below that.
int SceneryOfFloor(int floorCode) {
  const int floor = std::abs(FloorOfLayer(floorCode));
  const int scene =
      forceConfigMgr::Instance().Get(std::abs(RegionOfLayer(floorCode)), floor).sceneCode;
  if (floor != forceConfig::kRoad) return RegionOfLayer(scene);
  return floorCode < 1 ? -scene : scene;
}

std::vector<std::string> BattleViewLayouts(int floorCode) {
  std::string landscape = UIBattleSence::LayoutOf(SceneryOfFloor(floorCode));
  // Without a landscape the fight's own layout is left out too, so the caller gets both or none.
  if (landscape.empty()) return {};
  return {std::move(landscape), UIBattle::UsualLayout()};
}

void ReadFollowedPlaceAhead(const Hero& hero) {
  if (const std::optional<int> floor = hero.FollowedBattleFloor()) {
    for (const std::string& layout : BattleViewLayouts(*floor)) engine::readyLayoutAhead(layout);
  }
}
