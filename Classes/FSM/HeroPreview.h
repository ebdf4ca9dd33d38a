#pragma once

#include "Classes/FSM/HeroAttr.h"

class Hero;
struct peopleInfo;

// Attributes to look at. Working them out leaves the adventurer as it was, even in a battle.
namespace HeroPreview {

// From class, level and quality alone, and the same with what it wears.
HeroAttr Bare(Hero& hero);
HeroAttr Equipped(Hero& hero);
// With equipment and talents, as they would be at a quality.
HeroAttr AtQuality(Hero& hero, int quality);
// The strength the lists show and the town ranks by: what it wears, raised by its talents,
// studied skills and battle skills.
int BattleScore(Hero& hero);
// What a candidate would start with. `spId` is Hero::kOrdinary for most.
HeroAttr Candidate(const peopleInfo& candidate, int spId, int level);

}  // namespace HeroPreview
