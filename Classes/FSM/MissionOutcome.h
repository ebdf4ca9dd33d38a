#pragma once

#include <vector>

class Hero;

namespace Helper {

// Closes the mission or exploration that the leader's team is on, and pays for a won mission.
// Nothing happens unless the mission is in the hands of that team.
void CompleteMisson(int missionId, Hero* leader, const std::vector<Hero*>& members, bool won);

}  // namespace Helper
