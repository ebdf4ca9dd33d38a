#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Row.h"

// id, bookIndex, kind, level, quality, products, showQuality, material1, count1, material2, count2,
// material3, count3, gold, makeTime, value17, nameHans, nameHant, nameEn
formulaConfigMgr::formulaConfigMgr() {}  // TODO(formulaConfigMgr): the rows
