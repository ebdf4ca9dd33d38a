/*
 * Shows the pack that HttpHelper's query map names on entry, and claims it when the reward button
 * is pressed. ExecuteQueryMap(false) serves the display and ExecuteQueryMap(true) the claim, so
 * the map is asked afresh at the press.
 */
#include "Classes/UI/Pay/UIPayReward.h"

#include "Classes/Config/ShopTables.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Pay/UIPayWaiting.h"
#include "Classes/Util/Format.h"

void UIPayReward::Bind(Binder& b) {
  b.Member("mPanel", mPanel);
  b.Member("mIcon", mIcon);
  b.Member("mText", mText);
  b.Button("OnReward", &UIPayReward::OnReward);
  b.Button("OnClose", [this](Sender, Event) { Close(); });
}

void UIPayReward::Entered() {
  CloseOnTapOutside(mPanel);
  const int packId = HttpHelper::Instance().ExecuteQueryMap(false);
  const tokenshopConfig* pack = tokenshopConfigMgr::Instance().Find(packId);
  // With no such pack, the name and the icon stay as the layout has them.
  if (!pack) return;
  mText->setText(pack->name);
  UpdateFrame(mIcon, Helper::Format("ic_%d.png", packId));
}

void UIPayReward::OnReward(Sender, Event) {
  Close();
  // Without a claimed pack no waiting dialog opens, as there would be no answer to wait for.
  if (HttpHelper::Instance().ExecuteQueryMap(true) == HttpHelper::kNoPack) return;
  // Mends a purchase started meanwhile taking the place of the claimed order, whose pack was lost.
  UIPayWaiting::Open()->UpdateInfo(UIPayWaiting::kPlacing);
}
