#include "engine/storage/Settings.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <fstream>
#include <limits>
#include <mutex>
#include <random>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/storage/HeldFolder.h"
#include "engine/storage/RegularFile.h"
#include "engine/storage/SetAside.h"
#include "engine/storage/SettingsFile.h"

namespace engine {

// The file reads and writes the values of the store as they are.
static_assert(std::is_same_v<Settings::Values, SettingsFile::Values>);

namespace {

using Keys = std::set<std::string, std::less<>>;

// The writer is woken by a save, on the game's thread, and may then be put on that thread's core.
// As an ordinary thread it would take the core at once: the save lost the writer's work before its
// first wait on the disk, 2-3 ms, and held its frame 5.0-5.4 ms. A batch thread waits its turn
// when woken and keeps its share of the processors all the same.
// Any thread may lower its own standing so, and one that cannot goes on as it was.
void runInBatchClass() {
  const sched_param param{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
}

namespace fs = std::filesystem;

// Changed keys and their values; a key without a value is deleted.
struct Batch {
  Keys keys;
  Settings::Values values;
  // When the game asked for it, on its clock.
  std::int64_t time = 0;
  // The player deleted a town in it.
  bool afresh = false;

  bool empty() const { return keys.empty(); }
  // Lays a later batch over this one.
  void cover(Batch later) {
    // As when the writer is idle: the save's frame then spends nothing on it.
    if (empty()) {
      *this = std::move(later);
      return;
    }
    time = later.time;
    afresh = afresh || later.afresh;
    for (const std::string& key : later.keys) values.erase(key);
    values.merge(later.values);
    keys.merge(later.keys);
  }
  // Puts this batch back under a later one, whose values win.
  void putUnder(Batch& later) const {
    later.afresh = later.afresh || afresh;
    for (const std::string& key : keys) {
      if (!later.keys.insert(key).second) continue;
      if (const auto value = values.find(key); value != values.end()) later.values.insert(*value);
    }
  }
  // Lays this batch over what the file held.
  void applyTo(Settings::Values& whole) const {
    for (const std::string& key : keys) {
      if (const auto value = values.find(key); value != values.end()) {
        whole.insert_or_assign(key, value->second);
      } else {
        whole.erase(key);
      }
    }
  }
};

// The value of the key that a file's own manifest vouches for, from either of its tables.
const std::string* wholeValue(const SettingsFile::Contents& contents, std::string_view key) {
  for (const Settings::Values* table : {&contents.values, &contents.lastGood}) {
    const auto found = table->find(key);
    if (found != table->end() && contents.manifest.vouchesFor(key, found->second)) {
      return &found->second;
    }
  }
  return nullptr;
}

// All the values of a file, when its manifest is sealed and vouches for each of them.
std::optional<Settings::Values> wholeValues(const SettingsFile::Contents& contents) {
  if (!contents.sealed) return std::nullopt;
  Settings::Values values;
  for (const auto& [key, entry] : contents.manifest.entries) {
    const std::string* value = wholeValue(contents, key);
    if (!value) return std::nullopt;
    values.emplace_hint(values.end(), key, *value);
  }
  return values;
}

struct Copy {
  fs::path path;
  SettingsFile::Contents contents;
};

// Whether a file of that town belongs to the folder's: a file sealed before towns had an
// identity belongs to any.
bool belongs(std::string_view town, std::string_view folders) {
  return town.empty() || folders.empty() || town == folders;
}

// A copy that SQLite cannot read whole, as one whose page 1 was lost, still holds its rows and its
// manifest on their pages: what can be read of them is weighed as a whole copy's would be, by the
// manifest's seal and each value's hash. Mends a town lost with its store where every copy lay
// beside it with page 1 zeroed: none was read, and the new town's first saves rotated over them.
SettingsFile::Contents readCopyOrRows(const fs::path& path) {
  try {
    return SettingsFile::readCopy(path);
  } catch (const SettingsFile::Damaged& damage) {
    SettingsFile::Rescued rescued = SettingsFile::rescue(path);
    if (!rescued.sealed) throw;
    Log::error("{}; its rows are read as they lie", damage.what());
    return {std::move(rescued.values), std::move(rescued.lastGood), std::move(rescued.manifest),
            true};
  }
}

// The manifest of a copy and whether its seal holds, read as readCopyOrRows() reads the copy.
std::optional<std::pair<Manifest, bool>> manifestOfCopyOrRows(const fs::path& path) {
  if (auto read = SettingsFile::manifestOfCopy(path); read && read->second) return read;
  std::error_code unknown;
  if (!fs::exists(path, unknown)) return std::nullopt;
  SettingsFile::Rescued rescued = SettingsFile::rescue(path);
  if (!rescued.sealed) return std::nullopt;
  return std::pair{std::move(rescued.manifest), true};
}

// The copies apart of the town whose manifests are sealed, newest first: by the number of their
// flush, and where two hold the same, by their rotation, which keeps them in order whatever the
// clock said when each was made (a clock set back after it ran ahead must not rank an old copy
// over the last flush).
std::vector<Copy> readCopies(const fs::path& file, std::string_view town) {
  std::vector<Copy> copies;
  for (const std::string_view which : Settings::kCopies) {
    const fs::path path = Settings::copyPath(file, which);
    std::error_code unknown;
    if (!fs::exists(path, unknown)) continue;
    try {
      SettingsFile::Contents contents = readCopyOrRows(path);
      if (!contents.sealed) {
        Log::error("{}: the copy's manifest does not hold", path.string());
      } else if (!belongs(contents.manifest.town, town)) {
        Log::error("{}: the copy is another town's", path.string());
      } else {
        copies.push_back({path, std::move(contents)});
      }
    } catch (const std::runtime_error& failure) {
      Log::error("{}", failure.what());
    }
  }
  // Flush numbers rise across the town's files, so a copy put in a newer one's place, or one that
  // the rotation left behind, still ranks by the flush it holds. A copy sealed before towns had an
  // identity is older than every copy that holds one, and the build that made it may have numbered
  // its flushes from 1 again: such copies rank below, in the order of their rotation, which that
  // build kept. Mends another town's copy without an identity, of a higher number, taken over the
  // town's own, and the hour's copy of an old numbering taken over the last copy of a new one.
  std::stable_sort(copies.begin(), copies.end(), [](const Copy& a, const Copy& b) {
    const bool aHasTown = !a.contents.manifest.town.empty();
    const bool bHasTown = !b.contents.manifest.town.empty();
    if (aHasTown != bHasTown) return aHasTown;
    return aHasTown && a.contents.manifest.number > b.contents.manifest.number;
  });
  return copies;
}

// Whether a store sealed before towns had an identity holds its own last flush, though a copy
// apart holds a higher number: a store that an earlier build made again numbered its flushes from
// 1 again, while the copies an hour and a day back kept theirs. Mends such a town sent back to the
// hour's copy at its first start on this build, and the keys added since deleted. Its manifest is
// weighed by what it holds: it is older than a copy only where that copy, of a higher number,
// vouches for as many of the store's rows as it does, or more.
bool numberedAgain(const SettingsFile::Contents& store, const std::vector<Copy>& copies) {
  if (!store.manifest.town.empty()) return false;
  const auto vouched = [&](const Manifest& manifest) {
    return std::count_if(store.values.begin(), store.values.end(), [&](const auto& row) {
      return manifest.vouchesFor(row.first, row.second);
    });
  };
  const auto own = vouched(store.manifest);
  return std::none_of(copies.begin(), copies.end(), [&](const Copy& copy) {
    return copy.contents.manifest.number > store.manifest.number &&
           vouched(copy.contents.manifest) >= own;
  });
}

void noteSourceIn(Settings::Rescue& rescue, const fs::path& file, std::int64_t time) {
  std::vector<Settings::Rescue::Source>& sources = rescue.sources;
  const auto found =
      std::find_if(sources.begin(), sources.end(),
                   [&](const Settings::Rescue::Source& source) { return source.file == file; });
  if (found != sources.end()) {
    ++found->entries;
  } else {
    sources.push_back({file, time, 1});
  }
}

// A new town's identity: 128 random bits.
std::string makeTown() {
  std::random_device source;
  std::string town;
  for (int i = 0; i < 4; ++i) town += fmt::format("{:08x}", source());
  return town;
}

// The starts of a line of play, oldest first: each one's id and the number of the flush it went
// on from.
struct Start {
  std::string_view id;
  std::int64_t from = 0;
};

std::vector<Start> startsOf(std::string_view line) {
  std::vector<Start> starts;
  while (!line.empty()) {
    const auto space = line.find(' ');
    const std::string_view part = line.substr(0, space);
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    const auto at = part.find('@');
    Start start{part.substr(0, at)};
    if (at == std::string_view::npos || start.id.empty()) return {};
    const std::string_view digits = part.substr(at + 1);
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), start.from);
    if (error != std::errc() || end != digits.data() + digits.size()) return {};
    starts.push_back(start);
  }
  return starts;
}

// Whether the flush of `older` is one that `newer` holds or went on from: the same start's, of
// no higher a number, or of a start before it, up to the flush that the next start went on from.
bool goesOnFrom(const Manifest& newer, const Manifest& older) {
  const std::vector<Start> starts = startsOf(newer.line);
  const std::vector<Start> own = startsOf(older.line);
  if (starts.empty() || own.empty()) return false;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    if (starts[i].id != own.back().id) continue;
    const std::int64_t last = i + 1 < starts.size() ? starts[i + 1].from : newer.number;
    return older.number <= last;
  }
  return false;
}

// Whether two flushes of one town come of plays apart from each other: neither holds or went on
// from the other, though both go back to one start. Without a start in common (a file sealed
// before there were lines, or more starts apart than a line keeps) nothing is known of them, and
// their numbers alone order them, as before.
bool playedApart(const Manifest& a, const Manifest& b) {
  if (goesOnFrom(a, b) || goesOnFrom(b, a)) return false;
  const std::vector<Start> ours = startsOf(a.line);
  const std::vector<Start> theirs = startsOf(b.line);
  return std::any_of(ours.begin(), ours.end(), [&](const Start& start) {
    return std::any_of(theirs.begin(), theirs.end(),
                       [&](const Start& other) { return other.id == start.id; });
  });
}

// Which of two saves is the later: by the time of its flush, then by its number.
bool savedLater(const Manifest& a, const Manifest& b) {
  return a.time != b.time ? a.time > b.time : a.number > b.number;
}

// What made the save played win over the other, for the player to read: two saves of the same
// second are not told as one saved last.
Settings::Rescue::Met::By chosenBy(const Manifest& played, const Manifest& other, bool inStore) {
  using By = Settings::Rescue::Met::By;
  if (played.time != other.time) return By::kLaterSave;
  if (played.number != other.number) return By::kMoreSaves;
  return inStore ? By::kStore : By::kEven;
}

// The line of this start's flushes: the one it goes on from, of its newest starts, and an id of its
// own that begins at the flush it goes on from.
std::string lineOnFrom(const Manifest* from) {
  constexpr std::size_t kStartsKept = 64;
  std::vector<Start> starts = from ? startsOf(from->line) : std::vector<Start>{};
  if (starts.size() >= kStartsKept) starts.erase(starts.begin(), starts.end() - (kStartsKept - 1));
  std::string line;
  for (const Start& start : starts) line += fmt::format("{}@{} ", start.id, start.from);
  std::random_device source;
  return line + fmt::format("{:08x}{:08x}@{}", source(), source(), from ? from->number : 0);
}

// So that a rename is on disk before what counts on it. Throws when the folder could not be
// synced: the rename may then not be on disk, and what it finished is a save that failed. Mends
// a store made again told as whole, and its save as written, while its folder's sync had failed.
// The folder is synced as the folder held since the start reaches it, and never one that a link
// in its place leads to.
void syncFolder(const fs::path& folder) {
  const int descriptor = openFolderWithinHeld(folder);
  const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
  const int error = errno;
  if (descriptor >= 0) ::close(descriptor);
  if (!synced) {
    throw std::system_error(error, std::generic_category(),
                            fmt::format("{}: the folder could not be synced", folder.string()));
  }
}

// Written whole beside it, on disk, then renamed into place. False when it could not be, errno
// then saying why, and the file in its place is the one that was there, unless `inPlace` says it
// was renamed there and only the folder's sync failed. Mends an identity renamed into place
// whatever its sync said, which a cut in the power could leave empty over the one it replaced.
bool writeWhole(const fs::path& path, const std::string& line, bool* inPlace = nullptr) {
  const fs::path fresh = path.string() + ".new";
  // Written as a file of its own, never through a link left in the place of either name.
  setAsideNotAFile(fresh);
  setAsideNotAFile(path);
  std::error_code stale;
  fs::remove(fresh, stale);
  const int descriptor = openRegular(fresh, O_WRONLY | O_CREAT | O_EXCL, 0644);
  bool whole = descriptor >= 0 &&
               ::write(descriptor, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  whole = whole && ::fsync(descriptor) == 0;
  const int error = errno;
  if (descriptor >= 0 && ::close(descriptor) != 0) whole = false;
  std::error_code failed;
  if (whole) fs::rename(fresh, path, failed);
  if (!whole || failed) {
    Log::error("{} could not be written: {}", path.string(),
               failed ? failed.message() : std::generic_category().message(error));
    const int why = failed ? failed.value() : error;
    fs::remove(fresh, failed);
    errno = why;
    return false;
  }
  if (inPlace) *inPlace = true;
  try {
    syncFolder(path.parent_path());
  } catch (const std::system_error& notSynced) {
    Log::error("{}: {}", path.string(), notSynced.what());
    errno = notSynced.code().value();
    return false;
  }
  return true;
}

bool writeTown(const fs::path& path, const std::string& town) {
  return writeWhole(path, town + "\n");
}

// What the player reads of an identity that could not be written: a failed save, by its cause.
Settings::FlushFailure identityUnwritten(const fs::path& path, int error) {
  using enum SettingsFile::Failure::Cause;
  const auto cause = error == ENOSPC || error == EDQUOT                    ? kDiskFull
                     : error == EFBIG                                      ? kFileTooLarge
                     : error == EROFS || error == EACCES || error == EPERM ? kReadOnly
                                                                           : kDiskFault;
  return {cause,
          fmt::format("{} could not be written: {}", path.string(),
                      std::generic_category().message(error)),
          {}};
}

// A small file of the folder's own, as it lies; nullopt when it is not there or could not be
// read, which is noted.
std::optional<std::string> readSmall(const fs::path& path) {
  // Mends a start that never ended on a FIFO in the file's place, and a link read through.
  const int descriptor = openRegular(path, O_RDONLY);
  if (descriptor < 0) {
    if (errno != ENOENT) SettingsFile::noteUnread(path, errno);
    return std::nullopt;
  }
  // An identity or a note, and its line end; anything longer holds neither.
  constexpr std::size_t kMost = 256;
  std::string text;
  char bytes[kMost];
  while (text.size() <= kMost) {
    const ssize_t got = ::read(descriptor, bytes, sizeof bytes);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      SettingsFile::noteUnread(path, errno);
      ::close(descriptor);
      return std::nullopt;
    }
    if (got == 0) break;
    text.append(bytes, static_cast<std::size_t>(got));
  }
  ::close(descriptor);
  return text;
}

// Empty when the file is not there or holds no identity; a read that fails is noted, so that the
// start does not take the file for one without an identity.
std::string readTown(const fs::path& path) {
  const std::string text = readSmall(path).value_or(std::string());
  const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  const auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
  std::string town(begin, std::find_if(begin, text.end(), isSpace));
  if (town.size() != 32 ||
      !std::all_of(town.begin(), town.end(), [](char c) { return std::isxdigit(c) != 0; })) {
    return {};
  }
  return town;
}

// Where a store made again is written before it takes the place of the one it replaces.
fs::path freshPath(const fs::path& file) {
  return file.string() + ".fresh";
}

void removeFresh(const fs::path& file) {
  removeWithinHeld(freshPath(file));
  removeWithinHeld(freshPath(file).string() + "-journal");
}

// Writes the values whole into a fresh file, sealed for the town with a number above `number`,
// and returns it. Throws when it cannot be written, and leaves nothing behind.
fs::path writeFresh(const fs::path& file, const Keys& keys, const Settings::Values& values,
                    std::int64_t time, std::int64_t number, const std::string& town,
                    const std::string& line) {
  fs::path fresh = freshPath(file);
  // Mends a store that could not be made again in play for a folder in the fresh file's place.
  setAsideStoreNotAFile(fresh);
  removeFresh(file);
  try {
    SettingsFile written(fresh);
    written.continueFrom(number, town);
    written.setLine(line);
    written.write(keys, values, time);
  } catch (...) {
    removeFresh(file);
    throw;
  }
  return fresh;
}

// Makes the store again from the values, so that its place holds a whole store at every moment:
// they go into a file beside it, which takes its place once they are on disk, and the file it
// replaces is set aside. Returns where that one went. When the fresh file cannot be written
// (a full disk, a limit on file sizes), throws, and the old file is left where it was.
fs::path replaceWithFresh(const fs::path& file, const Keys& keys, const Settings::Values& values,
                          std::int64_t time, const std::string& reason, std::int64_t number,
                          const std::string& town, const std::string& line) {
  const fs::path fresh = writeFresh(file, keys, values, time, number, town, line);
  fs::path aside = setAside(file, reason.c_str());
  renameOrThrow(fresh, file);
  syncFolder(file.parent_path());
  return aside;
}

// The same for a store that is missing: it is there whole, or not at all.
void placeWhole(const fs::path& file, const Keys& keys, const Settings::Values& values,
                std::int64_t time, std::int64_t number, const std::string& town,
                const std::string& line) {
  renameOrThrow(writeFresh(file, keys, values, time, number, town, line), file);
  syncFolder(file.parent_path());
}

// A fresh store whose write was whole but that a kill kept from its place takes it now; one that
// was still being written is dropped, as the store it was to replace is still there.
void placeFresh(const fs::path& file) {
  std::error_code unknown;
  if (!fs::exists(freshPath(file), unknown)) return;
  if (fs::exists(file, unknown)) return removeFresh(file);
  Log::error("{} takes the place of the store it was made to replace", freshPath(file).string());
  renameOrThrow(freshPath(file), file, unknown);
  syncFolder(file.parent_path());
}

// What the store, read afresh, says of itself: whole, damaged, or unknown where the read failed
// as a failing disk fails one, which says nothing of damage. Mends a whole store set aside as
// damaged where its read was refused for a hot journal that a failed commit left, which only a
// read-write open rolls back, or for a journal that could not be deleted: SQLite refuses such a
// read as read-only, or with an input or output error of its own, and neither says the store
// reads whole. `read` takes what it holds, where it read.
enum class Afresh { kWhole, kDamaged, kUnknown };
Afresh readAfresh(const fs::path& file, SettingsFile::Contents* read = nullptr) {
  try {
    SettingsFile::Contents contents = SettingsFile::readCopy(file);
    if (read) *read = std::move(contents);
    return Afresh::kWhole;
  } catch (const SettingsFile::Damaged&) {
    return Afresh::kDamaged;
  } catch (const SettingsFile::Failure& failure) {
    using enum SettingsFile::Failure::Cause;
    // kDamaged is SQLite's input or output error, whatever the system's errno.
    const bool unknown = failure.cause == kDiskFault || failure.cause == kDiskFull ||
                         failure.cause == kReadOnly || failure.cause == kDamaged;
    return unknown ? Afresh::kUnknown : Afresh::kWhole;
  } catch (const std::runtime_error&) {
    return Afresh::kWhole;
  }
}

bool damagedAfresh(const fs::path& file) {
  return readAfresh(file) == Afresh::kDamaged;
}

// Whether the folder lacks the room to write the file again.
bool roomIsShort(const fs::path& file) {
  constexpr std::uintmax_t kLeastRoom = 1 << 20;
  struct statvfs folder {};
  if (::statvfs(file.parent_path().c_str(), &folder) != 0) return false;
  std::error_code unknown;
  const std::uintmax_t size = fs::file_size(file, unknown);
  const std::uintmax_t room = static_cast<std::uintmax_t>(folder.f_bavail) * folder.f_frsize;
  return room < (unknown ? 0 : size) + kLeastRoom;
}

// Whether a limit on file sizes is set that the file, or its journal, may reach with the batch.
bool sizeIsLimited(const fs::path& file, const Batch& batch) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  // The pages that a flush adds beside its values: the manifest's lines, the seal, the indexes.
  constexpr std::uintmax_t kLeeway = 64 << 10;
  std::uintmax_t written = kLeeway;
  for (const auto& [key, value] : batch.values) written += 2 * (key.size() + value.size());
  std::error_code unknown;
  const std::uintmax_t size = fs::file_size(file, unknown);
  return (unknown ? 0 : size) + written >= limit.rlim_cur;
}

// Whether the file, or the folder in which its journal and a fresh file are made, may not be
// written by this process, as its writes are judged.
bool mayNotBeWritten(const fs::path& file) {
  for (const fs::path& place : {file.parent_path(), file}) {
    if (::faccessat(AT_FDCWD, place.c_str(), W_OK, AT_EACCESS) == 0) continue;
    const int error = errno;
    if (error == EACCES || error == EROFS || error == EPERM) return true;
  }
  return false;
}

// How long before `now` a copy was made: below zero when its time lies ahead, as when the clock
// was set back since, and held at the ends of 64 bits.
std::int64_t ageAt(std::int64_t now, std::int64_t made) {
  std::int64_t age = 0;
  if (__builtin_sub_overflow(now, made, &age)) {
    return now < made ? std::numeric_limits<std::int64_t>::min()
                      : std::numeric_limits<std::int64_t>::max();
  }
  return age;
}

// A copy apart, and the time of its flush when it reads.
struct Kept {
  fs::path path;
  std::optional<std::int64_t> time;
  // A read of it failed: it is there, and holds a flush of its own, but which is unknown. It is
  // neither moved nor moved over until a flush reads it.
  bool unknown = false;

  bool there() const { return time.has_value(); }
  // Whether the rotation may rename a copy over this one.
  bool replaceable() const { return !unknown; }
  // Renamed over the other, which goes.
  void moveTo(Kept& other) {
    renameOrThrow(path, other.path);
    other.time = std::exchange(time, std::nullopt);
  }
};

// Copies the store after a flush, checks the copy, and rotates it in. The copies, newest first:
// the last flush, the one before it, the hour's copy to come and the hour's, the day's to come and
// the day's. The copy that leaves "previous" waits as the hour's to come until it is an hour old,
// and only then takes the hour's place; the hour's copy that it replaces waits as the day's to come
// in the same way. So from the first hour of play on the hour's copy is one to two hours old, and
// from the first day on the day's one to two days old.
//
// Ages are read on the game's clock, which may have been set back or run ahead since a copy was
// made. A copy whose time lies ahead of the flush's cannot be aged: it stays where it is and, when
// it is one to come, gives way to the first copy made since, unless its tier holds nothing else. A
// clock run ahead reads as time gone by, and moves each tier on by one place at most: a copy that
// would take a tier's place already an hour (or a day) old waits instead, unless it is that much
// newer than what it replaces. Either way the old copies are not all lost at one flush, nor
// renewed at every one.
//
// Only renames touch the kept copies, so a kill at any moment leaves each of them whole.
// What the copies apart may be rotated over by.
struct CopyRules {
  std::function<int(const Settings::Values&)> townCount;
  // The towns that the last copy holds, once known.
  std::optional<int>* lastTowns = nullptr;
  // The player chose to delete a town since the last copy.
  bool afresh = false;
};

enum class Copied { kKept, kHeld, kFailed, kStoreDamaged };

constexpr int kHighestDelete = 999'999;

// The copies set aside when towns were deleted, and their journals, by the number of the delete.
std::map<int, std::vector<fs::path>> deletedCopies(const fs::path& store) {
  std::map<int, std::vector<fs::path>> sets;
  // Listed as the folder held since the start reaches it, as its files are renamed and removed.
  const int listed = openFolderWithinHeld(store.parent_path());
  DIR* const folder = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (!folder && listed >= 0) ::close(listed);
  while (const dirent* entry = folder ? ::readdir(folder) : nullptr) {
    const std::string name = entry->d_name;
    const fs::path file = store.parent_path() / name;
    for (const std::string_view which : Settings::kCopies) {
      const std::string prefix = Settings::copyPath(store, which).filename().string() + ".deleted-";
      if (!name.starts_with(prefix)) continue;
      // Mends a number taken past the highest there is, which went below every other and so
      // was dropped first: only the game's own numbers count, plain and far below that.
      int number = 0;
      const char* digits = name.data() + prefix.size();
      const char* const ends = name.data() + name.size();
      if (digits == ends || std::isdigit(static_cast<unsigned char>(*digits)) == 0) continue;
      const auto [end, error] = std::from_chars(digits, ends, number);
      const std::string_view rest(end, ends - end);
      if (error == std::errc() && number >= 1 && number <= kHighestDelete &&
          (rest.empty() || rest == "-journal" || rest == "-wal" || rest == "-shm")) {
        sets[number].push_back(file);
      }
    }
  }
  if (folder) ::closedir(folder);
  return sets;
}

// Mends a folder that grew without end: every delete set aside up to six copies for good. The
// deletes' sets are kept by the bound on all that is set aside, aged by their flush times on the
// game's clock; older ones go.
void dropOldDeletes(const fs::path& store, std::int64_t now) {
  const std::map<int, std::vector<fs::path>> sets = deletedCopies(store);
  std::size_t newer = 0;
  for (auto set = sets.rbegin(); set != sets.rend(); ++set, ++newer) {
    if (keptAside(newer, std::nullopt)) continue;
    std::optional<std::int64_t> made;
    bool unknown = false;
    for (const fs::path& file : set->second) {
      const SettingsFile::CopyTime read = SettingsFile::timeOfCopy(file);
      unknown = unknown || read.unknown;
      if (read.time) made = std::max(made.value_or(*read.time), *read.time);
    }
    // Mends a deleted town dropped for a read of its time that failed once, as if it had none.
    if (unknown) {
      Log::error("the copies set aside at delete {} could not be read; they stay", set->first);
      continue;
    }
    if (keptAside(newer, made ? std::optional(ageAt(now, *made)) : std::nullopt)) continue;
    for (const fs::path& file : set->second) removeWithinHeld(file);
    Log::info("the copies set aside at delete {} are gone, {} deletes on", set->first, newer);
  }
}

Copied keepCopy(SettingsFile& file, const fs::path& path, const CopyRules& rules) {
  constexpr std::int64_t kHour = 3600;
  constexpr std::int64_t kDay = 24 * kHour;
  const fs::path fresh = Settings::copyPath(path, "new");
  const auto began = std::chrono::steady_clock::now();
  // Mends every later save stopped by a copy turned into a FIFO, whose open to read its time never
  // ended, and a rotation that failed at every flush on a folder in a copy's place.
  setAsideStoreNotAFile(fresh);
  for (const std::string_view which : Settings::kCopies) {
    setAsideStoreNotAFile(Settings::copyPath(path, which));
  }
  bool setAsideNow = false;
  try {
    // A copy that does not read whole comes of a store that no longer reads whole, though its
    // saves still go in; so does a full disk that SQLite reports of a damaged index, where the
    // disk has room.
    SettingsFile::Contents contents;
    const auto storeDamaged = [&](const std::exception& damage) {
      Log::error("the store was not copied: {}", damage.what());
      removeWithinHeld(fresh);
      // Mends a good store set aside as damaged where a read or a write of the copy failed for
      // a moment: a store that reads whole afresh is copied at the next flush.
      return damagedAfresh(path) ? Copied::kStoreDamaged : Copied::kFailed;
    };
    try {
      file.copyTo(fresh);
      contents = SettingsFile::readCopy(fresh);
    } catch (const SettingsFile::Damaged& damage) {
      return storeDamaged(damage);
    } catch (const SettingsFile::Failure& failure) {
      if (failure.cause != SettingsFile::Failure::Cause::kDiskFull || roomIsShort(path)) throw;
      return storeDamaged(failure);
    }
    if (!wholeValues(contents) || contents.manifest.number != file.manifest().number) {
      Log::error("{}: the copy does not hold its flush whole", fresh.string());
      removeWithinHeld(fresh);
      return Copied::kStoreDamaged;
    }
    // Mends a town lost with its copies: a store that holds fewer towns than the last copy never
    // rotates it away, unless the player deleted a town, when the copies are set aside instead.
    // The last copy's read failed in this flush, as a failing disk fails one: it stays, and the
    // flush's copy takes the place of the one before it.
    bool lastUnread = false;
    if (rules.townCount) {
      const int towns = rules.townCount(contents.values);
      std::optional<int>& lastTowns = *rules.lastTowns;
      const fs::path last = Settings::copyPath(path, "last");
      std::error_code unknown;
      // The towns of a copy, none where it holds nothing that reads; nullopt where a read of it
      // failed as a failing disk fails one.
      const auto townsIn = [&](const fs::path& copy) -> std::optional<int> {
        try {
          return rules.townCount(SettingsFile::readCopy(copy).values);
        } catch (const SettingsFile::Failure& failure) {
          using enum SettingsFile::Failure::Cause;
          if (failure.cause != kDiskFault && failure.cause != kDiskFull) return 0;
          Log::error("{}", failure.what());
          return std::nullopt;
        } catch (const std::runtime_error&) {
          return 0;
        }
      };
      std::optional<int> newestTowns = lastTowns;
      if (!newestTowns && liesWithinHeld(last, unknown)) {
        newestTowns = townsIn(last);
        // Mends a delete that went unseen where the last copy's read failed once: it was taken
        // for one that holds no town, and the rotation went on over the copies that hold the
        // town. The copy that the flush's copy replaces in its stead is weighed instead, and the
        // last copy is read again at the next flush.
        if (!newestTowns) {
          lastUnread = true;
          const fs::path before = Settings::copyPath(path, "previous");
          newestTowns = liesWithinHeld(before, unknown) ? townsIn(before) : std::optional(0);
          if (!newestTowns) {
            Log::error("the store was not copied: its last copies could not be read");
            removeWithinHeld(fresh);
            return Copied::kFailed;
          }
        } else {
          lastTowns = newestTowns;
        }
      }
      if (newestTowns && towns < *newestTowns) {
        if (!rules.afresh) {
          Log::error("the store holds {} towns and its last copy {}: the copies are kept", towns,
                     *newestTowns);
          removeWithinHeld(fresh);
          return Copied::kHeld;
        }
        // One number for all the copies of a delete, so that they go together.
        const auto sets = deletedCopies(path);
        int number = sets.empty() ? 1 : sets.rbegin()->first + 1;
        // Past the highest, the first free number, so that no set is renamed over.
        if (number > kHighestDelete) {
          for (number = 1; sets.contains(number); ++number) {
          }
        }
        for (const std::string_view which : Settings::kCopies) {
          const fs::path copy = Settings::copyPath(path, which);
          if (!liesWithinHeld(copy, unknown)) continue;
          const std::string aside = fmt::format("{}.deleted-{}", copy.string(), number);
          renameOrThrow(copy, aside);
          Log::error("a town was deleted; it is kept as {}", aside);
          setAsideNow = true;
        }
      }
      if (!lastUnread) lastTowns = towns;
    }
    const std::int64_t now = contents.manifest.time;
    const auto kept = [&](std::string_view which) {
      fs::path copy = Settings::copyPath(path, which);
      const SettingsFile::CopyTime read = SettingsFile::timeOfCopy(copy);
      return Kept{std::move(copy), read.time, read.unknown};
    };
    Kept last = kept("last");
    if (lastUnread && (last.there() || last.unknown)) {
      last.time.reset();
      last.unknown = true;
    }
    Kept previous = kept("previous");
    Kept nextHour = kept("next-hour");
    Kept hour = kept("hour");
    Kept nextDay = kept("next-day");
    Kept day = kept("day");
    const auto ahead = [&](const Kept& copy) { return *copy.time > now; };
    const auto atLeast = [&](const Kept& copy, std::int64_t span) {
      return !ahead(copy) && ageAt(now, *copy.time) >= span;
    };
    // Whether a copy may wait for a tier's place that `held` holds now.
    const auto mayWait = [&](const Kept& copy, const Kept& held, std::int64_t span) {
      return !held.there() || !atLeast(copy, span) || ageAt(*copy.time, *held.time) >= span;
    };

    // Mends a copy lost for good to a read that failed once, which the rotation took for a copy
    // not there and renamed over: a copy that could not be read stays as it is. Where neither
    // the last copy nor the one before it could be read, the flush's copy goes, and the next
    // flush tries again.
    if (!last.replaceable() && !previous.replaceable()) {
      Log::error("the store was not copied: its last copies could not be read");
      removeWithinHeld(fresh);
      return Copied::kFailed;
    }
    if (nextDay.there() && day.replaceable() &&
        (atLeast(nextDay, kDay) || (ahead(nextDay) && !day.there()))) {
      nextDay.moveTo(day);
    }
    if (nextHour.there()) {
      if (hour.replaceable() && (atLeast(nextHour, kHour) || (ahead(nextHour) && !hour.there()))) {
        bool stays = false;
        if (hour.there()) {
          // Otherwise the hour's copy goes: the day's to come is older and can be aged, or the
          // hour's is itself a day old and hardly newer than the day's.
          const bool waits =
              nextDay.there() ? ahead(nextDay) && !ahead(hour) : mayWait(hour, day, kDay);
          // One that would wait where a copy lies that could not be read stays where it is, and
          // so does the one to come after it.
          stays = waits && !nextDay.replaceable();
          if (waits && !stays) hour.moveTo(nextDay);
        }
        if (!stays) nextHour.moveTo(hour);
      } else if (ahead(nextHour) && previous.there() && !ahead(previous)) {
        previous.moveTo(nextHour);
      }
    }
    if (!nextHour.there() && nextHour.replaceable() && previous.there() &&
        mayWait(previous, hour, kHour)) {
      previous.moveTo(nextHour);
    }
    // Where the last copy could not be read, the flush's copy takes the place of the one before
    // it; where that one could not be read, the last copy is the one that goes. Either way the
    // newest copy that reads is the last flush's however long the read keeps failing.
    if (!last.replaceable()) {
      Log::error("{} could not be read and stays; the store's copy is {}", last.path.string(),
                 previous.path.string());
      renameOrThrow(fresh, previous.path);
    } else {
      if (last.there() && previous.replaceable()) last.moveTo(previous);
      if (last.there() && !previous.replaceable()) {
        Log::error("{} could not be read and stays; the last copy is replaced",
                   previous.path.string());
      }
      renameOrThrow(fresh, last.path);
    }
    syncFolder(path.parent_path());
    // Only once the town played now is whole in its last copy, beside its store.
    if (setAsideNow) dropOldDeletes(path, now);
    Log::debug("the store was copied and checked in {} µs",
               std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now() - began)
                   .count());
  } catch (const std::exception& failure) {
    Log::error("the store was not copied: {}", failure.what());
    removeWithinHeld(fresh);
    return Copied::kFailed;
  }
  return Copied::kKept;
}

}  // namespace

// Owns the file from the end of open() on, and writes it on its own thread. What it was handed
// while it was busy goes to disk together in the next transaction, and a batch that failed goes
// with the next one that it is handed, never by itself: that is when the player was told it
// would be tried again.
class Settings::Writer {
 public:
  // `held` is what the file holds, from which a store that can no longer be written is made
  // again.
  // `identityDue`: the identity beside the store could not be written at the start, and each
  // flush tries it again until it is.
  Writer(std::unique_ptr<SettingsFile> file, fs::path path, Values held, std::string town,
         std::string line, std::int64_t number, std::function<int(const Values&)> townCount,
         bool identityDue)
      : file_(std::move(file)),
        path_(std::move(path)),
        held_(std::move(held)),
        town_(std::move(town)),
        line_(std::move(line)),
        number_(number),
        townCount_(std::move(townCount)),
        identityDue_(identityDue),
        folder_(::open(path_.parent_path().empty() ? "." : path_.parent_path().c_str(),
                       O_PATH | O_DIRECTORY | O_CLOEXEC)),
        thread_([this] { run(); }) {}

  // Whatever was handed over is tried before the file is let go.
  ~Writer() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
    releaseFolder(folder_);
    if (folder_ >= 0) ::close(folder_);
  }

  std::uint64_t hand(Batch batch) {
    std::uint64_t ticket = 0;
    {
      const std::lock_guard lock(mutex_);
      pending_.cover(std::move(batch));
      ticket = ++handed_;
    }
    wake_.notify_one();
    return ticket;
  }

  struct Progress {
    std::uint64_t tried;
    std::uint64_t written;
  };
  Progress progress() {
    const std::lock_guard lock(mutex_);
    return {tried_, written_};
  }

  // True when the batch of that ticket is on disk.
  bool wait(std::uint64_t ticket) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return tried_ >= ticket; });
    return written_ >= ticket;
  }

  // What was written since the last call; with `waits`, once all that was handed over was tried.
  Batch written(bool waits) {
    std::unique_lock lock(mutex_);
    if (waits) done_.wait(lock, [&] { return tried_ == handed_; });
    return std::exchange(wroteSince_, {});
  }
  // Until all that was handed over was tried, and its copy kept.
  void waitForAll() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return tried_ == handed_ && !copying_; });
  }
  // The keys of the batches that failed and wait for the next.
  std::size_t unwritten() {
    const std::lock_guard lock(mutex_);
    return pending_.keys.size();
  }
  // What the writer has to tell, in the order it came: a flush that failed, or, with no failure,
  // the first flush on disk after failures were told, which put their changes on disk too.
  struct News {
    std::optional<FlushFailure> failure;
  };
  // The news since the last call.
  std::vector<News> news() {
    const std::lock_guard lock(mutex_);
    return std::exchange(news_, {});
  }

 private:
  void run() {
    holdFolder(path_.parent_path(), folder_);
    runInBatchClass();
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || handed_ > tried_; });
      if (handed_ == tried_) return;
      Batch batch = std::exchange(pending_, {});
      const std::uint64_t ticket = handed_;
      lock.unlock();
      std::optional<FlushFailure> failure;
      const bool wroteSomething = !batch.empty();
      if (wroteSomething) failure = write(batch);
      bool written = !failure || !failure->keptAs.empty();
      // Mends an identity that the start could not write passed over as a save on disk: the
      // flush fails, is told of and is tried again with the identity.
      std::optional<FlushFailure> unwritten;
      if (written && wroteSomething && identityDue_) {
        const fs::path town = Settings::townPath(path_);
        identityDue_ = !writeTown(town, town_);
        if (identityDue_) unwritten = identityUnwritten(town, errno);
        written = !identityDue_;
      }
      if (written) {
        batch.applyTo(held_);
        afresh_ = afresh_ || batch.afresh;
        time_ = batch.time;
        if (file_) number_ = std::max(number_, file_->manifest().number);
      }
      lock.lock();
      if (written) {
        written_ = ticket;
        wroteSince_.cover(std::move(batch));
      } else {
        batch.putUnder(pending_);
      }
      if (failure) news_.push_back({std::move(*failure)});
      if (unwritten) news_.push_back({std::move(*unwritten)});
      tried_ = ticket;
      const bool idle = handed_ == tried_;
      done_.notify_all();
      // Copied only when nothing waits, so that a copy never holds back a flush; one that waited
      // is copied after its own write.
      bool copyFailed = false;
      if (written && idle && wroteSomething && file_) {
        copying_ = true;
        lock.unlock();
        std::optional<FlushFailure> remade = copy();
        lock.lock();
        if (remade) {
          copyFailed = remade->keptAs.empty();
          news_.push_back({std::move(*remade)});
        }
        copying_ = false;
        done_.notify_all();
      }
      // Mends a failed save still told of after a later one put its changes on disk.
      if (!written || copyFailed) {
        failedSince_ = true;
      } else if (std::exchange(failedSince_, false)) {
        news_.push_back({});
      }
    }
  }

  // Copies the store apart. A store that cannot be copied because it can no longer be read whole
  // is written again from what it holds, as after a flush that fails, and then copied: otherwise
  // the saves went on into the damaged file, and every copy failed, until the next start went
  // back to the last copy that was made. What the player is told of it, if anything.
  std::optional<FlushFailure> copy() {
    followFolder();
    // Mends a crash where the folder moved between the write and its copy: following it lets the
    // store go, and the next flush, which opens it where the folder is, copies it.
    if (!file_) return std::nullopt;
    const CopyRules rules{townCount_, &lastTowns_, afresh_};
    const Copied copied = keepCopy(*file_, path_, rules);
    if (copied == Copied::kKept) afresh_ = false;
    if (copied != Copied::kStoreDamaged) return std::nullopt;
    FlushFailure failure{FlushFailure::Cause::kDamaged,
                         fmt::format("{}: the store could not be copied whole", path_.string()),
                         {}};
    if (roomIsShort(path_) || mayNotBeWritten(path_)) {
      Log::error("{}, and cannot be written again now", failure.line);
      return std::nullopt;
    }
    Batch nothing;
    nothing.time = time_;
    makeAgain(nothing, failure);
    if (failure.keptAs.empty()) return failure;
    if (file_ && keepCopy(*file_, path_, {townCount_, &lastTowns_, afresh_}) == Copied::kKept) {
      afresh_ = false;
    }
    return failure;
  }

  // Writes the batch; what went wrong when it failed, or when the file had to be made again.
  // Mends saves written into another folder: a data folder renamed or moved while the game ran,
  // and made again in its old place by another game, got the journal, the copies and a store made
  // again of this one by their names, and their hot journals were rolled back into each other's
  // store. The files are written where the folder held since the start now is.
  void followFolder() {
    struct stat held {};
    struct stat named {};
    if (folder_ < 0 || ::fstat(folder_, &held) != 0) return;
    if (::stat(path_.parent_path().empty() ? "." : path_.parent_path().c_str(), &named) == 0 &&
        named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
      return;
    }
    std::error_code unknown;
    const fs::path now = fs::read_symlink(fmt::format("/proc/self/fd/{}", folder_), unknown);
    // A folder deleted whole has nowhere to follow to.
    if (unknown || !fs::is_directory(now, unknown) || unknown) return;
    Log::error("the data folder {} is now {}; the saves go on there", path_.parent_path().string(),
               now.string());
    file_.reset();
    path_ = now / path_.filename();
    holdFolder(now, folder_);
  }

  std::optional<FlushFailure> write(const Batch& batch) {
    followFolder();
    if (file_ && file_->replaced()) return writeInItsPlace(batch, {});
    // A journal that is not a file would take the pages of the store elsewhere, or stop the write
    // for good; the store's own goes on in a fresh one.
    for (const char* journal : {"-journal", "-wal", "-shm"}) {
      setAsideNotAFile(path_.string() + journal);
    }
    using enum SettingsFile::Failure::Cause;
    FlushFailure failure;
    int systemError = 0;
    bool ioFailed = false;
    // Mends a save that, once the store had been let go, opened whatever lay in its place and
    // wrote this town's batch into another town's file, sealed for this one: the file is read as
    // a start reads it, and only this town's own store, whole and sealed, is written into.
    // Anything else is set aside by renaming it, and the store made again from what is held.
    if (!file_) {
      if (std::optional<FlushFailure> done; !mayOpen(batch, done)) return done;
    }
    takeFailedDatabaseOpen();
    try {
      if (!file_) {
        file_ = std::make_unique<SettingsFile>(path_);
        // Opened as it could not be read before: a hot journal is now rolled back.
        if (!ownStore(file_->sealed(), file_->manifest())) {
          file_.reset();
          return writeInItsPlace(batch, "another file was put in the store's place");
        }
        file_->setTown(town_);
        file_->setLine(line_);
      }
      file_->write(batch.keys, batch.values, batch.time);
      diskFaults_ = 0;
      return std::nullopt;
    } catch (const SettingsFile::Damaged& damage) {
      failure = {kDamaged, damage.what(), {}};
    } catch (const SettingsFile::Failure& other) {
      failure = {other.cause, other.what(), {}};
      systemError = other.error;
      // SQLite's input or output error: a call of the system's failed, whatever errno says now.
      ioFailed = other.cause == kDamaged;
      // Mends a good store set aside as damaged, and the player told so, where the journal's open
      // failed once: SQLite says only that a file could not be opened.
      if (const int failedOpen = takeFailedDatabaseOpen(); failedOpen != 0)
        systemError = failedOpen;
    } catch (const std::runtime_error& other) {
      failure = {kOther, other.what(), {}};
    }
    // A write that SQLite refuses for the file itself fails again at every later flush, so the
    // town, whole in memory, goes into a fresh file. A full disk, a limit on file sizes, a folder
    // that may not be written and a file held by another program are the cause instead, and the
    // flush is tried again as it is.
    if (failure.cause != kDamaged && failure.cause != kOther) return failure;
    // Without a file open, only one that SQLite cannot read at all is made again.
    if (!file_ && failure.cause != kDamaged) return failure;
    if (roomIsShort(path_)) {
      failure.cause = kDiskFull;
      return failure;
    }
    // Mends a good store set aside at every flush: a write that the size limit refuses at the
    // commit comes with no reason from SQLite, and the limit that the file reaches is the cause.
    if (sizeIsLimited(path_, batch)) {
      failure.cause = kFileTooLarge;
      failure.line = fmt::format("{}: the file may grow no larger (a limit on file sizes is set)",
                                 path_.string());
      return failure;
    }
    // A folder made read-only while a save was written fails its commit with no reason that
    // SQLite passes on; the folder itself says why, and the file is not called damaged.
    if (mayNotBeWritten(path_)) {
      failure.cause = kReadOnly;
      // The connection whose commit failed is let go, and the next flush opens the file afresh.
      file_.reset();
      return failure;
    }
    // Mends a good store set aside as damaged, and the player told so, where a read, a write or
    // a sync failed for a moment in a save, of the store or of its journal: a store whose calls
    // have failed and that reads whole afresh, or cannot be read now, is written again as it is
    // at the next flush. Mends one set aside where the failing calls went on over the save
    // tried again: only a store that reads wrong while the disk answers is damaged; from the
    // second such flush in a row the file is opened afresh for the next.
    const bool diskFailed = ioFailed || SettingsFile::isDiskFault(systemError) ||
                            (file_ && file_->lastSystemError() != 0);
    // A store that cannot be read afresh for a failing disk is unknown, whatever the failure said
    // and whether or not the file could be opened: SQLite may tell a read that failed as a damaged
    // store, with no error of the store's own.
    const Afresh afresh = readAfresh(path_);
    if (afresh == Afresh::kUnknown || (afresh == Afresh::kWhole && file_ && diskFailed)) {
      if (++diskFaults_ > 1) file_.reset();
      failure.cause = kDiskFault;
      failure.line += afresh == Afresh::kWhole
                          ? "; the store itself reads whole, and the save is tried again"
                          : "; the store could not be read afresh, and the save is tried again";
      return failure;
    }
    diskFaults_ = 0;
    makeAgain(batch, failure);
    return failure;
  }

  // Whether the manifest is this town's store's, sealed.
  bool ownStore(bool sealed, const Manifest& manifest) const {
    return sealed && belongs(manifest.town, town_);
  }

  // Whether the file in the store's place, the store having been let go, may be opened for the
  // save: it is this town's, whole and sealed, or could not be read now, when the open rolls back
  // a journal left hot and the store is weighed once opened. Otherwise the save is done here, and
  // `done` says how it went.
  bool mayOpen(const Batch& batch, std::optional<FlushFailure>& done) {
    std::error_code unknown;
    if (!liesWithinHeld(path_, unknown) && !unknown) {
      done = writeInItsPlace(batch, {});
      return false;
    }
    SettingsFile::Contents read;
    const Afresh afresh = readAfresh(path_, &read);
    if (afresh == Afresh::kUnknown) return true;
    if (afresh == Afresh::kWhole && ownStore(read.sealed, read.manifest) && wholeValues(read)) {
      return true;
    }
    done = writeInItsPlace(batch, afresh == Afresh::kDamaged
                                      ? "the store no longer reads whole"
                                      : "another file was put in the store's place");
    return false;
  }

  // Mends the saves of a whole session lost: a store deleted while the game ran, or another file
  // renamed into its place, was not written again, every later save failed as if the folder could
  // not be written, and the next start came back at the last copy made before. The town, whole in
  // memory, is written in the store's place, and a file that lay there is kept apart: `why` it
  // is not the store.
  std::optional<FlushFailure> writeInItsPlace(const Batch& batch, std::string_view why) {
    std::error_code unknown;
    if (liesWithinHeld(path_, unknown)) {
      FlushFailure failure{
          FlushFailure::Cause::kDamaged,
          fmt::format("{}: {}", path_.string(),
                      why.empty() ? "another file was put in the store's place" : why),
          {}};
      makeAgain(batch, failure);
      return failure;
    }
    Log::error("{}: the store was deleted while the game ran; it is written again whole",
               path_.string());
    file_.reset();
    Values whole = held_;
    batch.applyTo(whole);
    Keys keys = batch.keys;
    for (const auto& [key, value] : whole) keys.insert(key);
    try {
      placeWhole(path_, keys, whole, batch.time, number_, town_, line_);
      file_ = std::make_unique<SettingsFile>(path_);
      file_->setTown(town_);
      file_->setLine(line_);
      number_ = file_->manifest().number;
      return std::nullopt;
    } catch (const std::runtime_error& failure) {
      file_.reset();
      const auto* known = dynamic_cast<const SettingsFile::Failure*>(&failure);
      const FlushFailure::Cause cause = known ? known->cause : FlushFailure::Cause::kOther;
      return FlushFailure{diskCauseOf(failure).value_or(cause), failure.what(), {}};
    }
  }

  void makeAgain(const Batch& batch, FlushFailure& failure) {
    followFolder();
    file_.reset();
    fs::path aside;
    try {
      Values whole = held_;
      batch.applyTo(whole);
      Keys keys = batch.keys;
      for (const auto& [key, value] : whole) keys.insert(key);
      aside = replaceWithFresh(path_, keys, whole, batch.time, failure.line, number_, town_, line_);
      file_ = std::make_unique<SettingsFile>(path_);
      file_->setTown(town_);
      file_->setLine(line_);
      number_ = file_->manifest().number;
      failure.keptAs = aside;
      Log::error("the store was written again whole; the one that failed is kept as {}",
                 aside.string());
    } catch (const std::exception& again) {
      // The file is left as it was, and opened again at the next flush, which writes the batch
      // once more.
      failure.line += fmt::format("; it could not be made again: {}", again.what());
      file_.reset();
      // Mends a store that a failing disk kept from being made again told in the log's words as
      // the reason: the disk is what stopped the save, and the player hears it in theirs.
      if (const auto cause = diskCauseOf(again)) failure.cause = *cause;
    }
  }

  // A failing disk's cause, a full one's, or that of a file or folder that may not be written,
  // where that is what the failure came of. Mends a fresh store's own write that failed told as
  // a damaged store, with the log's line as the reason: SQLite tells a write or a sync that the
  // disk refused as one of its input or output errors, mostly with no errno of the system's.
  static std::optional<FlushFailure::Cause> diskCauseOf(const std::exception& failure) {
    using enum SettingsFile::Failure::Cause;
    if (const auto* known = dynamic_cast<const SettingsFile::Failure*>(&failure)) {
      switch (known->cause) {
        case kDiskFault:
        case kDiskFull:
        case kReadOnly:
        case kFileTooLarge: return known->cause;
        // SQLite's input or output error, of any kind.
        case kDamaged: return kDiskFault;
        case kBusy:
        case kOther: return std::nullopt;
      }
      return std::nullopt;
    }
    int error = 0;
    if (const auto* system = dynamic_cast<const std::system_error*>(&failure)) {
      error = system->code().value();
    }
    if (error == EROFS || error == EACCES || error == EPERM) return kReadOnly;
    if (!SettingsFile::isDiskFault(error)) return std::nullopt;
    return error == ENOSPC || error == EDQUOT ? kDiskFull : kDiskFault;
  }

  std::unique_ptr<SettingsFile> file_;
  // Where the store is; it follows its folder when that is moved.
  fs::path path_;
  // What the file holds, kept up by the writer alone.
  Values held_;
  // The town, and the highest flush number of its files, from which a store made again goes on.
  const std::string town_;
  const std::string line_;
  std::int64_t number_;
  std::int64_t time_ = 0;
  const std::function<int(const Values&)> townCount_;
  std::optional<int> lastTowns_;
  // Flushes in a row that a failing disk refused, the store reading whole.
  int diskFaults_ = 0;
  bool identityDue_ = false;
  bool afresh_ = false;
  // The data folder as opened, whatever its name becomes.
  int folder_ = -1;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  // Handed over and not yet on disk, failed batches included.
  Batch pending_;
  Batch wroteSince_;
  std::vector<News> news_;
  // A failure was told since the last flush that reached the disk, and was copied where it was.
  bool failedSince_ = false;
  // Tickets: the last handed over, the last tried, the last on disk.
  std::uint64_t handed_ = 0;
  std::uint64_t tried_ = 0;
  std::uint64_t written_ = 0;
  bool stopping_ = false;
  bool copying_ = false;
  // Last, so that it starts when everything else is ready.
  std::thread thread_;
};

Settings& Settings::instance() {
  return forever<Settings>();
}

Settings::Settings() = default;
Settings::~Settings() = default;

fs::path Settings::copyPath(const fs::path& file, std::string_view which) {
  return file.parent_path() /
         fmt::format("{}.{}{}", file.stem().string(), which, file.extension().string());
}

std::optional<std::string> Settings::copiedValue(const fs::path& file, std::string_view key) {
  for (const Copy& copy : readCopies(file, readTown(townPath(file)))) {
    if (const std::string* value = wholeValue(copy.contents, key)) return *value;
  }
  return std::nullopt;
}

fs::path Settings::townPath(const fs::path& file) {
  return file.string() + ".town";
}

void Settings::setTownCount(std::function<int(const Values&)> count) {
  townCount_ = std::move(count);
}

void Settings::startAfresh() {
  afresh_ = true;
}

Settings::Rescue& Settings::rescueNow() {
  if (!rescue_) rescue_ = Rescue{};
  return *rescue_;
}

void Settings::noteSource(const fs::path& file, std::int64_t time) {
  noteSourceIn(rescueNow(), file, time);
}

// The town is the one named beside the store; without that file, the store's own, and without
// that, the newest copy's that holds one. Where the files hold two towns, whole and sealed, the
// one saved last is played whatever the file beside names, and where they hold two plays of the
// town apart from each other, the one saved last; the other's copies are set aside, and the player
// hears of both. Flushes go on from the highest number of the town's files.
void Settings::findTown(const fs::path& file, const std::string& storeTown,
                        const Manifest* storeSeal, bool storeWhole) {
  storeOffLine_ = false;
  std::vector<std::pair<fs::path, Manifest>> aparts;
  for (const std::string_view which : kCopies) {
    const fs::path path = copyPath(file, which);
    if (auto read = manifestOfCopyOrRows(path); read && read->second) {
      aparts.emplace_back(path, std::move(read->first));
    }
  }
  const std::string inFile = readTown(townPath(file));
  std::string town = inFile;
  // Mends a town lost to reads that failed at one start: a copy or identity file that could not
  // be read was taken for one that holds no town, a new identity was made, and the next start
  // set the town's own copies aside as another town's.
  stopIfUnread(file);
  // A file beside that names none of the town's files was put there from elsewhere, and is not
  // taken over them. Mends an identity written over from a damaged store: rows read out of it as
  // they lie never outweigh the identity, nor a whole copy.
  const bool named = (storeWhole && town == storeTown) ||
                     std::any_of(aparts.begin(), aparts.end(),
                                 [&](const auto& apart) { return apart.second.town == town; });
  const bool anyNamed = (storeWhole && !storeTown.empty()) ||
                        std::any_of(aparts.begin(), aparts.end(),
                                    [](const auto& apart) { return !apart.second.town.empty(); });
  if (!town.empty() && !named && anyNamed) {
    Log::error("{} names a town that none of its files holds", townPath(file).string());
    town.clear();
  }
  // Mends another town's copies and identity taken over this town's whole, sealed store, and the
  // mirror of it, told as a store missing: of two towns the one saved last is played, whichever
  // files hold it.
  std::map<std::string, const Manifest*, std::less<>> newestOf;
  const auto weigh = [&](const std::string& holder, const Manifest& manifest) {
    const Manifest*& newest = newestOf[holder];
    if (!newest || savedLater(manifest, *newest)) newest = &manifest;
  };
  if (storeSeal && storeWhole && !storeTown.empty()) weigh(storeTown, *storeSeal);
  for (const auto& [path, manifest] : aparts) {
    if (!manifest.town.empty()) weigh(manifest.town, manifest);
  }
  std::optional<Rescue::Met> twoTowns;
  if (newestOf.size() > 1) {
    const auto last =
        std::max_element(newestOf.begin(), newestOf.end(), [&](const auto& a, const auto& b) {
          if (savedLater(*a.second, *b.second) || savedLater(*b.second, *a.second)) {
            return savedLater(*b.second, *a.second);
          }
          return b.first == storeTown;
        });
    town = last->first;
    const Manifest* runnerUp = nullptr;
    for (const auto& [other, newest] : newestOf) {
      if (other != town && (!runnerUp || savedLater(*newest, *runnerUp))) runnerUp = newest;
    }
    twoTowns = Rescue::Met{last->second->time, runnerUp->time,
                           chosenBy(*last->second, *runnerUp, town == storeTown)};
    Log::error("the folder holds two towns; the one saved last, at {}, is played",
               twoTowns->played);
  }
  // Without the file, the town that most of the files hold, the store's where they are even: a
  // store of another town put in the place of this one's, with the file gone, does not set
  // every copy of this town aside. A damaged store's town is taken only where no copy holds one.
  if (town.empty()) {
    std::map<std::string, int, std::less<>> votes;
    for (const auto& [path, manifest] : aparts) {
      if (!manifest.town.empty()) votes[manifest.town] += 1;
    }
    if (!storeTown.empty() && (storeWhole || votes.empty())) votes[storeTown] += 1;
    int most = 0;
    for (const auto& [candidate, count] : votes) {
      if (count > most || (count == most && candidate == storeTown)) {
        town = candidate;
        most = count;
      }
    }
  }
  // Mends a play of the town lost where two met, as a folder copied, both copies played, and the
  // store of one put into the other: whichever numbered its flushes higher won, and the other
  // play was rotated away. Of the plays apart the one saved last is taken, and the files of the
  // other are set aside.
  struct Held {
    const Manifest* manifest;
    std::size_t apart;  // Its place in aparts; aparts.size() for the store.
  };
  std::vector<Held> lined;
  if (storeSeal && belongs(storeTown, town) && !storeSeal->line.empty()) {
    lined.push_back({storeSeal, aparts.size()});
  }
  for (std::size_t i = 0; i < aparts.size(); ++i) {
    const Manifest& manifest = aparts[i].second;
    if (belongs(manifest.town, town) && !manifest.line.empty()) lined.push_back({&manifest, i});
  }
  const Held* taken = nullptr;
  for (const Held& held : lined) {
    const bool onGoing = std::none_of(lined.begin(), lined.end(), [&](const Held& other) {
      return other.manifest->number > held.manifest->number &&
             goesOnFrom(*other.manifest, *held.manifest);
    });
    if (onGoing && (!taken || savedLater(*held.manifest, *taken->manifest))) taken = &held;
  }
  std::set<std::size_t> offLine;
  std::optional<Rescue::Met> twoLines;
  const Manifest* otherLine = nullptr;
  for (const Held& held : lined) {
    if (!taken || !playedApart(*held.manifest, *taken->manifest)) continue;
    if (!otherLine || savedLater(*held.manifest, *otherLine)) otherLine = held.manifest;
    twoLines = Rescue::Met{taken->manifest->time, otherLine->time,
                           chosenBy(*taken->manifest, *otherLine, taken->apart == aparts.size())};
    if (held.apart == aparts.size()) {
      storeOffLine_ = true;
    } else {
      offLine.insert(held.apart);
    }
  }
  const Manifest* goesOn = taken ? taken->manifest : nullptr;
  for (std::size_t i = 0; i < aparts.size(); ++i) {
    const auto& [path, manifest] = aparts[i];
    if (offLine.contains(i)) {
      try {
        rescueNow().otherLines.push_back(
            setAside(path, fmt::format("{} holds another play of the town", path.string()).c_str(),
                     "other-line"));
      } catch (const std::exception& failure) {
        Log::error("{} holds another play of the town, and stays: {}", path.string(),
                   failure.what());
      }
      continue;
    }
    if (belongs(manifest.town, town)) {
      newestFlush_ = std::max(newestFlush_, manifest.number);
      if (!goesOn || manifest.number > goesOn->number) goesOn = &manifest;
      continue;
    }
    try {
      rescueNow().otherTowns.push_back(setAside(
          path, fmt::format("{} holds another town", path.string()).c_str(), "other-town"));
    } catch (const std::exception& failure) {
      Log::error("{} holds another town, and stays: {}", path.string(), failure.what());
    }
  }
  if (twoTowns) rescueNow().twoTowns = twoTowns;
  if (twoLines) {
    rescueNow().twoLines = twoLines;
    Log::error(
        "two plays of the town apart met; the one saved at {} is played, and the one of {} "
        "kept apart",
        twoLines->played, twoLines->other);
  }
  if (storeSeal && belongs(storeTown, town) && !storeOffLine_ &&
      (!goesOn || storeSeal->number >= goesOn->number)) {
    goesOn = storeSeal;
  }
  line_ = lineOnFrom(goesOn);
  town_ = town.empty() ? makeTown() : town;
  identityDue_ = inFile != town_ && !writeTown(townPath(file), town_);
}

void Settings::stopIfUnread(const fs::path& file) {
  if (SettingsFile::unreadCount() == unreadAtOpen_) return;
  // Mends every start stopped by one copy apart whose sector fails every read: beside a store
  // that reads whole the copies decide nothing that the start writes, and one that could not be
  // read is left as it lies, never rotated over, while the start goes on and says so.
  if (const auto unread = SettingsFile::unreadSince(unreadAtOpen_); unread && storeWhole_) {
    const auto isCopy = [&](const SettingsFile::Unread& each) {
      return std::ranges::any_of(
          kCopies, [&](std::string_view which) { return each.file == copyPath(file, which); });
    };
    if (std::ranges::all_of(*unread, isCopy)) {
      std::vector<fs::path>& told = rescueNow().unreadCopies;
      for (const SettingsFile::Unread& each : *unread) {
        if (std::ranges::find(told, each.file) == told.end()) told.push_back(each.file);
      }
      unreadAtOpen_ = SettingsFile::unreadCount();
      return;
    }
  }
  const SettingsFile::Unread& unread = SettingsFile::lastUnread();
  using Cause = SettingsFile::Failure::Cause;
  const bool full = unread.error == ENOSPC || unread.error == EDQUOT;
  throw SettingsFile::Failure(
      fmt::format("{} could not be read; the saves are left as they are", unread.file.string()),
      unread.file, full ? Cause::kDiskFull : Cause::kDiskFault,
      fmt::format("{}: {}", unread.file.filename().string(),
                  std::generic_category().message(unread.error)));
}

void Settings::carryMeetings(Rescue& to) {
  if (!rescue_ || &to == &*rescue_) return;
  to.otherTowns = std::move(rescue_->otherTowns);
  to.otherLines = std::move(rescue_->otherLines);
  to.twoTowns = rescue_->twoTowns;
  to.twoLines = rescue_->twoLines;
  to.unreadCopies = std::move(rescue_->unreadCopies);
}

bool Settings::comeBackFromCopy(const fs::path& file) {
  for (Copy& copy : readCopies(file, town_)) {
    std::optional<Values> whole = wholeValues(copy.contents);
    if (!whole) continue;
    Log::error("the store is missing; it is back as it was at the flush of {}, from {}",
               copy.contents.manifest.time, copy.path.string());
    values_ = std::move(*whole);
    Rescue& told = rescueNow();
    told.missing = true;
    told.values = values_.size();
    told.backAt = copy.contents.manifest.time;
    told.sources.push_back(
        {copy.path, copy.contents.manifest.time, values_.size() - values_.count(kTownKey)});
    for (const auto& [key, value] : values_) fromCopiesApart_.insert(key);
    return true;
  }
  return false;
}

void Settings::open(const std::filesystem::path& file) {
  reset();
  fileTown_.reset();
  unsavedAtLastClose_.reset();
  unreadAtOpen_ = SettingsFile::unreadCount();
  storeWhole_ = false;
  guardDatabaseOpens();
  // Mends a start that wrote the town through a link in the place of a file of the folder, into
  // another folder's store, and one that never ended on a FIFO or stopped on a folder there: what
  // is not a file is set aside as it is, and the town comes back from its own files.
  for (const fs::path& store : {file, freshPath(file)}) setAsideStoreNotAFile(store);
  // Mends a start that wrote this town into another folder's store through a hard link.
  for (const char* journal : {"", "-journal", "-wal", "-shm"}) ownBytes(file.string() + journal);
  for (const std::string_view which : kCopies) setAsideStoreNotAFile(copyPath(file, which));
  setAsideStoreNotAFile(copyPath(file, "new"));
  for (const fs::path& small : {townPath(file), unsavedPath(file)}) {
    setAsideNotAFile(small);
    setAsideNotAFile(small.string() + ".new");
  }
  placeFresh(file);
  // SQLite takes an empty file for a new store, but the game never leaves one: its first flush
  // makes the tables. Shorter than SQLite's smallest page, a file was cut short.
  constexpr std::uintmax_t kLeastStore = 512;
  std::unique_ptr<SettingsFile> opened;
  bool writeNow = false;
  std::error_code missing;
  const std::uintmax_t size = fs::file_size(file, missing);
  if (missing) {
    // Mends a town lost with its store: the copies beside it were rotated over by a new town's
    // first saves. The newest copy of the town comes back, and the player is told so.
    findTown(file, {}, nullptr, true);
    const bool cameBack = comeBackFromCopy(file);
    stopIfUnread(file);
    if (cameBack) {
      Keys keys;
      for (const auto& [key, value] : values_) keys.emplace(key);
      try {
        placeWhole(file, keys, values_, Clock::seconds(), newestFlush_, town_, line_);
      } catch (const std::runtime_error& failure) {
        Log::error("the store could not be made again from its copy: {}", failure.what());
        rescue_->inPlace = true;
        changed_ = std::move(keys);
        writeNow = true;
      }
    }
  }
  try {
    if (!missing && size < kLeastStore) {
      throw SettingsFile::Damaged(
          fmt::format("{}: the file is cut short to {} bytes", file.string(), size));
    }
    opened = std::make_unique<SettingsFile>(file);
    if (!missing) writeNow = mend(file, *opened, opened->read());
  } catch (const SettingsFile::Damaged& damage) {
    fileTown_.reset();
    opened.reset();
    values_.clear();
    lastGood_.clear();
    changed_.clear();
    rescue_.reset();
    newestFlush_ = 0;
    SettingsFile::Rescued rescued = SettingsFile::rescue(file);
    std::string storeTown = rescued.manifest.town;
    for (const Values* rows : {&rescued.lastGood, &rescued.values}) {
      if (const auto found = rows->find(kTownKey); found != rows->end()) storeTown = found->second;
    }
    // A manifest of another town's tells nothing of the store's own saves.
    findTown(
        file, storeTown,
        rescued.sealed && belongs(rescued.manifest.town, storeTown) ? &rescued.manifest : nullptr,
        false);
    newestFlush_ = std::max(newestFlush_, rescued.manifest.number);
    Rescue& told = rescueNow();
    told.keptAs = file;
    // The rows as they lie, a value that lost its row taken from its copy.
    Values rows = rescued.values;
    for (const auto& [key, value] : rescued.lastGood) rows.emplace(key, value);
    // Each row that the manifest still read vouches for, with the flush that wrote it.
    const auto vouched = [&](const std::string& key) -> const std::string* {
      for (const Values* table : {&rescued.values, &rescued.lastGood}) {
        const auto found = table->find(key);
        if (found != table->end() && rescued.manifest.vouchesFor(key, found->second)) {
          return &found->second;
        }
      }
      return nullptr;
    };
    // Rows of another town are not taken over a copy of this one.
    // Nor rows of another play of the town than the one taken: mends the rows of a damaged store
    // of the play not taken laid over the copy of the one taken, wherever its flushes were
    // numbered higher, a mix of the two plays.
    const bool ofAnotherTown = !belongs(storeTown, town_);
    const bool rowsOfAnother = ofAnotherTown || storeOffLine_;
    // When the damaged store says it was saved, where its seal still holds over what it says.
    const std::int64_t rowsSaved = rescued.sealed ? rescued.manifest.time : 0;
    if (rowsOfAnother) {
      Log::error("{} holds another {}", file.string(), ofAnotherTown ? "town" : "play of the town");
    }
    bool fromCopy = false;
    for (Copy& copy : readCopies(file, town_)) {
      std::optional<Values> whole = wholeValues(copy.contents);
      if (!whole) continue;
      const Manifest& kept = copy.contents.manifest;
      // Mends a town lost to an older copy: a copy that holds no town never stands in for rows
      // that do, and rows that a newer flush than the copy's wrote are kept, key by key.
      if (townCount_ && townCount_(*whole) < townCount_(rows) && townCount_(*whole) == 0) {
        Log::error("{} holds no town, and the damaged store's rows do", copy.path.string());
        break;
      }
      fromCopy = true;
      values_ = std::move(*whole);
      told.backAt = kept.time;
      if (rowsOfAnother) {
        rows.clear();
        rescued.manifest = Manifest{};
        rescued.sealed = false;
      }
      bool newerTaken = false;
      for (const auto& [key, value] : rows) {
        const std::string* newer = vouched(key);
        const auto entry = rescued.manifest.entries.find(key);
        if (newer && entry->second.flush > kept.number) {
          values_.insert_or_assign(key, *newer);
          newerTaken = true;
        }
      }
      // Mends a false notice: where the rows hold every value that the store's own flushes wrote
      // since the copy, the town is as at the store's last flush, not back at the copy's.
      const bool newestWhole =
          newerTaken && rescued.sealed &&
          std::all_of(rescued.manifest.entries.begin(), rescued.manifest.entries.end(),
                      [&](const auto& entry) {
                        return entry.second.flush <= kept.number || vouched(entry.first);
                      });
      if (newestWhole) told.backAt = rescued.manifest.time;
      // A key goes where the newest manifest that holds says that no flush kept it.
      if (rescued.sealed && rescued.manifest.number > kept.number) {
        for (auto value = values_.begin(); value != values_.end();) {
          value = rescued.manifest.entries.contains(value->first) ? std::next(value)
                                                                  : values_.erase(value);
        }
      }
      for (const auto& [key, value] : values_) {
        const auto row = rows.find(key);
        if ((row == rows.end() || row->second != value) && key != kTownKey) {
          noteSource(copy.path, kept.time);
          fromCopiesApart_.insert(key);
        }
      }
      Log::error("the store is back as it was at the flush of {}, from {}, with {} newer rows",
                 kept.time, copy.path.string(), rows.size());
      break;
    }
    if (!fromCopy) {
      // A value that lost its row may still have its copy.
      values_ = std::move(rows);
      // With nothing else of a town, the rows are the folder's town's: the identity they name, as
      // they lie, is not written over the one beside them.
      if (const auto held = values_.find(kTownKey); held != values_.end()) held->second = town_;
      // No copy of the play taken holds whole, and the store's goes on.
      if (storeOffLine_ && told.twoLines) {
        std::swap(told.twoLines->played, told.twoLines->other);
        told.twoLines->by = Rescue::Met::By::kOtherDamaged;
      }
    }
    told.values = values_.size();
    stopIfUnread(file);
    Keys keys;
    for (const auto& [key, value] : values_) keys.emplace(key);
    // Mends a town lost at the next start: a fresh store made empty in the damaged one's place, its
    // values written only after, was left empty by a flush that failed or a kill, and so read as a
    // player starting afresh.
    try {
      told.keptAs = replaceWithFresh(file, keys, values_, Clock::seconds(), damage.what(),
                                     newestFlush_, town_, line_);
      opened = std::make_unique<SettingsFile>(file);
    } catch (const std::runtime_error& failure) {
      // The damaged file stays in its place, to be read again at the next start; the values are
      // written at the first flush that can.
      Log::error("{}; the store could not be made again: {}", damage.what(), failure.what());
      told.inPlace = true;
      changed_ = std::move(keys);
      writeNow = true;
    }
    if (rowsOfAnother && fromCopy && !told.inPlace) {
      (ofAnotherTown ? told.otherTowns : told.otherLines).push_back(told.keptAs);
      // Mends another town's damaged store told only as a file among the saves: the player reads
      // of both towns, and that the other's file could not be read whole.
      if (ofAnotherTown && !told.twoTowns && rowsSaved != 0) {
        told.twoTowns = Rescue::Met{told.backAt, rowsSaved, Rescue::Met::By::kOtherDamaged};
      }
    }
    if (!values_.empty()) {
      Log::error("{} values of {} were taken over", values_.size(), told.keptAs.string());
    }
  }
  if (rescue_ && !rescue_->keptAs.empty() && rescue_->backAt != 0) {
    for (const auto& [key, value] : values_) fromCopiesApart_.insert(key);
  } else if (rescue_) {
    for (std::size_t i = 0; i < rescue_->from.size() && i < rescue_->mended.size(); ++i) {
      if (rescue_->from[i] != file) fromCopiesApart_.insert(rescue_->mended[i]);
    }
  }
  changed_.erase(std::string(kTownKey));
  const bool mended = writeNow || !changed_.empty();
  // The town's identity is the store's own, not a value of the game's. An existing town gets one
  // at its next flush.
  const auto held = values_.find(kTownKey);
  if (!fileTown_) fileTown_ = held == values_.end() ? std::string() : held->second;
  townUnwritten_ = *fileTown_ != town_;
  if (held != values_.end()) values_.erase(held);
  lastGood_.erase(std::string(kTownKey));
  fromCopiesApart_.erase(std::string(kTownKey));
  if (rescue_) {
    // The identity is no entry of the player's: it is neither counted nor told of.
    for (std::size_t i = rescue_->mended.size(); i-- > 0;) {
      if (rescue_->mended[i] != kTownKey) continue;
      rescue_->mended.erase(rescue_->mended.begin() + static_cast<std::ptrdiff_t>(i));
      if (i < rescue_->from.size()) {
        rescue_->from.erase(rescue_->from.begin() + static_cast<std::ptrdiff_t>(i));
      }
      if (rescue_->keptAs.empty() && !rescue_->missing) rescue_->values = rescue_->mended.size();
    }
    if (!rescue_->keptAs.empty() || rescue_->missing) rescue_->values = values_.size();
  }
  const std::optional<std::string> unsaved = readSmall(unsavedPath(file));
  stopIfUnread(file);
  if (unsaved) {
    Unsaved told;
    const char* const end = unsaved->data() + unsaved->size();
    const auto time = std::from_chars(unsaved->data(), end, told.time);
    const char* changes = time.ptr;
    while (changes != end && *changes == ' ') ++changes;
    told.read = time.ec == std::errc() &&
                std::from_chars(changes, end, told.changes).ec == std::errc() && told.changes > 0;
    // Mends a note damaged past reading being let go of unsaid: a save was still lost.
    unsavedAtLastClose_ = told;
  }
  Values whole = values_;
  if (!townUnwritten_) whole.emplace(kTownKey, town_);
  if (line_.empty()) line_ = lineOnFrom(nullptr);
  if (opened) {
    opened->setTown(town_);
    opened->setLine(line_);
  }
  path_ = file;
  writer_ = std::make_unique<Writer>(std::move(opened), file, std::move(whole), town_, line_,
                                     newestFlush_, townCount_, std::exchange(identityDue_, false));
  if (mended) flush();
  // Told of once, by this start.
  if (unsaved) {
    std::error_code notThere;
    fs::remove(unsavedPath(file), notThere);
  }
}

std::size_t Settings::unsavedCount() {
  if (!writer_) return changed_.size();
  writer_->waitForAll();
  return changed_.size() + writer_->unwritten();
}

bool Settings::noteUnsaved() {
  if (path_.empty()) return false;
  bool inPlace = false;
  const bool synced = writeWhole(
      unsavedPath(path_), fmt::format("{} {}\n", Clock::seconds(), unsavedCount()), &inPlace);
  // Mends a note in its place told as not written because only its folder's sync then failed.
  return synced || inPlace;
}

fs::path Settings::unsavedPath(const fs::path& file) {
  return file.string() + ".unsaved";
}

bool Settings::mend(const fs::path& file, SettingsFile& opened, SettingsFile::Contents contents) {
  std::string storeTown;
  for (const Values* rows : {&contents.lastGood, &contents.values}) {
    if (const auto found = rows->find(kTownKey); found != rows->end()) storeTown = found->second;
  }
  fileTown_ = storeTown;
  if (storeTown.empty() && contents.sealed) storeTown = contents.manifest.town;
  storeWhole_ = !contents.values.empty() && wholeValues(contents).has_value();
  findTown(
      file, storeTown,
      contents.sealed && belongs(contents.manifest.town, storeTown) ? &contents.manifest : nullptr,
      true);
  newestFlush_ = std::max(newestFlush_, contents.manifest.number);
  const bool holdsValues = !contents.values.empty() || !contents.lastGood.empty();
  // A store of another town, whole, or of another play of this one, is set aside for the newest
  // copy of the town and play taken.
  const bool ofAnother = holdsValues && !belongs(storeTown, town_);
  if (ofAnother || (holdsValues && storeOffLine_)) {
    const fs::path aside = asideName(file, ofAnother ? "other-town" : "other-line");
    std::error_code failed;
    copyRegular(file, aside, failed);
    // A store that could not be kept apart is not taken for one with no copy to stand in.
    if (failed) SettingsFile::noteUnread(file, failed.value());
    const bool cameBack = !failed && comeBackFromCopy(file);
    if (SettingsFile::unreadCount() != unreadAtOpen_) {
      fs::remove(aside, failed);
      stopIfUnread(file);
    }
    if (cameBack) {
      Log::error("{} holds another {}; it is kept as {}", file.string(),
                 ofAnother ? "town" : "play of the town", aside.string());
      Rescue& told = rescueNow();
      // Mends a store that was there told as missing: the player reads of both saves, and where
      // the other one went.
      told.missing = false;
      // A store whose seal no longer holds was not weighed by its save: its time is what it says.
      if (ofAnother && !told.twoTowns) {
        told.twoTowns =
            Rescue::Met{told.backAt, contents.manifest.time, Rescue::Met::By::kOtherDamaged};
      }
      (ofAnother ? told.otherTowns : told.otherLines).push_back(aside);
      for (const auto& [key, value] : contents.values) changed_.insert(key);
      for (const auto& [key, value] : values_) changed_.insert(key);
      opened.continueFrom(newestFlush_, town_);
      return true;
    }
    fs::remove(aside, failed);
    if (!ofAnother) {
      // No copy of the play taken holds whole: the store's play goes on.
      Log::error("{}: no copy of the other play holds whole; the store's goes on", file.string());
      storeOffLine_ = false;
      if (rescue_ && rescue_->twoLines) {
        std::swap(rescue_->twoLines->played, rescue_->twoLines->other);
        rescue_->twoLines->by = Rescue::Met::By::kOtherDamaged;
      }
    }
  }
  if (ofAnother) {
    // With no copy of the folder's town to stand in, the store is this folder's town.
    Log::error("{} holds another town than its folder's, and no copy of that one holds",
               file.string());
    town_ = storeTown;
    identityDue_ = !writeTown(townPath(file), town_);
    if (rescue_ && rescue_->twoTowns) {
      std::swap(rescue_->twoTowns->played, rescue_->twoTowns->other);
      rescue_->twoTowns->by = Rescue::Met::By::kOtherDamaged;
    }
  }
  // A manifest sealed for another town, or older than the newest copy of this one, vouches for
  // nothing and deletes nothing: a lost write, or a file copied in, left it there.
  std::optional<Manifest> stale;
  // The store is this town's, whole, and only older than its copies.
  bool older = false;
  if (contents.sealed && !belongs(contents.manifest.town, town_)) {
    const fs::path aside = asideName(file, "other-town");
    std::error_code failed;
    if (copyRegular(file, aside, failed)) rescueNow().otherTowns.push_back(aside);
    Log::error("{}: the manifest is another town's; a copy is kept as {}", file.string(),
               aside.string());
    stale = Manifest{};
  } else if (contents.sealed && newestFlush_ > contents.manifest.number &&
             !numberedAgain(contents, readCopies(file, town_))) {
    Log::error("{}: the manifest of flush {} is older than a copy of flush {}", file.string(),
               contents.manifest.number, newestFlush_);
    stale = std::move(contents.manifest);
    older = true;
  }
  if (stale) {
    contents.manifest = Manifest{};
    contents.sealed = false;
  }
  // Flushes go on above every number of the town's files, so that the next start trusts the store.
  const bool renumber = contents.sealed && newestFlush_ > contents.manifest.number;
  if (stale || renumber) opened.continueFrom(newestFlush_, town_);
  const Manifest& manifest = contents.manifest;
  lastGood_ = contents.lastGood;
  // A store written before there were manifests is trusted as it is, and sealed at its next
  // flush. One whose manifest is gone, or vouches for nothing, while sealed copies lie beside it
  // is back at the newest copy that holds whole. A store that holds nothing beside them lost its
  // town, which comes back from there.
  if (manifest.empty() && manifest.entries.empty()) {
    if (!holdsValues) {
      if (!comeBackFromCopy(file)) return false;
      for (const auto& [key, value] : values_) changed_.insert(key);
      opened.continueFrom(newestFlush_, town_);
      return true;
    }
    for (Copy& copy : readCopies(file, town_)) {
      std::optional<Values> whole = wholeValues(copy.contents);
      if (!whole) continue;
      Log::error("the store's manifest vouches for nothing; it is back at the flush of {}, from {}",
                 copy.contents.manifest.time, copy.path.string());
      values_ = std::move(*whole);
      Rescue mended;
      // Mends entries of an older store, whole, told as damaged: its own save vouches for them,
      // or never held them, and they were only behind the copy's. The others were damaged.
      std::size_t behind = 0;
      for (const auto& [key, value] : values_) {
        changed_.insert(key);
        const auto stored = contents.values.find(key);
        if ((stored == contents.values.end() || stored->second != value) && key != kTownKey) {
          mended.mended.push_back(key);
          mended.from.push_back(copy.path);
          const bool held = stored != contents.values.end();
          if (older &&
              (held ? stale->vouchesFor(key, stored->second) : !stale->entries.contains(key))) {
            ++behind;
          }
        }
      }
      // Rows the store holds beyond the copy may be newer than it, and are kept; only those that
      // a manifest older than the copy vouches for went in a flush since.
      for (const auto& [key, value] : contents.values) {
        if (values_.contains(key)) continue;
        changed_.insert(key);
        if (stale && stale->vouchesFor(key, value)) continue;
        values_.emplace(key, value);
      }
      for (const auto& [key, value] : contents.lastGood) {
        if (values_.contains(key) || contents.values.contains(key)) continue;
        changed_.insert(key);
        if (stale && stale->vouchesFor(key, value)) continue;
        values_.emplace(key, value);
      }
      mended.values = mended.mended.size();
      mended.backAt = copy.contents.manifest.time;
      if (behind > 0) mended.behind = Rescue::Behind{stale->time, behind, copy.path};
      if (!mended.mended.empty()) {
        if (mended.mended.size() > behind) {
          mended.sources.push_back({copy.path, mended.backAt, mended.mended.size() - behind});
        }
        carryMeetings(mended);
        rescueNow() = std::move(mended);
      }
      return true;
    }
    values_ = std::move(contents.values);
    if (stale) {
      for (const auto& [key, value] : values_) changed_.insert(key);
      return true;
    }
    return false;
  }
  Keys keys;
  for (const auto& [key, entry] : manifest.entries) keys.insert(key);
  for (const auto& [key, value] : contents.values) keys.insert(key);
  for (const auto& [key, value] : contents.lastGood) keys.insert(key);

  std::optional<std::vector<Copy>> copies;
  // A manifest that does not verify cannot say which keys its flush left, so the newest copy
  // that verifies says it: a record gone with its line of the manifest comes back from there.
  if (!contents.sealed) {
    copies = readCopies(file, town_);
    if (!copies->empty()) {
      for (const auto& [key, entry] : copies->front().contents.manifest.entries) keys.insert(key);
    }
  }
  Rescue mended;
  const auto fromCopies = [&](const std::string& key) -> const std::string* {
    if (!copies) copies = readCopies(file, town_);
    for (const Copy& copy : *copies) {
      if (const std::string* value = wholeValue(copy.contents, key)) {
        const std::int64_t time = copy.contents.manifest.time;
        mended.backAt = mended.backAt == 0 ? time : std::min(mended.backAt, time);
        mended.from.push_back(copy.path);
        if (key != kTownKey) noteSourceIn(mended, copy.path, time);
        return value;
      }
    }
    return nullptr;
  };
  const auto take = [&](const std::string& key, const std::string& value) {
    values_.emplace_hint(values_.end(), key, value);
  };
  for (const std::string& key : keys) {
    const auto stored = contents.values.find(key);
    const auto copy = contents.lastGood.find(key);
    const bool storedThere = stored != contents.values.end();
    const bool copyThere = copy != contents.lastGood.end();
    const bool named = manifest.entries.contains(key);
    if (storedThere && manifest.vouchesFor(key, stored->second)) {
      take(key, stored->second);
      // The copy in the same file is written again when it differs.
      if (!copyThere || copy->second != stored->second) changed_.insert(key);
      continue;
    }
    if (named && copyThere && manifest.vouchesFor(key, copy->second)) {
      take(key, copy->second);
      mended.mended.push_back(key);
      mended.from.push_back(file);
      if (key != kTownKey) noteSourceIn(mended, file, manifest.time);
      mended.backAt = mended.backAt == 0 ? manifest.time : std::min(mended.backAt, manifest.time);
      changed_.insert(key);
      continue;
    }
    // A sealed manifest that does not name a key says that no flush left it: a key renamed by
    // a failing disk, most often.
    if (!named && contents.sealed) {
      Log::error("{} is in the store, but no flush wrote it; it goes", key);
      changed_.insert(key);
      continue;
    }
    if (const std::string* value = fromCopies(key)) {
      take(key, *value);
      mended.mended.push_back(key);
      changed_.insert(key);
      continue;
    }
    // Nothing vouches for it: it stays as it is, for the game to judge, as before there were
    // manifests. The next flush writes what the store then holds, or that the key is gone, so
    // that the manifest vouches for it again: otherwise every later copy would fail its check
    // and the copies apart would stop where they are.
    if (storedThere) {
      take(key, stored->second);
    } else if (copyThere) {
      take(key, copy->second);
    }
    changed_.insert(key);
    // The player hears of a value the manifest names and no copy holds, rather than find it
    // changed or gone without a word.
    if (named) mended.beyondCopies.push_back(key);
    Log::error("{}: no copy of its value holds", key);
  }
  if (!mended.beyondCopies.empty()) {
    Log::error("{} values were damaged beyond their copies: {}", mended.beyondCopies.size(),
               fmt::join(mended.beyondCopies, ", "));
  }
  if (!mended.mended.empty()) {
    Log::error("{} values were damaged and came from a copy: {}", mended.mended.size(),
               fmt::join(mended.mended, ", "));
  }
  if (!mended.mended.empty() || !mended.beyondCopies.empty()) {
    mended.values = mended.mended.size();
    carryMeetings(mended);
    rescue_ = std::move(mended);
  }
  return !changed_.empty() || renumber;
}

void Settings::reset() {
  // Whoever waits to hear of a flush hears of it before the file is let go, and may flush again.
  while (!waiting_.empty()) {
    waitForWrites();
    poll();
  }
  writer_.reset();
  ++changes_;
  values_.clear();
  lastGood_.clear();
  changed_.clear();
  rescue_.reset();
  fromCopiesApart_.clear();
  town_.clear();
  line_.clear();
  storeOffLine_ = false;
  identityDue_ = false;
  newestFlush_ = 0;
  path_.clear();
}

std::optional<std::string> Settings::lastGood(std::string_view key) {
  // Wanted only when a text is damaged, and then the copy must be the one on disk, not one that
  // is a save behind.
  if (writer_) {
    const Batch written = writer_->written(true);
    takeWritten(written.values, written.keys);
  }
  const auto found = lastGood_.find(key);
  if (found == lastGood_.end()) return std::nullopt;
  return found->second;
}

int Settings::getInt(std::string_view key, int fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const std::string& text = found->second;
  const char* const end = text.data() + text.size();
  int value = 0;
  const auto parsed = std::from_chars(text.data(), end, value);
  return parsed.ec == std::errc() && parsed.ptr == end ? value : fallback;
}

void Settings::setInt(std::string_view key, int value) {
  setString(key, std::to_string(value));
}

std::int64_t Settings::getInt64(std::string_view key, std::int64_t fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const std::string& text = found->second;
  const char* const end = text.data() + text.size();
  std::int64_t value = 0;
  const auto parsed = std::from_chars(text.data(), end, value);
  return parsed.ec == std::errc() && parsed.ptr == end ? value : fallback;
}

void Settings::setInt64(std::string_view key, std::int64_t value) {
  setString(key, std::to_string(value));
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  return found == values_.end() ? std::string(fallback) : found->second;
}

void Settings::setString(std::string_view key, std::string_view value) {
  const auto found = values_.find(key);
  if (found == values_.end()) {
    values_.emplace(key, value);
  } else if (found->second != value) {
    found->second = value;
  } else {
    return;
  }
  ++changes_;
  changed_.emplace(key);
}

void Settings::remove(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  ++changes_;
  changed_.emplace(key);
  values_.erase(found);
}

std::uint64_t Settings::handOver() {
  Batch batch;
  // The keys come in order, so each goes at the end of the batch without a search.
  for (const std::string& key : changed_) {
    if (const auto value = values_.find(key); value != values_.end()) {
      batch.values.emplace_hint(batch.values.end(), *value);
    }
  }
  batch.keys = std::exchange(changed_, {});
  batch.time = Clock::seconds();
  batch.afresh = std::exchange(afresh_, false);
  if (std::exchange(townUnwritten_, false) && !town_.empty()) {
    batch.keys.emplace(kTownKey);
    batch.values.insert_or_assign(std::string(kTownKey), town_);
  }
  if (writer_) return writer_->hand(std::move(batch));
  // Without a file a flush cannot fail.
  takeWritten(batch.values, batch.keys);
  return 0;
}

void Settings::takeWritten(const Values& written, const Keys& keys) {
  for (const std::string& key : keys) {
    if (key == kTownKey) continue;
    const auto value = written.find(key);
    if (value == written.end()) {
      lastGood_.erase(key);
    } else {
      lastGood_.insert_or_assign(key, value->second);
    }
  }
}

namespace {

// Saves are made on the game's thread alone.
struct SavingClock {
  int depth = 0;
  std::chrono::nanoseconds spent{};
};

}  // namespace

Settings::Saving::Saving() {
  if (forever<SavingClock>().depth++ == 0) began_ = std::chrono::steady_clock::now();
}

Settings::Saving::~Saving() {
  SavingClock& clock = forever<SavingClock>();
  if (--clock.depth == 0) clock.spent += std::chrono::steady_clock::now() - began_;
}

std::chrono::nanoseconds Settings::savingTime() {
  return forever<SavingClock>().spent;
}

bool Settings::flush() {
  const Saving saving;
  const std::uint64_t ticket = handOver();
  const bool written = !writer_ || writer_->wait(ticket);
  poll();
  return written;
}

void Settings::flushSoon() {
  const Saving saving;
  handOver();
}

void Settings::flushThen(std::function<void(bool written)> done) {
  const Saving saving;
  waiting_.push_back({handOver(), std::move(done)});
}

void Settings::poll() {
  if (writer_) {
    const Batch written = writer_->written(false);
    takeWritten(written.values, written.keys);
    for (const Writer::News& news : writer_->news()) {
      if (!news.failure) {
        Log::info("the changes of the saves that failed are on disk now");
        if (savedAgain_) savedAgain_();
        continue;
      }
      Log::error("{}", news.failure->line);
      if (flushFailed_) flushFailed_(*news.failure);
    }
  }
  tellWaiting();
}

void Settings::waitForWrites() {
  if (writer_) writer_->waitForAll();
}

void Settings::settle() {
  do {
    waitForWrites();
    poll();
  } while (!waiting_.empty());
}

void Settings::tellWaiting() {
  // Asked again each time, since a caller told may flush, wait, or even let go of the file.
  while (!waiting_.empty()) {
    // Without a file a flush cannot fail.
    Writer::Progress progress{std::numeric_limits<std::uint64_t>::max(),
                              std::numeric_limits<std::uint64_t>::max()};
    if (writer_) progress = writer_->progress();
    if (waiting_.front().ticket > progress.tried) return;
    // A batch that failed went again with a later one, so a later write puts it on disk too.
    Waiting told = std::move(waiting_.front());
    waiting_.pop_front();
    told.done(progress.written >= told.ticket);
  }
}

void Settings::setFlushFailedHandler(std::function<void(const FlushFailure&)> handler) {
  flushFailed_ = std::move(handler);
}

void Settings::setSavedAgainHandler(std::function<void()> handler) {
  savedAgain_ = std::move(handler);
}

}  // namespace engine
