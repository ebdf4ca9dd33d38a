#pragma once

#include "Classes/UI/Common/Screen.h"

// The keypad for a redeem code. HttpHelper grants the gift or tells of the refusal.
class UITreasure final : public Dialog<UITreasure> {
  SCREEN(UITreasure)
 public:
  void OnBack(Sender, Event) { Close(); }
  void OnDel(Sender, Event);
  // Sends the code typed, or says why not.
  void Redeem();
  void OnYes(Sender, Event) { Redeem(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Label* mNum = nullptr;
  bool inFlight_ = false;
};

namespace Helper {

// Types a digit of a redeem code into the label or, given none, deletes the last. A whole code is
// green.
void UpdateText(Label* label, const char* digit);

}  // namespace Helper
