#pragma once

#include "Classes/UI/Common/Screen.h"

// Shown while the town catches up on the time away. The main scene fills and closes it.
class UIProfit4 final : public Screen<UIProfit4> {
  SCREEN(UIProfit4)
 public:
  Label* mTip = nullptr;
  Panel* mBar = nullptr;

 private:
  void Bind(Binder& b) override {
    b.Member("mTip", mTip);
    b.Member("mBar", mBar);
  }
};
