#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Towns that a server's answer deleted or replaced, kept in a file beside the store until the
// player puts them back or lets them go. Whatever the server says, a town leaves its slot only
// once it is in this file.
namespace KeptTowns {

enum class Reason {
  // The server sent its cloud copy in the town's place.
  CloudRestore = 1,
  // The towns were sent to another device.
  Exported = 2,
  // Another device's towns were taken over.
  Imported = 3,
  // A kept town was put back into this town's slot.
  PutBack = 4,
};

struct Town {
  int slot = 0;
  Reason reason = Reason::CloudRestore;
  std::int64_t keptAt = 0;
  // A SlotArchive text.
  std::string archive;
};

inline constexpr const char* kFileName = "kept-towns.json";

// Where the file lives. Without a folder the towns are kept in memory only.
void SetFolder(const std::filesystem::path& folder);

// Writes the slot's town to the file, when it has one. False when the file could not be written:
// the town must then stay where it is.
bool Keep(int slot, Reason reason);
// The same for every slot, all in one write.
bool KeepAll(Reason reason);

// Oldest first.
std::vector<Town> List();
enum class PutBackResult { Done, Unreadable, NotKept };
// Puts the town back into its own slot and drops it from the file. A town in that slot now is
// kept in its place, and when it cannot be, nothing changes. The current slot is the town's slot
// afterwards, and is flushed.
PutBackResult PutBack(std::size_t index);
bool Forget(std::size_t index);

// Offered once a run, by the save-slot list.
bool TakeOffer();
void ResetOffer();

}  // namespace KeptTowns
