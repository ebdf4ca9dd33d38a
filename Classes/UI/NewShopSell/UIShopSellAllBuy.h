#pragma once

#include "Classes/Config/TextCode.h"
#include "Classes/UI/Goods/TotalDialog.h"

// Asks before the town buys everything that the market lists.
class UIShopSellAllBuy final : public TotalDialog<UIShopSellAllBuy> {
  SCREEN(UIShopSellAllBuy)
 public:
  static constexpr int kQuestion = TextCode::ConfirmBuyAll;
};
