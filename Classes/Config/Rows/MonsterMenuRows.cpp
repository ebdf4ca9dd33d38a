#include "Classes/Config/BattleTables.h"
#include "Classes/Config/Row.h"

// id, spareInt, nameHans, nameHant, nameEn, habitatHans, habitatHant, habitatEn, attackStyleHans,
// attackStyleHant, attackStyleEn, descHans, descHant, descEn
monstermenuConfigMgr::monstermenuConfigMgr() {}  // TODO(monstermenuConfigMgr): the rows
