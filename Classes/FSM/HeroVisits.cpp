/*
 * Plans an adventurer's movements. ResetVisitMap marks the places of the round with 0 for still to
 * visit and 1 for done or closed, and NextVisitIndex picks among the zeros. SavePath stores a walk
 * that ArrivedNextPathIndex then shortens node by node. MapIndex chooses the region to fight in
 * from level, opened dungeons and team.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/TownMap.h"
#include "engine/base/Random.h"

using enum location_type;

namespace {

// The places of an adventurer's round through the town.
constexpr location_type kRound[] = {Hotel,      WeaponShop, ArmorShop, JewelryShop,
                                    HonourHall, MagicGuild, Monastery, SkillGuild};

constexpr int kFirstFloor = 1;
constexpr int kLevelsPerRegion = 10;
// The names of the main regions' dungeons, from region 1.
constexpr int kDungeonTexts[] = {TextCode::Region1, TextCode::Region2, TextCode::Region3,
                                 TextCode::Region4, TextCode::Region5, TextCode::Region6,
                                 TextCode::Region7};
constexpr int kMainRegions = std::size(kDungeonTexts);

}  // namespace

void Hero::ResetVisitMap() {
  const int ownHall = HeroClass::GuildHallOf(classId);
  const bool undecided = classId == HeroClass::kAdventurer;
  for (location_type place : kRound) {
    if (IsInGuildHall(place) && !undecided && ownHall == 0) continue;
    int building = 0;
    Helper::CalValue(place, building);
    const bool welcome = !IsInGuildHall(place) || undecided || building == ownHall;
    // A hall of another class or a missing building counts as visited, so NextVisitIndex passes
    // over it.
    SetVisited(place, welcome && DataManager::Instance().IsBuildingExist(building, 1) ? 0 : 1);
  }
}

// Draws once at random; if that place is done, takes the first open one in map order. -1 means the
// round is finished.
int Hero::NextVisitIndex() {
  const int drawn = static_cast<int>(engine::Random::rules().pick(kRound));
  if (visitMap[drawn] == 0) return drawn;
  for (const auto& [place, visited] : visitMap) {
    if (visited == 0) return place;
  }
  return -1;
}

void Hero::SetVisited(location_type place, int visited) {
  visitMap[static_cast<int>(place)] = visited;
}

void Hero::SavePath(const std::vector<int>& route) {
  // A route needs two nodes to have a leg, and a walk under way is not replaced.
  if (route.size() < 2 || !path.empty()) return;
  path = route;
  travelled = 0;
  pathLength = GetDistance(route, false);
}

int Hero::GetDistance(const std::vector<int>& route, bool withCurrentLeg) const {
  const TownMap& map = TownMap::Instance();
  int total = withCurrentLeg ? static_cast<int>(GetPostion().distanceTo(move.End())) : 0;
  for (std::size_t i = 1; i < route.size(); ++i) {
    const engine::Vec2 from = map.GetTownMapItemPoint(route[i - 1], false);
    // Truncated after each leg: two legs of 10.6 give 10, then 20, not 21.
    total = static_cast<int>(total + from.distanceTo(map.GetTownMapItemPoint(route[i], false)));
  }
  return total;
}

void Hero::ArrivedNextPathIndex() {
  // The next node is at the back, so the path is walked from its end to its front.
  if (!path.empty()) path.pop_back();
}

int Hero::MapIndex(bool dungeon) const {
  const int floor = dungeon ? kFirstFloor : forceConfig::kRoad;
  // An employed adventurer keeps the region of its mapIndex; only the floor is set anew.
  if (IsEmployed()) return MakeLayerCode(RegionOfLayer(mapIndex), floor);

  const std::map<int, int>& opened = DataManager::Instance().dungeonLayers;
  if (opened.empty()) return MakeLayerCode(1, floor);
  // Level 25 gives 24 / 10 + 1 = 3. From level 71 the bracket passes the seven main regions, and
  // an opened one is drawn instead.
  const int bracket = std::max((level - 1) / kLevelsPerRegion, 0) + 1;
  if (bracket > kMainRegions) {
    const int drawn = engine::Random::rules().range(0, static_cast<int>(opened.size()) - 1);
    // The keys are codes for floor 0, as OpenDungeon writes them, so adding the floor completes
    // the code.
    return std::next(opened.begin(), drawn)->first + floor;
  }

  // The last key is the highest opened region: level 35 asks for 4, but with 2 as the highest it
  // gets 2.
  int region = std::min(bracket, RegionOfLayer(opened.rbegin()->first));
  // Without a warrior to stand in front, a team keeps to the easier region.
  if (region > 1 && !HasWarriorMember()) --region;
  return MakeLayerCode(region, floor);
}

std::string Hero::MapIndexStr(int floorCode, bool tagged) {
  const int region = RegionOfLayer(floorCode);
  if (tagged) return fmt::format("p{}", region);
  if (FloorOfLayer(floorCode) == kFirstFloor && region >= 1 && region <= kMainRegions) {
    return Helper::TextFromCode(kDungeonTexts[region - 1]);
  }
  return forceConfigMgr::Instance().Get(region, kFirstFloor).name;
}

bool Hero::IsMapOpened(int floorCode) {
  return DataManager::Instance().IsMapOpened(RegionOfLayer(floorCode));
}
