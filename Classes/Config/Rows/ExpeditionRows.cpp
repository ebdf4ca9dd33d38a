#include "Classes/Config/MissionTables.h"
#include "Classes/Config/Row.h"

namespace {

// id, mapX, mapY, unlockMissionId, minLevel, tier1Seconds, tier1Cost, tier1BoxId, tier1BonusBoxId,
// tier1Exp, tier2Seconds, tier2Cost, tier2BoxId, tier2BonusBoxId, tier2Exp, tier3Seconds,
// tier3Cost, tier3BoxId, tier3BonusBoxId, tier3Exp, nameHans, nameHant, nameEn
// clang-format off
constexpr Row<expeditionConfig> kRows[] = {
  {  1,  520, 430, 1012,  5, 1800,  810,   101,   104,    3,  3000, 1350,   102,   105,     4,  5400,  2430,   103,   106,     8, "森林巡逻", "森林巡邏", "Forest patrol"},
  {  2,  622, 668, 1022, 15, 2700, 1215,   201,   204,   38,  5400, 2430,   202,   205,    75,  9000,  4050,   203,   206,   125, "矿洞勘探", "礦洞勘探", "Mine cave exploration"},
  {  3, 1312, 524, 1032, 25, 3600, 1620,   301,   304,  250, 12600, 5670,   302,   305,   875, 18000,  8100,   303,   306,  1250, "山道巡视", "山道巡視", "Mountain pass inspection"},
  {  4, 1248, 226, 1042, 35, 5400, 2430,   401,   404,  900, 14400, 6480,   402,   405,  2400, 19200,  8640,   403,   406,  3200, "废墟驻扎", "廢墟駐紮", "Ruins residence"},
  {  5, 1768, 776, 1052, 45, 3300, 1485,   501,   504, 1375, 15900, 7155,   502,   505,  6625, 21300,  9585,   503,   506,  8875, "墓穴净灵", "墓穴淨靈", "Grave spirit"},
  {  6, 1728, 380, 1062, 55, 4200, 1890,   601,   604, 2917, 13800, 6210,   602,   605,  9583, 25200, 11340,   603,   606, 17500, "沙漠清查", "沙漠清查", "Desert inventory"},
  {  7, 2085, 817, 1072, 65, 7200, 3240,   701,   704, 6000, 18000, 8100,   702,   705, 15000, 43200, 19440,   703,   706, 36000, "裂谷探索", "裂谷探索", "Rift Valley exploration"},
  {101,  352, 492, 1022, 15, 7200, 3240, 10101, 10104,  110, 14400, 6480, 10102, 10105,   220, 43200, 19440, 10103, 10106,   660, "树心采石场", "樹心採石場", "Tree heart quarry"},
  {102, 1414, 726, 1042, 35, 9000, 4050, 10201, 10204, 2000, 16800, 7560, 10202, 10205,  3733, 51000, 22950, 10203, 10206, 11333, "幻光采石场", "幻光採石場", "Magic light quarry"},
  {103, 1920, 630, 1062, 55, 9600, 4320, 10301, 10304, 8000, 20400, 9180, 10302, 10305, 17000, 57000, 25650, 10303, 10306, 47500, "焦碳采石场", "焦碳採石場", "Coke quarry"},
};
// clang-format on

}  // namespace

expeditionConfigMgr::expeditionConfigMgr() {
  AddRows(*this, kRows);
}
