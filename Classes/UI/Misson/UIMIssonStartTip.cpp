/*
 * Ties the name "OnClose" to the handler that closes the banner.
 */
#include "Classes/UI/Misson/UIMIssonStartTip.h"

void UIMIssonStartTip::Bind(Binder& b) {
  b.LoggedCallback("OnClose", &UIMIssonStartTip::OnClose);
}
