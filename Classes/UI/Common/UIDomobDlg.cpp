/*
 * Puts either of two layouts on the running scene and keeps the asker's work until Yes, which runs
 * it and then closes the dialog.
 */
#include "Classes/UI/Common/UIDomobDlg.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"

void UIDomobDlg::AskRepair(YesAction repair) {
  if (Self()) return;
  UIDomobDlg* dialog = RunningScene()->addChild(createNode("UIDomobDlg.ccbi"));
  dialog->yes_ = std::move(repair);
}

void UIDomobDlg::AskInvite(std::string_view question, YesAction invite) {
  UIDomobDlg* dialog = RunningScene()->addChild(createNode("UIDomobDlg2.ccbi"));
  dialog->mDimaondNum->setText(question);
  dialog->yes_ = std::move(invite);
}

void UIDomobDlg::Bind(Binder& b) {
  b.Member("mDimaondNum", mDimaondNum);
  b.LoggedButton("OnYes", &UIDomobDlg::OnYes);
  b.LoggedButton("OnNo", &UIDomobDlg::OnNo);
  b.Mode("question", question_, {{"repair", Question::kRepair}, {"invite", Question::kInvite}});
}

void UIDomobDlg::Entered() {
  // The repair text is the same each time, so it is filled in here; an invitation's text comes
  // from AskInvite, and must not be overwritten.
  if (question_ == Question::kRepair) {
    mDimaondNum->setText(Helper::TextFromCode(TextCode::ConfirmRepair));
  }
}

void UIDomobDlg::OnYes(Sender, Event) {
  yes_.Run();
  Close();
}
