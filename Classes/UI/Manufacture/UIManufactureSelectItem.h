#pragma once

#include "Classes/UI/Common/Screen.h"

// One piece of spare equipment, in the picker or in a slot of the manufacture screen.
class UIManufactureSelectItem final : public Screen<UIManufactureSelectItem> {
  SCREEN(UIManufactureSelectItem)
 public:
  // In the picker, the cell's tag is its place among the pieces on offer.
  void Show(int itemId, bool chosen);

  void OnClick(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Button* mBtn = nullptr;
  Sprite* mQuality = nullptr;
  Sprite* mSale = nullptr;
};
