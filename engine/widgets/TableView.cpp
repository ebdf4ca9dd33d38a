/*
 * Fills nodes only for the cells in view and moves them between live_ and spare_ as the list
 * scrolls. Each change of offset reaches scrolled(), which retires cells outside the window before
 * it shows new ones, so that the nodes are reused.
 */
#include "engine/widgets/TableView.h"

namespace engine {

void TableView::setSource(Source source) {
  while (!live_.empty()) retire(live_.begin()->first);
  // Spare cells still hold the children that the former source gave them.
  spare_.clear();
  source_ = std::move(source);
  // Zero before setOffset, which runs scrolled(): an old count would fill cells too early.
  count_ = 0;
  setContentSize(size());
  setOffset({});
  reload();
}

void TableView::reload() {
  while (!live_.empty()) retire(live_.begin()->first);
  // Measured before the content size changes minOffset(): at -500 with a minimum of -700 it is
  // 200, so a new minimum of -1200 gives -1000.
  const float fromTop = offset().y - minOffset().y;
  count_ = source_.count ? source_.count() : 0;
  const Size all = cellSize() * static_cast<float>(count_);
  setContentSize(sideways() ? Size{all.width, size().height}
                            : Size{size().width, std::max(all.height, size().height)});
  setOffset(clampOffset({offset().x, minOffset().y + fromTop}));
}

Node* TableView::cellAt(int index) const {
  const auto found = live_.find(index);
  return found == live_.end() ? nullptr : found->second;
}

Vec2 TableView::cellPosition(int index) const {
  const auto before = static_cast<float>(index);
  return sideways() ? Vec2{before * cellSize().width, 0.f}
                    : Vec2{0.f, contentSize().height - (before + 1) * cellSize().height};
}

void TableView::scrolled() {
  if (cellSize().empty()) return;
  const float start = sideways() ? -offset().x : offset().y - minOffset().y;
  const float window = sideways() ? size().width : size().height;
  const float length = sideways() ? cellSize().width : cellSize().height;
  const int first = std::max(0, static_cast<int>(std::floor(start / length)));
  // Cells of 100 in a window of 300 that starts at 250 give first 2 and end 6.
  const int end = std::min(count_, static_cast<int>(std::ceil((start + window) / length)));

  for (const auto& [index, cell] : std::map(live_)) {
    if (index < first || index >= end) retire(index);
  }
  // count_ is tested again because filling a cell may reload a shorter list.
  for (int index = first; index < end && index < count_; ++index) {
    if (!live_.contains(index)) show(index);
  }
}

void TableView::tapped(const Touch& touch) {
  if (!source_.touched) return;
  for (const auto& [index, cell] : live_) {
    if (cell->containsStagePoint(touch.location)) return source_.touched(index);
  }
}

void TableView::retire(int index) {
  const auto entry = live_.extract(index);
  if (!entry) return;
  // The Ref is taken before the parent lets go, as live_ holds plain pointers.
  spare_.emplace_back(entry.mapped());
  entry.mapped()->removeFromParent();
}

void TableView::show(int index) {
  const Ref<Node> cell = spare_.empty() ? Ref<Node>(make<Node>()) : spare_.back();
  if (!spare_.empty()) spare_.pop_back();
  cell->setSize(cellSize());
  cell->setPosition(cellPosition(index));
  cell->setTag(index);
  // Entered before filling, so that a reload from within fill finds this cell and retires it.
  live_[index] = cell.get();
  source_.fill(*cell.get(), index);
  // Filling runs the game's code, which may have reloaded the list.
  if (cellAt(index) == cell.get() && !cell->parent()) addChild(cell.get());
}

}  // namespace engine
