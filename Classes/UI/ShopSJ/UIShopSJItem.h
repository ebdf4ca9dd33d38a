#pragma once

#include "Classes/UI/Goods/ListingCard.h"

// A piece of the town's goods on its shelf, with a bar of the time it has left there.
class UIShopSJItem final : public Screen<UIShopSJItem>, public ListingCard {
  SCREEN(UIShopSJItem)
 public:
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
