#pragma once

// Saving and loading the town, always in the current slot: the work of DataManager::Save and
// DataManager::Load, which everybody calls, and which InstallRulesHooks hands these two.
namespace save {

// Stores the town, its achievements, the adventurers and the battles.
void Save(bool flush = true);
// What Save stores beside the town and its achievements, before the flush: the adventurers
// (while the town's sections are written, and changing nothing of the town), then the battles,
// which know the town and are not known by it. InstallRulesHooks (Town/RulesHooks.h) installs
// them; without them Save logs an error and stores the town alone.
void SetSavedAlongside(void (*saveAdventurers)(), void (*saveBattles)());
// The town's state alone; LoadTown (Classes/Town/SlotLoading.h) loads it with what needs the
// adventurers too. A damaged section is skipped with an error line.
void Load();

}  // namespace save
