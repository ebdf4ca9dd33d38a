#include "Classes/Config/Row.h"
#include "Classes/Config/ShopTables.h"

namespace {

// id, name, price, gold
// clang-format off
constexpr Row<goldbuyConfig> kRows[] = {
  {1, "少量金币", 10, 5000},
  {2, "一袋金币", 50, 27500},
  {3, "一箱金币", 100, 60000},
};
// clang-format on

}  // namespace

goldbuyConfigMgr::goldbuyConfigMgr() {
  AddRows(*this, kRows);
}
