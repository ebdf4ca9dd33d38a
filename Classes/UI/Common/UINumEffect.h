#pragma once

#include "Classes/UI/Common/Screen.h"

// Floats "+250" whenever the town gains gold (tag 0) or diamonds (tag 1).
class UINumEffect final : public Screen<UINumEffect> {
  SCREEN(UINumEffect)
 public:
  void OnFinish() { nNum->setVisible(false); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Label* nNum = nullptr;
};
