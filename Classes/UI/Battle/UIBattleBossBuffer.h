#pragma once

#include "Classes/UI/Battle/BuffRow.h"

// The buffs on the monsters' team.
class UIBattleBossBuffer final : public BuffRow<UIBattleBossBuffer, 8> {
  SCREEN(UIBattleBossBuffer)
};
