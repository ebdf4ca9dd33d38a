#include "Classes/Config/Row.h"
#include "Classes/Config/TextTables.h"

// id, label, reward1Kind, reward1Amount, reward2Kind, reward2Amount, reward3Kind, reward3Amount,
// reward4Kind, reward4Amount, textHans, textHant, textEn
eventConfigMgr::eventConfigMgr() {}  // TODO(eventConfigMgr): the rows
