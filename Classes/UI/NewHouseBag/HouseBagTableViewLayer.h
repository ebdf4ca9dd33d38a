#pragma once

#include <functional>

#include "Classes/UI/Common/Screen.h"

class UIHouseBagItem;

// The warehouse's grid of slots, and which of them are selected. Only the rows in view exist.
class HouseBagTableViewLayer final : public Node {
 public:
  static constexpr int kColumns = 6;
  static constexpr int kFewestRows = 5;
  // For UpdateSelectIds.
  static constexpr int kEveryId = -1;

  // Told the index of a slot that holds goods when it is chosen.
  using Chosen = std::function<void(int index)>;

  // A grid of the ids. Each slot is shown in the mode, the sort key whose value it shows.
  static HouseBagTableViewLayer* Load(const std::vector<int>& ids, Size cellSize, Size viewSize,
                                      Vec2 position, int mode, Chosen chosen);
  static HouseBagTableViewLayer* Self() { return s_self.get(); }

  // Clicks the first slot for the player.
  void ChooseFirst();

  // The id in a slot, selected or not; 0 for an empty one.
  int IdAt(int index) const;

  // These change the selection, and UpdateAll shows it.
  void UpdateIds(int index, bool exclusive);
  void UpdateSelectIds(int id, bool select);
  void UpdateAll();

  // One id for each selected slot, in the grid's order.
  std::vector<int> GetSelectIds() const;

 private:
  void FillRow(Node& cell, int row);
  void Choose(const UIHouseBagItem& slot) const;

  static inline engine::Weak<HouseBagTableViewLayer> s_self;
  TableView* view_ = nullptr;
  int mMode = 0;
  Chosen chosen_;
  int mRows = 0;
  // Row by row. An id is negated while its slot is selected.
  std::vector<int> mIds;
};
