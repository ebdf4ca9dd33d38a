#pragma once

#include <array>
#include <span>

// The layers of a battle's landscape that can slide.
enum StripLayer { kFar, kFarItems, kRoad, kRoadItems, kFore, kForeItems };
inline constexpr std::array kStripLayerMembers{"mBg",      "mBgItems",  "mLu",
                                               "mLuItems", "mQianJing", "mQianJingItems"};

// An endless row of pictures. With no format, the layout holds them.
struct Strip {
  StripLayer layer;
  const char* format;
  int count;
  float speed;
  int gap;
};

bool IsRoadScene(int sceneId);
// Empty for an id that names no landscape.
std::span<const Strip> StripsOf(int sceneId);
