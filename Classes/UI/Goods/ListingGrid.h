#pragma once

#include <algorithm>

#include "Classes/UI/Common/Screen.h"
#include "engine/widgets/TableView.h"

// The sideways table of a list of shelf records. There is one class for each kind of row.
template <class Row>
class ListingTableView final : public TableView {
 public:
  static ListingTableView* create(Source source, Size viewSize) {
    auto* view = make<ListingTableView>();
    s_self = view;
    view->setDirection(Direction::Horizontal);
    view->setSize(viewSize);
    view->setSource(std::move(source));
    return view;
  }
  static ListingTableView* Self() { return s_self.get(); }

  // Saves the scroll position, or returns to it, around a rebuild that replaces the table.
  void AutoMove(bool save) {
    if (save) {
      s_savedOffset = offset();
    } else {
      // Held inside the new table: one with fewer columns would otherwise stand empty past its end.
      setOffset(clampOffset(s_savedOffset));
    }
  }

 private:
  static inline engine::Weak<ListingTableView> s_self;
  static inline Vec2 s_savedOffset;
};

// Lays the `mShownGoods` of the open Owner out in columns of Rows, top to bottom, and builds only
// the columns in view.
template <class Owner, class Row, int kRowsPerColumn>
class ListingTableViewLayer final : public Node {
 public:
  static constexpr int kColumnsInView = 5;

  static ListingTableViewLayer* Load(Size viewSize, Vec2 position, Size cellSize, int count) {
    const int columns = std::max(kColumnsInView, (count + kRowsPerColumn - 1) / kRowsPerColumn);
    auto* layer = make<ListingTableViewLayer>();
    s_self = layer;
    layer->view_ = layer->addChild(ListingTableView<Row>::create(
        {cellSize, [columns] { return columns; }, FillColumn}, viewSize));
    layer->view_->setPosition(position);
    return layer;
  }
  static ListingTableViewLayer* Self() { return s_self.get(); }

  // Puts a new table where the layout's placeholder is, in place of the one before.
  static void Replace(Node& placeholder, int count) {
    if (Self()) Self()->removeFromParent();
    const Rect box = placeholder.boundingBox();
    const Size column{box.size.width / kColumnsInView, box.size.height};
    placeholder.setVisible(false);
    placeholder.parent()->addChild(Load(box.size, box.origin, column, count));
  }

  // Redraws the rows in view.
  void UpdateAll() {
    for (const auto& [index, cell] : view_->liveCells()) FillColumn(*cell, index);
  }

 private:
  static void FillColumn(Node& cell, int column) {
    const Owner* owner = Owner::Self();
    const float rowHeight = cell.size().height / kRowsPerColumn;
    for (int slot = 0; slot < kRowsPerColumn; ++slot) {
      Row* row = cell.childByTag<Row>(slot);
      if (!row) {
        row = cell.addChild(Row::createNode(), 0, slot);
        row->setPosition((cell.size().width - row->size().width) / 2,
                         cell.size().height - static_cast<float>(slot + 1) * rowHeight);
      }
      const int index = column * kRowsPerColumn + slot;
      const bool listed = owner && index < std::ssize(owner->mShownGoods);
      row->record = listed ? owner->mShownGoods[index] : nullptr;
      row->UpdateInfo();
    }
  }

  static inline engine::Weak<ListingTableViewLayer> s_self;
  TableView* view_ = nullptr;
};
