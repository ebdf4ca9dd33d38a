#pragma once

#include "Classes/Data/Records.h"
#include "Classes/UI/Goods/GoodsDetails.h"

// The details of the selected goods beside the shelves, where they are withdrawn or re-priced.
class UIShopSJItemInfo final : public Screen<UIShopSJItemInfo>, private GoodsDetails {
  SCREEN(UIShopSJItemInfo)
 public:
  void OnDel(Sender, Event);
  void OnModify(Sender, Event);
  void OnDescription(Sender, Event) { mText->setVisible(!mText->isVisible()); }

  // Set before it enters.
  ShelfItem record;

 private:
  void Bind(Binder& b) override;
  void Entered() override;
};
