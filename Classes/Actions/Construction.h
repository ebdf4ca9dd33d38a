#pragma once

#include <vector>

#include "Classes/Data/Quote.h"
#include "Classes/Util/Refusal.h"

struct buildingConfig;

// Raising the town's buildings, one level and one building at a time.
namespace Construction {

// What the player can do about a building. A positive value is something to act on now.
enum State : int {
  kNewButShort = -3,
  kUpgradeButShort = -2,
  kRushButShort = -1,
  kClosed = 0,
  kRush = 1,
  kUpgrade = 2,
  kNew = 3,
};

// The requirement that decides whether a level is open. A positive value is one that is met.
enum Requirement : int {
  kBuildingMissing = -2,
  kWorldLevelMissing = -1,
  kNoRequirement = 0,
  kWorldLevelMet = 1,
  kBuildingMet = 2,
};

// The buildings on offer. The guild halls join them with the town hall's second level.
std::vector<int> Offered();

// The level that would be built next; null at the top.
const buildingConfig* NextLevel(int building);
bool IsRunning(int building);
// Never finishes the construction.
int SecondsLeft(int building);
// In seconds, with the town's bonuses.
float Duration(const buildingConfig& level);

Requirement RequirementOf(const buildingConfig& level);
State StateOf(int building);
// The first thing that stands in the way of building the level, by its text; nothing when the
// town has all that the level asks.
Refusal Obstacle(const buildingConfig& level);

// The level's gold, refused for its Obstacle. Its materials are not a price: Obstacle names them.
Quote QuoteLevel(const buildingConfig& level);
// Finishing the running construction of the building now: the diamonds for its time left, none
// once its time is up. Refused quietly when nothing runs there, and for short diamonds.
Quote QuoteRush(int building);

// Pays the quoted gold and the materials, and sets the builders to work. Refused for the quote's
// reason, and quietly when the town's quote has moved from `shown`. A level that takes no time
// stands at once.
Refusal Start(const buildingConfig& level, const Quote& shown);
// Ends the construction now, one level higher. The rewards are RewardConstruction's
// (Data/ConstructionRewards.h).
void Finish(int building);

}  // namespace Construction
