#pragma once

#include <string>

// A whole save slot as one text, for backups and transfers: {"1": town, "2": battles,
// "3": adventurers}, each the text of that manager's archive. Both work on the current slot.
namespace SlotArchive {

inline constexpr const char* kTown = "1";
inline constexpr const char* kBattles = "2";
inline constexpr const char* kAdventurers = "3";

// Packs what the slot last saved.
std::string Make();
bool IsValid(const std::string& archive);
// Writes the archive into the slot and loads it, without flushing. One that is damaged in any of
// its three members is refused, and then nothing has changed.
bool Restore(const std::string& archive);

}  // namespace SlotArchive
