#include "Classes/UI/Pay/UIPayWaiting.h"

#include "Classes/UI/Pay/StoreEvents.h"

void UIPayWaiting::Bind(Binder& b) {
  b.Member("mText", mText);
  b.LoggedCallback("OnTimeout", &UIPayWaiting::OnTimeout);
}

void UIPayWaiting::Entered() {
  listen(StoreEvent::kPaying, [this](const EventData&) { UpdateInfo(kPaying); });
}

void UIPayWaiting::UpdateInfo(int phase) {
  // In the language in use: a fixed Chinese text told an English player nothing.
  if (phase == kPlacing) mText->setText(caption("pay.placing"));
  if (phase == kPaying) mText->setText(caption("pay.paying"));
}

// Mends a store locked for good under this dialog when the server or the platform never answers.
void UIPayWaiting::OnTimeout() {
  Close();
  engine::Events::instance().post(StoreEvent::kWaitTimedOut);
}
