#include "Classes/Config/RewardTables.h"
#include "Classes/Config/Row.h"

// id, item1Kind, item1Id, item1Min, item1Max, item1Weight, item2Kind, item2Id, item2Min, item2Max,
// item2Weight, item3Kind, item3Id, item3Min, item3Max, item3Weight, item4Kind, item4Id, item4Min,
// item4Max, item4Weight, item5Kind, item5Id, item5Min, item5Max, item5Weight, item6Kind, item6Id,
// item6Min, item6Max, item6Weight, item7Kind, item7Id, item7Min, item7Max, item7Weight, note
truesureboxConfigMgr::truesureboxConfigMgr() {}  // TODO(truesureboxConfigMgr): the rows
