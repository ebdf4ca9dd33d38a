#pragma once

#include "Classes/UI/Common/Screen.h"

// The coin that jumps out of a building when an adventurer pays there. See MainTown::ShowCoin.
class UIAddCoin final : public Screen<UIAddCoin> {
  SCREEN(UIAddCoin)
 public:
  void OnClose() { Close(); }

 private:
  void Bind(Binder& b) override {
    b.Member("mCoin", mCoin);
    b.LoggedCallback("OnClose", &UIAddCoin::OnClose);
  }

  Label* mCoin = nullptr;
};
