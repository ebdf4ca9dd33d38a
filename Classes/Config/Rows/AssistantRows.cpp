#include "Classes/Config/NpcTables.h"
#include "Classes/Config/Row.h"

// id, kind, index, note, words, chanceLow, chanceHigh, countdown, cooldownTime, portrait
assistantConfigMgr::assistantConfigMgr() {}  // TODO(assistantConfigMgr): the rows
