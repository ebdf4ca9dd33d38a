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
  // The question, and the work that Yes runs if `asker` is still open, in place of any earlier.
  void SetCallBk(std::string_view question, Node* asker, std::function<void()> yes);
  // Runs the work, if there is any and its asker is still open.
  void DoCallBk() const { yes_.Run(); }

  Label* mText = nullptr;
  YesAction yes_;
  bool closesOnYes_ = true;
};
