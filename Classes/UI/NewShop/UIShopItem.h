#pragma once

#include <functional>

#include "Classes/Data/Records.h"
#include "Classes/UI/Goods/GoodsCell.h"

// One slot of UIShop's grid.
class UIShopItem final : public Screen<UIShopItem>, public GoodsCell {
  SCREEN(UIShopItem)
 public:
  // Told the slot's record when it is tapped.
  using Chosen = std::function<void(ShelfItem)>;

  // A null record is an empty slot.
  void UpdateInfo(ShelfItem record, int sortKey, bool selected, Chosen chosen);
  void OnClick(Sender, Event);

 private:
  void Bind(Binder& b) override;

  ShelfItem record_;
  Chosen chosen_;
};
