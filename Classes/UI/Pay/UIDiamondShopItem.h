#pragma once

#include "Classes/UI/Common/Screen.h"

struct tokenbuyConfig;

// A row of UIDiamondShop. Its button gives away, unpaid, the `const tokenbuyConfig*` in its
// userData, which is why UpdateInfo attaches none.
class UIDiamondShopItem final : public Screen<UIDiamondShopItem> {
  SCREEN(UIDiamondShopItem)
 public:
  void UpdateInfo(const tokenbuyConfig* /*pack*/) {}

  void OnBuy(Sender, Event);

 private:
  void Bind(Binder& b) override;
};
