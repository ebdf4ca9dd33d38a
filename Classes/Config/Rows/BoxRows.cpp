#include "Classes/Config/RewardTables.h"
#include "Classes/Config/Row.h"

// id, box1, chance1, box2, chance2, box3, chance3, box4, chance4, box5, chance5, box6, chance6,
// note
boxConfigMgr::boxConfigMgr() {}  // TODO(boxConfigMgr): the rows
