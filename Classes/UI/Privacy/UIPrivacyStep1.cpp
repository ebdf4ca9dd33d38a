/*
 * Shows the policy in a scrolling view with a scroll bar and keeps the caller's action until the
 * player answers: Yes runs it and closes, No only closes.
 */
#include "Classes/UI/Privacy/UIPrivacyStep1.h"

#include "Classes/UI/Common/ScrollBar.h"

void UIPrivacyStep1::Ask(YesAction consent) {
  Open()->consent_ = std::move(consent);
}

void UIPrivacyStep1::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
  b.Member("mSections", mSections);
  b.Member("mTipBg", mTipBg);
  b.LoggedButton("OnYes", &UIPrivacyStep1::OnYes);
  b.LoggedButton("OnNo", &UIPrivacyStep1::OnNo);
}

void UIPrivacyStep1::Load() {
  // How long the policy is depends on the language.
  mSections->arrange();
  // The sections have their final height only once arranged, and the scrolling range comes from
  // it.
  mContainer->setContentSize({mContainer->size().width, mSections->size().height});
  mContainer->setScrollHandler([this] { UpdateTip(); });
  mContainer->scrollToStart();

  auto* bar =
      ScrollBar::create("slider_bg.png", "slider.png", mContainer, SclBarDirection::Vertical);
  const Rect view = mContainer->boundingBox();
  bar->setPosition(view.right(), view.center().y);
  bar->updateSlider();
  mContainer->parent()->addChild(bar);
}

void UIPrivacyStep1::UpdateTip() {
  constexpr float kNearlyRead = 0.005f;
  // The offset climbs from its minimum towards 0 at the end. With a minimum of -1000 the hint goes
  // at about -5.
  mTipBg->setVisible(mContainer->offset().y < mContainer->minOffset().y * kNearlyRead);
}

void UIPrivacyStep1::OnYes(Sender, Event) {
  // The action is a member of this dialog, so it runs before the dialog closes.
  consent_.Run();
  Close();
}
