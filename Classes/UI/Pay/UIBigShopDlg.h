#pragma once

#include "Classes/UI/Common/OpeningTouch.h"
#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Common/YesAction.h"

// Shows what a pack holds, and starts its purchase.
class UIBigShopDlg final : public Dialog<UIBigShopDlg> {
  SCREEN(UIBigShopDlg)
 public:
  // Opens over the running scene; Yes runs `buy`.
  static void Ask(int packId, YesAction buy);

  void OnYes(Sender, Event);
  void OnNo(Sender, Event) {
    if (!HoldsOpeningTouch(*this)) Close();
  }

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Sprite* mBg = nullptr;
  YesAction buy_;
  int packId_ = kNoTag;
};
