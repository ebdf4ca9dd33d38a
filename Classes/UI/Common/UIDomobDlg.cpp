#include "Classes/UI/Common/UIDomobDlg.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Archive/UIArchiveItem.h"
#include "Classes/UI/Login/Login.h"

void UIDomobDlg::AskRepair() {
  if (!Self()) RunningScene()->addChild(createNode("UIDomobDlg.ccbi"), 0, kRepair);
}

void UIDomobDlg::AskInvite(std::string_view question, Node* asker, std::function<void()> yes) {
  UIDomobDlg* dialog = RunningScene()->addChild(createNode("UIDomobDlg2.ccbi"), 0, kInvite);
  dialog->mDimaondNum->setText(question);
  dialog->invite_ = YesAction(asker, std::move(yes));
}

void UIDomobDlg::Bind(Binder& b) {
  b.Member("mDimaondNum", mDimaondNum);
  b.Button("OnYes", &UIDomobDlg::OnYes);
  b.Button("OnNo", &UIDomobDlg::OnNo);
}

void UIDomobDlg::Entered() {
  if (tag() == kRepair) mDimaondNum->setText(Helper::TextFromCode(TextCode::ConfirmRepair));
}

void UIDomobDlg::OnYes(Sender, Event) {
  if (tag() == kInvite) {
    invite_.Run();
  } else if (auto* row = UIArchiveItem::Self()) {
    row->OnRepair(nullptr, Event::Code);
  } else if (auto* login = Login::Self()) {
    login->ChooseSlotToRepair();
  }
  Close();
}
