#pragma once

#include <array>
#include <string>

#include "Classes/UI/Common/Screen.h"

// A square of a grid of goods, for a part whose layout holds the GoodsCell template.
class GoodsCell {
 public:
  // The icon and the frame that a cell shows for the goods.
  static std::array<std::string, 2> PicturesOf(int id);

  // Its parent is the selection mark.
  Sprite* mSelect = nullptr;
  Button* mBtn = nullptr;

 protected:
  void BindCell(Binder& b);
  // A material shows its stock, and equipment the value that the list is sorted by.
  void ShowGoods(int id, int sortKey, bool selected);
  void ShowEmptySlot(const std::string& picture);

  Sprite* mQuality = nullptr;
  Label* mNum = nullptr;
};

// The slot in a column of a table's row. A new row is given its slots as they are asked for.
template <class Slot>
Slot* SlotInColumn(Node& row, int column, int columns) {
  if (Slot* slot = row.childByTag<Slot>(column)) return slot;
  Slot* slot = row.addChild(Slot::createNode(), 0, column);
  const float width = row.size().width / static_cast<float>(columns);
  slot->setAnchor({0.5f, 0.5f});
  slot->setPosition((static_cast<float>(column) + 0.5f) * width, row.size().height / 2);
  return slot;
}
