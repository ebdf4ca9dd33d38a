#pragma once

#include "Classes/UI/Common/Screen.h"

// The greeting that opens the report. It ends by itself, or at a tap.
class UIProfit0 final : public Dialog<UIProfit0> {
  SCREEN(UIProfit0)
 public:
  void OnClose();

 private:
  void Bind(Binder& b) override { b.Callback("OnClose", &UIProfit0::OnClose); }
  void Entered() override;
};
