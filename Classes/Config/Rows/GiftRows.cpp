#include "Classes/Config/HeroTables.h"
#include "Classes/Config/Row.h"

// id, group, level, traitSet, effect1Kind, effect1Scope, effect1Value, effect2Kind, effect2Scope,
// effect2Value, effect3Kind, effect3Scope, effect3Value, scoreFactor, nameHans, nameHant, nameEn,
// descHans, descHant, descEn
giftConfigMgr::giftConfigMgr() {}  // TODO(giftConfigMgr): the rows
