#pragma once

#include "Classes/UI/Common/Screen.h"

// The "+120" that rises by a group's bar when it is healed.
class UIAddBloodEffect final : public Screen<UIAddBloodEffect> {
  SCREEN(UIAddBloodEffect)
 public:
  void ShowAddBloolEffect(int amount);

 private:
  void Bind(Binder& b) override;

  NumberLabel* mBlood = nullptr;
};
