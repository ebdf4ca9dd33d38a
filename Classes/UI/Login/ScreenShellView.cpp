#include "Classes/UI/Login/ScreenShellView.h"

#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Login/LoginEvents.h"

void ScreenShellView::ShowTip(const std::string& text) {
  UITextTip::ShowTip(text);
}

void ScreenShellView::OnLanguageChanged() {
  engine::Events::instance().post(LoginEvent::kLanguageChanged);
}
