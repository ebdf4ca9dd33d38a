#pragma once

#include "Classes/UI/NpcBuffer/NpcPanel.h"

// The badge over a keeper's head: name, level and an experience bar.
class UINpcNameLv final : public Screen<UINpcNameLv, NpcPanel> {
  SCREEN(UINpcNameLv)
 public:
  void UpdateInfo() override;

 private:
  void Bind(Binder& b) override;

  Label* mName = nullptr;
  Sprite* mExp = nullptr;
  Label* mLv = nullptr;
};
