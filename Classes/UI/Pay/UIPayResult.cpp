/*
 * Wires the notice's close button to OnClose, which closes the dialog.
 */
#include "Classes/UI/Pay/UIPayResult.h"

void UIPayResult::Bind(Binder& b) {
  b.Button("OnClose", &UIPayResult::OnClose);
}
