/*
 * Shows a market piece's details in a panel that PlaceBeside sets against the stall's box, and
 * closes on a tap outside that panel.
 */
#include "Classes/UI/ShopSell/UIShopSellItemInfo.h"

void UIShopSellItemInfo::Bind(Binder& b) {
  BindDetails(b);
  b.Member("mPanel", mPanel);
}

void UIShopSellItemInfo::Entered() {
  CloseOnTapOutside(mPanel);
  if (record) ShowDetails(record->itemId);
}

void UIShopSellItemInfo::PlaceBeside(Rect stall) {
  const float width = mPanel->size().width;
  const float right = stall.origin.x + stall.size.width;
  // x is the panel's middle. On a 960-wide screen, a 300-wide panel beside a stall from 500 to 700
  // would end at 1000, so it goes left, to x 350.
  mPanel->setX(right + width <= size().width ? right + width / 2 : stall.origin.x - width / 2);
}
