#include "Classes/Config/NpcTables.h"
#include "Classes/Config/Row.h"

// npcId, level, levelExp, totalExp, buff1Type, buff1Value, buff2Type, buff2Value, buff3Type,
// buff3Value, buff4Type, buff4Value, buff5Type, buff5Value, buff6Type, buff6Value, spare
npclvConfigMgr::npclvConfigMgr() {}  // TODO(npclvConfigMgr): the rows
