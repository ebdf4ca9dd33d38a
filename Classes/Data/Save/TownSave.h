#pragma once

// Saving and loading the town, always in the current slot: the work of DataManager::Save and
// DataManager::Load, which everybody calls, and which InstallRulesHooks hands these two.
namespace save {

// Stores the town, its achievements, the adventurers and the battles.
void Save(bool flush = true);
// What Save stores after the town and its achievements, and before the flush: the adventurers
// and the battles, which know the town and are not known by it. InstallRulesHooks
// (Town/RulesHooks.h) installs it; without it Save logs an error and stores the town alone.
void SetSavedAlongside(void (*saveAlongside)());
// The town's state alone; LoadTown (Classes/Town/SlotLoading.h) loads it with what needs the
// adventurers too. A damaged section is skipped with an error line.
void Load();

}  // namespace save
