#include "Classes/Config/Row.h"
#include "Classes/Config/TownTables.h"

// id, nameHans, nameHant, nameEn
townnameConfigMgr::townnameConfigMgr() {}  // TODO(townnameConfigMgr): the rows
