#pragma once

#include "Classes/UI/Common/Screen.h"

// Names the price of employing the selected adventurer, and asks.
class UIHeroHire final : public Dialog<UIHeroHire> {
  SCREEN(UIHeroHire)
 public:
  void SetPrice(int gold);

  void OnYes(Sender, Event);
  void OnNo(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;

  Label* mPrice = nullptr;
};
