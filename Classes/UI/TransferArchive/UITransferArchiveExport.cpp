#include "Classes/UI/TransferArchive/UITransferArchiveExport.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/TransferArchive/UIWaiting.h"
#include "Classes/Util/ServiceEvents.h"

void UITransferArchiveExportStep2::Bind(Binder& b) {
  b.Member("mPassword1", mPassword1.label);
  b.Member("mPassword2", mPassword2.label);
  b.Button("OnInput1", &UITransferArchiveExportStep2::OnInput1);
  b.Button("OnInput2", &UITransferArchiveExportStep2::OnInput2);
  b.Button("OnYes", &UITransferArchiveExportStep2::OnYes);
  b.Button("OnNo", &UITransferArchiveExportStep2::OnNo);
  b.Button("OnClose", &UITransferArchiveExportStep2::OnClose);
}

void UITransferArchiveExportStep2::Entered() {
  listen(ServiceEvent::kTransferCodeSet,
         [this](const EventData& reply) { OnCode(TransferCodeOf(reply)); });
  mPassword1.ShowHint();
  mPassword2.ShowHint();
}

void UITransferArchiveExportStep2::OnYes(Sender, Event) {
  if (mPassword1.text != mPassword2.text || mPassword1.text.size() != kTransferPasswordLength) {
    // On the step, so that it goes with it: over the scene it stayed on what showed next.
    return UITextTip::ShowTip(this, Helper::TextFromCode(TextCode::InputWrong));
  }
  HttpHelper& server = HttpHelper::Instance();
  if (UIWaiting::Cover(this)) server.archiveCode(server.userID, mPassword1.text);
}

void UITransferArchiveExportStep2::OnNo(Sender, Event) {
  UITransferArchiveExportStep1::CloseIfOpen();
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
