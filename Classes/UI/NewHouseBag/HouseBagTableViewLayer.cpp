/*
 * Builds the warehouse's table of slots and keeps the selection in the signs of its ids. Load pads
 * the ids to whole rows, and the table calls FillRow to fill a cell with its row's slots. A chosen
 * slot passes through Choose, which hands its index to the callback. The selecting methods change
 * only the ids, so slots already drawn keep their old look until UpdateAll fills them again.
 */
#include "Classes/UI/NewHouseBag/HouseBagTableViewLayer.h"

#include "Classes/UI/NewHouseBag/UIHouseBagItem.h"
#include "engine/widgets/TableView.h"

HouseBagTableViewLayer* HouseBagTableViewLayer::Load(const std::vector<int>& ids, Size cellSize,
                                                     Size viewSize, Vec2 position, int mode,
                                                     Chosen chosen) {
  auto* layer = make<HouseBagTableViewLayer>();
  s_self = layer;
  layer->mMode = mode;
  layer->chosen_ = std::move(chosen);
  // Rounded up to whole rows: 31 ids give (31 + 5) / 6 = 6 rows, or 36 slots, of which resize
  // fills the last 5 with 0, the mark of an empty slot.
  layer->mRows = std::max(kFewestRows, (static_cast<int>(ids.size()) + kColumns - 1) / kColumns);
  layer->mIds = ids;
  layer->mIds.resize(layer->mRows * kColumns);

  TableView* view = layer->view_ = layer->addChild(make<TableView>());
  view->setSize(viewSize);
  view->setPosition(position);
  // On the warehouse's rack, which is no one colour.
  view->setRowsApart(true);
  view->setSource({cellSize, [layer] { return layer->mRows; },
                   [layer](Node& cell, int row) { layer->FillRow(cell, row); },
                   // The slots take their own touches; the row only says it was touched.
                   [](int row) { engine::Log::debug("cell touched at index: {}", row); }});

  return layer;
}

void HouseBagTableViewLayer::ChooseFirst() {
  if (Node* firstRow = view_->cellAt(0)) firstRow->childByTag<UIHouseBagItem>(0)->Choose();
}

void HouseBagTableViewLayer::FillRow(Node& cell, int row) {
  for (int column = 0; column < kColumns; ++column) {
    UIHouseBagItem* slot = SlotInColumn<UIHouseBagItem>(cell, column, kColumns);
    slot->SetChosen([this](const UIHouseBagItem& chosen) { Choose(chosen); });
    slot->UpdateInfo(mIds[row * kColumns + column], mMode);
  }
}

void HouseBagTableViewLayer::Choose(const UIHouseBagItem& slot) const {
  // The cell's tag is the row and the slot's the column: row 2, column 3 is index 15.
  const int index = slot.parent()->tag() * kColumns + slot.tag();
  if (IdAt(index) != 0 && chosen_) chosen_(index);
}

int HouseBagTableViewLayer::IdAt(int index) const {
  return index >= 0 && index < std::ssize(mIds) ? std::abs(mIds[index]) : 0;
}

void HouseBagTableViewLayer::UpdateIds(int index, bool exclusive) {
  // With everything unselected first, the flip below can only select, so an exclusive choice made
  // twice stays selected.
  if (exclusive) UpdateSelectIds(kEveryId, false);
  if (IdAt(index) != 0) mIds[index] = -mIds[index];
}

void HouseBagTableViewLayer::UpdateSelectIds(int id, bool select) {
  for (int& slot : mIds) {
    const int held = std::abs(slot);
    // An empty slot stays 0 whatever is asked, so kEveryId never selects one.
    if (id == kEveryId || held == id) slot = select ? -held : held;
  }
}

void HouseBagTableViewLayer::UpdateAll() {
  for (const auto& [row, cell] : view_->liveCells()) FillRow(*cell, row);
}

std::vector<int> HouseBagTableViewLayer::GetSelectIds() const {
  std::vector<int> selected;
  for (int slot : mIds) {
    if (slot < 0) selected.push_back(-slot);
  }
  return selected;
}
