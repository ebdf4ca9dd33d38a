#include "Classes/Config/Row.h"
#include "Classes/Config/TextTables.h"

// id, group, place, next, note, emojis, lines, chance, delayMin, delayMax, showMin, showMax
wordConfigMgr::wordConfigMgr() {}  // TODO(wordConfigMgr): the rows
