#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Row.h"

// level, scoreMin, scoreMax, formulaLevel, qualityBase1, qualityBase2, qualityBase3, qualityBase4,
// qualityBase5, gold
workshopConfigMgr::workshopConfigMgr() {}  // TODO(workshopConfigMgr): the rows
