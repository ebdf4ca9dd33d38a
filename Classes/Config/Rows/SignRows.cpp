#include "Classes/Config/RewardTables.h"
#include "Classes/Config/Row.h"

// townClass, reward1Kind, reward1Id, reward1Amount, reward2Kind, reward2Id, reward2Amount,
// reward3Kind, reward3Id, reward3Amount, reward4Kind, reward4Id, reward4Amount, reward5Kind,
// reward5Id, reward5Amount, reward6Kind, reward6Id, reward6Amount, reward7Kind, reward7Id,
// reward7Amount, label1Hans, label2Hans, label3Hans, label4Hans, label5Hans, label6Hans,
// label7Hans, label1Hant, label2Hant, label3Hant, label4Hant, label5Hant, label6Hant, label7Hant,
// label1En, label2En, label3En, label4En, label5En, label6En, label7En
signConfigMgr::signConfigMgr() {}  // TODO(signConfigMgr): the rows
