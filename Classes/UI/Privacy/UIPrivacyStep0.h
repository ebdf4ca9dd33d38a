#pragma once

#include "Classes/UI/Common/Screen.h"

// The consent's tick box at the foot of the title screen, with a link to the policy.
class UIPrivacyStep0 final : public Screen<UIPrivacyStep0> {
  SCREEN(UIPrivacyStep0)
 public:
  // A tap turns the consent over; without a sender the stored consent is applied again.
  void OnCheck(Sender, Event);
  void OnPrivacy(Sender, Event);
  // Stores the consent. Only with it is the device registered with the server.
  void ChangeState(bool on);

 private:
  void Bind(Binder& b) override;
  // Applies the stored consent again: the box shows it, and a stored consent registers the
  // device once more.
  void Entered() override;
  static bool Consented();

  Button* mBtnCheck = nullptr;
};
