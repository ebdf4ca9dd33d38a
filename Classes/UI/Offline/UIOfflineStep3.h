#pragma once

#include "Classes/UI/Common/Screen.h"

// Asks whether to break off an expedition, which forfeits its rewards.
class UIOfflineStep3 final : public Dialog<UIOfflineStep3> {
  SCREEN(UIOfflineStep3)
 public:
  static void Ask(int heroId);

  void OnYes(Sender, Event);
  void OnNo(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;

  int heroId_ = -1;
};
