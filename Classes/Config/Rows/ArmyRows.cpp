#include "Classes/Config/BattleTables.h"
#include "Classes/Config/Row.h"

// id, level, slotMonster0, slotMonster1, slotMonster2, slotMonster3, slotMonster4, slotMonster5,
// slotMonster6, slotMonster7, slotMonster8, exp, coins, dropBoxId, reputation, nameHans, nameHant,
// nameEn
armyConfigMgr::armyConfigMgr() {}  // TODO(armyConfigMgr): the rows
