#pragma once

#include "Classes/UI/Common/Screen.h"

// Covers the store while an order is under way, and gives up when its timeline runs out.
class UIPayWaiting final : public Dialog<UIPayWaiting> {
  SCREEN(UIPayWaiting)
 public:
  enum Phase { kPlacing = 1, kPaying = 2 };

  void UpdateInfo(int phase);
  void OnTimeout();

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Label* mText = nullptr;
};
