#include "Classes/Config/BattleTables.h"
#include "Classes/Config/Row.h"

// id, bookOrder, level, grade, skills, attack, magicAttack, defence, magicDefence, hp, restoration,
// modelId, bookId, nameHans, nameHant, nameEn, descHans, descHant, descEn
monsterConfigMgr::monsterConfigMgr() {}  // TODO(monsterConfigMgr): the rows
