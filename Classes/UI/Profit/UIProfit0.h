#pragma once

#include "Classes/Town/TownLoop.h"
#include "Classes/UI/Common/Screen.h"

// The greeting that opens the report. It ends by itself, or at a tap.
class UIProfit0 final : public Dialog<UIProfit0> {
  SCREEN(UIProfit0)
 public:
  // What the pages that follow it show.
  void Show(const OfflineReport& report) { report_ = report; }
  void OnClose();

 private:
  void Bind(Binder& b) override { b.LoggedCallback("OnClose", &UIProfit0::OnClose); }
  void Entered() override;

  OfflineReport report_;
};
