#pragma once

#include <map>

#include "Classes/Data/Records.h"

// Draws the missions on offer, keeping the main mission first and those under way listed. Then
// restarts the countdown and saves.
void RefreshMisson(MissionList& list);

// The diamonds it takes to draw them again before the countdown ends.
int MissonRefreshPrice();

namespace Helper {

// The gold it takes to call back the team of this leader. 0 for -1, a team that is not out.
int CalTeamNeedCoin(int leaderId);
// Adds what it takes to send a team out to `total`, and notes each member's share by its id.
void CalTeamNeedCoin(int team, int& total, std::map<int, int>& shares);

}  // namespace Helper
