#pragma once

#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/Screen.h"

// Shows "+250" for a moment whenever the town gains the layout's `currency`, gold or diamonds. Its
// size is that of the balance it covers.
class UINumEffect final : public Screen<UINumEffect> {
  SCREEN(UINumEffect)
 public:
  void OnFinish() { nNum->setVisible(false); }

 private:
  void Bind(Binder& b) override;
  void Loaded() override;
  void Entered() override;

  Label* nNum = nullptr;
  // Gold or diamonds.
  Currency currency_ = Currency::kGold;
};
