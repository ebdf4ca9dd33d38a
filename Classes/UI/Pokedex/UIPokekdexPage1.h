#pragma once

#include <array>

#include "Classes/UI/Pokedex/UIPokekdexPage1Item.h"

// The book's numbered list of equipment formulas, a leaf at a time.
class UIPokekdexPage1 final : public Screen<UIPokekdexPage1> {
  SCREEN(UIPokekdexPage1)
 public:
  void Load();

  void OnLeft(Sender, Event) { TurnTo(page_ - 1); }
  void OnRight(Sender, Event) { TurnTo(page_ + 1); }

 private:
  static constexpr int kRows = 6;
  static constexpr int kPerPage = kRows * UIPokekdexPage1Item::kCells;

  void Bind(Binder& b) override;
  void Entered() override;
  void TurnTo(int page);
  int PageCount() const { return (static_cast<int>(formulas_.size()) + kPerPage - 1) / kPerPage; }

  Label* mCount = nullptr;
  Button* mLeft = nullptr;
  Button* mRight = nullptr;
  std::array<UIPokekdexPage1Item*, kRows> mRow{};
  // In the order of the formulas' book positions, the emblems left out. An entry's number is its
  // place here, so the numbers run without a gap.
  std::vector<int> formulas_;
  int page_ = 0;
};
