#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Row.h"

// id, type, kind, grade, price, orderPrice, value8, value10, nameHans, nameHant, nameEn, descHans,
// descHant, descEn, dropAreas, dropRate
materialConfigMgr::materialConfigMgr() {}  // TODO(materialConfigMgr): the rows
