#pragma once

#include "Classes/Config/RewardKind.h"
#include "Classes/UI/Common/Screen.h"

// One of the things that an expedition brought home.
class UIOfflineStep2Item final : public Screen<UIOfflineStep2Item> {
  SCREEN(UIOfflineStep2Item)
 public:
  void UpdateInfo(const Reward& reward);

 private:
  void Bind(Binder& b) override;

  Sprite* mQuality = nullptr;
  Button* mIcon = nullptr;
  Label* mNum = nullptr;
  Label* mName = nullptr;
};
