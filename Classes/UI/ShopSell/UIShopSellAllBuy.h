#pragma once

#include "Classes/Config/TextCode.h"
#include "Classes/UI/Goods/TotalDialog.h"
#include "Classes/UI/ShopSell/UIShopSell.h"

// Asks before the town buys everything that the market lists.
class UIShopSellAllBuy final : public TotalDialog<UIShopSellAllBuy> {
  SCREEN(UIShopSellAllBuy)
 public:
  static constexpr int kQuestion = TextCode::ConfirmBuyAll;

  static void Confirm() {
    if (UIShopSell* market = UIShopSell::Self()) market->OnBuyAll(nullptr, Event::UpInside);
  }
};
