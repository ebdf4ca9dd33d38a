#pragma once

#include "Classes/UI/Guide/HoleStep.h"

// The lesson in which the first team sets out, and the gift that follows it.

// To the world map.
class UIGuideMissonStep0 final : public Screen<UIGuideMissonStep0, HoleStep> {
  SCREEN(UIGuideMissonStep0)
 public:
  UIGuideMissonStep0();
};

// Accepting the first mission. Three veterans arrive to help.
class UIGuideMissonStep1 final : public Screen<UIGuideMissonStep1, HoleStep> {
  SCREEN(UIGuideMissonStep1)
 public:
  UIGuideMissonStep1();
};

// The two recruits join the team.
class UIGuideMissonStep2 final : public Screen<UIGuideMissonStep2, HoleStep> {
  SCREEN(UIGuideMissonStep2)
 public:
  UIGuideMissonStep2();
};

// The team is sent out.
class UIGuideMissonStep3 final : public Screen<UIGuideMissonStep3, HoleStep> {
  SCREEN(UIGuideMissonStep3)
 public:
  UIGuideMissonStep3();
};

// The advisor offers more adventurers, with more gold each time the mayor hesitates. Only its two
// buttons move it on, so that no stray tap passes the offers by.
class UIGuideMissonStep4 final : public Screen<UIGuideMissonStep4, GuideStep> {
  SCREEN(UIGuideMissonStep4)
 public:
  UIGuideMissonStep4();

  void OnYes(Sender, Event);
  void OnNo(Sender, Event);

 private:
  enum Page { kOpening = 1, kFirstOffer, kSecondOffer, kLastOffer, kClosing };

  void Bind(Binder& b) override;
  void Entered() override;

  bool IsOffering() const { return SubStep() >= kFirstOffer && SubStep() <= kLastOffer; }
};
