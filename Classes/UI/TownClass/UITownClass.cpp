/*
 * Draws the page on the town's class and carries out the promotion. UpdateInfo has the conditions
 * of the next class checked, hands them to their rows and keeps the verdict in armed_, which picks
 * the button's picture and decides whether OnStepUp acts. A promotion that goes through opens the
 * celebration and then calls the hook set by the town hall.
 */
#include "Classes/UI/TownClass/UITownClass.h"

#include <algorithm>

#include "Classes/Actions/TownActions.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/TownClass/PromotionSteps.h"
#include "Classes/Util/Format.h"

void UITownClassItem0::Bind(Binder& b) {
  b.Member("mTypePic", mTypePic);
  b.Member("mText", mText);
  b.Member("mNum", mNum);
  b.Member("mBar", mBar);
  b.Member("mMet", mMet);
}

void UITownClassItem0::Show(const TownClassHelper::Condition& condition) {
  const auto [value, target] = condition.progress;
  const bool met = condition.progress.IsMet();
  setVisible(target > 0);
  // Leaving here also keeps a target of 0 away from the division for the bar.
  if (!isVisible()) return;
  UpdateFrame(mTypePic, Helper::Format("ui_jd_01_0%d.png", condition.kind));
  mText->setText(condition.text);
  UpdateLableWithColor(mNum, Helper::Format("%d/%d", value, target), met ? kGoodColor : kBadColor);
  // Both are cast first, as 3 of 4 in whole numbers would give 0 rather than 0.75.
  UpdateBar(mBar, static_cast<float>(value) / static_cast<float>(target));
  mMet->setVisible(met);
}

void UITownClass::Bind(Binder& b) {
  b.Member("mTownPic", mTownPic);
  b.Member("mName", mName);
  b.Members("mReq", mReq);
  b.Member("mStepUp", mStepUp);
  b.Member("mComplete", mComplete);
  b.Member("mNextClass", mNextClass);
  b.Button("OnStepUp", &UITownClass::OnStepUp);
}

void UITownClass::UpdateInfo() {
  const int next = DataManager::Instance().GetNexTownClassLevel();
  TownClassHelper::Conditions conditions;
  armed_ = TownClassHelper::CheckTownUpdate(next, conditions);
  for (std::size_t slot = 0; slot < mReq.size(); ++slot) mReq[slot]->Show(conditions[slot]);

  // The class held is one below the next: a next class of 4 draws class 3. The clamp keeps the
  // picture numbers within 1 to 6.
  const int current = std::clamp(next - 1, 1, kTopTownClass);
  UpdateFrame(mTownPic, TownClassEmblem(current));
  UpdateFrame(mName, Helper::Format("ui_jd_xz_name_0%d.png", current));
  UpdateFrame(mStepUp, armed_ ? "ui_jd_xzjj_02.png" : "ui_jd_xzjj_01.png");
  mComplete->setVisible(current == kTopTownClass);
  // With no class after the top one there is nothing to ask for; the button stays, unarmed.
  mNextClass->setVisible(current != kTopTownClass);
}

void UITownClass::OnStepUp(Sender, Event) {
  if (!armed_) return;
  // Disarmed before the promotion, so that a second tap cannot start another. UpdateInfo alone
  // arms the button again.
  armed_ = false;
  // Mends a promotion granted on conditions that no longer held since the page was drawn.
  if (TownActions::AdvanceTownClass()) return UpdateInfo();
  UITownClassStep1::Open();
  if (promoted_) promoted_();
}
