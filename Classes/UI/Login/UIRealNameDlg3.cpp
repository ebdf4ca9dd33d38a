#include "Classes/UI/Login/UIRealNameDlg3.h"

void UIRealNameDlg3::Bind(Binder& b) {
  b.LoggedCallback("OnTimeout", &UIRealNameDlg3::OnTimeout);
}

// Without an answer the wait simply ends; the form under it is left as it was.
void UIRealNameDlg3::OnTimeout() {
  Close();
}
