#pragma once

#include <functional>

#include "Classes/UI/Goods/ListingCard.h"

// A piece of the town's goods on its shelf, with a bar of the time it has left there.
class UIShopSJItem final : public Screen<UIShopSJItem>, public ListingCard {
  SCREEN(UIShopSJItem)
 public:
  // What the row's button asks of the shelves, with the row's record.
  struct Taps {
    // Selects it and opens its details.
    std::function<void(ShelfItem)> inspect;
  };
  // Given by the shelves as they make the row.
  Taps taps;

  void UpdateInfo(bool selected);
  void OnSelect(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void UpdateSelectState(bool selected);
  void UpdateTimeLeft();

  Sprite* mBk = nullptr;
  Panel* mTimeBar = nullptr;
};
