#pragma once

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Common/YesAction.h"

class Hero;

// Asks before an adventurer is sent away.
class UIHeroFire final : public Dialog<UIHeroFire> {
  SCREEN(UIHeroFire)
 public:
  // Names the adventurer and shows its face; without one the layout's own words stay.
  static UIHeroFire* Ask(Node* parent, const Hero* hero, YesAction yes);

  void OnYes(Sender, Event);
  void OnNo(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Label* mText = nullptr;
  Sprite* mHead = nullptr;
  std::string question_;
  std::string face_;
  YesAction yes_;
};
