#include "Classes/Config/HeroTables.h"
#include "Classes/Config/Row.h"

// id, grade, position, skills, atkBase, atkGrowth, matkBase, matkGrowth, defBase, defGrowth,
// mdefBase, mdefGrowth, hpBase, hpGrowth, recoverBase, recoverGrowth, transferCost, transferClass1,
// transferBuilding1, transferBuildingLevel1, transferClass2, transferBuilding2,
// transferBuildingLevel2, transferClass3, transferBuilding3, transferBuildingLevel3,
// transferClass4, transferBuilding4, transferBuildingLevel4, transferLevel, spare1, spare2, spare3,
// atkWeight, matkWeight, defWeight, mdefWeight, hpWeight, recoverWeight, nameHans, nameHant,
// nameEn, spareList1, spareList2
heroConfigMgr::heroConfigMgr() {}  // TODO(heroConfigMgr): the rows
