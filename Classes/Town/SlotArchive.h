#pragma once

#include <string>

#include "Classes/Data/SlotKeys.h"

// A whole save slot as one text, for backups and transfers: {"1": town, "2": battles,
// "3": adventurers}, each the text of that manager's archive. Both work on the current slot.
namespace SlotArchive {

// Packs what the slot last saved.
std::string Make();
bool IsValid(const std::string& archive);
// Writes the archive into the slot and loads it, without flushing. One that is damaged in any of
// its three members is refused, and then nothing has changed.
bool Restore(const std::string& archive);

// Packs what the given slot last saved, whichever slot is current.
std::string MakeOf(int slot);
// Whether the archive loads as a whole town that can be read back: it is tried in a slot of its
// own, which is emptied again. What was in memory is then the tried town's, as after Restore.
bool LoadsWhole(const std::string& archive);

}  // namespace SlotArchive
