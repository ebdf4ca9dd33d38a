#pragma once

#include "Classes/UI/Guide/HoleStep.h"

// The lesson in which the town gets its first two adventurers.

// Into the association.
class UIGuideRecruitStep0 final : public Screen<UIGuideRecruitStep0, HoleStep> {
  SCREEN(UIGuideRecruitStep0)
 public:
  UIGuideRecruitStep0();
};

// On to the list of adventurers.
class UIGuideRecruitStep0_1 final : public Screen<UIGuideRecruitStep0_1, HoleStep> {
  SCREEN(UIGuideRecruitStep0_1)
 public:
  UIGuideRecruitStep0_1();
};

// On to the recruitment screen.
class UIGuideRecruitStep1 final : public Screen<UIGuideRecruitStep1, HoleStep> {
  SCREEN(UIGuideRecruitStep1)
 public:
  UIGuideRecruitStep1();
};

// The free search.
class UIGuideRecruitStep2 final : public Screen<UIGuideRecruitStep2, HoleStep> {
  SCREEN(UIGuideRecruitStep2)
 public:
  UIGuideRecruitStep2();
};

// A look at the first candidate.
class UIGuideRecruitStep3 final : public Screen<UIGuideRecruitStep3, HoleStep> {
  SCREEN(UIGuideRecruitStep3)
 public:
  UIGuideRecruitStep3();
};

// The first hire.
class UIGuideRecruitStep4 final : public Screen<UIGuideRecruitStep4, HoleStep> {
  SCREEN(UIGuideRecruitStep4)
 public:
  UIGuideRecruitStep4();
};

// The paid search.
class UIGuideRecruitStep5 final : public Screen<UIGuideRecruitStep5, HoleStep> {
  SCREEN(UIGuideRecruitStep5)
 public:
  UIGuideRecruitStep5();
};

// A look at one of its candidates.
class UIGuideRecruitStep6 final : public Screen<UIGuideRecruitStep6, HoleStep> {
  SCREEN(UIGuideRecruitStep6)
 public:
  UIGuideRecruitStep6();
};

// The second hire.
class UIGuideRecruitStep7 final : public Screen<UIGuideRecruitStep7, HoleStep> {
  SCREEN(UIGuideRecruitStep7)
 public:
  UIGuideRecruitStep7();
};

// Back to town.
class UIGuideRecruitStep8 final : public Screen<UIGuideRecruitStep8, HoleStep> {
  SCREEN(UIGuideRecruitStep8)
 public:
  UIGuideRecruitStep8();
};
