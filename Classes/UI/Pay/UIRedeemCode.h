#pragma once

#include "Classes/UI/Common/Screen.h"

// Takes the box's text as the code, and lights or dims the button. Either may be null. True when
// the code has the right length.
bool CheckCodeLength(const EditBox* box, std::string& code, Button* send);

// Sends a typed gift code. The server client shows the answer and grants the gift.
class UIRedeemCode final : public Dialog<UIRedeemCode> {
  SCREEN(UIRedeemCode)
 public:
  void OnReward(Sender, Event);
  void OnClose(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  EditBox* mCode = nullptr;
  Button* mSend = nullptr;
  std::string code_;
  bool sending_ = false;
};
