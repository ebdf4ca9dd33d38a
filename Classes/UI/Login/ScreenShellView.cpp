#include "Classes/UI/Login/ScreenShellView.h"

#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Login/Login.h"

void ScreenShellView::ShowTip(const std::string& text) {
  UITextTip::ShowTip(text);
}

void ScreenShellView::OnLanguageChanged() {
  if (Login* login = Login::Self()) login->UpdateLanguage();
}
