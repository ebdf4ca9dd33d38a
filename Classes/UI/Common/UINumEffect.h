#pragma once

#include "Classes/UI/Common/Screen.h"

// Shows "+250" for a moment whenever the town gains gold (tag 0) or diamonds (tag 1). Its size is
// that of the balance it covers.
class UINumEffect final : public Screen<UINumEffect> {
  SCREEN(UINumEffect)
 public:
  void OnFinish() { nNum->setVisible(false); }

 private:
  void Bind(Binder& b) override;
  void Loaded() override;
  void Entered() override;

  Label* nNum = nullptr;
};
