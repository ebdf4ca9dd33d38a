#include "Classes/Config/RewardTables.h"
#include "Classes/Config/Row.h"

// id, note, kind, ids, amountMin, amountMax, levelRange, weight
cachaboxConfigMgr::cachaboxConfigMgr() {}  // TODO(cachaboxConfigMgr): the rows
