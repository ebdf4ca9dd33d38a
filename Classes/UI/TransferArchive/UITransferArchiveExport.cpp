/*
 * Takes an export from the typed passwords to the shown code. OnYes checks them and sends the
 * request under the waiting cover; the reply reaches OnCode, which lifts the cover, has this
 * device give up its towns, posts the code and opens the last step.
 */
#include "Classes/UI/TransferArchive/UITransferArchiveExport.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/TransferArchive/UIWaiting.h"
#include "Classes/Util/ServiceEvents.h"

void UITransferArchiveExportStep2::Entered() {
  // This override hides the form's own Entered, which puts the hints into both lines.
  TransferForm::Entered();
  listen(ServiceEvent::kTransferCodeSet,
         [this](const EventData& reply) { OnCode(TransferCodeOf(reply)); });
}

void UITransferArchiveExportStep2::OnYes(Sender, Event) {
  const std::string& password = first_.text;
  // Matching is not enough: 12345 typed twice is refused, being 5 long and not 6.
  if (password != second_.text || password.size() != kTransferPasswordLength) {
    // On the step, so that it goes with it: over the scene it stayed on what showed next.
    return UITextTip::ShowTip(this, Helper::TextFromCode(TextCode::InputWrong));
  }
  HttpHelper& server = HttpHelper::Instance();
  if (UIWaiting::Cover(this)) server.archiveCode(server.userID, password);
}

void UITransferArchiveExportStep2::OnCode(const std::string& code) {
  UIWaiting::CloseIfOpen();
  if (code.empty()) return UITextTip::ShowTip(this, Helper::TextFromCode(TextCode::ExportFailed));

  if (!ForgetTransferredTowns(KeptTowns::Reason::Exported)) return;
  engine::Events::instance().post(kTransferExported, code);
  if (UITransferArchiveExportStep3::Self()) return;
  UITransferArchiveExportStep3::Open(this)->UpdateInfo(code);
  UITextTip::ShowTip(this, Helper::TextFromCode(TextCode::ExportDone));
}

void UITransferArchiveExportStep3::Bind(Binder& b) {
  b.Member("mCode", mCode);
  b.Button("OnComplete", &UITransferArchiveExportStep3::OnComplete);
}
