/*
 * Swaps the notice for the form, whose way back opens a new notice, since this one has closed.
 */
#include "Classes/UI/Login/UIRealNameDlg1.h"

#include "Classes/UI/Login/UIRealNameDlg2.h"

void UIRealNameDlg1::Bind(Binder& b) {
  b.LoggedButton("OnRealName", &UIRealNameDlg1::OnRealName);
}

void UIRealNameDlg1::OnRealName(Sender, Event) {
  Close();
  UIRealNameDlg2::Open()->SetReturn([] { UIRealNameDlg1::Open(); });
}
