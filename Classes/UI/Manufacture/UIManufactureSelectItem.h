#pragma once

#include <functional>
#include <utility>

#include "Classes/UI/Common/Screen.h"

// One piece of spare equipment, in the picker or in a slot of the manufacture screen.
class UIManufactureSelectItem final : public Screen<UIManufactureSelectItem> {
  SCREEN(UIManufactureSelectItem)
 public:
  // In the picker, the cell's tag is its place among the pieces on offer.
  void Show(int itemId, bool chosen);

  // What a tap does: the picker chooses or releases the piece, the screen opens the picker.
  void SetOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }
  void OnClick(Sender, Event) {
    if (onClick_) onClick_();
  }

 private:
  void Bind(Binder& b) override;

  Button* mBtn = nullptr;
  Sprite* mQuality = nullptr;
  Sprite* mSale = nullptr;
  std::function<void()> onClick_;
};
