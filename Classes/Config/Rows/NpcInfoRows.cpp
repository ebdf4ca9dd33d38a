#include "Classes/Config/NpcTables.h"
#include "Classes/Config/Row.h"

// id, spareList, nameHans, nameHant, nameEn, ageHans, ageHant, ageEn, workplaceHans, workplaceHant,
// workplaceEn, levelFormatHans, levelFormatHant, levelFormatEn, expHintHans, expHintHant, expHintEn
npcinfoConfigMgr::npcinfoConfigMgr() {}  // TODO(npcinfoConfigMgr): the rows
