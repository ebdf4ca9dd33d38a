#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/storage/HeldFolder.h"

namespace engine {

// The files of the saves' folder are opened only as regular files of their own: never through a
// symbolic link that lies in a file's place, which would read or write another folder's files,
// and never a FIFO, a folder, a device or a socket, whose open may block the game for good or
// whose reads fail at every start.

// Opens the file with the flags, as open(2) does, or fails with -1 and errno set: ELOOP for a
// link, ENXIO for anything else that is not a regular file. A FIFO never blocks the open.
int openRegular(const std::filesystem::path& file, int flags, mode_t mode = 0600);

// Whether something that is not a regular file lies in the file's place; a link is not followed.
bool notAFile(const std::filesystem::path& file);

// Renames what lies in the file's place, when it is not a regular file, to the first free
// "NAME.not-a-file-N" and returns that name, logged; empty when it is a regular file or nothing
// lies there. A link moves as a link, and what it points to is never touched.
std::filesystem::path setAsideNotAFile(const std::filesystem::path& file);

// What was set aside as not a file since the last call, and where each is kept: for the player
// to hear of.
struct SetAsideFile {
  std::filesystem::path file;
  std::filesystem::path keptAs;
};
std::vector<SetAsideFile> takeSetAside();

// The same for a store and its journals: whatever lies in the store's place goes with them, and a
// journal that is not a file goes by itself.
void setAsideStoreNotAFile(const std::filesystem::path& store);

// A store that SQLite writes in place, and that has another name besides, as a hard link from
// another folder leaves it, would change that folder's file with every save: its bytes are copied
// into a file of its own, which takes its place, and the other name keeps them as they were. Where
// the copy cannot be made the file is set aside, and false returned.
bool ownBytes(const std::filesystem::path& file);

// The bytes of a regular file, at most `limit` of them; nullopt when it is missing, not a regular
// file or cannot be read, and then `failed`, where given, says why.
std::optional<std::string> readRegular(const std::filesystem::path& file, std::size_t limit,
                                       std::error_code* failed = nullptr);

// A regular file copied into a new one, which must not exist yet: false when the source is not a
// regular file, the copy cannot be made or is not on disk, and `failed` says why.
bool copyRegular(const std::filesystem::path& from, const std::filesystem::path& to,
                 std::error_code& failed);

// Makes SQLite open every file as openRegular() does, in the whole process, but for the folders it
// syncs and the system's source of random bytes. Called before any file of the folder is opened.
void guardDatabaseOpens();

// The system's error, where one of SQLite's opens on this thread failed as a failing disk fails
// one (EIO, ENOSPC, EDQUOT) since the last call; 0 otherwise. SQLite tries such a file again
// read-only and reports only that it could not be opened.
int takeFailedDatabaseOpen();

}  // namespace engine
