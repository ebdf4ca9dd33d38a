/*
 * Fills a newly opened dialog with a question and a YesAction, which ties the work to its asker.
 */
#include "Classes/UI/Common/UIConfirmDlg.h"

void UIConfirmDlg::Bind(Binder& b) {
  b.Member("mText", mText);
  b.LoggedButton("OnYes", &UIConfirmDlg::OnYes);
  b.LoggedButton("OnNo", &UIConfirmDlg::OnNo);
}

UIConfirmDlg* UIConfirmDlg::Ask(std::string_view question, Node* asker, std::function<void()> yes) {
  UIConfirmDlg* dialog = Open();
  dialog->SetCallBk(question, asker, std::move(yes));
  return dialog;
}

void UIConfirmDlg::SetCallBk(std::string_view question, Node* asker, std::function<void()> yes) {
  mText->setText(question);
  yes_ = YesAction(asker, std::move(yes));
}

void UIConfirmDlg::OnYes(Sender, Event) {
  DoCallBk();
  // Read after the work has run, so the work itself can still call StayOpenOnYes().
  if (closesOnYes_) Close();
}

void UIConfirmDlg::OnNo(Sender, Event) {
  Close();
}
