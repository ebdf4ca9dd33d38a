#pragma once

#include "Classes/UI/Common/Screen.h"

// Offers the visitor's gift in return for watching an advertisement.
class UIAdmobStep2 final : public Dialog<UIAdmobStep2> {
  SCREEN(UIAdmobStep2)
 public:
  void OnYes(Sender, Event);
  void OnNo(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
};
