#pragma once

class Hero;
struct heroConfig;
struct itemConfig;

namespace Helper {

// What a piece of equipment is worth to an adventurer: its stats, weighted by the class.
float BetterItem(const Hero* hero, int equipId);
// The same, for a class's taste and the factor of the item's quality.
float ItemWorth(const itemConfig& item, const heroConfig& taste, float quality);
// The factor of an item's quality in its worth.
float QualityWorth(int equipId);

// Whether an item of that score beats what the adventurer wears in that slot type (1 to 6).
// Anything beats an empty slot.
bool BetterItem(float score, const Hero* hero, int slotType);

}  // namespace Helper
