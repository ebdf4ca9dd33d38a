/*
 * Binds the overlay's text and the timeout callback that closes it.
 */
#include "Classes/UI/Archive/UINppaCheckWaiting.h"

void UINppaCheckWaiting::Bind(Binder& b) {
  b.Member("mText", mText);
  b.Callback("OnTimeOut", &UINppaCheckWaiting::OnTimeOut);
}
