#include "Classes/Config/MissionTables.h"
#include "Classes/Config/Row.h"

// id, scoreMin, scoreMax, worldExpRate, townGoldRate, heroExpRate, reputationRate, heroGoldRate
timefoundConfigMgr::timefoundConfigMgr() {}  // TODO(timefoundConfigMgr): the rows
