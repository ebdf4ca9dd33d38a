#include "Classes/Config/Row.h"
#include "Classes/Config/TownTables.h"

// id, value3, level, needWorldLevel, needBuildingId, needBuildingLevel, material1, count1,
// material2, count2, material3, count3, gold, buildTime, worldExp, nameHans, nameHant, nameEn,
// descHans, descHant, descEn
buildingConfigMgr::buildingConfigMgr() {}  // TODO(buildingConfigMgr): the rows
