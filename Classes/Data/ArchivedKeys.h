#pragma once

#include <string>
#include <vector>

#include "Classes/Data/SlotKeys.h"

// What of a save slot belongs to its town: the numbers of Classes/Data/SlotKeys.h and the texts of
// the game state. A town's archive carries them, and a town that is cleared away takes them along.
namespace SlotKey {

struct Number {
  std::string key;
  int absent = kAbsent;
  // An archive without it is damaged.
  bool required = false;
  // A time, which needs more than an int after January 2038.
  bool time = false;
  // Archived as 0 where the slot had none, so an archived 0 is read back as none.
  bool zeroIsNone = false;
};

// The numbers and the texts that travel in an archive, in its order.
std::vector<Number> ArchivedNumbers();
std::vector<std::string> ArchivedTexts();

// Removes a town's keys from the current slot.
void DeleteTownKeys();

// What the slot last saved of the town, as one text. SlotArchive.h packs a whole slot.
std::string MakeArchive();
bool IsValidArchive(const std::string& archive);
// Writes the archive into the slot and loads the town as DataManager::Load does. A damaged one is
// refused and changes nothing.
bool LoadArchive(const std::string& archive);

}  // namespace SlotKey
