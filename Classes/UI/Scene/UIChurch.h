#pragma once

#include "Classes/UI/Scene/Interior.h"

// The church, where fallen adventurers wait to be revived.
class UIChurch final : public Screen<UIChurch, Interior> {
  SCREEN(UIChurch)
  static constexpr const char* kLayout = "Church.ccbi";

 public:
  UIChurch();

  // Counts the followed adventurer's wait down over the altar; 0 shows nothing.
  void ShowTime(int seconds);

  // Opens the revive list. "OnBtn1" opens the log.
  void OnBtn0(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Label* mReviveTime = nullptr;
  Sprite* mReviveHero = nullptr;
};
