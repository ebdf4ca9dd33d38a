#include "Classes/Config/MissionTables.h"
#include "Classes/Config/Row.h"

// id, mapX, mapY, unlockMissionId, minLevel, tier1Seconds, tier1Cost, tier1BoxId, tier1BonusBoxId,
// tier1Exp, tier2Seconds, tier2Cost, tier2BoxId, tier2BonusBoxId, tier2Exp, tier3Seconds,
// tier3Cost, tier3BoxId, tier3BonusBoxId, tier3Exp, nameHans, nameHant, nameEn
expeditionConfigMgr::expeditionConfigMgr() {}  // TODO(expeditionConfigMgr): the rows
