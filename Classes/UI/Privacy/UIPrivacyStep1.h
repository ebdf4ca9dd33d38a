#pragma once

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Common/YesAction.h"

// The privacy policy, whose sections are in the layout.
class UIPrivacyStep1 final : public Dialog<UIPrivacyStep1> {
  SCREEN(UIPrivacyStep1)
 public:
  // Opens over the running scene; Yes runs `consent`.
  static void Ask(YesAction consent);
  void OnYes(Sender, Event);
  void OnNo(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override { Load(); }
  void Load();
  // The hint to read on shows until the end is in view.
  void UpdateTip();

  ScrollView* mContainer = nullptr;
  Node* mSections = nullptr;
  Node* mTipBg = nullptr;
  YesAction consent_;
};
