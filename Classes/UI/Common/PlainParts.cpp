// These classes need no more than their headers. Compiling them here lets layouts find them.
#include "Classes/UI/Common/UIMaterialnfo.h"
#include "Classes/UI/Common/UISKillInfo.h"
