#pragma once

#include "Classes/UI/Guide/HoleStep.h"

// The last lesson, in which ore is ordered from the adventurers.

// Into the association.
class UIGuideTaskStep1 final : public Screen<UIGuideTaskStep1, HoleStep> {
  SCREEN(UIGuideTaskStep1)
 public:
  UIGuideTaskStep1();
};

// The order is published.
class UIGuideTaskStep2 final : public Screen<UIGuideTaskStep2, HoleStep> {
  SCREEN(UIGuideTaskStep2)
 public:
  UIGuideTaskStep2();
};
