#pragma once

#include <vector>

#include "Classes/Config/RewardKind.h"

class Hero;

namespace Helper {

// Hands one reward to an adventurer or, without one, to the town. With equip, a free adventurer
// puts equipment on if it is better and otherwise leaves it. Returns what was really given: a
// random formula becomes the one drawn, and a generated adventurer's amount becomes its level.
Reward newDropFun(const Reward& reward, Hero* hero = nullptr, bool equip = false);

// Closes the mission or exploration that the leader's team is on, and pays for a won mission.
// Nothing happens unless the mission is in the hands of that team. (In MissionOutcome.cpp.)
void CompleteMisson(int missionId, Hero* leader, const std::vector<Hero*>& members, bool won);

}  // namespace Helper
