#pragma once

#include "Classes/UI/Goods/ListingCard.h"

// An adventurer's stall in the market: one piece, its price now, and the time to its next cut.
class UIShopSellItem final : public Screen<UIShopSellItem>, public ListingCard {
  SCREEN(UIShopSellItem)
 public:
  void UpdateInfo(bool selected);

  void OnSelect(Sender, Event) { Select(); }
  void OnBuy(Sender, Event);
  void OnInfo(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void UpdatePrice();
  // Makes its record the market's only selected one.
  void Select();

  Label* mLevel = nullptr;
  Label* mSeller = nullptr;
  Label* mTime = nullptr;
  Label* mPircePercent = nullptr;
  Button* mInfo = nullptr;
  Sprite* mSelect = nullptr;
};
