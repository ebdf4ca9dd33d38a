/*
 * Bind() has to fill in the three nodes, null until then, before Show() can use them.
 */
#pragma once

#include "Classes/Config/RewardKind.h"
#include "Classes/UI/Common/Screen.h"

// One reward in the loot pop-up.
class UIBoxDropItem final : public Screen<UIBoxDropItem> {
  SCREEN(UIBoxDropItem)
 public:
  void Show(const Reward& reward);

 private:
  void Bind(Binder& b) override;

  Sprite* mQuality = nullptr;
  Sprite* mIcon = nullptr;
  Label* mNum = nullptr;
};
