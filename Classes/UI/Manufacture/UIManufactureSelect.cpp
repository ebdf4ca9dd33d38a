#include "Classes/UI/Manufacture/UIManufactureSelect.h"

#include <algorithm>

#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Manufacture/UIManufactureSelectItem.h"
#include "engine/base/Log.h"
#include "engine/widgets/TableView.h"

namespace {

constexpr int kPickerColumns = 5;
// Frames fill out the last row, and this many rows at least.
constexpr int kPickerFewestRows = 6;
constexpr float kPickerPitch = 88.f;
constexpr float kPickerMargin = 4.f;
constexpr const char* kEmptyFrame = "lb_txk.png";

}  // namespace

UIManufactureSelect* UIManufactureSelect::Ask(Node* parent, int formulaId, Handler onOk) {
  UIManufactureSelect* picker = createNode();
  picker->formulaId_ = formulaId;
  picker->onOk_ = std::move(onOk);
  return parent->addChild(picker);
}

void UIManufactureSelect::Bind(Binder& b) {
  b.Member("mContainer", mContainer);
  forecast_.Bind(b);
  b.Button("OnOK", &UIManufactureSelect::OnOK);
  b.Button("OnReturn", &UIManufactureSelect::OnReturn);
}

void UIManufactureSelect::LoadItems() {
  DataHelper::Bag equipment;
  DataHelper::Bag materials;
  DataHelper::FilterItems(DataManager::Instance().GetWorldBag(), equipment, equipment, equipment,
                          materials, false);
  // A damaged count near the int maximum held a place per piece until memory ran out.
  pieces_ = DataHelper::Pieces(equipment, kMostPlaces);

  const int rows = std::max(
      kPickerFewestRows, (static_cast<int>(pieces_.size()) + kPickerColumns - 1) / kPickerColumns);
  mContainer->setSource({.cellSize = {kPickerColumns * kPickerPitch, kPickerPitch},
                         .count = [rows] { return rows; },
                         .fill = [this](Node& row, int index) { FillRow(row, index); }});
  forecast_.Show(Choice());
}

void UIManufactureSelect::FillRow(Node& row, int index) {
  // Each place holds an empty frame, and over it the cell of a piece when there is one.
  while (std::ssize(row.children()) < 2 * kPickerColumns) {
    const auto column = static_cast<int>(row.children().size()) / 2;
    const float left = static_cast<float>(column) * kPickerPitch;
    auto* frame = row.addChild(make<Sprite>(kEmptyFrame));
    frame->setSize({kPickerPitch - 2 * kPickerMargin, kPickerPitch - 2 * kPickerMargin});
    frame->setPosition(left + kPickerPitch / 2, kPickerPitch / 2);
    auto* cell = row.addChild(UIManufactureSelectItem::createNode());
    cell->setPosition(left + kPickerMargin, kPickerMargin);
    cell->SetOnClick([this, cell] { Toggle(cell->tag()); });
  }
  for (int column = 0; column < kPickerColumns; ++column) {
    const int place = index * kPickerColumns + column;
    const bool filled = place < std::ssize(pieces_);
    row.children()[2 * column]->setVisible(!filled);
    auto* cell = static_cast<UIManufactureSelectItem*>(row.children()[2 * column + 1]);
    cell->setTag(place);
    cell->setVisible(filled);
    if (filled) cell->Show(pieces_[place], std::ranges::count(chosen_, place) > 0);
  }
}

ExtraPieces UIManufactureSelect::Choice() const {
  std::vector<int> items;
  for (int place : chosen_) items.push_back(pieces_[place]);
  return ExtraPieces::Forecast(formulaId_, std::move(items));
}

void UIManufactureSelect::Toggle(int place) {
  if (const auto released = std::ranges::find(chosen_, place); released != chosen_.end()) {
    // The choice gives up its first unit of that piece, wherever the released one stood in it; the
    // released cell loses its mark all the same.
    const auto first =
        std::ranges::find(chosen_, pieces_[place], [this](int chosen) { return pieces_[chosen]; });
    *released = *first;
    chosen_.erase(first);
  } else if (std::ssize(chosen_) >= ExtraPieces::kLimit) {
    return engine::Log::debug("已达到最大数量!");
  } else {
    chosen_.push_back(place);
  }
  for (const auto& [index, row] : mContainer->liveCells()) FillRow(*row, index);
  forecast_.Show(Choice());
}

void UIManufactureSelect::OnOK(Sender, Event) {
  if (const Handler handler = std::exchange(onOk_, nullptr)) handler(Choice());
  Close();
}
