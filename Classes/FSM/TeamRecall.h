#pragma once

#include "Classes/FSM/Location.h"

class Hero;

// Calling a team back from outside the town, and the patience that ends in it.

// The adventurer's team is out of town, in a battle or on its way: a recall would bring it back.
bool IsTeamOut(Hero& hero);

// Brings the adventurer's team back to the gate. A team on an expedition first asks the player,
// unless forced. False, with nothing paid, when the team is not out or the town cannot pay.
bool Recall(Hero& hero, bool force, bool free);

// Whether the leader's members have all come to the place, or left its team. Out of town, a
// leader who waits too long recalls the team.
bool IsMembersArrived(Hero& leader, location_type place);
