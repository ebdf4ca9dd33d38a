#pragma once

#include "Classes/UI/NewTeam/HeroActionDlg.h"

// Asks the player to pay for recalling the adventurer.
class UIHeroRecallDlg final : public HeroActionDlg<UIHeroRecallDlg> {
  SCREEN(UIHeroRecallDlg)
};
