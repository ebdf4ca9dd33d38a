#pragma once

#include <functional>

#include "Classes/Config/RewardKind.h"
#include "Classes/UI/Common/Screen.h"

// One of the things that an expedition brought home.
class UIOfflineStep2Item final : public Screen<UIOfflineStep2Item> {
  SCREEN(UIOfflineStep2Item)
 public:
  void UpdateInfo(const Reward& reward);
  // Given by the result that shows the cell: what a tap on its icon does.
  void SetTapped(std::function<void()> tapped) { tapped_ = std::move(tapped); }

 private:
  void Bind(Binder& b) override;

  Sprite* mQuality = nullptr;
  Button* mIcon = nullptr;
  Label* mNum = nullptr;
  Label* mName = nullptr;
  std::function<void()> tapped_;
};
