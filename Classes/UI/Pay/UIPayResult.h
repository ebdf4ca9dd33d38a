#pragma once

#include "Classes/UI/Common/Screen.h"

// A notice that a payment has gone through.
class UIPayResult final : public Dialog<UIPayResult> {
  SCREEN(UIPayResult)
 public:
  void OnClose(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
};
