#pragma once

#include <span>

#include "Classes/UI/Common/Screen.h"

// The text of the report's log.
class UIProfitLog final : public Screen<UIProfitLog> {
  SCREEN(UIProfitLog)
 public:
  Label* mLog = nullptr;

 private:
  void Bind(Binder& b) override { b.Member("mLog", mLog); }
};

// The report's last page: what the town's log gained. A tap outside closes it.
class UIProfit3 final : public Dialog<UIProfit3> {
  SCREEN(UIProfit3)
 public:
  static void OpenIfThereIsNews();

  // The records come oldest first. The first hundred are shown, the latest of them on top.
  void LoadLog(std::span<const std::string> records);
  void OnClose(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override { CloseOnTapOutside(mPanel); }

  Node* mPanel = nullptr;
  ScrollView* mContainer = nullptr;
};
