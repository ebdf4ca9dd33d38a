#pragma once

#include "Classes/UI/NewTeam/HeroActionDlg.h"

// Asks the player to pay for waking the adventurer from its rest.
class UIHeroRestDlg final : public HeroActionDlg<UIHeroRestDlg> {
  SCREEN(UIHeroRestDlg)
};
