#pragma once

#include <map>

#include "Classes/UI/Common/Screen.h"

// The report's page of the goods that came in.
class UIProfit2 final : public Dialog<UIProfit2> {
  SCREEN(UIProfit2)
 public:
  // By id and count. A material makes one cell, and each piece of equipment a cell of its own.
  void LoadItems(const std::map<int, int>& goods);
  void OnClick(Sender, Event);

 private:
  void Bind(Binder& b) override;

  ScrollView* mContainer = nullptr;
};
