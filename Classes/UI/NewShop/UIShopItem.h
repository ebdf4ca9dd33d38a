#pragma once

#include "Classes/Data/Records.h"
#include "Classes/UI/Goods/GoodsCell.h"

// One slot of UIShop's grid.
class UIShopItem final : public Screen<UIShopItem>, public GoodsCell {
  SCREEN(UIShopItem)
 public:
  // A null record is an empty slot.
  void UpdateInfo(ShelfItem record, int sortKey, bool selected);
  void OnClick(Sender, Event);

 private:
  void Bind(Binder& b) override;

  ShelfItem record_;
};
