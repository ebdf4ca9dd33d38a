/*
 * Holds the expedition table as constant rows with named columns and loads it when the manager is
 * constructed. AddRows takes the rows one by one, MakeRecord copies each into an expeditionConfig,
 * and the manager's Insert stores it. The column list is checked against the record's at compile
 * time, but the numbers are not, so the relations between columns noted below are kept by hand.
 */
#include <string_view>

#include "Classes/Config/MissionTables.h"
#include "Classes/Config/Row.h"

namespace {

// A row of the table, every column by its name. The record's header tells what each one means.
struct ExpeditionRow {
  // Ids 1 to 7 and 101 to 103 form two runs. The id is also the stem of the row's box ids, so a
  // new id calls for six box ids of its own.
  int id;
  // Whole numbers in the rows convert to float without a cast, because constants that fit exactly
  // are allowed in braces.
  float mapX, mapY;
  // In ids 1 to 7 both rise by 10 a row, from mission 1012 and level 5 to mission 1072 and level
  // 65. Ids 101, 102 and 103 repeat the pairs of ids 2, 4 and 6.
  int unlockMissionId, minLevel;
  // In each row and tier the cost is 0.45 per second: 1800 seconds cost 810. Box ids are id * 100
  // plus the tier, and bonus box ids are 3 higher, so id 101 has 10101 and 10104 here. Experience
  // grows with the time at a rate of the row's own, rounded to a whole number: id 2 earns 50 an
  // hour, so 2700 seconds give 37.5, written as 38.
  int tier1Seconds, tier1Cost, tier1BoxId, tier1BonusBoxId, tier1Exp;
  // The row's hourly rate holds here too: for id 6 it is 2500, and 13800 seconds give 9583.
  int tier2Seconds, tier2Cost, tier2BoxId, tier2BonusBoxId, tier2Exp;
  // The longest tier in each row. When its time changes, cost and experience have to change with
  // it to keep the rates: 43200 seconds for id 7 go with 19440 and 36000.
  int tier3Seconds, tier3Cost, tier3BoxId, tier3BonusBoxId, tier3Exp;
  // Views of string literals, which last as long as the program, so the rows can be constant data.
  // The record gets its own copy of the text.
  std::string_view nameHans, nameHant, nameEn;

  // Must list the same names in the same order as the record's COLUMNS, or MakeRecord does not
  // compile. A new column therefore goes into the record, this struct, this list and each row
  // together.
  COLUMNS(id, mapX, mapY, unlockMissionId, minLevel, tier1Seconds, tier1Cost, tier1BoxId,
          tier1BonusBoxId, tier1Exp, tier2Seconds, tier2Cost, tier2BoxId, tier2BonusBoxId, tier2Exp,
          tier3Seconds, tier3Cost, tier3BoxId, tier3BonusBoxId, tier3Exp, nameHans, nameHant,
          nameEn)
};

// clang-format off
constexpr ExpeditionRow kRows[] = {
  {.id = 1, .mapX = 520, .mapY = 430, .unlockMissionId = 1012, .minLevel = 5,
   .tier1Seconds = 1800, .tier1Cost = 810, .tier1BoxId = 101, .tier1BonusBoxId = 104, .tier1Exp = 3,
   .tier2Seconds = 3000, .tier2Cost = 1350, .tier2BoxId = 102, .tier2BonusBoxId = 105, .tier2Exp = 4,
   .tier3Seconds = 5400, .tier3Cost = 2430, .tier3BoxId = 103, .tier3BonusBoxId = 106, .tier3Exp = 8,
   .nameHans = "森林巡逻", .nameHant = "森林巡邏", .nameEn = "Forest patrol"},
  {.id = 2, .mapX = 622, .mapY = 668, .unlockMissionId = 1022, .minLevel = 15,
   .tier1Seconds = 2700, .tier1Cost = 1215, .tier1BoxId = 201, .tier1BonusBoxId = 204, .tier1Exp = 38,
   .tier2Seconds = 5400, .tier2Cost = 2430, .tier2BoxId = 202, .tier2BonusBoxId = 205, .tier2Exp = 75,
   .tier3Seconds = 9000, .tier3Cost = 4050, .tier3BoxId = 203, .tier3BonusBoxId = 206, .tier3Exp = 125,
   .nameHans = "矿洞勘探", .nameHant = "礦洞勘探", .nameEn = "Mine cave exploration"},
  {.id = 3, .mapX = 1312, .mapY = 524, .unlockMissionId = 1032, .minLevel = 25,
   .tier1Seconds = 3600, .tier1Cost = 1620, .tier1BoxId = 301, .tier1BonusBoxId = 304, .tier1Exp = 250,
   .tier2Seconds = 12600, .tier2Cost = 5670, .tier2BoxId = 302, .tier2BonusBoxId = 305, .tier2Exp = 875,
   .tier3Seconds = 18000, .tier3Cost = 8100, .tier3BoxId = 303, .tier3BonusBoxId = 306, .tier3Exp = 1250,
   .nameHans = "山道巡视", .nameHant = "山道巡視", .nameEn = "Mountain pass inspection"},
  {.id = 4, .mapX = 1248, .mapY = 226, .unlockMissionId = 1042, .minLevel = 35,
   .tier1Seconds = 5400, .tier1Cost = 2430, .tier1BoxId = 401, .tier1BonusBoxId = 404, .tier1Exp = 900,
   .tier2Seconds = 14400, .tier2Cost = 6480, .tier2BoxId = 402, .tier2BonusBoxId = 405, .tier2Exp = 2400,
   .tier3Seconds = 19200, .tier3Cost = 8640, .tier3BoxId = 403, .tier3BonusBoxId = 406, .tier3Exp = 3200,
   .nameHans = "废墟驻扎", .nameHant = "廢墟駐紮", .nameEn = "Ruins residence"},
  {.id = 5, .mapX = 1768, .mapY = 776, .unlockMissionId = 1052, .minLevel = 45,
   .tier1Seconds = 3300, .tier1Cost = 1485, .tier1BoxId = 501, .tier1BonusBoxId = 504, .tier1Exp = 1375,
   .tier2Seconds = 15900, .tier2Cost = 7155, .tier2BoxId = 502, .tier2BonusBoxId = 505, .tier2Exp = 6625,
   .tier3Seconds = 21300, .tier3Cost = 9585, .tier3BoxId = 503, .tier3BonusBoxId = 506, .tier3Exp = 8875,
   .nameHans = "墓穴净灵", .nameHant = "墓穴淨靈", .nameEn = "Grave spirit"},
  {.id = 6, .mapX = 1728, .mapY = 380, .unlockMissionId = 1062, .minLevel = 55,
   .tier1Seconds = 4200, .tier1Cost = 1890, .tier1BoxId = 601, .tier1BonusBoxId = 604, .tier1Exp = 2917,
   .tier2Seconds = 13800, .tier2Cost = 6210, .tier2BoxId = 602, .tier2BonusBoxId = 605, .tier2Exp = 9583,
   .tier3Seconds = 25200, .tier3Cost = 11340, .tier3BoxId = 603, .tier3BonusBoxId = 606, .tier3Exp = 17500,
   .nameHans = "沙漠清查", .nameHant = "沙漠清查", .nameEn = "Desert inventory"},
  {.id = 7, .mapX = 2085, .mapY = 817, .unlockMissionId = 1072, .minLevel = 65,
   .tier1Seconds = 7200, .tier1Cost = 3240, .tier1BoxId = 701, .tier1BonusBoxId = 704, .tier1Exp = 6000,
   .tier2Seconds = 18000, .tier2Cost = 8100, .tier2BoxId = 702, .tier2BonusBoxId = 705, .tier2Exp = 15000,
   .tier3Seconds = 43200, .tier3Cost = 19440, .tier3BoxId = 703, .tier3BonusBoxId = 706, .tier3Exp = 36000,
   .nameHans = "裂谷探索", .nameHant = "裂谷探索", .nameEn = "Rift Valley exploration"},
  {.id = 101, .mapX = 352, .mapY = 492, .unlockMissionId = 1022, .minLevel = 15,
   .tier1Seconds = 7200, .tier1Cost = 3240, .tier1BoxId = 10101, .tier1BonusBoxId = 10104, .tier1Exp = 110,
   .tier2Seconds = 14400, .tier2Cost = 6480, .tier2BoxId = 10102, .tier2BonusBoxId = 10105, .tier2Exp = 220,
   .tier3Seconds = 43200, .tier3Cost = 19440, .tier3BoxId = 10103, .tier3BonusBoxId = 10106, .tier3Exp = 660,
   .nameHans = "树心采石场", .nameHant = "樹心採石場", .nameEn = "Tree heart quarry"},
  {.id = 102, .mapX = 1414, .mapY = 726, .unlockMissionId = 1042, .minLevel = 35,
   .tier1Seconds = 9000, .tier1Cost = 4050, .tier1BoxId = 10201, .tier1BonusBoxId = 10204, .tier1Exp = 2000,
   .tier2Seconds = 16800, .tier2Cost = 7560, .tier2BoxId = 10202, .tier2BonusBoxId = 10205, .tier2Exp = 3733,
   .tier3Seconds = 51000, .tier3Cost = 22950, .tier3BoxId = 10203, .tier3BonusBoxId = 10206, .tier3Exp = 11333,
   .nameHans = "幻光采石场", .nameHant = "幻光採石場", .nameEn = "Magic light quarry"},
  {.id = 103, .mapX = 1920, .mapY = 630, .unlockMissionId = 1062, .minLevel = 55,
   .tier1Seconds = 9600, .tier1Cost = 4320, .tier1BoxId = 10301, .tier1BonusBoxId = 10304, .tier1Exp = 8000,
   .tier2Seconds = 20400, .tier2Cost = 9180, .tier2BoxId = 10302, .tier2BonusBoxId = 10305, .tier2Exp = 17000,
   .tier3Seconds = 57000, .tier3Cost = 25650, .tier3BoxId = 10303, .tier3BonusBoxId = 10306, .tier3Exp = 47500,
   .nameHans = "焦碳采石场", .nameHant = "焦碳採石場", .nameEn = "Coke quarry"},
};
// clang-format on

}  // namespace

expeditionConfigMgr::expeditionConfigMgr() {
  // ExpeditionRow has column names, so the AddRow overload for named rows is chosen.
  AddRows(*this, kRows);
}
