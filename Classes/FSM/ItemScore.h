#pragma once

#include <map>

struct heroConfig;
struct itemConfig;

namespace Helper {

// What a piece of equipment is worth to an adventurer of the class: its stats, weighted by it.
float BetterItem(int classId, int equipId);
// The same, for a class's taste and the factor of the item's quality.
float ItemWorth(const itemConfig& item, const heroConfig& taste, float quality);
// The factor of an item's quality in its worth.
float QualityWorth(int equipId);

// Whether an item of that score beats what an adventurer of the class wears in that slot type
// (1 to 6); `worn` maps slot type - 1 to the item id. Anything beats an empty slot.
bool BetterItem(float score, int classId, const std::map<int, int>& worn, int slotType);

}  // namespace Helper
