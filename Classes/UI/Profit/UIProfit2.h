#pragma once

#include <map>

#include "Classes/UI/Common/Screen.h"

// The report's page of the goods that came in.
class UIProfit2 final : public Dialog<UIProfit2> {
  SCREEN(UIProfit2)
 public:
  // By id and count. A material makes one cell, and each piece of equipment a cell of its own.
  // The log's page follows when newLogLines is above 0.
  void LoadItems(const std::map<int, int>& goods, int newLogLines);
  void OnClick(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  ScrollView* mContainer = nullptr;
  int newLogLines_ = 0;
};
