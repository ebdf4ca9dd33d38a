#include "Classes/Config/NpcTables.h"
#include "Classes/Config/Row.h"

// id, titleHans, titleHant, titleEn, textHans, textHant, textEn
npcstoryConfigMgr::npcstoryConfigMgr() {}  // TODO(npcstoryConfigMgr): the rows
