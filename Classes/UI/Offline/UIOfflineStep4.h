#pragma once

#include <cstdint>

#include "Classes/UI/Common/Screen.h"

// Lies on the mission map while the followed adventurer is on an expedition: where, and how long.
class UIOfflineStep4 final : public Screen<UIOfflineStep4> {
  SCREEN(UIOfflineStep4)
 public:
  void UpdateInfo(int expeditionId, std::int64_t endTime);

 private:
  void Bind(Binder& b) override;

  Sprite* mName = nullptr;
  Label* mTime = nullptr;
};
