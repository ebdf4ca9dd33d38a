#pragma once

#include "Classes/UI/Common/Screen.h"

class Hero;

// The z-order and tag, in the town's layer, of the screen that shows the followed adventurer.
inline constexpr int kFollowedPlaceTag = 1;

// The layer that holds the town map and the HUD; null while the HUD is not up.
Node* TownLayer();

// The adventurer the player follows, or null.
Hero* FollowedHero();
// Puts up the follow overlay and opens the screen of wherever the adventurer is.
void Follow(Hero& hero);
