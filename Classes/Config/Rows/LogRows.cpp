#include "Classes/Config/Row.h"
#include "Classes/Config/TextTables.h"

// id, textHans, textHant, textEn
logConfigMgr::logConfigMgr() {}  // TODO(logConfigMgr): the rows
