#include "Classes/Config/MissionTables.h"
#include "Classes/Config/Row.h"

namespace {

// An id is a region. The score bands overlap, and the higher row wins.
//
// id, scoreMin, scoreMax, worldExpRate, townCoinRate, heroExpRate, reputationRate, heroCoinRate
// clang-format off
constexpr Row<timefoundConfig> kRows[] = {
  { 1,      1,   7000, 0.3f, 0.75f,   17, 0.17f,  15},
  { 2,   6000,  13500, 0.4f, 1.12f,   87, 0.25f,  20},
  { 3,  11000,  28500, 0.7f, 1.53f,   95, 0.42f,  26},
  { 4,  24000,  39000,    1, 1.98f,  120,  0.5f,  34},
  { 5,  30000,  63000, 1.3f, 2.47f,  179, 0.58f,  44},
  { 6,  50000,  90000, 1.3f, 3.15f,  237, 0.83f,  57},
  { 7,  80000, 110000, 1.3f, 3.91f,  300, 1.17f,  74},
  { 8, 100000, 140000, 1.4f, 4.75f,  450, 1.51f,  96},
  { 9, 120000, 170000, 1.4f, 5.67f,  675, 1.85f, 125},
  {10, 160000, 200000, 1.5f, 6.67f, 1012, 2.19f, 163},
};
// clang-format on

}  // namespace

timefoundConfigMgr::timefoundConfigMgr() {
  AddRows(*this, kRows);
}
