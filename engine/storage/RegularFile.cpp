/*
 * Opens, copies and reads files only after checking on the open descriptor what they are, and
 * renames away what is not a regular file. The game's own opens and SQLite's go through
 * openChecked(), SQLite's by way of functions that guardDatabaseOpens() puts into its "unix" VFS.
 * Paths inside a held folder are resolved from that folder's descriptor, others by name. Two
 * pieces of state outlive a call: the list of files set aside, shared under a mutex, and each
 * thread's last disk error from a database open.
 */
#include "engine/storage/RegularFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/HeldFolder.h"
#include "engine/storage/SetAside.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Opened without blocking, so that a FIFO is seen for what it is rather than waited on; a regular
// file then goes on as the caller asked. `name` is within `folder`, as openat(2) takes them.
int openChecked(int folder, const char* name, int flags, mode_t mode, bool folderOrRandom) {
  const int descriptor = ::openat(folder, name, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
  if (descriptor < 0) return -1;
  struct stat opened {};
  // Asked of the descriptor rather than the name, so the file judged is the file opened even if
  // the name is given to another in between.
  if (::fstat(descriptor, &opened) != 0) {
    // close() may change errno, and callers read the reason from it.
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return -1;
  }
  const bool allowed =
      S_ISREG(opened.st_mode) ||
      (folderOrRandom && (S_ISDIR(opened.st_mode) ||
                          (S_ISCHR(opened.st_mode) && std::strcmp(name, "/dev/urandom") == 0)));
  if (!allowed) {
    ::close(descriptor);
    errno = ENXIO;
    return -1;
  }
  // O_NONBLOCK was added above for the open alone; a caller that passed it keeps it.
  if ((flags & O_NONBLOCK) == 0) {
    const int status = ::fcntl(descriptor, F_GETFL);
    if (status >= 0) ::fcntl(descriptor, F_SETFL, status & ~O_NONBLOCK);
  }
  return descriptor;
}

int openChecked(const char* path, int flags, mode_t mode, bool folderOrRandom) {
  return openChecked(AT_FDCWD, path, flags, mode, folderOrRandom);
}

// The disk's error of the last of SQLite's opens that failed on this thread.
thread_local int failedDatabaseOpen = 0;

// SQLite's own open, for its store, journal and copy files alike. It also opens the folder to sync
// it, and reads its random bytes from the system.
int openForDatabase(const char* path, int flags, int mode) {
  const auto [folder, name] = withinHeldFolder(path);
  const int descriptor =
      folder >= 0 ? openChecked(folder, name.c_str(), flags, static_cast<mode_t>(mode), true)
                  : openChecked(path, flags, static_cast<mode_t>(mode), true);
  // Only a failing or full disk is noted. Other errors, such as ENOENT for a journal that is not
  // there, leave the earlier note standing, and so does an open that succeeds.
  if (descriptor < 0 && (errno == EIO || errno == ENOSPC || errno == EDQUOT)) {
    failedDatabaseOpen = errno;
  }
  return descriptor;
}

// SQLite's other calls that name a file, kept to the held folders as its opens are.
int unlinkForDatabase(const char* path) {
  const auto [folder, name] = withinHeldFolder(path);
  return folder >= 0 ? ::unlinkat(folder, name.c_str(), 0) : ::unlink(path);
}

int statForDatabase(const char* path, struct stat* status) {
  const auto [folder, name] = withinHeldFolder(path);
  if (folder < 0) return ::stat(path, status);
  // The name "." stands for the held folder itself, so its descriptor answers. Anything else in it
  // is looked at without following a link, though the plain stat() above follows one.
  return name == "." ? ::fstat(folder, status)
                     : ::fstatat(folder, name.c_str(), status, AT_SYMLINK_NOFOLLOW);
}

int lstatForDatabase(const char* path, struct stat* status) {
  const auto [folder, name] = withinHeldFolder(path);
  if (folder < 0) return ::lstat(path, status);
  return name == "." ? ::fstat(folder, status)
                     : ::fstatat(folder, name.c_str(), status, AT_SYMLINK_NOFOLLOW);
}

int accessForDatabase(const char* path, int mode) {
  const auto [folder, name] = withinHeldFolder(path);
  if (folder < 0) return ::access(path, mode);
  return ::faccessat(folder, name.c_str(), mode, name == "." ? 0 : AT_SYMLINK_NOFOLLOW);
}

struct SetAsideList {
  std::mutex mutex;
  std::vector<SetAsideFile> files;
};

SetAsideList& setAsideList() {
  static SetAsideList list;
  return list;
}

void moveAside(const fs::path& file, const fs::path& aside, const char* why = "is not a file") {
  std::error_code failed;
  // Only a rename that worked reaches the list, so takeSetAside() does not name a file that stayed
  // where it was.
  renameOrThrow(file, aside, failed);
  if (failed) {
    Log::error("{} {}, and could not be set aside: {}", file.string(), why, failed.message());
    return;
  }
  Log::error("{} {}; it is kept as {}", file.string(), why, aside.string());
  const std::lock_guard lock(setAsideList().mutex);
  setAsideList().files.push_back({file, aside});
}

}  // namespace

int openRegular(const fs::path& file, int flags, mode_t mode) {
  const auto [folder, name] = withinHeldFolder(file);
  if (folder >= 0) return openChecked(folder, name.c_str(), flags, mode, false);
  return openChecked(file.c_str(), flags, mode, false);
}

int takeFailedDatabaseOpen() {
  // Reading clears the note. It is kept per thread, so this must be called on the thread that used
  // SQLite.
  return std::exchange(failedDatabaseOpen, 0);
}

std::vector<SetAsideFile> takeSetAside() {
  const std::lock_guard lock(setAsideList().mutex);
  return std::exchange(setAsideList().files, {});
}

bool notAFile(const fs::path& file) {
  struct stat found {};
  return lstatWithinHeld(file, &found) == 0 && !S_ISREG(found.st_mode);
}

fs::path setAsideNotAFile(const fs::path& file) {
  if (!notAFile(file)) return {};
  fs::path aside = asideName(file, "not-a-file");
  moveAside(file, aside);
  // Looks again, since moveAside() only logs a failed rename: an empty path tells the caller that
  // something other than a file still lies there.
  return notAFile(file) ? fs::path() : aside;
}

void setAsideStoreNotAFile(const fs::path& store) {
  if (notAFile(store)) {
    const fs::path aside = asideName(store, "not-a-file");
    moveAside(store, aside);
    // SQLite finds a journal by its store's name, so the journals take the new one: with "a.db"
    // kept as "a.db.not-a-file-1", "a.db-wal" becomes "a.db.not-a-file-1-wal". Left behind, they
    // would lie beside the next store made here.
    for (const char* journal : {"-journal", "-wal", "-shm"}) {
      renameWithinHeld(store.string() + journal, aside.string() + journal);
    }
  }
  for (const char* journal : {"-journal", "-wal", "-shm"})
    setAsideNotAFile(store.string() + journal);
}

bool ownBytes(const fs::path& file) {
  struct stat found {};
  // A missing file, or one with a single name, shares nothing and needs no work.
  if (::lstat(file.c_str(), &found) != 0 || !S_ISREG(found.st_mode) || found.st_nlink < 2) {
    return true;
  }
  const fs::path own = file.string() + ".own";
  std::error_code failed;
  // A copy left by an earlier run would make copyRegular() fail, as it creates its target with
  // O_EXCL.
  fs::remove(own, failed);
  // The rename replaces this name only; the other name goes on pointing at the old bytes. When the
  // copy fails, `failed` is already set and the rename is skipped.
  if (copyRegular(file, own, failed)) fs::rename(own, file, failed);
  if (!failed) {
    Log::error("{} shares its bytes with another name; it has its own now", file.string());
    return true;
  }
  fs::remove(own, failed);
  moveAside(file, asideName(file, "shared"), "shares its bytes and could not be copied");
  return false;
}

std::optional<std::string> readRegular(const fs::path& file, std::size_t limit,
                                       std::error_code* failed) {
  const int descriptor = openRegular(file, O_RDONLY);
  if (descriptor < 0) {
    if (failed) failed->assign(errno, std::generic_category());
    return std::nullopt;
  }
  std::string bytes;
  char buffer[4096];
  int error = 0;
  // Whole buffers are read, so the last may pass the limit and is cut off below: with a limit of
  // 5000, two full reads give 8192 bytes, of which 5000 are returned.
  while (bytes.size() < limit) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = errno;
    if (got <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(descriptor);
  if (error != 0) {
    if (failed) failed->assign(error, std::generic_category());
    return std::nullopt;
  }
  if (bytes.size() > limit) bytes.resize(limit);
  return bytes;
}

bool copyRegular(const fs::path& from, const fs::path& to, std::error_code& failed) {
  failed.clear();
  const auto fail = [&] {
    // Keeps the first error, and falls back to EIO where errno is 0, so that false never comes
    // with a clear `failed`.
    if (!failed) failed.assign(errno != 0 ? errno : EIO, std::generic_category());
    return false;
  };
  const int in = openRegular(from, O_RDONLY);
  if (in < 0) return fail();
  // O_EXCL also guards the cleanup at the end: when the target already exists, `out` is negative
  // and that file is not removed.
  const int out = openRegular(to, O_WRONLY | O_CREAT | O_EXCL);
  bool whole = out >= 0 || fail();
  char buffer[1 << 16];
  while (whole) {
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      whole = got == 0 || fail();
      break;
    }
    // write() may take fewer bytes than asked: of 65536, a first call may take 40000, and the next
    // goes on with the remaining 25536.
    for (ssize_t put = 0; whole && put < got;) {
      const ssize_t wrote = ::write(out, buffer + put, static_cast<std::size_t>(got - put));
      if (wrote < 0 && errno == EINTR) continue;
      whole = wrote > 0 || fail();
      put += wrote;
    }
  }
  // Synced before success is reported, because ownBytes() then renames the copy over the original.
  whole = whole && (::fsync(out) == 0 || fail());
  ::close(in);
  // A failing close counts too, but does not replace an earlier error.
  if (out >= 0 && ::close(out) != 0 && whole) whole = fail();
  if (!whole && out >= 0) {
    std::error_code ignored;
    fs::remove(to, ignored);
  }
  return whole;
}

void guardDatabaseOpens() {
  static std::once_flag once;
  // The VFS's calls are shared by the whole process, so they are replaced once, however often this
  // is called.
  std::call_once(once, [] {
    sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
    const std::pair<const char*, sqlite3_syscall_ptr> calls[] = {
        {"open", reinterpret_cast<sqlite3_syscall_ptr>(&openForDatabase)},
        {"unlink", reinterpret_cast<sqlite3_syscall_ptr>(&unlinkForDatabase)},
        {"stat", reinterpret_cast<sqlite3_syscall_ptr>(&statForDatabase)},
        {"lstat", reinterpret_cast<sqlite3_syscall_ptr>(&lstatForDatabase)},
        {"access", reinterpret_cast<sqlite3_syscall_ptr>(&accessForDatabase)},
    };
    bool kept = vfs && vfs->xSetSystemCall;
    for (const auto& [call, ours] : calls) {
      // The check of `kept` comes first, so a VFS that was not found is never called, and nothing
      // more is replaced after a refusal.
      kept = kept && vfs->xSetSystemCall(vfs, call, ours) == SQLITE_OK;
    }
    if (!kept) Log::error("SQLite's files could not be kept to regular files");
  });
}

}  // namespace engine
