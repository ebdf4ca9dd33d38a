#include "Classes/UI/Login/ScreenShellView.h"

#include "Classes/UI/Ad/UIAdmobStep1.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Login/Login.h"
#include "Classes/UI/Pay/UIBigShop.h"

void ScreenShellView::ShowTip(const std::string& text) {
  UITextTip::ShowTip(text);
}

void ScreenShellView::UpdateUserID() {
  if (Login* login = Login::Self()) login->UpdateUserID();
}

void ScreenShellView::UpdateRewardBtnState() {
  if (auto* shop = UIBigShop::Self()) shop->UpdateRewardBtnState();
}

void ScreenShellView::OnChannelLogin() {
  if (Login* login = Login::Self()) login->DoLoginCb();
}

void ScreenShellView::OnAdWatched() {
  if (UIAdmobStep1* visitor = UIAdmobStep1::Self()) visitor->OnAdWatched();
}

void ScreenShellView::OnLanguageChanged() {
  if (Login* login = Login::Self()) login->UpdateLanguage();
}
