#pragma once

#include "Classes/UI/Common/Screen.h"

// How far the points put into a research have come through their level.
class UIDevelopBar final : public Screen<UIDevelopBar> {
  SCREEN(UIDevelopBar)
 public:
  Sprite* mBar = nullptr;

 private:
  void Bind(Binder& b) override { b.Member("mBar", mBar); }
};
