#include "Classes/Config/BattleTables.h"
#include "Classes/Config/Row.h"

// id, label, kind, rate, turns, spareText
buffConfigMgr::buffConfigMgr() {}  // TODO(buffConfigMgr): the rows
