#pragma once

#include <functional>

#include "Classes/UI/Goods/GoodsCell.h"

// One slot of the warehouse's grid. Its tag is its column, and its parent's tag its row.
class UIHouseBagItem final : public Screen<UIHouseBagItem>, public GoodsCell {
  SCREEN(UIHouseBagItem)
 public:
  // What an empty slot shows.
  static constexpr const char* kEmptySlot = "lb_txk.png";

  // The id is negative while selected, and 0 for an empty slot.
  void UpdateInfo(int id, int sortKey);
  // Given by the grid that holds the slot: what choosing it asks.
  void SetChosen(std::function<void(const UIHouseBagItem&)> chosen) { chosen_ = std::move(chosen); }
  void OnClick(Sender, Event) { Choose(); }
  // Describes the slot's goods, and selects the slot, or unselects it.
  void Choose();

 private:
  void Bind(Binder& b) override;

  std::function<void(const UIHouseBagItem&)> chosen_;
};
