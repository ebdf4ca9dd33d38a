#pragma once

#include "Classes/UI/Pokedex/BookCell.h"

struct spheroConfig;

// A special adventurer in the book. Its tag is that adventurer's id.
class UIPokekdexPage0Item final : public BookCell<UIPokekdexPage0Item> {
  SCREEN(UIPokekdexPage0Item)
 public:
  void Show(const spheroConfig& hero);
  // Shows whether the adventurer lives in the town, or could be invited.
  void UpdateDuiHuanTip(int id);

 private:
  void Bind(Binder& b) override;

  Sprite* mQuality = nullptr;
  Node* mCover = nullptr;
  Node* mDuiHuanTip = nullptr;
};
