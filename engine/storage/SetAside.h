#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

// Renames a damaged SQLite file, and the journals that belong to it, to the first free
// "NAME.WHY-N" ("NAME.damaged-N" unless said otherwise), logs the reason with the new name and
// returns that name.
std::filesystem::path setAside(const std::filesystem::path& file, const char* reason,
                               const char* why = "damaged");
// The first free "NAME.WHY-N".
std::filesystem::path asideName(const std::filesystem::path& file, const char* why);

// The one bound on what is set aside in the saves' folder, so that it cannot grow without end. Of
// each kind, newest first: whether the one `newer` places after the newest, set aside `age`
// seconds ago (nullopt when that cannot be told), is kept. The newest three always are, and
// others of the last 30 days up to ten in all.
bool keptAside(std::size_t newer, std::optional<std::int64_t> age);

// Removes what keptAside() no longer keeps of the files set aside in the folder as damaged,
// another town's, another play's, not a file or sharing their bytes: "NAME.WHY-N" with its
// journals, of each NAME and WHY apart, newest by when each was set aside (the time its name last
// changed). Never one of `told`, what the player reads of at this start. Each is removed as what it
// is: a link as a link, its target never touched; a folder only when empty; nothing outside the
// folder.
void dropOldSetAside(const std::filesystem::path& folder, std::int64_t now,
                     const std::vector<std::filesystem::path>& told);

}  // namespace engine
