#include "Classes/Config/HeroTables.h"
#include "Classes/Config/Row.h"

// id, firstPartHans, firstPartHant, firstPartEn, secondPart0Hans, secondPart0Hant, secondPart0En,
// secondPart1Hans, secondPart1Hant, secondPart1En
nameConfigMgr::nameConfigMgr() {}  // TODO(nameConfigMgr): the rows
