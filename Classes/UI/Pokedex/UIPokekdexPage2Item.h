#pragma once

#include "Classes/UI/Pokedex/BookCell.h"

// A monster in the book. Once it has been met, its tag is its book id.
class UIPokekdexPage2Item final : public BookCell<UIPokekdexPage2Item> {
  SCREEN(UIPokekdexPage2Item)
 public:
  void Show(int bookId);

 private:
  void Bind(Binder& b) override;

  Sprite* mBorder = nullptr;
};
