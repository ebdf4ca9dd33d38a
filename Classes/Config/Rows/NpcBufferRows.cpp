#include "Classes/Config/NpcTables.h"
#include "Classes/Config/Row.h"

// id, textHans, textHant, textEn
npcbufferConfigMgr::npcbufferConfigMgr() {}  // TODO(npcbufferConfigMgr): the rows
