#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SettingsFile.h"

namespace engine {

// The key-value store that holds the player's settings and saves. Reads and writes touch memory
// only; a flush puts all changes on disk in one transaction, so the file always holds a whole
// flush. Until open() is called the store has no file, which is what most tests want.
//
// The disk is written by a thread of the store's own, so that a save costs the frame only the copy
// of what changed. Everything else, the failure handler included, runs on the caller's thread.
class Settings {
 public:
  using Values = std::map<std::string, std::string, std::less<>>;

  static Settings& instance();

  Settings();
  ~Settings();

  // Replaces the contents by those of the file, which is created when missing. Each value is
  // checked against the manifest of the flush that wrote it, and one that fails comes from the
  // newest copy that holds it whole: the one in the same file, then the copies kept apart. A file
  // that SQLite cannot read is set aside under another name, and the newest copy apart that is
  // whole takes its place; without one, what can still be read of it is taken over. Either way
  // the result is flushed to the new file. Throws std::runtime_error when the file cannot be used.
  void open(const std::filesystem::path& file);

  // The copies of the whole store kept beside it after a flush, newest first: of the last flush,
  // of the one before it, of one that becomes the hour's copy once it is an hour old, of one from
  // one to two hours back, of one that becomes the day's copy once it is a day old, and of one
  // from one to two days back.
  static std::filesystem::path copyPath(const std::filesystem::path& file, std::string_view which);
  static constexpr std::string_view kCopies[] = {"last", "previous", "next-hour",
                                                 "hour", "next-day", "day"};
  // The value of the key in the newest copy apart of the folder's town that vouches for it, as
  // a start whose store could not be read finds it; nullopt where none does. Opens nothing to
  // be written.
  static std::optional<std::string> copiedValue(const std::filesystem::path& file,
                                                std::string_view key);

  // The key under which the store keeps the identity of its town, made when the town is founded
  // and sealed into every flush and copy: a store, manifest or copy of another town is never
  // taken for this one's.
  static constexpr std::string_view kTownKey = "~town";
  // Where the town's identity is kept beside the store, to tell which of the files is this
  // town's when they disagree.
  static std::filesystem::path townPath(const std::filesystem::path& file);

  // How many towns some values hold, for the game to say: a copy that holds fewer than the
  // store's rows never stands in for them, and a copy is never rotated over by a store that holds
  // fewer than it, unless the player chose to start afresh. Without one, towns are not counted.
  void setTownCount(std::function<int(const Values&)> count);
  // The player deleted a town on purpose: the copies that hold it are set aside at the next copy,
  // rather than rotated over by a store that holds less.
  void startAfresh();

  // What the last open() mended.
  struct Rescue {
    // Where a file that SQLite could not read was set aside; empty when it read.
    std::filesystem::path keptAs;
    // The values taken over from it, or from the copy that stood in for it.
    std::size_t values = 0;
    // The keys whose values were damaged, or behind (below), and came from a copy, and the file
    // of each one's copy: the store's own for the copy beside the value, or one of the copies
    // apart.
    std::vector<std::string> mended;
    std::vector<std::filesystem::path> from;
    // The store held an older save than its copies, whole, as a file copied in or writes that the
    // disk lost leave it: that save's time, and how many of `mended` it held whole but older, or
    // had not yet, which came from the copy `from`. They were not damaged.
    struct Behind {
      std::int64_t time = 0;
      std::size_t entries = 0;
      std::filesystem::path from;
      bool operator==(const Behind&) const = default;
    };
    std::optional<Behind> behind;
    // The time of the oldest flush that the values came back from, on the game's clock; 0 when
    // they were only picked out of a damaged file.
    std::int64_t backAt = 0;
    // The keys whose values were damaged and that no copy holds whole: kept as they lie for the
    // game to judge, or gone.
    std::vector<std::string> beyondCopies;
    // Whether the damaged file could not be made again and so was not set aside: it stays in its
    // place, keptAs names the store itself, and the values are written at the first flush that
    // can write them.
    bool inPlace = false;
    // The store was missing, or held nothing, and came back from the copy apart in `from`.
    bool missing = false;
    // Files of another town's that lay where this town's should, set aside under these names.
    std::vector<std::filesystem::path> otherTowns;
    // The times of two saves that met in the folder: the one played and the other, kept apart.
    struct Met {
      std::int64_t played = 0;
      std::int64_t other = 0;
      // What chose the one played: its later save; in the same second, its more saves; where
      // even those are as many, its place in the store, or nothing but the order the files were
      // read in; or the other's file, damaged, not read whole.
      enum class By { kLaterSave, kMoreSaves, kStore, kEven, kOtherDamaged };
      By by = By::kLaterSave;
      bool operator==(const Met&) const = default;
    };
    // The folder's files held two towns, and the one saved last is played; the other's files are
    // in otherTowns.
    std::optional<Met> twoTowns;
    // They held two plays of this town apart from each other, as of a folder copied and both
    // copies played, and the one saved last is played; the other's files are set aside under
    // these names.
    std::optional<Met> twoLines;
    std::vector<std::filesystem::path> otherLines;
    // Each file that values came from, the time of its flush and how many came from it: what the
    // player reads.
    struct Source {
      std::filesystem::path file;
      std::int64_t time = 0;
      std::size_t entries = 0;
      bool operator==(const Source&) const = default;
    };
    std::vector<Source> sources;
    // Copies apart that a read failed on, as a failing disk fails one, while the store read
    // whole: the start went on with the store and the other copies, and these lie as they were.
    std::vector<std::filesystem::path> unreadCopies;
  };
  const std::optional<Rescue>& rescue() const { return rescue_; }
  // Whether the key's value came back from a copy kept apart at the last open(): it was then an
  // older flush's, not the last one's, and so may be behind what a server holds of it.
  bool cameFromCopyApart(std::string_view key) const { return fromCopiesApart_.contains(key); }
  // Lets go of the file, after the flushes already asked for are on disk and those waited on
  // have been told how they went, and starts again with an empty store in memory.
  void reset();

  // A value that is not a whole number reads as the fallback.
  int getInt(std::string_view key, int fallback = 0) const;
  void setInt(std::string_view key, int value);
  // The same for values that may need 64 bits, such as times past 2038. One that fits an int is
  // stored as setInt stores it.
  std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
  void setInt64(std::string_view key, std::int64_t value);

  // Any bytes come back unchanged.
  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  void setString(std::string_view key, std::string_view value);

  bool has(std::string_view key) const { return values_.contains(key); }
  void remove(std::string_view key);
  const Values& values() const { return values_; }
  // Grows with each change to the values: a set to another value, a removal, a reset or an open.
  // What is worked out from values and kept elsewhere holds while this reads the same.
  std::uint64_t changes() const { return changes_; }
  // The key's value as of the last flush that reached the disk, from a copy kept apart from the
  // value itself. A value that was damaged where it lies can be had back from here. Waits for the
  // flushes under way.
  std::optional<std::string> lastGood(std::string_view key);

  // Waits until the changes are on disk. False when they could not be written; they are then
  // kept for the next flush.
  bool flush();
  // Hands the changes to the writer and returns at once. The writer takes together whatever it
  // was handed while it was busy, so the file still moves from one whole flush to the next.
  void flushSoon();
  // Hands the changes over as flushSoon() does, and tells `done` from a later poll() whether they
  // reached the disk: for what may be sent or granted only once the disk has it. False when they
  // could not be written; they are then kept for the next flush. Never called from within this
  // call, even without a file.
  void flushThen(std::function<void(bool written)> done);
  // Brings in what the writer has done since: the copies of what it wrote, a call of the failure
  // handler for each flush that failed and of the saved-again handler where a later one wrote
  // their changes, in the order they came, then the word to each flushThen() whose changes were
  // tried. Call it between frames.
  void poll();
  // Waits until the writer has tried all it was handed, and brings nothing in: for a driver whose
  // frames come faster than the disk, so that the next poll() finds the writer done, as a game's
  // frame mostly does. A game's frame never waits.
  void waitForWrites();
  // Waits for the writer and polls until every flushThen() has been told. For tests.
  void settle();
  // Changes that no flush has taken yet.
  bool hasUnflushedChanges() const { return !changed_.empty(); }
  // A flushThen() not yet told how it went.
  bool hasWaitingFlushes() const { return !waiting_.empty(); }

  // Changes that are on no disk: those not yet handed over, and those of flushes that failed.
  // Waits for the flushes under way.
  std::size_t unsavedCount();
  // A last save that could not be written as the game closed, noted beside the store for the
  // next start to tell of: when, and how many changes it lost.
  struct Unsaved {
    std::int64_t time = 0;
    std::size_t changes = 0;
    // Whether the note read as the game writes it, a time and a count of one or more; a note
    // damaged past that still tells of the loss, without its time and count.
    bool read = false;
  };
  // Notes the changes that are on no disk now. False when the note could not be written either;
  // one renamed into its place, whose folder's sync then failed, is there for the next start.
  bool noteUnsaved();
  // What the start before noted so; read, and let go of, by open().
  const std::optional<Unsaved>& unsavedAtLastClose() const { return unsavedAtLastClose_; }
  static std::filesystem::path unsavedPath(const std::filesystem::path& file);

  // Why a flush failed, for a line in the player's language.
  struct FlushFailure {
    using Cause = SettingsFile::Failure::Cause;
    Cause cause = Cause::kOther;
    // The English line for the log.
    std::string line;
    // A store that could not be written was set aside here, and the values were written whole
    // into a fresh one: nothing was lost.
    std::filesystem::path keptAs;
  };
  // Told each time a flush fails, so that the player can be warned, and when a store that could
  // not be written was set aside and made again.
  void setFlushFailedHandler(std::function<void(const FlushFailure&)> handler);
  // Told when a flush reaches the disk after failures were told of: their changes are on disk
  // with it, and what the player read of them no longer holds.
  void setSavedAgainHandler(std::function<void()> handler);

  // Counts the time it lives into savingTime(): a save writing its values and handing them over,
  // or waiting for them to be on disk. One within another counts once. The frame log reads how
  // long each frame's saves held it.
  class Saving {
   public:
    Saving();
    ~Saving();
    Saving(const Saving&) = delete;
    Saving& operator=(const Saving&) = delete;

   private:
    std::chrono::steady_clock::time_point began_;
  };
  // The time spent in saves on the game's thread so far.
  static std::chrono::nanoseconds savingTime();

 private:
  class Writer;

  // Hands the changes to the writer, and returns the number to wait for.
  std::uint64_t handOver();
  void takeWritten(const Values& written, const std::set<std::string, std::less<>>& keys);
  // Checks what the file holds against its manifest and takes each value from where it is whole.
  // True when what was taken must be written at once.
  bool mend(const std::filesystem::path& file, SettingsFile& opened,
            SettingsFile::Contents contents);
  // The town of the folder and the copies apart that belong to it, the others set aside.
  // `storeSeal` is the store's manifest where its seal holds. Where the files hold two towns, or
  // two plays of this one apart, the one saved last is taken and the other's copies set aside;
  // storeOffLine_ says that the store is of the play not taken. A store that is not `storeWhole`
  // (rows read out of a damaged one) decides nothing against the identity beside it or a copy.
  void findTown(const std::filesystem::path& file, const std::string& storeTown,
                const Manifest* storeSeal, bool storeWhole);
  // What the store and its copies held of the town and its lines is carried to a rescue that
  // replaces the one made so far.
  void carryMeetings(Rescue& to);
  // Throws, before the start writes anything, where a file that it weighed could not be read;
  // but for copies apart beside a store that read whole, which are told of instead.
  void stopIfUnread(const std::filesystem::path& file);
  // Takes the newest whole copy of the town for a store that is missing or holds nothing.
  bool comeBackFromCopy(const std::filesystem::path& file);
  void noteSource(const std::filesystem::path& file, std::int64_t time);
  Rescue& rescueNow();
  // Tells each flushThen() whose changes the writer has tried, in the order they were handed over.
  void tellWaiting();

  struct Waiting {
    std::uint64_t ticket;
    std::function<void(bool written)> done;
  };

  Values values_;
  std::uint64_t changes_ = 0;
  Values lastGood_;
  std::optional<Rescue> rescue_;
  std::set<std::string, std::less<>> fromCopiesApart_;
  std::set<std::string, std::less<>> changed_;
  std::unique_ptr<Writer> writer_;
  std::deque<Waiting> waiting_;
  std::function<void(const FlushFailure&)> flushFailed_;
  std::function<void()> savedAgain_;
  std::function<int(const Values&)> townCount_;
  // The town of the open file, and the highest flush number of its files.
  std::string town_;
  std::int64_t newestFlush_ = 0;
  bool afresh_ = false;
  bool townUnwritten_ = false;
  // The identity file beside the store could not be written by this start.
  bool identityDue_ = false;
  std::filesystem::path path_;
  std::optional<Unsaved> unsavedAtLastClose_;
  // The reads that had failed on this thread when open() began, or since, where the start went
  // on without those files.
  std::uint64_t unreadAtOpen_ = 0;
  // The store read whole, its seal holding over every value.
  bool storeWhole_ = false;
  // The identity that the open file's rows hold, where it was read from them.
  std::optional<std::string> fileTown_;
  // The line of play of this start's flushes, and whether the store is of another line than the
  // one taken.
  std::string line_;
  bool storeOffLine_ = false;
};

}  // namespace engine
