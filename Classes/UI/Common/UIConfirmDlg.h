#pragma once

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Common/YesAction.h"

// A yes-or-no question. Yes runs the work that the asker gave.
class UIConfirmDlg final : public Dialog<UIConfirmDlg> {
  SCREEN(UIConfirmDlg)
 public:
  // Asks the question; Yes runs `yes` if `asker` is still open.
  static UIConfirmDlg* Ask(std::string_view question, Node* asker, std::function<void()> yes);

  // Yes then leaves the dialog open, for the work to close when it has succeeded.
  void StayOpenOnYes() { closesOnYes_ = false; }

  void OnYes(Sender, Event);
  void OnNo(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Label* mText = nullptr;
  YesAction yes_;
  bool closesOnYes_ = true;
};
