#include "Classes/Config/Row.h"
#include "Classes/Config/TextTables.h"

// id, textHans, textHant, textEn
loadingConfigMgr::loadingConfigMgr() {}  // TODO(loadingConfigMgr): the rows
