#pragma once

#include "Classes/UI/Common/Screen.h"

// The splash over the title screen. Its timeline or a tap ends it.
class LoginPreview final : public Dialog<LoginPreview> {
  SCREEN(LoginPreview)
 public:
  // Gives way to the consent's tick box.
  void OnClose();

 private:
  void Bind(Binder& b) override;
  void Entered() override;
};
