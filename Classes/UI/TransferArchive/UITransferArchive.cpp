/*
 * Shows the player's transfer code and opens the export or the import on top of itself. Entering
 * sends a request under the waiting cover. Its reply, or later the event of a finished export,
 * ends in UpdateInfo.
 */
#include "Classes/UI/TransferArchive/UITransferArchive.h"

#include "Classes/Services/HttpHelper.h"
#include "Classes/UI/TransferArchive/UITransferArchiveExport.h"
#include "Classes/UI/TransferArchive/UITransferArchiveImport.h"
#include "Classes/UI/TransferArchive/UIWaiting.h"
#include "Classes/Util/ServiceEvents.h"

void UITransferArchive::Bind(Binder& b) {
  b.Member("mCode", mCode);
  b.Member("mExport", mExport);
  b.Button("OnExport", &UITransferArchive::OnExport);
  b.Button("OnImport", &UITransferArchive::OnImport);
  b.Button("OnClose", &UITransferArchive::OnClose);
}

void UITransferArchive::Entered() {
  UpdateInfo("");
  HttpHelper& server = HttpHelper::Instance();
  if (UIWaiting::Cover(this)) server.archiveCode(server.userID, "");
  listen(ServiceEvent::kTransferCodeRead, [this](const EventData& reply) {
    UIWaiting::CloseIfOpen();
    // A reply without a well-formed code gives an empty text, which leaves the export enabled.
    UpdateInfo(TransferCodeOf(reply));
  });
  // This event carries the bare code as its text, not a server reply, so nothing is parsed.
  listen(kTransferExported, [this](const EventData& code) { UpdateInfo(code.text); });
}

void UITransferArchive::UpdateInfo(const std::string& code) {
  mCode->setText(code);
  mExport->setEnabled(code.empty());
}

void UITransferArchive::OnExport(Sender, Event) {
  if (!UITransferArchiveExportStep1::Self()) UITransferArchiveExportStep1::Open(this);
}

void UITransferArchive::OnImport(Sender, Event) {
  if (!UITransferArchiveImportStep1::Self()) UITransferArchiveImportStep1::Open(this);
}
