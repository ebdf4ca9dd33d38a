#include "Classes/UI/Archive/UIArchiveWaiting.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Archive/CloudKitManager_Bridge.h"
#include "Classes/UI/Archive/UIArchive.h"

void UIArchiveWaiting::ShowWaiting(Purpose purpose) {
  UIArchiveWaiting* overlay = RunningScene()->addChild(createNode());
  overlay->purpose_ = purpose;
  overlay->mText->setText(Helper::TextFromCode(purpose == kFetching ? TextCode::ArchiveLoading
                                                                    : TextCode::ArchiveSaving));
}

void UIArchiveWaiting::Bind(Binder& b) {
  b.Member("mText", mText);
  b.Callback("OnTimeOut", &UIArchiveWaiting::OnTimeOut);
}

void UIArchiveWaiting::OnTimeOut() {
  if (purpose_ == kFetching) {
    CloudKitManager_Bridge::ShowMessge(CloudKitManager_Bridge::Message::TimedOut);
    if (auto* chooser = UIArchive::Self()) chooser->UpdateInternet(false);
  }
  Close();
}
