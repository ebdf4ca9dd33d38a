#include "Classes/Config/MissionTables.h"
#include "Classes/Config/Row.h"

// regionId, floor, sceneCode, spareIntA, spareIntB, spareIntC, army1, army2, army3, army4, army5,
// bossArmy, waves, roadLength, levelRange, dropBoxId, leaderWorldExp, materials, monsters,
// nameHans, nameHant, nameEn, descHans, descHant, descEn
forceConfigMgr::forceConfigMgr() {}  // TODO(forceConfigMgr): the rows
