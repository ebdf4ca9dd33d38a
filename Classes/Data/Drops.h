#pragma once

#include <vector>

#include "Classes/Config/RewardKind.h"

// Rolling rewards out of boxes, and handing them over.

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
