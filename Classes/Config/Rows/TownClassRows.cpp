#include "Classes/Config/Row.h"
#include "Classes/Config/TownTables.h"

namespace {

// id, quest1, quest2, quest3, quest4, quest5, quest6, effect1Kind, effect1Value, effect2Kind,
// effect2Value, effect3Kind, effect3Value, effect4Kind, effect4Value, effect5Kind, effect5Value,
// nameHans, nameHant, nameEn
// clang-format off
constexpr Row<townclassConfig> kRows[] = {
  {1,    0,    0,    0,    0,    0,    0, 4,  1, 0,      0, 0,  0, 0,  0, 0, 0, "无名小镇", "無名小鎮", "无名小镇"},
  {2, 6001, 1001, 2002, 3001,    0,    0, 1,  9, 1,     11, 1, 13, 1, 15, 0, 0, "普通小镇", "普通小鎮", "普通小镇"},
  {3, 6002, 1002, 2003, 3002, 4001, 5001, 5, 10, 2, 100000, 0,  0, 0,  0, 0, 0, "繁华小镇", "繁華小鎮", "繁华小镇"},
  {4, 6003, 1003, 2004, 3003, 4002, 5002, 5, 10, 2, 300000, 0,  0, 0,  0, 0, 0, "豪华小镇", "豪華小鎮", "豪华小镇"},
  {5, 6004, 1004, 2005, 3004, 4003, 5003, 5, 10, 2, 500000, 0,  0, 0,  0, 0, 0, "超级小镇", "超級小鎮", "超级小镇"},
  {6, 6005, 1005, 2006, 3005, 4004, 5004, 5, 10, 2, 800000, 0,  0, 0,  0, 0, 0, "海景小镇", "海景小鎮", "海景小镇"},
};
// clang-format on

}  // namespace

townclassConfigMgr::townclassConfigMgr() {
  AddRows(*this, kRows);
}
