#include "Classes/Config/Row.h"
#include "Classes/Config/TextTables.h"

// code, textHans, textHant, textEn
warningConfigMgr::warningConfigMgr() {}  // TODO(warningConfigMgr): the rows
