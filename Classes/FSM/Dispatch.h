#pragma once

#include <cstdint>
#include <vector>

class Hero;

// Sends one of the player's teams out, or everybody home. A team's first member leads. The
// dispatch dialog has checked the team and settled the fee before, and saves afterwards.
namespace Dispatch {

// The adventurers in the team's slots, in slot order.
std::vector<Hero*> Members(int team);

// The mission the team is out on, or the negative code of its expedition; 0 while it is at home.
int Errand(int team);
// Also true while a team that gave up for hunger, and so has no errand left, fights its way home.
bool IsOut(int team);

// The team walks from the plaza to the gate. A dungeon's mission id is its region.
void OnMission(int team, int missionId, int region);

// The team is away at once, until endTime on the wall clock. The code is negative.
void OnExpedition(int team, int code, std::int64_t endTime);

// Sends everybody back into town life and drops the saved battles.
void RecallAll();

// Disbands every team, ends the expeditions and takes every mission off its team; with clearList
// the missions on offer go too. The adventurers of the teams are no longer hired for them.
void ClearMisson(bool clearList);

}  // namespace Dispatch
