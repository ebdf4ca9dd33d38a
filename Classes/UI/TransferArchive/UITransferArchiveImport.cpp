#include "Classes/UI/TransferArchive/UITransferArchiveImport.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/TransferArchive/UIWaiting.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/ServiceEvents.h"

void UITransferArchiveImportStep2::Entered() {
  TransferForm::Entered();
  listen(ServiceEvent::kTownsTransferred, OnTransferred);
}

void UITransferArchiveImportStep2::OnYes(Sender, Event) {
  constexpr std::size_t kCodeLength = 10;
  const std::string& code = first_.text;
  const std::string& password = second_.text;
  if (code.size() != kCodeLength || password.size() != kTransferPasswordLength) {
    // On the step, so that it goes with it: over the scene it stayed on what showed next.
    return UITextTip::ShowTip(this, Helper::TextFromCode(TextCode::InputWrong));
  }
  HttpHelper& server = HttpHelper::Instance();
  if (UIWaiting::Cover(this)) server.archiveTransfer(server.userID, code, password);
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
