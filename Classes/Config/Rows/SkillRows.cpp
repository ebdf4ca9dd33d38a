#include "Classes/Config/BattleTables.h"
#include "Classes/Config/Row.h"

// id, level, category, classId, guildHallId, isFree, spareInt, spareRate, effect1Attr, effect1Kind,
// effect1Rate, effect1Side, effect1Scope, effect1BuffId, effect1BuffChance, effect2Attr,
// effect2Kind, effect2Rate, effect2Side, effect2Scope, effect2BuffId, effect2BuffChance, hitCount,
// extraHitChance, weight, cooldown, researchBuildingId, researchBuildingLevel, researchGold,
// researchMaterial1Id, researchMaterial1Count, researchMaterial2Id, researchMaterial2Count,
// researchSeconds, classIdCopy, minHeroLevel, learnFee, scoreBonus, nameHans, nameHant, nameEn,
// descHans, descHant, descEn
skillConfigMgr::skillConfigMgr() {}  // TODO(skillConfigMgr): the rows
