/*
 * Hands the services' messages on to the text tip.
 */
#include "Classes/UI/Login/ScreenShellView.h"

#include "Classes/UI/Common/UITextTip.h"

void ScreenShellView::ShowTip(const std::string& text) {
  UITextTip::ShowTip(text);
}
