#include "Classes/Config/Row.h"
#include "Classes/Config/TownTables.h"

// id, value3, nameHans, kindTextHans, sourceHans, effectHans, descHans, nameHant, kindTextHant,
// sourceHant, descHant, nameEn, kindTextEn, sourceEn, descEn
skinConfigMgr::skinConfigMgr() {}  // TODO(skinConfigMgr): the rows
