#pragma once

class Hero;

// What befalls an adventurer at the plaza: the event of that group and index of the event table.
// It may find or lose gold, make a wish or open a box, and the town's log tells of it.
void DoPalzaEnvet(Hero& hero, int group, int index);
