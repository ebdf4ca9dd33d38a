#pragma once

class Hero;

namespace Helper {

// What a piece of equipment is worth to an adventurer: its stats, weighted by the class.
float BetterItem(const Hero* hero, int equipId);

// Whether an item of that score beats what the adventurer wears in that slot type (1 to 6).
// Anything beats an empty slot.
bool BetterItem(float score, const Hero* hero, int slotType);

}  // namespace Helper
