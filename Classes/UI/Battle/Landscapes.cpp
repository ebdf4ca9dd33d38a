/*
 * Holds the picture strips of the dungeons and of the road, and finds the set that belongs to a
 * scene number. Road scenes share one set whatever their region or direction; a dungeon's number
 * picks its own. A number that fits neither gives an empty span.
 */
#include "Classes/UI/Battle/Landscapes.h"

#include <cstdlib>

#include "Classes/Battle/Battle.h"
#include "Classes/Config/GameIds.h"

namespace {

constexpr Strip kForestStrips[] = {
    {kFar, "sl_bj_0%d.png", 4, 40, 0},        {kRoad, "sl_zj_0%d.png", 4, 90, 0},
    {kRoadItems, "sl_zj%d.png", 6, 90, 20},   {kFore, "sl_qj_0%d.png", 4, 120, 0},
    {kForeItems, "sl_qj%d.png", 4, 120, 640},
};
constexpr Strip kMineStrips[] = {
    {kFarItems, "kd_bj%d.png", 3, 40, 20},
    {kRoad, "kd_zj_0%d.png", 4, 90, 0},
    {kRoadItems, "kd_zj%d.png", 6, 90, 20},
    {kForeItems, "kd_qj%d.png", 4, 120, 20},
};
constexpr Strip kCanyonStrips[] = {
    {kFar, "xg_bjB_0%d.png", 4, 30, 0},      {kFarItems, "xg_bjA_0%d.png", 4, 60, 0},
    {kRoad, "xg_zj_0%d.png", 4, 90, 0},      {kRoadItems, "xg_zj%d.png", 7, 90, 20},
    {kForeItems, "xg_qj%d.png", 5, 120, 20},
};
constexpr Strip kRuinStrips[] = {
    {kFar, "fx_bj_0%d.png", 4, 60, 0},
    {kRoad, "fx_zj_0%d.png", 4, 90, 0},
    {kRoadItems, "fx_zj%d.png", 16, 90, 20},
    {kFore, "fx_qj%d.png", 7, 120, 0},
};
constexpr Strip kCryptStrips[] = {
    {kRoad, "", 4, 90, 0},
    {kFore, "s5_qj_0%d.png", 8, 120, 125},
};
constexpr Strip kDesertStrips[] = {
    {kRoad, "", 4, 90, 0},
    {kRoadItems, "", 4, 90, 357},
    {kFore, "", 2, 120, 990},
};
constexpr Strip kRiftStrips[] = {
    {kFarItems, "", 2, 85, 0},
    {kRoad, "", 2, 90, 0},
    {kFore, "", 2, 150, 0},
    {kForeItems, "", 5, 150, 342},
};
constexpr Strip kRoadStrips[] = {
    {kFar, "", 3, 40, 0},  {kFarItems, "", 3, 30, 0},
    {kRoad, "", 3, 90, 0}, {kRoadItems, "yw_qj%d.png", 2, 90, 1280},
    {kFore, "", 3, 90, 0},
};

// The position decides the region: kForestStrips is region 1 and kRiftStrips region 7. Changing
// the order gives regions the wrong scenery; an entry added at the end is taken in by
// HasLandscape, which reads the array's size.
constexpr std::span<const Strip> kDungeonStrips[] = {
    kForestStrips, kMineStrips,   kCanyonStrips, kRuinStrips,
    kCryptStrips,  kDesertStrips, kRiftStrips,
};

// Guards the index in StripsOf: 0, 8 and negative numbers fall outside.
bool HasLandscape(int region) {
  return region >= 1 && region <= std::ssize(kDungeonStrips);
}

}  // namespace

bool IsRoadScene(int sceneId) {
  // The sign marks the direction of travel, so it is dropped before the tests. The road's region
  // must itself have a landscape.
  return IsRoadLayer(std::abs(sceneId)) && HasLandscape(RegionOfLayer(std::abs(sceneId)));
}

std::span<const Strip> StripsOf(int sceneId) {
  if (IsRoadScene(sceneId)) return kRoadStrips;
  // Regions count from 1 and the array from 0, so scene 3 takes entry 2, kCanyonStrips. The spans
  // point to constants of this file and stay valid while the program runs.
  return HasLandscape(sceneId) ? kDungeonStrips[sceneId - 1] : std::span<const Strip>{};
}
