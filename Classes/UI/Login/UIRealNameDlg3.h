#pragma once

#include "Classes/UI/Common/Screen.h"

// Covers the real-name form until the answer comes or the layout's timeline gives up.
class UIRealNameDlg3 final : public Dialog<UIRealNameDlg3> {
  SCREEN(UIRealNameDlg3)
 public:
  void OnTimeout();

 private:
  void Bind(Binder& b) override;
};
