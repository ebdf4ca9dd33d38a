#pragma once

#include "Classes/UI/Guide/HoleStep.h"

// The lesson in which the first weapon is made and put on sale.

// Into the weapon shop.
class UIGuideMakeequipStep1 final : public Screen<UIGuideMakeequipStep1, HoleStep> {
  SCREEN(UIGuideMakeequipStep1)
 public:
  UIGuideMakeequipStep1();
};

// The weapon is made. No result pops up while this step is open.
class UIGuideMakeequipStep2 final : public Screen<UIGuideMakeequipStep2, HoleStep> {
  SCREEN(UIGuideMakeequipStep2)
 public:
  UIGuideMakeequipStep2();
};

// The weapon goes on the shelf.
class UIGuideMakeequipStep3 final : public Screen<UIGuideMakeequipStep3, HoleStep> {
  SCREEN(UIGuideMakeequipStep3)
 public:
  UIGuideMakeequipStep3();
};

// Back to town.
class UIGuideMakeequipStep4 final : public Screen<UIGuideMakeequipStep4, HoleStep> {
  SCREEN(UIGuideMakeequipStep4)
 public:
  UIGuideMakeequipStep4();
};
