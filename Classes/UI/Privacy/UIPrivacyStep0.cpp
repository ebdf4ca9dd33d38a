#include "Classes/UI/Privacy/UIPrivacyStep0.h"

#include "Classes/Services/HttpHelper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Privacy/UIPrivacyStep1.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/UserData.h"
#include "engine/storage/Settings.h"

void UIPrivacyStep0::Bind(Binder& b) {
  b.Member("mBtnCheck", mBtnCheck);
  b.LoggedButton("OnCheck", &UIPrivacyStep0::OnCheck);
  b.LoggedButton("OnPrivacy", &UIPrivacyStep0::OnPrivacy);
}

bool UIPrivacyStep0::Consented() {
  return engine::Settings::instance().getInt(GlobalKey::kPrivacyConsent) != 0;
}

void UIPrivacyStep0::OnCheck(Sender, Event) {
  ChangeState(!Consented());
}

void UIPrivacyStep0::ChangeState(bool on) {
  engine::Settings::instance().setInt(GlobalKey::kPrivacyConsent, on ? 1 : 0);
  UpdateFrame(mBtnCheck, on ? "p_btn_check_1.png" : "p_btn_check.png");
  if (on) HttpHelper::Instance().registerUser(OpenUDIDHelper::getUniquePsuedoID());
}

void UIPrivacyStep0::OnPrivacy(Sender, Event) {
  UIPrivacyStep1::Ask(YesAction(this, [this] { ChangeState(true); }));
}
