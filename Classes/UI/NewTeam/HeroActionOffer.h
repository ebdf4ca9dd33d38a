#pragma once

#include <functional>

#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/Screen.h"

// Asks the player to pay for recalling, waking or reviving the adventurer, whichever it needs, or
// says that the town cannot afford it; either over `parent`. `answered` runs after a Yes.
void OfferHeroAction(const Hero& hero, Node* parent, std::function<void()> answered);
