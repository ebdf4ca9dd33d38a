#include "Classes/UI/ShopSell/UIShopSellItemInfo.h"

#include "Classes/UI/Misson/OpeningTouch.h"

void UIShopSellItemInfo::Bind(Binder& b) {
  BindDetails(b);
  b.Member("mPanel", mPanel);
}

void UIShopSellItemInfo::Entered() {
  // The second touch of a quick double tap on the stall's help button closed them unseen.
  HoldOpeningTouch(*this);
  OnTapOutside(mPanel, [this] {
    if (!HoldsOpeningTouch(*this)) Close();
  });
  if (record) ShowDetails(record->itemId);
}

void UIShopSellItemInfo::PlaceBeside(Rect stall) {
  const float width = mPanel->size().width;
  const float right = stall.origin.x + stall.size.width;
  mPanel->setX(right + width <= size().width ? right + width / 2 : stall.origin.x - width / 2);
}
