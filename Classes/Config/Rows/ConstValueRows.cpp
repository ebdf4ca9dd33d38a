#include "Classes/Config/Row.h"
#include "Classes/Config/TuningTables.h"

// index, name, value, group, note
constvalueConfigMgr::constvalueConfigMgr() {}  // TODO(constvalueConfigMgr): the rows
