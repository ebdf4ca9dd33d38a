#include "Classes/UI/Login/UIRealNameDlg3.h"

#include "Classes/Config/TextCode.h"
#include "Classes/UI/Common/UITextTip.h"

void UIRealNameDlg3::Bind(Binder& b) {
  b.Callback("OnTimeout", &UIRealNameDlg3::OnTimeout);
}

void UIRealNameDlg3::OnTimeout() {
  Close();
  UITextTip::ShowTip(TextCode::NotConnected);
}
