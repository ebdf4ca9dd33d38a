/*
 * Asks a yes or no question; Yes closes the dialog, then starts the advertisement.
 */
#include "Classes/UI/Ad/UIAdmobStep2.h"

#include "Classes/Services/AdVisitor.h"

void UIAdmobStep2::Bind(Binder& b) {
  b.Button("OnYes", &UIAdmobStep2::OnYes);
  b.Button("OnNo", &UIAdmobStep2::OnNo);
}

void UIAdmobStep2::OnYes(Sender, Event) {
  Close();
  jniShowAd();
}
