/*
 * Puts a waiting overlay on the running scene and takes it down at the first cloud event or when
 * OnTimeOut is called. The purpose picks the text shown and decides what a timeout does.
 */
#include "Classes/UI/Archive/UIArchiveWaiting.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/Town/CloudKitManager_Bridge.h"
#include "Classes/Util/ServiceEvents.h"

void UIArchiveWaiting::ShowWaiting(Purpose purpose, YesAction timedOut) {
  UIArchiveWaiting* overlay = RunningScene()->addChild(createNode());
  overlay->purpose_ = purpose;
  overlay->timedOut_ = std::move(timedOut);
  overlay->mText->setText(Helper::TextFromCode(purpose == kFetching ? TextCode::ArchiveLoading
                                                                    : TextCode::ArchiveSaving));
}

void UIArchiveWaiting::Bind(Binder& b) {
  b.Member("mText", mText);
  b.LoggedCallback("OnTimeOut", &UIArchiveWaiting::OnTimeOut);
}

void UIArchiveWaiting::Entered() {
  // Any answer ends the wait, whatever it was for.
  listen(ServiceEvent::kCloudCopiesFetched, [this](const EventData&) { Close(); });
  listen(ServiceEvent::kCloudUploadAnswered, [this](const EventData&) { Close(); });
}

// An upload that runs out of time just closes, without a message, and an action passed with it is
// not run.
void UIArchiveWaiting::OnTimeOut() {
  if (purpose_ == kFetching) {
    CloudKitManager_Bridge::ShowMessge(CloudKitManager_Bridge::Message::TimedOut);
    timedOut_.Run();
  }
  Close();
}
