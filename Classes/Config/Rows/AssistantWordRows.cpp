#include "Classes/Config/NpcTables.h"
#include "Classes/Config/Row.h"

// id, textHans, textHant, textEn
assistantwordConfigMgr::assistantwordConfigMgr() {}  // TODO(assistantwordConfigMgr): the rows
