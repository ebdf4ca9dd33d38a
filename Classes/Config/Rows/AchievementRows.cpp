#include "Classes/Config/RewardTables.h"
#include "Classes/Config/Row.h"

// id, tab, questType, target, count, prerequisite, rewardKind, rewardId, rewardAmount, points,
// icon, nameHans, nameHant, nameEn, descHans, descHant, descEn
achievementConfigMgr::achievementConfigMgr() {}  // TODO(achievementConfigMgr): the rows
