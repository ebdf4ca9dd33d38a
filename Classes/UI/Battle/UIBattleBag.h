#pragma once

#include "Classes/UI/Common/Screen.h"

// The team's shared bag. Loot goes straight to the adventurers, so it is always empty.
class UIBattleBag final : public Screen<UIBattleBag> {
  SCREEN(UIBattleBag)
 private:
  void Bind(Binder& b) override;

  ScrollView* mContainer = nullptr;
};
