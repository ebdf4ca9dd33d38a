#pragma once

#include "Classes/UI/Common/Screen.h"

// A piece of equipment that the gift screen offers.
class UIZengSongItem final : public Screen<UIZengSongItem> {
  SCREEN(UIZengSongItem)
 public:
  void UpdateInfo(int itemId, int count);
  void SetSelected(bool selected) { mSelect->setVisible(selected); }
  int ItemId() const { return itemId_; }

  void OnClick(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Sprite* mQuality = nullptr;
  Sprite* mIcon = nullptr;
  Sprite* mSelect = nullptr;
  Label* mNum = nullptr;
  int itemId_ = 0;
};
