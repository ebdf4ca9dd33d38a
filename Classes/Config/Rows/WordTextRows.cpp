#include "Classes/Config/Row.h"
#include "Classes/Config/TextTables.h"

// id, titleHans, titleHant, titleEn, textHans, textHant, textEn
wordtextConfigMgr::wordtextConfigMgr() {}  // TODO(wordtextConfigMgr): the rows
