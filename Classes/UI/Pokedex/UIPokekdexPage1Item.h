#pragma once

#include <array>

#include "Classes/UI/Common/Screen.h"

// A row of three formulas in the book.
class UIPokekdexPage1Item final : public Screen<UIPokekdexPage1Item> {
  SCREEN(UIPokekdexPage1Item)
 public:
  static constexpr int kCells = 3;

  // The cells are numbered from firstNumber on; an id below 1 leaves its place empty.
  void UpdateInfo(int firstNumber, int id0, int id1, int id2);
  // Opens the formula's card beside the button that was tapped.
  void ShowInfo(const Node& button, int formulaId);

 private:
  void Bind(Binder& b) override;
  void Fill(int cell, int number, int formulaId);

  std::array<Sprite*, kCells> mQuality{};
  std::array<Sprite*, kCells> mIcon{};
  // Tagged with the formula, once it is learned.
  std::array<Label*, kCells> mNum{};
  std::array<Label*, kCells> mName{};
};
