#pragma once

// Installs the work that the rules hand upward: the store and the server grant the packs and fish
// coins won as rewards (RewardServices), the clock, the version check and the device's payments
// reach the server client (ServerRequests), DataManager::Save and Load run the save's own work
// (save::Save and save::Load), and save::Save stores the adventurers and the battles beside the
// town (SaveAdventurers, SaveBattles), the search paths learn whether the town wears its winter
// skin, and the adventurers and their states find the state in which a stay at a place begins
// (PlaceStates). The game calls it at launch, and so does whatever else builds a town without the
// game: the rules' tests and the benchmarks. Calling it again changes nothing.
void InstallRulesHooks();
