#pragma once

#include "Classes/UI/Common/Screen.h"

// The login screen's language chooser, 280 x 56. Each arrow switches the whole game at once.
class UILanguageSetting final : public Screen<UILanguageSetting> {
  SCREEN(UILanguageSetting)
 public:
  void OnLeft(Sender, Event) { UpdateInfo(-1); }
  void OnRight(Sender, Event) { UpdateInfo(1); }
  // Moves that many languages on, and shows the one in force.
  void UpdateInfo(int step);

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Sprite* mLanguage = nullptr;
};
