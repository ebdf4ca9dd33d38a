#include "engine/storage/SetAside.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <map>
#include <regex>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/HeldFolder.h"

namespace engine {

std::filesystem::path asideName(const std::filesystem::path& file, const char* why) {
  std::string aside;
  int number = 1;
  // Looked for, and renamed into, as the folder held since the start reaches them, where it is
  // held: a name free behind a link in the folder's place may be taken in the folder itself.
  struct stat found {};
  do {
    aside = fmt::format("{}.{}-{}", file.string(), why, number++);
  } while (lstatWithinHeld(aside, &found) == 0);
  if (errno != ENOENT && errno != ENOTDIR) {
    throw std::filesystem::filesystem_error("cannot look for a free name", aside,
                                            std::error_code(errno, std::generic_category()));
  }
  return aside;
}

std::filesystem::path setAside(const std::filesystem::path& file, const char* reason,
                               const char* why) {
  const std::string aside = asideName(file, why).string();

  renameOrThrow(file, aside);
  for (const char* journal : {"-journal", "-wal", "-shm"}) {
    renameWithinHeld(file.string() + journal, aside + journal);
  }
  Log::error("{}; it is kept as {}", reason, aside);
  return aside;
}

bool keptAside(std::size_t newer, std::optional<std::int64_t> age) {
  constexpr std::size_t kNewestKept = 3;
  constexpr std::size_t kMostKept = 10;
  constexpr std::int64_t kMonth = 30 * 24 * 3600;
  return newer < kNewestKept || (newer < kMostKept && age && *age < kMonth);
}

// Mends a folder that grew without end: a store damaged at every start, or foreign files dropped
// in again and again, left a file set aside each time for good.
void dropOldSetAside(const std::filesystem::path& folder, std::int64_t now,
                     const std::vector<std::filesystem::path>& told) {
  // Only the names the game gives, with a plain number of its own.
  static const std::regex kAside(
      R"((.+)\.(damaged|other-town|other-line|not-a-file|shared)-([1-9][0-9]{0,5})(-journal|-wal|-shm)?)");
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return;
  struct Set {
    int number = 0;
    // When its name last changed, to the nanosecond, for starts within a second of each other.
    std::pair<std::int64_t, long> time{std::numeric_limits<std::int64_t>::min(), 0};
    std::vector<std::string> names;
    bool told = false;
  };
  // By NAME and WHY, then by N.
  std::map<std::pair<std::string, std::string>, std::map<int, Set>> kinds;
  const int listed = ::dup(dir);
  DIR* const listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (!listing && listed >= 0) ::close(listed);
  if (listing) {
    while (const dirent* entry = ::readdir(listing)) {
      const std::string name = entry->d_name;
      std::smatch parts;
      if (!std::regex_match(name, parts, kAside)) continue;
      struct stat found {};
      if (::fstatat(dir, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) continue;
      const int number = std::stoi(parts[3].str());
      Set& set = kinds[{parts[1].str(), parts[2].str()}][number];
      set.number = number;
      set.time = std::max(
          set.time, std::pair<std::int64_t, long>(found.st_ctim.tv_sec, found.st_ctim.tv_nsec));
      set.names.push_back(name);
      const std::string main = name.substr(0, name.size() - parts[4].length());
      for (const std::filesystem::path& file : told) set.told |= file.filename() == main;
    }
    ::closedir(listing);
  }
  for (auto& [kind, numbered] : kinds) {
    std::vector<Set> sets;
    for (auto& [number, set] : numbered) sets.push_back(std::move(set));
    // Numbers are taken where free, so they do not order the sets: the time each was set aside
    // does.
    std::sort(sets.begin(), sets.end(), [](const Set& a, const Set& b) {
      return a.time != b.time ? a.time > b.time : a.number > b.number;
    });
    for (std::size_t newer = 0; newer < sets.size(); ++newer) {
      std::int64_t age = 0;
      const bool aged = !__builtin_sub_overflow(now, sets[newer].time.first, &age);
      if (sets[newer].told || keptAside(newer, aged ? std::optional(age) : std::nullopt)) continue;
      bool gone = true;
      for (const std::string& name : sets[newer].names) {
        struct stat found {};
        if (::fstatat(dir, name.c_str(), &found, AT_SYMLINK_NOFOLLOW) != 0) continue;
        // unlinkat never follows a link, and a folder goes only when it is empty.
        if (::unlinkat(dir, name.c_str(), S_ISDIR(found.st_mode) ? AT_REMOVEDIR : 0) != 0) {
          gone = false;
          Log::error("{} was set aside long ago and stays: {}", (folder / name).string(),
                     std::strerror(errno));
        }
      }
      if (gone) {
        Log::info("{}.{}-{} was set aside long ago and is gone, {} of its kind since", kind.first,
                  kind.second, sets[newer].number, newer);
      }
    }
  }
  ::close(dir);
}

}  // namespace engine
