#include "Classes/UI/Misson/UIMissonWin.h"

#include "Classes/UI/NewTeam/UIBoxDrop.h"

void UIMissonWin::Show(int missionId, std::vector<Reward> boxContents) {
  RunningScene()->addChild(createNode(missionId))->boxContents_ = std::move(boxContents);
}

void UIMissonWin::OnClick(Sender, Event) {
  UIBoxDrop::Show(boxContents_, parent());
  Close();
}
