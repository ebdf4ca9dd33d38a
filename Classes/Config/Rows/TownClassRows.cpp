#include <string_view>

#include "Classes/Config/Row.h"
#include "Classes/Config/TownTables.h"

namespace {

// A row of the table, every column by its name. The record's header tells what each one means.
struct TownClassRow {
  int id, quest1, quest2, quest3, quest4, quest5, quest6;
  int effect1Kind, effect1Value;
  int effect2Kind, effect2Value;
  int effect3Kind, effect3Value;
  int effect4Kind, effect4Value;
  int effect5Kind, effect5Value;
  std::string_view nameHans, nameHant, nameEn;

  COLUMNS(id, quest1, quest2, quest3, quest4, quest5, quest6, effect1Kind, effect1Value,
          effect2Kind, effect2Value, effect3Kind, effect3Value, effect4Kind, effect4Value,
          effect5Kind, effect5Value, nameHans, nameHant, nameEn)
};

// clang-format off
constexpr TownClassRow kRows[] = {
  {.id = 1, .quest1 = 0, .quest2 = 0, .quest3 = 0, .quest4 = 0, .quest5 = 0, .quest6 = 0,
   .effect1Kind = 4, .effect1Value = 1, .effect2Kind = 0, .effect2Value = 0, .effect3Kind = 0, .effect3Value = 0,
   .effect4Kind = 0, .effect4Value = 0, .effect5Kind = 0, .effect5Value = 0,
   .nameHans = "无名小镇", .nameHant = "無名小鎮", .nameEn = "无名小镇"},
  {.id = 2, .quest1 = 6001, .quest2 = 1001, .quest3 = 2002, .quest4 = 3001, .quest5 = 0, .quest6 = 0,
   .effect1Kind = 1, .effect1Value = 9, .effect2Kind = 1, .effect2Value = 11, .effect3Kind = 1, .effect3Value = 13,
   .effect4Kind = 1, .effect4Value = 15, .effect5Kind = 0, .effect5Value = 0,
   .nameHans = "普通小镇", .nameHant = "普通小鎮", .nameEn = "普通小镇"},
  {.id = 3, .quest1 = 6002, .quest2 = 1002, .quest3 = 2003, .quest4 = 3002, .quest5 = 4001, .quest6 = 5001,
   .effect1Kind = 5, .effect1Value = 10, .effect2Kind = 2, .effect2Value = 100000, .effect3Kind = 0, .effect3Value = 0,
   .effect4Kind = 0, .effect4Value = 0, .effect5Kind = 0, .effect5Value = 0,
   .nameHans = "繁华小镇", .nameHant = "繁華小鎮", .nameEn = "繁华小镇"},
  {.id = 4, .quest1 = 6003, .quest2 = 1003, .quest3 = 2004, .quest4 = 3003, .quest5 = 4002, .quest6 = 5002,
   .effect1Kind = 5, .effect1Value = 10, .effect2Kind = 2, .effect2Value = 300000, .effect3Kind = 0, .effect3Value = 0,
   .effect4Kind = 0, .effect4Value = 0, .effect5Kind = 0, .effect5Value = 0,
   .nameHans = "豪华小镇", .nameHant = "豪華小鎮", .nameEn = "豪华小镇"},
  {.id = 5, .quest1 = 6004, .quest2 = 1004, .quest3 = 2005, .quest4 = 3004, .quest5 = 4003, .quest6 = 5003,
   .effect1Kind = 5, .effect1Value = 10, .effect2Kind = 2, .effect2Value = 500000, .effect3Kind = 0, .effect3Value = 0,
   .effect4Kind = 0, .effect4Value = 0, .effect5Kind = 0, .effect5Value = 0,
   .nameHans = "超级小镇", .nameHant = "超級小鎮", .nameEn = "超级小镇"},
  {.id = 6, .quest1 = 6005, .quest2 = 1005, .quest3 = 2006, .quest4 = 3005, .quest5 = 4004, .quest6 = 5004,
   .effect1Kind = 5, .effect1Value = 10, .effect2Kind = 2, .effect2Value = 800000, .effect3Kind = 0, .effect3Value = 0,
   .effect4Kind = 0, .effect4Value = 0, .effect5Kind = 0, .effect5Value = 0,
   .nameHans = "海景小镇", .nameHant = "海景小鎮", .nameEn = "海景小镇"},
};
// clang-format on

}  // namespace

townclassConfigMgr::townclassConfigMgr() {
  AddRows(*this, kRows);
}
