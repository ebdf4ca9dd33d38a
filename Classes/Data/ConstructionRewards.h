#pragma once

class DataManager;

// What a building's rise to a new level brings the town.

// Finishes the constructions that ended while the game was closed, and rewards each.
void UpdateBuildMap(DataManager& town);
// What follows a building's rise to a new level: the town's experience, the log line, the tip
// notice, and a word to the advisor about a first workshop. Redrawing is the caller's.
void RewardConstruction(DataManager& town, int id);
