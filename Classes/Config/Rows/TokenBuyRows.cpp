#include "Classes/Config/Row.h"
#include "Classes/Config/ShopTables.h"

// id, note, price, diamonds, extraDiamonds
tokenbuyConfigMgr::tokenbuyConfigMgr() {}  // TODO(tokenbuyConfigMgr): the rows
