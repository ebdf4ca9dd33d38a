#pragma once

#include "Classes/UI/Common/Screen.h"

// The day's visitor on the town map, with the button that takes the gift.
class UIAdmobStep1 final : public Screen<UIAdmobStep1> {
  SCREEN(UIAdmobStep1)
 public:
  // Shows the visitor as things stand. Returns the seconds until the next gift, or 0.
  int UpdateNpcState();
  // The same, and counts those seconds down.
  void UpdateNpcStateTimer();

  void OnAdmob(Sender, Event);
  // Takes the gift a moment after an advertisement was watched to its end.
  void OnAdWatched();

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Tick();

  Node* mNpc = nullptr;
  Label* mTime = nullptr;
  Button* mAdmob = nullptr;
  int countdown_ = 0;
};
