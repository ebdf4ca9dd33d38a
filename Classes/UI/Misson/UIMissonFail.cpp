#include "Classes/UI/Misson/UIMissonFail.h"

#include "Classes/UI/Profit/AfterReport.h"

void UIMissonFail::Show(int missionId) {
  // Mends the result of a mission lost during the catch-up opening over the report on the time
  // away.
  ShowAfterReport([missionId] { RunningScene()->addChild(createNode(missionId)); });
}
