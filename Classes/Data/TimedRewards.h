#pragma once

class DataManager;

// The rewards that ripen with time: the fountain's diamonds and the houses' rent. Each grants
// its amount, counts it for the achievements and returns it.
int GetPlazaReward(DataManager& town);
int GetTownReward(DataManager& town);
