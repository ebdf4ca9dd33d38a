#include "Classes/Config/Row.h"
#include "Classes/Config/TownTables.h"

// id, type, param, target, descHans, descHant, descEn
questtypeConfigMgr::questtypeConfigMgr() {}  // TODO(questtypeConfigMgr): the rows
