#pragma once

#include <string_view>

struct forceConfig;

// The row of a floor, or of a region's road, by layer code. Null when there is none.
const forceConfig* FindFloor(int layerCode);

// How many floors a region's dungeon has.
int FloorCount(int region);

// The bounds of a table's "min~max" text; both are 0 unless it holds two numbers.
struct IntRange {
  static IntRange Parse(std::string_view text);

  int min = 0;
  int max = 0;
};
