#include "engine/storage/Settings.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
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

  bool empty() const { return keys.empty(); }
  // Lays a later batch over this one.
  void cover(Batch later) {
    // As when the writer is idle: the save's frame then spends nothing on it.
    if (empty()) {
      *this = std::move(later);
      return;
    }
    time = later.time;
    for (const std::string& key : later.keys) values.erase(key);
    values.merge(later.values);
    keys.merge(later.keys);
  }
  // Puts this batch back under a later one, whose values win.
  void putUnder(Batch& later) const {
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

// The copies apart whose manifests are sealed, newest first. Their rotation keeps them in that
// order, whatever the clock said when each was made: a clock set back after it ran ahead must not
// rank an old copy over the last flush.
std::vector<Copy> readCopies(const fs::path& file) {
  std::vector<Copy> copies;
  for (const std::string_view which : Settings::kCopies) {
    const fs::path path = Settings::copyPath(file, which);
    std::error_code unknown;
    if (!fs::exists(path, unknown)) continue;
    try {
      SettingsFile::Contents contents = SettingsFile::readCopy(path);
      if (contents.sealed) {
        copies.push_back({path, std::move(contents)});
      } else {
        Log::error("{}: the copy's manifest does not hold", path.string());
      }
    } catch (const std::runtime_error& failure) {
      Log::error("{}", failure.what());
    }
  }
  return copies;
}

// So that a rename is on disk before what counts on it.
void syncFolder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

// Where a store made again is written before it takes the place of the one it replaces.
fs::path freshPath(const fs::path& file) {
  return file.string() + ".fresh";
}

void removeFresh(const fs::path& file) {
  std::error_code notThere;
  fs::remove(freshPath(file), notThere);
  fs::remove(freshPath(file).string() + "-journal", notThere);
}

// Makes the store again from the values, so that its place holds a whole store at every moment:
// they go into a file beside it, which takes its place once they are on disk, and the file it
// replaces is set aside. Returns where that one went. When the fresh file cannot be written
// (a full disk, a limit on file sizes), throws, and the old file is left where it was.
fs::path replaceWithFresh(const fs::path& file, const Keys& keys, const Settings::Values& values,
                          std::int64_t time, const std::string& reason) {
  const fs::path fresh = freshPath(file);
  removeFresh(file);
  try {
    SettingsFile(fresh).write(keys, values, time);
  } catch (...) {
    removeFresh(file);
    throw;
  }
  fs::path aside = setAside(file, reason.c_str());
  fs::rename(fresh, file);
  syncFolder(file.parent_path());
  return aside;
}

// A fresh store whose write was whole but that a kill kept from its place takes it now; one that
// was still being written is dropped, as the store it was to replace is still there.
void placeFresh(const fs::path& file) {
  std::error_code unknown;
  if (!fs::exists(freshPath(file), unknown)) return;
  if (fs::exists(file, unknown)) return removeFresh(file);
  Log::error("{} takes the place of the store it was made to replace", freshPath(file).string());
  fs::rename(freshPath(file), file, unknown);
  syncFolder(file.parent_path());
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

  bool there() const { return time.has_value(); }
  // Renamed over the other, which goes.
  void moveTo(Kept& other) {
    fs::rename(path, other.path);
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
void keepCopy(SettingsFile& file, const fs::path& path) {
  constexpr std::int64_t kHour = 3600;
  constexpr std::int64_t kDay = 24 * kHour;
  const fs::path fresh = Settings::copyPath(path, "new");
  const auto began = std::chrono::steady_clock::now();
  try {
    file.copyTo(fresh);
    const SettingsFile::Contents contents = SettingsFile::readCopy(fresh);
    if (!wholeValues(contents) || contents.manifest.number != file.manifest().number) {
      throw SettingsFile::Damaged(fresh.string() + ": the copy does not hold its flush whole");
    }
    const std::int64_t now = contents.manifest.time;
    const auto kept = [&](std::string_view which) {
      fs::path copy = Settings::copyPath(path, which);
      std::optional<std::int64_t> time = SettingsFile::timeOfCopy(copy);
      return Kept{std::move(copy), time};
    };
    Kept last = kept("last");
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

    if (nextDay.there() && (atLeast(nextDay, kDay) || (ahead(nextDay) && !day.there()))) {
      nextDay.moveTo(day);
    }
    if (nextHour.there()) {
      if (atLeast(nextHour, kHour) || (ahead(nextHour) && !hour.there())) {
        if (hour.there()) {
          // Otherwise the hour's copy goes: the day's to come is older and can be aged, or the
          // hour's is itself a day old and hardly newer than the day's.
          const bool waits =
              nextDay.there() ? ahead(nextDay) && !ahead(hour) : mayWait(hour, day, kDay);
          if (waits) hour.moveTo(nextDay);
        }
        nextHour.moveTo(hour);
      } else if (ahead(nextHour) && previous.there() && !ahead(previous)) {
        previous.moveTo(nextHour);
      }
    }
    if (!nextHour.there() && previous.there() && mayWait(previous, hour, kHour)) {
      previous.moveTo(nextHour);
    }
    if (last.there()) last.moveTo(previous);
    fs::rename(fresh, last.path);
    syncFolder(path.parent_path());
    Log::debug("the store was copied and checked in {} µs",
               std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now() - began)
                   .count());
  } catch (const std::exception& failure) {
    Log::error("the store was not copied: {}", failure.what());
    std::error_code ignored;
    fs::remove(fresh, ignored);
  }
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
  Writer(std::unique_ptr<SettingsFile> file, fs::path path, Values held)
      : file_(std::move(file)),
        path_(std::move(path)),
        held_(std::move(held)),
        thread_([this] { run(); }) {}

  // Whatever was handed over is tried before the file is let go.
  ~Writer() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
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
  // The failures since the last call.
  std::vector<FlushFailure> failures() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
  }

 private:
  void run() {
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
      const bool written = !failure || !failure->keptAs.empty();
      if (written) batch.applyTo(held_);
      lock.lock();
      if (written) {
        written_ = ticket;
        wroteSince_.cover(std::move(batch));
      } else {
        batch.putUnder(pending_);
      }
      if (failure) failures_.push_back(std::move(*failure));
      tried_ = ticket;
      const bool idle = handed_ == tried_;
      done_.notify_all();
      // Copied only when nothing waits, so that a copy never holds back a flush; one that waited
      // is copied after its own write.
      if (written && idle && wroteSomething && file_) {
        copying_ = true;
        lock.unlock();
        keepCopy(*file_, path_);
        lock.lock();
        copying_ = false;
        done_.notify_all();
      }
    }
  }

  // Writes the batch; what went wrong when it failed, or when the file had to be made again.
  std::optional<FlushFailure> write(const Batch& batch) {
    using enum SettingsFile::Failure::Cause;
    FlushFailure failure;
    try {
      if (!file_) file_ = std::make_unique<SettingsFile>(path_);
      file_->write(batch.keys, batch.values, batch.time);
      return std::nullopt;
    } catch (const SettingsFile::Damaged& damage) {
      failure = {kDamaged, damage.what(), {}};
    } catch (const SettingsFile::Failure& other) {
      failure = {other.cause, other.what(), {}};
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
    makeAgain(batch, failure);
    return failure;
  }

  void makeAgain(const Batch& batch, FlushFailure& failure) {
    file_.reset();
    fs::path aside;
    try {
      Values whole = held_;
      batch.applyTo(whole);
      Keys keys = batch.keys;
      for (const auto& [key, value] : whole) keys.insert(key);
      aside = replaceWithFresh(path_, keys, whole, batch.time, failure.line);
      file_ = std::make_unique<SettingsFile>(path_);
      failure.keptAs = aside;
      Log::error("the store was written again whole; the one that failed is kept as {}",
                 aside.string());
    } catch (const std::exception& again) {
      // The file is left as it was, and opened again at the next flush, which writes the batch
      // once more.
      failure.line += fmt::format("; it could not be made again: {}", again.what());
      file_.reset();
    }
  }

  std::unique_ptr<SettingsFile> file_;
  const fs::path path_;
  // What the file holds, kept up by the writer alone.
  Values held_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  // Handed over and not yet on disk, failed batches included.
  Batch pending_;
  Batch wroteSince_;
  std::vector<FlushFailure> failures_;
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

void Settings::open(const std::filesystem::path& file) {
  reset();
  placeFresh(file);
  // SQLite takes an empty file for a new store, but the game never leaves one: its first flush
  // makes the tables. Shorter than SQLite's smallest page, a file was cut short.
  constexpr std::uintmax_t kLeastStore = 512;
  std::unique_ptr<SettingsFile> opened;
  try {
    std::error_code missing;
    if (const std::uintmax_t size = fs::file_size(file, missing); !missing && size < kLeastStore) {
      throw SettingsFile::Damaged(
          fmt::format("{}: the file is cut short to {} bytes", file.string(), size));
    }
    opened = std::make_unique<SettingsFile>(file);
    mend(file, opened->read());
  } catch (const SettingsFile::Damaged& damage) {
    opened.reset();
    values_.clear();
    lastGood_.clear();
    changed_.clear();
    rescue_.reset();
    rescue_ = Rescue{file, 0, {}, {}, 0, {}};
    for (Copy& copy : readCopies(file)) {
      if (std::optional<Values> whole = wholeValues(copy.contents)) {
        values_ = std::move(*whole);
        rescue_->backAt = copy.contents.manifest.time;
        Log::error("the store is back as it was at the flush of {}, from {}",
                   copy.contents.manifest.time, copy.path.string());
        break;
      }
    }
    if (rescue_->backAt == 0) {
      SettingsFile::Rescued rescued = SettingsFile::rescue(file);
      // A value that lost its row may still have its copy.
      values_ = std::move(rescued.values);
      values_.merge(rescued.lastGood);
    }
    rescue_->values = values_.size();
    Keys keys;
    for (const auto& [key, value] : values_) keys.emplace(key);
    // Mends a town lost at the next start: a fresh store made empty in the damaged one's place, its
    // values written only after, was left empty by a flush that failed or a kill, and so read as a
    // player starting afresh.
    try {
      rescue_->keptAs = replaceWithFresh(file, keys, values_, Clock::seconds(), damage.what());
      opened = std::make_unique<SettingsFile>(file);
    } catch (const std::runtime_error& failure) {
      // The damaged file stays in its place, to be read again at the next start; the values are
      // written at the first flush that can.
      Log::error("{}; the store could not be made again: {}", damage.what(), failure.what());
      rescue_->inPlace = true;
      changed_ = std::move(keys);
    }
    if (!values_.empty()) {
      Log::error("{} values of {} were taken over", values_.size(), rescue_->keptAs.string());
    }
  }
  if (rescue_ && !rescue_->keptAs.empty() && rescue_->backAt != 0) {
    for (const auto& [key, value] : values_) fromCopiesApart_.insert(key);
  } else if (rescue_) {
    for (std::size_t i = 0; i < rescue_->from.size() && i < rescue_->mended.size(); ++i) {
      if (rescue_->from[i] != file) fromCopiesApart_.insert(rescue_->mended[i]);
    }
  }
  writer_ = std::make_unique<Writer>(std::move(opened), file, values_);
  if (!changed_.empty()) flush();
}

void Settings::mend(const fs::path& file, SettingsFile::Contents contents) {
  const Manifest& manifest = contents.manifest;
  lastGood_ = contents.lastGood;
  // A store written before there were manifests is trusted as it is, and sealed at its next
  // flush. One that holds values with its manifest gone while sealed copies lie beside it was
  // written since: nothing vouches for its values, and it is back at the newest copy that holds
  // whole. A new file beside old copies is a player starting afresh, and stays empty.
  if (manifest.empty() && manifest.entries.empty()) {
    const bool holdsValues = !contents.values.empty() || !contents.lastGood.empty();
    for (Copy& copy : holdsValues ? readCopies(file) : std::vector<Copy>{}) {
      std::optional<Values> whole = wholeValues(copy.contents);
      if (!whole) continue;
      Log::error("the store's manifest is gone; it is back at the flush of {}, from {}",
                 copy.contents.manifest.time, copy.path.string());
      values_ = std::move(*whole);
      Rescue mended;
      for (const auto& [key, value] : values_) {
        changed_.insert(key);
        const auto stored = contents.values.find(key);
        if (stored == contents.values.end() || stored->second != value) {
          mended.mended.push_back(key);
          mended.from.push_back(copy.path);
        }
      }
      // Rows the store holds beyond the copy are not taken in, and go at the next flush.
      for (const auto& [key, value] : contents.values) {
        if (!values_.contains(key)) changed_.insert(key);
      }
      mended.values = mended.mended.size();
      mended.backAt = copy.contents.manifest.time;
      if (!mended.mended.empty()) rescue_ = std::move(mended);
      return;
    }
    values_ = std::move(contents.values);
    return;
  }
  Keys keys;
  for (const auto& [key, entry] : manifest.entries) keys.insert(key);
  for (const auto& [key, value] : contents.values) keys.insert(key);
  for (const auto& [key, value] : contents.lastGood) keys.insert(key);

  std::optional<std::vector<Copy>> copies;
  // A manifest that does not verify cannot say which keys its flush left, so the newest copy
  // that verifies says it: a record gone with its line of the manifest comes back from there.
  if (!contents.sealed) {
    copies = readCopies(file);
    if (!copies->empty()) {
      for (const auto& [key, entry] : copies->front().contents.manifest.entries) keys.insert(key);
    }
  }
  Rescue mended;
  const auto fromCopies = [&](const std::string& key) -> const std::string* {
    if (!copies) copies = readCopies(file);
    for (const Copy& copy : *copies) {
      if (const std::string* value = wholeValue(copy.contents, key)) {
        const std::int64_t time = copy.contents.manifest.time;
        mended.backAt = mended.backAt == 0 ? time : std::min(mended.backAt, time);
        mended.from.push_back(copy.path);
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
    rescue_ = std::move(mended);
  }
}

void Settings::reset() {
  // Whoever waits to hear of a flush hears of it before the file is let go, and may flush again.
  while (!waiting_.empty()) {
    waitForWrites();
    poll();
  }
  writer_.reset();
  values_.clear();
  lastGood_.clear();
  changed_.clear();
  rescue_.reset();
  fromCopiesApart_.clear();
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
  changed_.emplace(key);
}

void Settings::remove(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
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
  if (writer_) return writer_->hand(std::move(batch));
  // Without a file a flush cannot fail.
  takeWritten(batch.values, batch.keys);
  return 0;
}

void Settings::takeWritten(const Values& written, const Keys& keys) {
  for (const std::string& key : keys) {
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
    for (const FlushFailure& failure : writer_->failures()) {
      Log::error("{}", failure.line);
      if (flushFailed_) flushFailed_(failure);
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

}  // namespace engine
