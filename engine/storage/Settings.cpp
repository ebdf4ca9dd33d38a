#include "engine/storage/Settings.h"

#include <pthread.h>
#include <sched.h>

#include <charconv>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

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

// Changed keys and their values; a key without a value is deleted.
struct Batch {
  Keys keys;
  Settings::Values values;

  bool empty() const { return keys.empty(); }
  // Lays a later batch over this one.
  void cover(Batch later) {
    // As when the writer is idle: the save's frame then spends nothing on it.
    if (empty()) {
      *this = std::move(later);
      return;
    }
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
};

}  // namespace

// Owns the file from the end of open() on, and writes it on its own thread. What it was handed
// while it was busy goes to disk together in the next transaction, and a batch that failed goes
// with the next one that it is handed, never by itself: that is when the player was told it
// would be tried again.
class Settings::Writer {
 public:
  explicit Writer(std::unique_ptr<SettingsFile> file)
      : file_(std::move(file)), thread_([this] { run(); }) {}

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
  // Until all that was handed over was tried.
  void waitForAll() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return tried_ == handed_; });
  }
  // The reasons of the failures since the last call.
  std::vector<std::string> failures() {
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
      std::string failure;
      try {
        if (!batch.empty()) file_->write(batch.keys, batch.values);
      } catch (const std::runtime_error& error) {
        failure = error.what();
      }
      lock.lock();
      if (failure.empty()) {
        written_ = ticket;
        wroteSince_.cover(std::move(batch));
      } else {
        batch.putUnder(pending_);
        failures_.push_back(std::move(failure));
      }
      tried_ = ticket;
      done_.notify_all();
    }
  }

  std::unique_ptr<SettingsFile> file_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  // Handed over and not yet on disk, failed batches included.
  Batch pending_;
  Batch wroteSince_;
  std::vector<std::string> failures_;
  // Tickets: the last handed over, the last tried, the last on disk.
  std::uint64_t handed_ = 0;
  std::uint64_t tried_ = 0;
  std::uint64_t written_ = 0;
  bool stopping_ = false;
  // Last, so that it starts when everything else is ready.
  std::thread thread_;
};

Settings& Settings::instance() {
  return forever<Settings>();
}

Settings::Settings() = default;
Settings::~Settings() = default;

void Settings::open(const std::filesystem::path& file) {
  reset();
  try {
    auto opened = std::make_unique<SettingsFile>(file);
    values_ = opened->readAll();
    lastGood_ = opened->readLastGood();
    writer_ = std::make_unique<Writer>(std::move(opened));
  } catch (const SettingsFile::Damaged& damage) {
    const std::filesystem::path aside = setAside(file, damage.what());
    SettingsFile::Rescued rescued = SettingsFile::rescue(aside);
    writer_ = std::make_unique<Writer>(std::make_unique<SettingsFile>(file));
    // A value that lost its row may still have its copy.
    values_ = std::move(rescued.values);
    values_.merge(rescued.lastGood);
    rescue_ = Rescue{aside, values_.size()};
    for (const auto& [key, value] : values_) changed_.emplace(key);
    if (!changed_.empty()) {
      Log::error("{} values of {} were taken over", values_.size(), aside.string());
    }
    flush();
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
    for (const std::string& failure : writer_->failures()) {
      Log::error("{}", failure);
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

void Settings::setFlushFailedHandler(std::function<void(const std::string&)> handler) {
  flushFailed_ = std::move(handler);
}

}  // namespace engine
