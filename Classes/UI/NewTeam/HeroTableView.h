#pragma once

#include <functional>
#include <vector>

#include "Classes/UI/Common/Screen.h"

class MyTableView;

// The team editor's carousel of adventurer cards. It tells the editor who is in the middle.
class HeroTableView final : public Node {
 public:
  // The team shown on an adventurer's badge, or -1.
  using BadgeOf = std::function<int(int heroId)>;

  static HeroTableView* Load(const std::vector<int>& heroIds, Size cellSize, BadgeOf badgeOf);

  void HeroChanged(int index);
  // Brings the adventurer to the middle, if it is listed.
  void ShowHero(int heroId);
  // Turns by that many cards, unless there are not so many.
  void Step(int cards);
  // Whether there are that many cards to turn by.
  bool CanStep(int cards) const;
  // Brings the cell of that index, blanks counted, to the left edge.
  void ShowFrom(int cell);
  void UpdateCardState(int heroId);

  // Blank entries at both ends let the first and the last adventurer reach the middle.
  static constexpr int kBlanks = 2;

 private:
  static constexpr int kBlankId = -9;

  void FillCell(Node& cell, int index) const;
  // -1 for an adventurer who is not listed.
  int IndexOf(int heroId) const;

  std::vector<int> ids_;
  BadgeOf badgeOf_;
  MyTableView* table_ = nullptr;
};
