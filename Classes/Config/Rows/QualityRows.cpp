#include "Classes/Config/HeroTables.h"
#include "Classes/Config/Row.h"

namespace {

// id, reputation, costItem1, costCount1, costItem2, costCount2, costItem3, costCount3, nextQuality,
// nameHans, nameHant, nameEn
// clang-format off
constexpr Row<qualityConfig> kRows[] = {
  {1,  200, 991, 1, 0, 0, 0, 0, 2, "菜鸟", "菜鳥", "Rookie"},
  {2,  500, 992, 1, 0, 0, 0, 0, 3, "新人", "新人", "New comer"},
  {3, 1500, 993, 1, 0, 0, 0, 0, 4, "老练", "老練", "Experienced"},
  {4, 5000, 994, 1, 0, 0, 0, 0, 5, "精英", "精英", "Elite"},
  {5,    0,   0, 0, 0, 0, 0, 0, 0, "传奇", "傳奇", "Legend"},
};
// clang-format on

}  // namespace

qualityConfigMgr::qualityConfigMgr() {
  AddRows(*this, kRows);
}
