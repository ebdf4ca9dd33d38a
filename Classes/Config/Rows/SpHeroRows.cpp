#include "Classes/Config/HeroTables.h"
#include "Classes/Config/Row.h"

// id, gender, quality, recruitable, exchangeable, exchangeCost, gift1, gift2, gift3, baseClass,
// advancedClass, spare1, atkBase, atkGrowth, matkBase, matkGrowth, defBase, defGrowth, mdefBase,
// mdefGrowth, hpBase, hpGrowth, recoverBase, recoverGrowth, spare2, nameHans, nameHant, nameEn,
// sourceHans, sourceHant, sourceEn
spheroConfigMgr::spheroConfigMgr() {}  // TODO(spheroConfigMgr): the rows
