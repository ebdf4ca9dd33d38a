#include "Classes/Config/MissionTables.h"
#include "Classes/Config/Row.h"

// id, kind, iconKind, level, buildingId, buildingLevel, isOnce, prerequisiteId, spareFlagA,
// spareRegion, spareFlagB, targetRegion, mapX, mapY, reward1Kind, reward1Id, reward1Amount,
// reward2Kind, reward2Id, reward2Amount, reward3Kind, reward3Id, reward3Amount, reward4Kind,
// reward4Id, reward4Amount, worldExp, heroExp, reputation, unlockMap, doneNote, spareTextA,
// spareTextB, spareTextC, spareTextD, nameHans, nameHant, nameEn, giverHans, giverHant, giverEn,
// placeHans, placeHant, placeEn, descHans, descHant, descEn, talk1Hans, talk1Hant, talk1En,
// talk2Hans, talk2Hant, talk2En, talk3Hans, talk3Hant, talk3En
missonConfigMgr::missonConfigMgr() {}  // TODO(missonConfigMgr): the rows
