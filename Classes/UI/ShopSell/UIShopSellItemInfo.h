#pragma once

#include "Classes/Data/Records.h"
#include "Classes/UI/Goods/GoodsDetails.h"

// The details of a piece in the market, until a tap outside closes them.
class UIShopSellItemInfo final : public Dialog<UIShopSellItemInfo>, private GoodsDetails {
  SCREEN(UIShopSellItemInfo)
 public:
  // To the right of the stall where there is room, and otherwise to its left.
  void PlaceBeside(Rect stall);

  // Set before it enters.
  ShelfItem record;

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Node* mPanel = nullptr;
};
