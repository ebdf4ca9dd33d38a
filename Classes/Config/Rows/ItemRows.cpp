#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Row.h"

// id, kind, slot, level, attack, magicAttack, defence, magicDefence, hp, restore, price, price2,
// scrapValue, power, classes, weaponLook, nameHans, nameHant, nameEn, descHans, descHant, descEn,
// categoryHans, categoryHant, categoryEn, slotNameHans, slotNameHant, slotNameEn, classNameHans,
// classNameHant, classNameEn
itemConfigMgr::itemConfigMgr() {}  // TODO(itemConfigMgr): the rows
