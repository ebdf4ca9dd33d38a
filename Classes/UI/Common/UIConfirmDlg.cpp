#include "Classes/UI/Common/UIConfirmDlg.h"

void UIConfirmDlg::Bind(Binder& b) {
  b.Member("mText", mText);
  b.Button("OnYes", &UIConfirmDlg::OnYes);
  b.Button("OnNo", &UIConfirmDlg::OnNo);
}

void UIConfirmDlg::SetCallBk(std::string_view question, Node* target, engine::Handler handler) {
  mText->setText(question);
  target_ = target;
  handler_ = std::move(handler);
}

void UIConfirmDlg::DoCallBk() {
  // The town runs on behind the question, and may have closed the screen that asked it: calling
  // that screen back would reach a freed object.
  if (target_.running() && handler_) handler_(nullptr, Event::UpInside);
}

void UIConfirmDlg::OnYes(Sender, Event) {
  DoCallBk();
  if (tag() != kStaysOpen) Close();
}

void UIConfirmDlg::OnNo(Sender, Event) {
  Close();
}
