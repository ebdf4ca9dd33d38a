#pragma once

#include "Classes/Data/Quote.h"
#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Common/YesAction.h"

// Names the price of employing an adventurer, and asks.
class UIHeroHire final : public Dialog<UIHeroHire> {
  SCREEN(UIHeroHire)
 public:
  static UIHeroHire* Ask(Node* parent, const Quote& price, YesAction yes);

  void OnYes(Sender, Event);
  void OnNo(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;

  Label* mPrice = nullptr;
  YesAction yes_;
};
