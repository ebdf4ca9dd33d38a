#pragma once

#include "Classes/UI/Guide/HoleStep.h"

// The lesson in which the weapon shop is built.

// Into the town hall.
class UIGuideBuildingStep1 final : public Screen<UIGuideBuildingStep1, HoleStep> {
  SCREEN(UIGuideBuildingStep1)
 public:
  UIGuideBuildingStep1();
};

// The shop is built, and finished at once.
class UIGuideBuildingStep2 final : public Screen<UIGuideBuildingStep2, HoleStep> {
  SCREEN(UIGuideBuildingStep2)
 public:
  UIGuideBuildingStep2();
};
