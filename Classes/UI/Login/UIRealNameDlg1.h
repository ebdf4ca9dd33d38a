#pragma once

#include "Classes/UI/Common/Screen.h"

// The notice before the real-name form.
class UIRealNameDlg1 final : public Dialog<UIRealNameDlg1> {
  SCREEN(UIRealNameDlg1)
 public:
  void OnRealName(Sender, Event);

 private:
  void Bind(Binder& b) override;
};
