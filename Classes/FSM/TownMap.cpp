/*
 * Ties the places of the town to nodes of the street graph and answers with routes and map points.
 * Init fills one record per place from a fixed table when the single instance is built. DoPathing
 * looks up both ends there and then follows WalkGraph one step at a time.
 */
#include "Classes/FSM/TownMap.h"

#include <algorithm>

#include "Classes/FSM/WalkGraph.h"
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
  // The step comes before the test, so a route within one node still has two entries: Hotel to
  // HotelEating gives {44, 44}. Plaza to ArmorShop collects 5, 6, 7 and is returned as 7, 6, 5.
  do {
    route.push_back(WalkGraph::NextStep(route.back(), goal));
  } while (route.back() != goal);
  std::ranges::reverse(route);
  return route;
}

engine::Vec2 TownMap::GetTownMapItemPoint(int node, bool jitter) const {
  // WalkGraph::Point does not check its index, so a number outside the graph is turned into the
  // gate here.
  engine::Vec2 point = WalkGraph::Point(IsNode(node) ? node : kGateNode);
  if (jitter) {
    point.x += 5 * engine::Random::rules().range(-5, 5);
    point.y += 5 * engine::Random::rules().range(-5, 5);
  }
  return point;
}
