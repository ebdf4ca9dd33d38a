#include "Classes/Config/Row.h"
#include "Classes/Config/ShopTables.h"

// id, tabs, payKind, price, buyLimit, firstBonus, reward1Kind, reward1Id, reward1Amount,
// reward2Kind, reward2Id, reward2Amount, reward3Kind, reward3Id, reward3Amount, reward4Kind,
// reward4Id, reward4Amount, reward5Kind, reward5Id, reward5Amount, reward6Kind, reward6Id,
// reward6Amount, effectKind, effectValue, effectTime, contents, nameHans, nameHant, nameEn
tokenshopConfigMgr::tokenshopConfigMgr() {}  // TODO(tokenshopConfigMgr): the rows
