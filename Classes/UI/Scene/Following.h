#pragma once

#include "Classes/UI/Common/Screen.h"

class Hero;

// The z-order and tag, in the town's layer, of the screen that shows the followed adventurer.
inline constexpr int kFollowedPlaceTag = 1;

// The layer that holds the town map and the HUD; null while the HUD is not up.
Node* TownLayer();
// The HUD takes this seat first thing as it opens and gives it up first thing as it goes, so that
// the screens it opens find the town's layer without knowing the HUD. The seat holds it weakly,
// and an older HUD going does not unseat a newer one.
void SeatHud(Node& hud);
void UnseatHud(const Node& hud);

// The adventurer the player follows, or null.
Hero* FollowedHero();
// Puts up the follow overlay and opens the screen of wherever the adventurer is.
void Follow(Hero& hero);
