#include "Classes/Config/Row.h"
#include "Classes/Config/ShopTables.h"

namespace {

// id, name, price, diamonds, bonusDiamonds
// clang-format off
constexpr Row<tokenbuyConfig> kRows[] = {
  {1, "钻石1", 12, 240, 240},
  {2, "钻石2", 60, 1320, 1320},
  {3, "钻石3", 123, 3000, 3000},
  {4, "钻石4", 228, 6000, 6000},
  {5, "钻石5", 328, 9200, 9200},
  {6, "钻石6", 648, 20000, 20000},
};
// clang-format on

}  // namespace

tokenbuyConfigMgr::tokenbuyConfigMgr() {
  AddRows(*this, kRows);
}
