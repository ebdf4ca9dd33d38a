#include "Classes/UI/Common/UIConfirmDlg.h"

void UIConfirmDlg::Bind(Binder& b) {
  b.Member("mText", mText);
  b.LoggedButton("OnYes", &UIConfirmDlg::OnYes);
  b.LoggedButton("OnNo", &UIConfirmDlg::OnNo);
}

UIConfirmDlg* UIConfirmDlg::Ask(std::string_view question, Node* asker, std::function<void()> yes) {
  UIConfirmDlg* dialog = Open();
  dialog->mText->setText(question);
  dialog->yes_ = YesAction(asker, std::move(yes));
  return dialog;
}

void UIConfirmDlg::OnYes(Sender, Event) {
  yes_.Run();
  if (closesOnYes_) Close();
}

void UIConfirmDlg::OnNo(Sender, Event) {
  Close();
}
