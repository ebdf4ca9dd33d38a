#pragma once

#include <functional>

#include "Classes/UI/Goods/ListingCard.h"

// An adventurer's stall in the market: one piece, its price now, and the time to its next cut.
class UIShopSellItem final : public Screen<UIShopSellItem>, public ListingCard {
  SCREEN(UIShopSellItem)
 public:
  // What the row's buttons ask of the market, with the row's record.
  struct Taps {
    // Makes it the market's only selected record.
    std::function<void(ShelfItem)> select;
    std::function<void(ShelfItem)> buy;
    // Opens its details beside the row's box on the stage.
    std::function<void(ShelfItem, Rect)> details;
  };
  // Given by the market as it makes the row.
  Taps taps;

  void UpdateInfo(bool selected);

  void OnSelect(Sender, Event) { Select(); }
  void OnBuy(Sender, Event);
  void OnInfo(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void UpdatePrice();
  void Select();

  Label* mLevel = nullptr;
  Label* mSeller = nullptr;
  Label* mTime = nullptr;
  Label* mPircePercent = nullptr;
  Button* mInfo = nullptr;
  Sprite* mSelect = nullptr;
};
