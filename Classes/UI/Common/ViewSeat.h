#pragma once

#include "engine/scene/Node.h"

// Where the game's views (ScreenTownView, ScreenBattleView) find a screen they draw on. The screen
// takes its seat first thing in Entered() and gives it up first thing in Leaving(); the seat holds
// it weakly, so a screen that is closing, though it lives to the end of the frame, or one that is
// gone, is never found. The seat includes no view, so a screen that sits in one does not depend on
// the view that reads it. Screens that want to know whether another is open ask its Self().
template <class T>
class ViewSeat {
 public:
  static void Take(T& screen) { held_ = &screen; }
  // An older copy leaving does not unseat a newer one.
  static void GiveUp(const T& screen) {
    if (held_.get() == &screen) held_ = nullptr;
  }
  // Null while no screen of the class is seated.
  static T* Held() { return held_.get(); }

 private:
  static inline engine::Weak<T> held_;
};
