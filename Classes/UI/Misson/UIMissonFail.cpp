#include "Classes/UI/Misson/UIMissonFail.h"

void UIMissonFail::Show(int missionId) {
  RunningScene()->addChild(createNode(missionId));
}
