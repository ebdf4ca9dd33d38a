#include "Classes/UI/Misson/UIMissonWin.h"

#include <utility>

#include "Classes/UI/NewTeam/UIBoxDrop.h"
#include "Classes/UI/Profit/AfterReport.h"

void UIMissonWin::Show(int missionId, std::vector<Reward> boxContents) {
  // Mends the result of a mission won during the catch-up opening over the report on the time
  // away.
  ShowAfterReport([missionId, boxContents = std::move(boxContents)]() mutable {
    RunningScene()->addChild(createNode(missionId))->boxContents_ = std::move(boxContents);
  });
}

void UIMissonWin::OnClick(Sender, Event) {
  UIBoxDrop::Show(boxContents_, parent());
  Close();
}
