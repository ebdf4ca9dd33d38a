#pragma once

#include "Classes/UI/Common/Screen.h"

// The town's unread news, newest first: a finished building, a new material or a new formula.
class UITipBar final : public Screen<UITipBar> {
  SCREEN(UITipBar)
 public:
  // Its z-order: however late it is opened, it covers no screen.
  static constexpr int kLayer = -1;

  // Shows the last of the notices, opening the bar on `parent` if need be. With `replay`, a bar
  // that is already open calls for attention again.
  static void ShowTip(Node* parent, const std::vector<int>& notices, bool replay);

  // Tells the news in full and marks it as read.
  void OnInfo(Sender, Event);
  void OnFinish() { playTimeline("Waiting"); }

 private:
  // Once a notice is read: the one before it, or no bar when none is left.
  static void ShowNextNotice();
  void Bind(Binder& b) override;

  Sprite* mText = nullptr;
  Label* mKind = nullptr;
  int notice_ = 0;
};
