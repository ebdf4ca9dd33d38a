#pragma once

#include "Classes/UI/Common/Screen.h"

class MyArmature;

// A figure that drills for ever in a guild hall's background. Its tag, class * 10 + gender (read by
// ClassOfFigureTag and GenderOfFigureTag), chooses the figure, whose feet stand at the node:
// <UIHeroShow tag="210" Scale="1" at="400 200"/>.
class UIHeroShow final : public Screen<UIHeroShow> {
  SCREEN(UIHeroShow)
 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void CompleteLoop(MyArmature& figure, int track);

  int file_ = 0;
  int index_ = 0;
  float scale_ = 0.f;
  int loops_ = 0;
};
