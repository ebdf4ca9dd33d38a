#include "Classes/UI/Misson/UIMIssonStartTip.h"

void UIMIssonStartTip::Bind(Binder& b) {
  b.Callback("OnClose", &UIMIssonStartTip::OnClose);
}
