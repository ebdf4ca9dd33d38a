#pragma once

#include "Classes/UI/Common/Screen.h"

// A card about the game at the side of the login screen, whose buttons stay usable.
class UIAboutUs final : public Screen<UIAboutUs> {
  SCREEN(UIAboutUs)
 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Sprite* mBg = nullptr;
};
