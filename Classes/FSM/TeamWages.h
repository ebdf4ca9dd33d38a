#pragma once

#include <map>

// What the adventurers of a team ask for their time out, by their level and quality.
namespace Helper {

// The gold it takes to call back the team of this leader. 0 for -1, a team that is not out.
int CalTeamNeedCoin(int leaderId);
// Adds what it takes to send a team out to `total`, and notes each member's share by its id.
void CalTeamNeedCoin(int team, int& total, std::map<int, int>& shares);

}  // namespace Helper
