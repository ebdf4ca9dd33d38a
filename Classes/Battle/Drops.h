#pragma once

#include <vector>

#include "Classes/Config/RewardKind.h"

class Hero;

// Rolling rewards out of boxes, and handing them over.

using DropList = std::vector<Reward>;

// Rolls each of a drop box's chances, raised by bonus percentage points, and draws once from every
// treasure box that comes up. An unknown box gives nothing.
void boxDrop(int boxId, DropList& drops, int bonus = 0);

// One weighted draw from a treasure box.
void trueBoxDrop(int treasureBoxId, DropList& drops);

// Lists min to max of one thing with a chance in percent. A treasure box is opened instead of
// listed, and a material that the town sees for the first time can be ordered from then on.
void trueBoxDrop(int id, int kind, int min, int max, int chance, DropList& drops);

// The same for a reward that is certain.
void trueBoxDrop(const Reward& reward, DropList& drops);

namespace Helper {

// Hands one reward to an adventurer or, without one, to the town. With equip, a free adventurer
// puts equipment on if it is better and otherwise leaves it. Returns what was really given: a
// random formula becomes the one drawn, and a generated adventurer's amount becomes its level.
Reward newDropFun(const Reward& reward, Hero* hero = nullptr, bool equip = false);

// Closes the mission or exploration that the leader's team is on, and pays for a won mission.
// Nothing happens unless the mission is in the hands of that team.
void CompleteMisson(int missionId, Hero* leader, const std::vector<Hero*>& members, bool won);

}  // namespace Helper
