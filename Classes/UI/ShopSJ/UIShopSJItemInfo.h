#pragma once

#include <functional>

#include "Classes/Data/Records.h"
#include "Classes/UI/Goods/GoodsDetails.h"

// The details of the selected goods beside the shelves, where they are withdrawn or re-priced.
class UIShopSJItemInfo final : public Screen<UIShopSJItemInfo>, private GoodsDetails {
  SCREEN(UIShopSJItemInfo)
 public:
  void OnDel(Sender, Event);
  void OnModify(Sender, Event);
  void OnDescription(Sender, Event) {
    mText->setVisible(!mText->isVisible());
    ShowFold(mText->isVisible());
  }

  // Set before it enters: the record, and what its buttons ask of the shelves with it.
  ShelfItem record;
  std::function<void(ShelfItem)> withdraw;
  // Asks the mayor for a new price.
  std::function<void(ShelfItem)> askPrice;

 private:
  void Bind(Binder& b) override;
  void Entered() override;
};
