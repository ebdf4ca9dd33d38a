#include "Classes/Config/Row.h"
#include "Classes/Config/TownTables.h"

// id, quest1, quest2, quest3, quest4, quest5, quest6, effect1Kind, effect1Value, effect2Kind,
// effect2Value, effect3Kind, effect3Value, effect4Kind, effect4Value, effect5Kind, effect5Value,
// nameHans, nameHant, nameEn
townclassConfigMgr::townclassConfigMgr() {}  // TODO(townclassConfigMgr): the rows
