#pragma once

#include "Classes/UI/Common/Screen.h"

// The credits. Any touch closes them.
class UIAboutTeam final : public Dialog<UIAboutTeam> {
  SCREEN(UIAboutTeam)
 public:
  void OnClose() { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;
};
