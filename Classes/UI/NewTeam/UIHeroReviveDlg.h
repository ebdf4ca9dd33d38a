#pragma once

#include "Classes/UI/NewTeam/HeroActionDlg.h"

// Asks the player to pay for reviving the fallen adventurer.
class UIHeroReviveDlg final : public HeroActionDlg<UIHeroReviveDlg> {
  SCREEN(UIHeroReviveDlg)
};
