#pragma once

#include "Classes/UI/Battle/BuffRow.h"

// The buffs on one group of the adventurers' team.
class UIBattleHeroBuffer final : public BuffRow<UIBattleHeroBuffer, 4> {
  SCREEN(UIBattleHeroBuffer)
};
