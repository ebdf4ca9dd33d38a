#pragma once

#include "Classes/UI/Common/Screen.h"

// The room that the points put into a research leave in their level.
class UIDevelopBar final : public Screen<UIDevelopBar> {
  SCREEN(UIDevelopBar)
 public:
  Sprite* mBar = nullptr;

 private:
  void Bind(Binder& b) override { b.Member("mBar", mBar); }
};
