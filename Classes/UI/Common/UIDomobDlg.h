#pragma once

#include <functional>

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Common/YesAction.h"

// A yes-or-no question whose tag says what is asked, and so which open screen Yes calls back.
class UIDomobDlg final : public Dialog<UIDomobDlg> {
  SCREEN(UIDomobDlg)
 public:
  enum Question { kRepair = 3, kInvite = 4 };

  // Yes repairs the selected save slot; where none is on show, it leads to the slots.
  static void AskRepair();
  // Yes runs the invitation that the collection book gave, if the book is still open.
  static void AskInvite(std::string_view question, Node* asker, std::function<void()> yes);

  void OnYes(Sender, Event);
  void OnNo(Sender, Event) { Close(); }

  Label* mDimaondNum = nullptr;

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  YesAction invite_;
};
