#pragma once

#include <cstdint>

#include "Classes/UI/Common/Screen.h"

// An expedition's place on the mission map. Its tag is the expedition's id less 1.
class UIOfflineDot final : public Screen<UIOfflineDot> {
  SCREEN(UIOfflineDot)
 public:
  // When the expedition under way to that place ends; 0 without one.
  static std::int64_t OfflineTime(int expeditionId);

  int ExpeditionId() const { return tag() + 1; }
  void UpdateState(int expeditionId);

  void OnDot(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Sprite* mDot = nullptr;
  Label* mTime = nullptr;
  Label* mName = nullptr;
};
