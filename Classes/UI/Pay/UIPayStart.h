#pragma once

#include "Classes/UI/Common/Screen.h"

// Asks how a pack is to be paid. The pack is that of the current order; on the channel that takes
// the payment itself, it is the dialog's tag.
class UIPayStart final : public Dialog<UIPayStart> {
  SCREEN(UIPayStart)
 public:
  void OnPay1(Sender, Event) { Pay(1); }
  void OnPay2(Sender, Event) { Pay(2); }
  void OnPay3(Sender, Event) { Pay(3); }
  void OnPay4(Sender, Event) { Pay(4); }
  void OnClose(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Pay(int payType);
};
