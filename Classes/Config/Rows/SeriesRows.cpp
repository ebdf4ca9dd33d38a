#include "Classes/Config/Row.h"
#include "Classes/Config/TuningTables.h"

// seriesId, index, value
seriesConfigMgr::seriesConfigMgr() {}  // TODO(seriesConfigMgr): the rows
