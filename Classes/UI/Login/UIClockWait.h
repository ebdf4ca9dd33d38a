#pragma once

#include <functional>

#include "Classes/UI/Common/Screen.h"

// Takes the place of the title, or of the town, while the computer's clock reads a time before
// 1970, and says so. It reads the clock once a second and goes on once the clock is set.
class UIClockWait final : public Screen<UIClockWait> {
  SCREEN(UIClockWait)
 public:
  // Calls `then` now when the clock is set; otherwise shows this screen until it is, and then
  // calls it.
  static void WhenClockIsSet(std::function<void()> then);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void ShowClock();

  static inline std::function<void()> s_then;
  Label* mText = nullptr;
};
