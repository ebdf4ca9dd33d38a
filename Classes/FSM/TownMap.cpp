#include "Classes/FSM/TownMap.h"

#include <algorithm>

#include "Classes/FSM/Game_State/Visit.h"
#include "Classes/FSM/WalkGraph.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

using enum location_type;

constexpr int kGateNode = 0;
constexpr int kHotelNode = 44;
constexpr std::pair<location_type, int> kPlaceNodes[] = {
    {GateOut, kGateNode},
    {GateBack, kGateNode},
    {Association, 43},
    {ArmorShop, 7},
    {WeaponShop, 47},
    {JewelryShop, 49},
    {Hotel, kHotelNode},
    {HotelEntering, kHotelNode},
    {HotelEating, kHotelNode},
    {HotelResting, kHotelNode},
    {HotelLeaving, kHotelNode},
    {Plaza, 5},
    {Church, 39},
    {Workshop, 13},
    {HonourHall, 28},
    {MagicGuild, 21},
    {Monastery, 31},
    {SkillGuild, 16},
};

// The next stop on the round of shops, halls and hotel. The round ends at the plaza.
location_type NextVisit(Hero& hero, bool enter) {
  const auto place = static_cast<location_type>(hero.NextVisitIndex());
  if (IsInHotel(place)) {
    if (enter) hero.SetVisited(Hotel, 1);
    return hero.IsNeedEnterHotel() ? Hotel : Plaza;
  }
  if (!IsInShop(place) && !IsInGuildHall(place)) return Plaza;
  if (enter) hero.SetVisited(place, 1);
  return place;
}

location_type LeavePlaza(Hero& hero, bool enter) {
  if (!hero.HasTeam()) return Association;
  if (enter) {
    hero.ResetVisitMap();
    hero.path.clear();
  }
  return GateOut;
}

location_type NextPlace(Hero& hero, bool enter) {
  const location_type here = hero.Location();
  if (here == Association || IsInShop(here) || IsInHotel(here) || IsInGuildHall(here)) {
    return NextVisit(hero, enter);
  }
  switch (here) {
    case Church:
    case GateBack: return Association;
    case Plaza: return LeavePlaza(hero, enter);
    case GateOut: return Wilds;
    case Wilds: return Dungeon;
    case Dungeon: return WayBack;
    case WayBack: return GateBack;
    default: engine::Log::error("!!!ERROR TownMap::NextActionPos"); return Association;
  }
}

}  // namespace

TownMap& TownMap::Instance() {
  static TownMap map;
  return map;
}

void TownMap::Init() {
  places_.clear();
  for (const auto& [place, node] : kPlaceNodes) places_[place] = {node, WalkGraph::Point(node)};
}

int TownMap::NodeOf(location_type place) const {
  const auto found = places_.find(place);
  return found == places_.end() ? kGateNode : found->second.node;
}

std::vector<int> TownMap::DoPathing(location_type from, location_type to) const {
  const int goal = NodeOf(to);
  std::vector<int> route{NodeOf(from)};
  do {
    route.push_back(WalkGraph::NextStep(route.back(), goal));
  } while (route.back() != goal);
  std::ranges::reverse(route);
  return route;
}

engine::Vec2 TownMap::GetTownMapItemPoint(int node, bool jitter) const {
  engine::Vec2 point = WalkGraph::Point(IsNode(node) ? node : kGateNode);
  if (jitter) {
    point.x += 5 * engine::Random::rules().range(-5, 5);
    point.y += 5 * engine::Random::rules().range(-5, 5);
  }
  return point;
}

location_type TownMap::NextActionPos(Hero* hero, bool enter) const {
  // Wherever a dismissed adventurer is, it heads for the association to sign out.
  if (hero->IsDismissed()) hero->ChangeLocation(GateBack);

  const location_type next = NextPlace(*hero, enter);
  if (enter) {
    hero->ChangeLocation(next);
    Visit::GoTo(hero, next);
  }
  return next;
}
