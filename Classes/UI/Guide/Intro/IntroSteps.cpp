/*
 * Runs the introduction as a chain of five steps, each built with its page count and its
 * successor. Entering a step shows its first page, and taps, the button or Enter turn the rest.
 */
#include "Classes/UI/Guide/Intro/IntroSteps.h"

void IntroStep::Bind(Binder& b) {
  b.OptionalMember("mBtn", mBtn);
  b.LoggedButton("OnClick", &IntroStep::OnClick);
}

void IntroStep::Entered() {
  OnAnyTap([this](const Touch&) {
    // A missing button, or one positioned outside the bounds, does not hold taps back.
    const bool waitsForButton = mBtn && bounds().contains(mBtn->position());
    if (!waitsForButton) DoGuide();
  });
  // A tap, or the button once it is on the stage.
  AnswerEnter([this] { DoGuide(); });
  DoGuide();
}

UIGuideIntroStep0::UIGuideIntroStep0() : Screen(1, ThenStep<UIGuideIntroStep1>()) {}

UIGuideIntroStep1::UIGuideIntroStep1() : Screen(3, ThenStep<UIGuideIntroStep2>()) {}

UIGuideIntroStep2::UIGuideIntroStep2() : Screen(3, ThenStep<UIGuideIntroStep3>()) {}

UIGuideIntroStep3::UIGuideIntroStep3() : Screen(3, ThenStep<UIGuideIntroStep4>()) {}

// Its HandOver does nothing, so turning past page five leaves the step open until OnClose.
UIGuideIntroStep4::UIGuideIntroStep4() : Screen(5, Action{}) {}

void UIGuideIntroStep4::Bind(Binder& b) {
  IntroStep::Bind(b);
  b.Callback("OnClose", &UIGuideIntroStep4::OnClose);
}

void UIGuideIntroStep4::OnClose() {
  FinishLesson(TutorialLesson::Intro);
  Close();
  OpenLesson(TutorialLesson::Recruit);
}
