#pragma once

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Common/YesAction.h"

// Asks before the selected town is deleted. Yes works only once the box is ticked.
class UIArchiveDeleteDlg final : public Dialog<UIArchiveDeleteDlg> {
  SCREEN(UIArchiveDeleteDlg)
 public:
  // Opens over `parent`; a ticked Yes runs `yes`.
  static void Ask(Node* parent, YesAction yes);
  // The tick box.
  void ToggleTick();
  void OnDel(Sender, Event) { ToggleTick(); }
  void OnYes(Sender, Event);
  void OnNo(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;

  Button* mTick = nullptr;
  bool ticked_ = false;
  YesAction yes_;
};
