#include "Classes/Config/RewardTables.h"
#include "Classes/Config/Row.h"

// id, value2, boxId, nameHans, nameHant, nameEn
awardinfo_cmConfigMgr::awardinfo_cmConfigMgr() {}  // TODO(awardinfo_cmConfigMgr): the rows
