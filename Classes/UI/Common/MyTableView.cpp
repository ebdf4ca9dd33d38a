/*
 * Keeps a horizontal carousel resting on whole cells. A reload, a lifted finger and a wheel turn
 * all go through Snap, which rounds the scroll offset to a cell index and passes it to
 * HeroChanged, which scrolls there, rescales the cards in view and reports the middle one.
 */
#include "Classes/UI/Common/MyTableView.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Classes/UI/Common/Screen.h"

void SetCellScale(Node* cell, float scale) {
  if (Node* card = cell ? cell->childByTag(MyTableView::kCardTag) : nullptr) card->setScale(scale);
}

MyTableView* MyTableView::create(Source source, Size viewSize, FocusHandler onFocus) {
  auto* table = make<MyTableView>();
  table->setSize(viewSize);
  table->setDirection(Direction::Horizontal);
  table->setSource(std::move(source));
  table->onFocus_ = std::move(onFocus);
  return table;
}

void MyTableView::onExit() {
  TableView::onExit();
  if (s_self == this) s_self = nullptr;
}

void MyTableView::reloadData() {
  constexpr int kLoadedTag = 99;
  reload();
  setTag(kLoadedTag);
  Snap();
}

void MyTableView::wheeled(Vec2 notches) {
  const float back = notches.y - notches.x;
  if (back != 0.f) Snap(back > 0.f ? -1 : 1);
}

void MyTableView::Snap(int cellsOn) {
  if (cellSize().empty()) return;
  // The offset runs negative as the table scrolls on: at -260 with cells 100 wide, 2.6 rounds to
  // cell 3.
  const int nearest = static_cast<int>(std::lround(-offset().x / cellSize().width));
  HeroChanged(std::clamp(nearest + cellsOn, 0, std::max(0, count() - kCellsInView)), false);
}

void MyTableView::HeroChanged(long index, bool animated) {
  constexpr std::array<float, kCellsInView> kScales{kOuterCardScale, 0.9f, 1.f, 0.9f,
                                                    kOuterCardScale};
  // A cell before the first, or none at all, would put a blank in the middle and focus nobody.
  if (index < 0 || count() == 0) return;
  const int first = static_cast<int>(index);
  setOffset(-cellPosition(first), animated);
  // Without a handler the table only scrolls: cards keep their scale and s_nCurIndex its old
  // value.
  if (!onFocus_) return;

  const int middle = first + kCellsInView / 2;
  s_nCurIndex = middle;
  for (int i = 0; i < kCellsInView; ++i) SetCellScale(cellAt(first + i), kScales[i]);
  onFocus_(middle);
}
