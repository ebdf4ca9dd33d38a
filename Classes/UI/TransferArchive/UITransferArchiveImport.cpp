#include "Classes/UI/TransferArchive/UITransferArchiveImport.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/TransferArchive/UIWaiting.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/ServiceEvents.h"

void UITransferArchiveImportStep2::Bind(Binder& b) {
  b.Member("mCode", mCode.label);
  b.Member("mPassword", mPassword.label);
  b.Button("OnInput1", &UITransferArchiveImportStep2::OnInput1);
  b.Button("OnInput2", &UITransferArchiveImportStep2::OnInput2);
  b.Button("OnYes", &UITransferArchiveImportStep2::OnYes);
  b.Button("OnNo", &UITransferArchiveImportStep2::OnNo);
  b.Button("OnClose", &UITransferArchiveImportStep2::OnClose);
}

void UITransferArchiveImportStep2::Entered() {
  listen(ServiceEvent::kTownsTransferred, OnTransferred);
  mCode.ShowHint();
  mPassword.ShowHint();
}

void UITransferArchiveImportStep2::OnYes(Sender, Event) {
  constexpr std::size_t kCodeLength = 10;
  if (mCode.text.size() != kCodeLength || mPassword.text.size() != kTransferPasswordLength) {
    return UITextTip::ShowTip(TextCode::InputWrong);
  }
  HttpHelper& server = HttpHelper::Instance();
  if (UIWaiting::Cover(this)) server.archiveTransfer(server.userID, mCode.text, mPassword.text);
}

void UITransferArchiveImportStep2::OnNo(Sender, Event) {
  UITransferArchiveImportStep1::CloseIfOpen();
}

void UITransferArchiveImportStep2::OnTransferred(const EventData& reply) {
  UITransferArchiveImportStep1::CloseIfOpen();
  if (!ServerReply(reply).IsGood()) return UITextTip::ShowTip(TextCode::ImportFailed);
  if (ForgetTransferredTowns(KeptTowns::Reason::Imported)) UITextTip::ShowTip(TextCode::ImportDone);
}
