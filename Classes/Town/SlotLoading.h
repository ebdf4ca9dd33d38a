#pragma once

// The battles, the adventurers and the town refer to each other, so they go and come together.

// Forgets all three, the achievements and the advisor's rests. With deleteKeys they are also
// removed from the current slot, without a flush.
void ClearSlot(bool deleteKeys);
// Replaces all three by what the current slot has saved.
void LoadSlot();
// Loads the town from the current slot, after its battles and adventurers: DataManager::Load, then
// FinishTownLoad.
void LoadTown();
// What loading the town does once the adventurers are there too: the teams that the town cannot
// field any more let their members go, the seats, missions and rooms that name the wrong
// adventurer are set right, and the achievements are read; those of an old save are recounted
// from the adventurers.
void FinishTownLoad();
// Store the adventurers, and the battles, without a flush: what DataManager::Save stores beside
// the town once InstallRulesHooks has installed them, in that order.
void SaveAdventurers();
void SaveBattles();
// Ends every battle, then forgets every adventurer (wipe: and deletes their records too).
void ClearAdventurers(bool wipe);
