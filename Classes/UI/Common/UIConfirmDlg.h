#pragma once

#include "Classes/UI/Common/Screen.h"

// A yes-or-no question. Yes calls the asking handler again, this time with no sender.
class UIConfirmDlg final : public Dialog<UIConfirmDlg> {
  SCREEN(UIConfirmDlg)
 public:
  // With this tag Yes leaves the dialog open, for the work to close when it has succeeded.
  static constexpr int kStaysOpen = 1;

  template <class T>
  static UIConfirmDlg* Ask(std::string_view question, T* asker, void (T::*handler)(Sender, Event)) {
    UIConfirmDlg* dialog = Open();
    dialog->SetCallBk(question, asker, std::bind_front(handler, asker));
    return dialog;
  }

  void SetCallBk(std::string_view question, Node* target, engine::Handler handler);
  void DoCallBk();

  void OnYes(Sender, Event);
  void OnNo(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Label* mText = nullptr;
  engine::Weak<Node> target_;
  engine::Handler handler_;
};
