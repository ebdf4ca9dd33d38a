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

// Lays the owner's `mShownGoods` out in columns of Rows, top to bottom, and builds only the
// columns in view. The owner is the screen that holds the table; each row it builds is given the
// owner's `RowTaps()`, what the row's buttons ask of the screen.
template <class Owner, class Row, int kRowsPerColumn>
class ListingTableViewLayer final : public Node {
 public:
  static constexpr int kColumnsInView = 5;

  static ListingTableViewLayer* Load(Owner& owner, Size viewSize, Vec2 position, Size cellSize,
                                     int count) {
    const int columns = std::max(kColumnsInView, (count + kRowsPerColumn - 1) / kRowsPerColumn);
    auto* layer = make<ListingTableViewLayer>();
    s_self = layer;
    layer->owner_ = &owner;
    layer->view_ = layer->addChild(ListingTableView<Row>::create(
        {cellSize, [columns] { return columns; },
         [layer](Node& cell, int column) { layer->FillColumn(cell, column); }},
        viewSize));
    layer->view_->setPosition(position);
    return layer;
  }
  static ListingTableViewLayer* Self() { return s_self.get(); }

  // Puts a new table where the layout's placeholder is.
  static ListingTableViewLayer* Place(Node& placeholder, Owner& owner, int count) {
    const Rect box = placeholder.boundingBox();
    const Size column{box.size.width / kColumnsInView, box.size.height};
    placeholder.setVisible(false);
    return placeholder.parent()->addChild(Load(owner, box.size, box.origin, column, count));
  }

  ListingTableView<Row>* View() const { return view_; }

  // Redraws the rows in view.
  void UpdateAll() {
    for (const auto& [index, cell] : view_->liveCells()) FillColumn(*cell, index);
  }

 private:
  void FillColumn(Node& cell, int column) const {
    Owner* owner = owner_;
    const float rowHeight = cell.size().height / kRowsPerColumn;
    for (int slot = 0; slot < kRowsPerColumn; ++slot) {
      Row* row = cell.childByTag<Row>(slot);
      if (!row) {
        row = cell.addChild(Row::createNode(), 0, slot);
        if (owner) row->taps = owner->RowTaps();
        row->setPosition((cell.size().width - row->size().width) / 2,
                         cell.size().height - static_cast<float>(slot + 1) * rowHeight);
      }
      const int index = column * kRowsPerColumn + slot;
      const bool listed = owner && index < std::ssize(owner->mShownGoods);
      row->record = listed ? owner->mShownGoods[index] : nullptr;
      row->UpdateInfo(owner && owner->IsSelected(row->record));
    }
  }

  static inline engine::Weak<ListingTableViewLayer> s_self;
  Owner* owner_ = nullptr;
  ListingTableView<Row>* view_ = nullptr;
};
