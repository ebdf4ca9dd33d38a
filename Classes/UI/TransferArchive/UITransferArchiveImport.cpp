#include "Classes/UI/TransferArchive/UITransferArchiveImport.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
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
    // On the step, so that it goes with it: over the scene it stayed on what showed next.
    return UITextTip::ShowTip(this, Helper::TextFromCode(TextCode::InputWrong));
  }
  HttpHelper& server = HttpHelper::Instance();
  if (UIWaiting::Cover(this)) server.archiveTransfer(server.userID, mCode.text, mPassword.text);
}

void UITransferArchiveImportStep2::OnNo(Sender, Event) {
  UITransferArchiveImportStep1::CloseIfOpen();
}

void UITransferArchiveImportStep2::OnTransferred(const EventData& reply) {
  // On the transfer screen that the notice lies on, which the answer leaves open, and with which
  // it goes: over the scene it stayed on the title.
  UITransferArchiveImportStep1* notice = UITransferArchiveImportStep1::Self();
  Node* screen = notice ? notice->parent() : RunningScene();
  UITransferArchiveImportStep1::CloseIfOpen();
  const auto tell = [screen](int code) { UITextTip::ShowTip(screen, Helper::TextFromCode(code)); };
  if (!ServerReply(reply).IsGood()) return tell(TextCode::ImportFailed);
  if (ForgetTransferredTowns(KeptTowns::Reason::Imported)) tell(TextCode::ImportDone);
}
