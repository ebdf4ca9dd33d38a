#pragma once

#include "Classes/UI/Common/Screen.h"

// Offers the first pack that was paid for and never arrived.
class UIPayReward final : public Dialog<UIPayReward> {
  SCREEN(UIPayReward)
 public:
  void OnReward(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Node* mPanel = nullptr;
  Sprite* mIcon = nullptr;
  Label* mText = nullptr;
};
