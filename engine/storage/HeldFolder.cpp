/*
 * Keeps a table from folder names to open descriptors and sends file calls through it.
 * holdFolder() fills the table, withinHeldFolder() splits a path into a descriptor and a name, and
 * the other calls use that pair with the system's "at" functions, or the plain path when nothing
 * matches. The table has a mutex, but descriptors are used after it is unlocked, so a folder must
 * stay open while calls on its files may be running.
 */
#include "engine/storage/HeldFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
namespace fs = std::filesystem;

namespace {

// The folders held open, by every name they were known by: a file named within one of them is
// reached through its descriptor, so that a link put in the folder's place later leads nowhere.
struct HeldFolders {
  std::mutex mutex;
  std::vector<std::pair<std::string, int>> names;
};

// Never deleted, so the table and its mutex can still be used while static objects are being
// destroyed at exit.
HeldFolders& heldFolders() {
  static auto* const held = new HeldFolders;
  return *held;
}

}  // namespace

// Compares text only and matches direct children only. With "/data/saves" held as 7,
// "/data/saves/one.db" gives {7, "one.db"} and the folder itself {7, "."}, while
// "/data/saves/old/one.db" gives -1. Relative paths match nothing here.
std::pair<int, std::string> withinHeldFolder(const char* path) {
  const std::string_view whole(path);
  const std::size_t slash = whole.rfind('/');
  if (whole.empty() || whole.front() != '/' || slash == std::string_view::npos) return {-1, {}};
  HeldFolders& held = heldFolders();
  const std::lock_guard lock(held.mutex);
  for (const auto& [name, descriptor] : held.names) {
    if (whole == name) return {descriptor, "."};
    if (whole.substr(0, slash) == name && slash + 1 < whole.size()) {
      return {descriptor, std::string(whole.substr(slash + 1))};
    }
  }
  return {-1, {}};
}

// SQLite names its files by their whole paths, and the game may name them from where it runs.
std::pair<int, std::string> withinHeldFolder(const fs::path& path) {
  std::error_code unknown;
  const fs::path whole = fs::absolute(path, unknown);
  if (unknown) return {-1, {}};
  return withinHeldFolder(whole.lexically_normal().c_str());
}

// The descriptor stays the caller's: it is neither duplicated nor closed here.
void holdFolder(const fs::path& name, int descriptor) {
  if (descriptor < 0) return;
  std::error_code unknown;
  std::vector<std::string> names;
  const fs::path absolute = fs::absolute(name.empty() ? fs::path(".") : name, unknown);
  if (!unknown) names.push_back(absolute.lexically_normal().string());
  // On Linux this link tells where the open folder really is, so a folder reached through a link
  // is known by both names.
  const fs::path real =
      fs::read_symlink(fs::path("/proc/self/fd") / std::to_string(descriptor), unknown);
  if (!unknown) names.push_back(real.string());
  HeldFolders& held = heldFolders();
  const std::lock_guard lock(held.mutex);
  for (std::string& one : names) {
    while (one.size() > 1 && one.back() == '/') one.pop_back();
    // The newest holder of a name is the one its files go to.
    std::erase_if(held.names, [&](const auto& entry) { return entry.first == one; });
    held.names.emplace_back(std::move(one), descriptor);
  }
}

// Each side is looked up on its own, so a file can move between a held folder and any other place.
// AT_FDCWD makes the unmatched side an ordinary path.
int renameWithinHeld(const fs::path& from, const fs::path& to) {
  const auto [fromFolder, fromName] = withinHeldFolder(from);
  const auto [toFolder, toName] = withinHeldFolder(to);
  return ::renameat(
      fromFolder >= 0 ? fromFolder : AT_FDCWD, fromFolder >= 0 ? fromName.c_str() : from.c_str(),
      toFolder >= 0 ? toFolder : AT_FDCWD, toFolder >= 0 ? toName.c_str() : to.c_str());
}

int removeWithinHeld(const fs::path& file) {
  const auto [folder, name] = withinHeldFolder(file);
  return folder >= 0 ? ::unlinkat(folder, name.c_str(), 0) : ::unlink(file.c_str());
}

int lstatWithinHeld(const fs::path& file, struct stat* status) {
  const auto [folder, name] = withinHeldFolder(file);
  if (folder < 0) return ::lstat(file.c_str(), status);
  return name == "." ? ::fstat(folder, status)
                     : ::fstatat(folder, name.c_str(), status, AT_SYMLINK_NOFOLLOW);
}

// Within a held folder a link in the last place is refused; elsewhere links are followed. The new
// descriptor is the caller's to close.
int openFolderWithinHeld(const fs::path& folder) {
  const fs::path named = folder.empty() ? fs::path(".") : folder;
  const auto [held, name] = withinHeldFolder(named);
  constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
  return held >= 0 ? ::openat(held, name.c_str(), kFlags | O_NOFOLLOW)
                   : ::open(named.c_str(), kFlags);
}

void renameOrThrow(const fs::path& from, const fs::path& to, std::error_code& failed) {
  failed.clear();
  if (renameWithinHeld(from, to) != 0) failed.assign(errno, std::generic_category());
}

void renameOrThrow(const fs::path& from, const fs::path& to) {
  std::error_code failed;
  renameOrThrow(from, to, failed);
  if (failed) throw fs::filesystem_error("cannot rename", from, to, failed);
}

// ENOENT and ENOTDIR mean that nothing is there. Any other error also returns false, so callers
// must look at failed before relying on it. A link to nothing counts as something.
bool liesWithinHeld(const fs::path& file, std::error_code& failed) {
  failed.clear();
  struct stat found {};
  if (lstatWithinHeld(file, &found) == 0) return true;
  if (errno != ENOENT && errno != ENOTDIR) failed.assign(errno, std::generic_category());
  return false;
}

// Drops every name of the descriptor without closing it. Release before closing, because the
// system reuses closed numbers and an old name would then lead to another file.
void releaseFolder(int descriptor) {
  HeldFolders& held = heldFolders();
  const std::lock_guard lock(held.mutex);
  std::erase_if(held.names, [&](const auto& entry) { return entry.second == descriptor; });
}

}  // namespace engine
