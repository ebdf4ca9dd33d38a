#pragma once

#include <functional>
#include <utility>

#include "Classes/UI/Common/Screen.h"

// A piece of equipment that the gift screen offers.
class UIZengSongItem final : public Screen<UIZengSongItem> {
  SCREEN(UIZengSongItem)
 public:
  void UpdateInfo(int itemId, int count);
  void SetSelected(bool selected) { mSelect->setVisible(selected); }
  int ItemId() const { return itemId_; }

  // What a tap does: the gift screen selects the cell.
  void SetOnClick(std::function<void(UIZengSongItem*)> onClick) { onClick_ = std::move(onClick); }
  void OnClick(Sender, Event) {
    if (onClick_) onClick_(this);
  }

 private:
  void Bind(Binder& b) override;

  Sprite* mQuality = nullptr;
  Sprite* mIcon = nullptr;
  Sprite* mSelect = nullptr;
  Label* mNum = nullptr;
  int itemId_ = 0;
  std::function<void(UIZengSongItem*)> onClick_;
};
