#pragma once

#include "Classes/UI/Common/Screen.h"

// Asks before the selected adventurer is sent away.
class UIHeroFire final : public Dialog<UIHeroFire> {
  SCREEN(UIHeroFire)
 public:
  void OnYes(Sender, Event);
  void OnNo(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Label* mText = nullptr;
  Sprite* mHead = nullptr;
};
