#include "Classes/Config/NpcTables.h"
#include "Classes/Config/Row.h"

// id, npcId, unlockKind, npcId2, needLevel, value6, value7, value8, storyId
storyConfigMgr::storyConfigMgr() {}  // TODO(storyConfigMgr): the rows
