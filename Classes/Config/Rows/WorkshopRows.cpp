#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Row.h"

namespace {

// level, scoreMin, scoreMax, formulaLevel, qualityBase1, qualityBase2, qualityBase3, qualityBase4,
// qualityBase5, gold
// clang-format off
constexpr Row<workshopConfig> kRows[] = {
  {1,  10, 100, 10,  10,  125,  240,  640,  800,   1000},
  {2, 101, 200, 20, 101,  291,  480, 1280, 1600,   2000},
  {3, 201, 300, 30, 201,  461,  720, 1920, 2400,   5000},
  {4, 301, 400, 40, 301,  631,  960, 2560, 3200,  10000},
  {5, 401, 500, 50, 401,  801, 1200, 3200, 4000,  20000},
  {6, 501, 600, 60, 501, 1196, 1890, 5040, 6300,  50000},
  {7, 601, 700, 70, 501, 1196, 1890, 5040, 6300, 100000},
  {8, 701, 800, 70, 501, 1196, 1890, 5040, 6300, 150000},
};
// clang-format on

}  // namespace

workshopConfigMgr::workshopConfigMgr() {
  AddRows(*this, kRows);
}
