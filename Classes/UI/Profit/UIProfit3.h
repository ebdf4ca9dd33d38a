#pragma once

#include <span>

#include "Classes/UI/Common/Screen.h"

// One entry of the report's log, as tall as its text.
class UIProfitLog final : public Screen<UIProfitLog> {
  SCREEN(UIProfitLog)
 public:
  void Show(std::string_view text);

 private:
  void Bind(Binder& b) override { b.Member("mLog", mLog); }

  Label* mLog = nullptr;
};

// The report's last page: what the town's log gained. A tap outside closes it.
class UIProfit3 final : public Dialog<UIProfit3> {
  SCREEN(UIProfit3)
 public:
  // The last newLogLines of the town's log, if there are any.
  static void OpenIfThereIsNews(int newLogLines);

  // The records come oldest first. The first hundred are shown, the latest of them on top.
  void LoadLog(std::span<const std::string> records);

 private:
  void Bind(Binder& b) override;
  void Entered() override { CloseOnTapOutside(mPanel); }

  Node* mPanel = nullptr;
  ScrollView* mContainer = nullptr;
};
