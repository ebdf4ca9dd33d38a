#pragma once

#include <string>
#include <vector>

class Hero;

// The scenery of a floor: a dungeon's is a number from 1, a road's its layer code, negated on the
// way home. 0 for an unknown floor.
int SceneryOfFloor(int floorCode);
// The layouts of the battle view that opens on that floor (UITown::OpenBattleView): its landscape
// and the fight's own; none for an unknown floor.
std::vector<std::string> BattleViewLayouts(int floorCode);
// For the pointer coming over, or a finger going down on, a button that follows the adventurer:
// the pictures of the fight that following opens are read and put up ahead, so that its first
// whole picture is not held for its landscape (a single picture of nearly 5 MB).
void ReadFollowedPlaceAhead(const Hero& hero);
