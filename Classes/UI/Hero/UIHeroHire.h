#pragma once

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Common/YesAction.h"

// Names the price of employing an adventurer, and asks.
class UIHeroHire final : public Dialog<UIHeroHire> {
  SCREEN(UIHeroHire)
 public:
  static UIHeroHire* Ask(Node* parent, int gold, YesAction yes);

  void OnYes(Sender, Event);
  void OnNo(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;

  Label* mPrice = nullptr;
  YesAction yes_;
};
