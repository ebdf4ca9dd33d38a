#pragma once

#include "Classes/UI/Guide/GuideStep.h"

// Pages on which the advisor explains the game. Any tap turns a page, unless its timeline has
// brought the button mBtn onto the stage; then only the button does.
class IntroStep : public GuideStep {
 public:
  void OnClick(Sender, Event) { DoGuide(); }

 protected:
  using GuideStep::GuideStep;

  void Bind(Binder& b) override;
  void Entered() override;

 private:
  Button* mBtn = nullptr;
};

// The welcome.
class UIGuideIntroStep0 final : public Screen<UIGuideIntroStep0, IntroStep> {
  SCREEN(UIGuideIntroStep0)
 public:
  UIGuideIntroStep0();
};

// How adventurers live.
class UIGuideIntroStep1 final : public Screen<UIGuideIntroStep1, IntroStep> {
  SCREEN(UIGuideIntroStep1)
 public:
  UIGuideIntroStep1();
};

// How the town trades with them.
class UIGuideIntroStep2 final : public Screen<UIGuideIntroStep2, IntroStep> {
  SCREEN(UIGuideIntroStep2)
 public:
  UIGuideIntroStep2();
};

// Missions, and how the town grows.
class UIGuideIntroStep3 final : public Screen<UIGuideIntroStep3, IntroStep> {
  SCREEN(UIGuideIntroStep3)
 public:
  UIGuideIntroStep3();
};

// The purse, and the call to begin. Its last page ends by itself.
class UIGuideIntroStep4 final : public Screen<UIGuideIntroStep4, IntroStep> {
  SCREEN(UIGuideIntroStep4)
 public:
  UIGuideIntroStep4();

  void OnClose();

 private:
  void Bind(Binder& b) override;
  void HandOver() override {}
};
