/*
 * Asks how long an expedition is to last, then gives way to UIOfflineStep1. Each time button calls
 * Choose with its number, and Choose replaces this dialog with the next step on the same map.
 */
#include "Classes/UI/Offline/UIOfflineStep0.h"

#include "Classes/Config/MissionTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Offline/UIOfflineStep1.h"
#include "Classes/Util/Format.h"

void UIOfflineStep0::Bind(Binder& b) {
  b.Member("mPanel", mPanel);
  b.Member("mName", mName);
  b.Member("mText", mText);
  b.Members("mBtnTime", mBtnTime);
  b.LoggedButton("OnTime0", &UIOfflineStep0::OnTime0);
  b.LoggedButton("OnTime1", &UIOfflineStep0::OnTime1);
  b.LoggedButton("OnTime2", &UIOfflineStep0::OnTime2);
}

UIOfflineStep0* UIOfflineStep0::Open(Node* map, int expeditionId) {
  UIOfflineStep0* question = createNode();
  // Set before the dialog joins the map, since Entered looks the place up by this id.
  question->expeditionId_ = expeditionId;
  return map->addChild(question);
}

void UIOfflineStep0::Entered() {
  CloseOnPressOutside(mPanel);
  const expeditionConfig* place = expeditionConfigMgr::Instance().Find(expeditionId_);
  // For an unknown id the widgets keep what the layout gave them, but a press outside still closes
  // the dialog.
  if (!place) return;

  UpdateFrame(mName, Helper::Format("ui_gj_gjd_%d.png", place->id));
  mText->setText(
      Helper::Format(Helper::TextFromCode(TextCode::ExpeditionNeeds), 1, place->minLevel));
  for (int i = 0; i < kChoices; ++i) {
    // Tiers count from 0 and choices from 1: mBtnTime[0] shows Tiers()[0], while OnTime0 passes 1.
    mBtnTime[i]->title().setText(DataManager::FormatTime(place->Tiers()[i].seconds));
  }
}

void UIOfflineStep0::Choose(int choice) {
  // The dispatch stands on the mission map, as this question does.
  Node* map = parent();
  // The parent is read before this, as a closed dialog may no longer have one.
  Close();
  if (map) map->addChild(UIOfflineStep1::ToExpedition(expeditionId_, choice, *map));
}
