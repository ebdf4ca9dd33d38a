#include "Classes/UI/Battle/ScreenBattleView.h"

#include "Classes/UI/Misson/UIMisson.h"
#include "Classes/UI/Misson/UIMissonFail.h"
#include "Classes/UI/Misson/UIMissonWin.h"

void ScreenBattleView::Install() {
  static ScreenBattleView view;
  BattleView::Install(&view);
}

void ScreenBattleView::ShowMissionWon(int missionId, const DropList& boxContents) {
  if (RunningScene()) UIMissonWin::Show(missionId, boxContents);
}

void ScreenBattleView::ShowMissionFailed(int missionId) {
  if (RunningScene()) UIMissonFail::Show(missionId);
}

void ScreenBattleView::UpdateFubenState() {
  if (UIMisson* map = UIMisson::Self()) map->UpdateFubenState();
}
