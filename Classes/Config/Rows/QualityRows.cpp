#include "Classes/Config/HeroTables.h"
#include "Classes/Config/Row.h"

// id, reputation, costItem1, costCount1, costItem2, costCount2, costItem3, costCount3, nextQuality,
// nameHans, nameHant, nameEn
qualityConfigMgr::qualityConfigMgr() {}  // TODO(qualityConfigMgr): the rows
