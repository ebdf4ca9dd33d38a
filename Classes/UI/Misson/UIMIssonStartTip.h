#pragma once

#include "Classes/UI/Common/Screen.h"

// A banner that cheers a team on its way. Its timeline closes it.
class UIMIssonStartTip final : public Screen<UIMIssonStartTip> {
  SCREEN(UIMIssonStartTip)
 public:
  void OnClose() { Close(); }

 private:
  void Bind(Binder& b) override;
};
