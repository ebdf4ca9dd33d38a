#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace engine {

// A folder held open by its descriptor since the start: SQLite's files named within it, by this
// name or by where the folder really is now, are opened, stat'ed and deleted within the folder
// held, so that the folder renamed and a link put in its place never takes them elsewhere. Held
// until released; a name held again goes to its newest holder.
void holdFolder(const std::filesystem::path& name, int descriptor);
void releaseFolder(int descriptor);

// The game's own calls on the files of a held folder, as the folder's descriptor reaches them
// (renameat, unlinkat, fstatat without following a link, and the folder opened through it); by
// their names where they lie in no held folder. As the system's calls: -1 with errno set.
int renameWithinHeld(const std::filesystem::path& from, const std::filesystem::path& to);
int removeWithinHeld(const std::filesystem::path& file);
int lstatWithinHeld(const std::filesystem::path& file, struct stat* status);
// The folder opened to be read or synced, O_RDONLY | O_DIRECTORY.
int openFolderWithinHeld(const std::filesystem::path& folder);
// Throws std::filesystem::filesystem_error as std::filesystem::rename does; or sets `failed`.
void renameOrThrow(const std::filesystem::path& from, const std::filesystem::path& to);
void renameOrThrow(const std::filesystem::path& from, const std::filesystem::path& to,
                   std::error_code& failed);
// Whether anything lies in the file's place, a link not followed; a call that fails is none,
// with `failed` set.
bool liesWithinHeld(const std::filesystem::path& file, std::error_code& failed);

// The held folder that a path lies in, and its name within it; the name is "." for the folder
// itself. -1 where the path lies in no held folder.
std::pair<int, std::string> withinHeldFolder(const char* path);
std::pair<int, std::string> withinHeldFolder(const std::filesystem::path& path);

}  // namespace engine
