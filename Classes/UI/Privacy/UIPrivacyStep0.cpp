#include "Classes/UI/Privacy/UIPrivacyStep0.h"

#include "Classes/Services/HttpHelper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Privacy/UIPrivacyStep1.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/UserData.h"
#include "engine/storage/Settings.h"

void UIPrivacyStep0::Bind(Binder& b) {
  b.Member("mBtnCheck", mBtnCheck);
  b.Button("OnCheck", &UIPrivacyStep0::OnCheck);
  b.LoggedButton("OnPrivacy", &UIPrivacyStep0::OnPrivacy);
}

bool UIPrivacyStep0::Consented() {
  return engine::Settings::instance().getInt(GlobalKey::kPrivacyConsent) != 0;
}

void UIPrivacyStep0::OnCheck(Sender, Event) {
  engine::LogHandler("OnCheck");
  ChangeState(!Consented());
}

void UIPrivacyStep0::Entered() {
  // Written as the check's own line, as the entry has always written it.
  engine::LogHandler("OnCheck");
  ChangeState(Consented());
}

void UIPrivacyStep0::ChangeState(bool on) {
  engine::Settings::instance().setInt(GlobalKey::kPrivacyConsent, on ? 1 : 0);
  UpdateFrame(mBtnCheck, on ? "p_btn_check_1.png" : "p_btn_check.png");
  if (!on) return;
  const std::string device = OpenUDIDHelper::getUniquePsuedoID();
  // The device id is what signs this device in with the server, so the log shows only its end.
  if (engine::Log::verbose()) engine::Log::debug("UUID={}", engine::Log::masked(device));
  HttpHelper::Instance().registerUser(device);
}

void UIPrivacyStep0::OnPrivacy(Sender, Event) {
  UIPrivacyStep1::Ask(YesAction(this, [this] { ChangeState(true); }));
}
