#pragma once

#include "Classes/UI/Common/Screen.h"

struct tokenshopConfig;

// A pack on the store's counter. Its tag is the pack's id, negated when it is sold out.
class UIBigShopItem final : public Screen<UIBigShopItem> {
  SCREEN(UIBigShopItem)
 public:
  void Show(const tokenshopConfig& pack);

  void OnBuy(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Sprite* mBg = nullptr;
  Sprite* mExtraReward = nullptr;
};
