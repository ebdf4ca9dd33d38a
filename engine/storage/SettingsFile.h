#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/Manifest.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind Settings. Every operation throws Damaged or Failure when it fails.
//
// Beside the table "settings" the file holds "lastgood", a copy of every value written in the
// same transaction. A value whose bytes were damaged on disk without SQLite noticing can then
// still be had from the other table. The same transaction writes the manifest ("manifest" and
// "seal"), which tells which of the two, if either, is the value that the flush wrote.
class SettingsFile {
 public:
  // Keys and their values; the same type as Values.
  using Values = std::map<std::string, std::string, std::less<>>;

  // The file is there but holds no readable store.
  struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // Any other failure, with what lies behind it for a line in the player's language; the message
  // is the English one for the log.
  struct Failure : std::runtime_error {
    // kBusy: another program holds the file for now. kReadOnly: the file or its folder may not be
    // written. kDamaged: the file cannot be written as it is, and a fresh one may be.
    // kDiskFault: a call on the file failed as a failing disk fails one for a while; what the
    // file holds is unknown, not damaged.
    enum class Cause { kOther, kDiskFull, kFileTooLarge, kBusy, kReadOnly, kDamaged, kDiskFault };
    Failure(const std::string& line, std::filesystem::path in, Cause why, std::string words,
            int systemError = 0)
        : std::runtime_error(line),
          file(std::move(in)),
          cause(why),
          reason(std::move(words)),
          error(systemError) {}
    std::filesystem::path file;
    Cause cause;
    // The system's own words.
    std::string reason;
    // The system's error, where a call of its failed; 0 otherwise.
    int error = 0;
  };

  explicit SettingsFile(std::filesystem::path path);

  // All that the file holds, as it lies.
  struct Contents {
    Values values;
    Values lastGood;
    // Empty for a store written before there were manifests.
    Manifest manifest;
    // Whether the manifest is the one its flush sealed.
    bool sealed = false;
  };
  // Throws Damaged when SQLite's own check fails.
  Contents read();
  // A copy kept apart, opened only to be read.
  static Contents readCopy(const std::filesystem::path& path);
  // The time of the flush that a copy holds, when it can be read. A copy that a read failed on,
  // as a failing disk fails one, is unknown: it may hold any flush, and is there all the same.
  struct CopyTime {
    std::optional<std::int64_t> time;
    bool unknown = false;
  };
  static CopyTime timeOfCopy(const std::filesystem::path& path);
  // The manifest of a copy, without its values, and whether its seal holds; nullopt when it
  // cannot be read.
  static std::optional<std::pair<Manifest, bool>> manifestOfCopy(const std::filesystem::path& path);

  Values readAll();
  // The copies; empty when the file has none.
  Values readLastGood();
  // Stores the keys' values, all or none, as the flush of that time. A key without a value is
  // deleted.
  void write(const std::set<std::string, std::less<>>& keys, const Values& values,
             std::int64_t time = 0);
  // The manifest of the last write, or of the file as opened.
  const Manifest& manifest() const { return manifest_; }
  // Whether the manifest is the one its flush sealed, as the file was opened or last written.
  bool sealed() const { return sealed_; }
  // The next write is sealed for this town with a number above `number`, and writes the manifest
  // whole, from what the store then holds: for a manifest that vouched for nothing, or a store
  // made again, so that flush numbers rise across all of a town's files.
  void continueFrom(std::int64_t number, const std::string& town);
  // The system's error of the last call on the file that failed since it was opened; 0 when
  // none did.
  int lastSystemError() const;
  // The town that the next writes are sealed for.
  void setTown(const std::string& town) { manifest_.town = town; }
  // The line of play that the next writes are sealed for.
  void setLine(const std::string& line) { manifest_.line = line; }
  // Whether the file in the store's place is no longer the one opened: it was deleted, or
  // another was renamed into its place, and SQLite will not write the one it has.
  bool replaced() const;
  // Writes the whole store, as it is now, to a file of its own, on disk when this returns.
  void copyTo(const std::filesystem::path& copy);

  // A file of the saves that a read failed on, as a failing disk fails one for a while: what it
  // holds is unknown, not empty or damaged. Each thread counts its own, so that a start can tell
  // whether all that it decided on was read.
  struct Unread {
    std::filesystem::path file;
    // The system's error.
    int error = 0;
  };
  static std::uint64_t unreadCount();
  static const Unread& lastUnread();
  // The files that reads failed on since the count was `count`, oldest first; nullopt where
  // there were more than are kept to be told.
  static std::optional<std::vector<Unread>> unreadSince(std::uint64_t count);
  static void noteUnread(const std::filesystem::path& file, int error);
  // Whether the system's error is a disk's that fails for a while, or is full.
  static bool isDiskFault(int error);

  struct Rescued {
    Values values;
    Values lastGood;
    // What can be read of the manifest, and whether its seal holds over it.
    Manifest manifest;
    bool sealed = false;
  };
  // Whatever rows of a damaged file SQLite can still read, from both tables. Never throws.
  static Rescued rescue(const std::filesystem::path& path);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  // A file opened elsewhere, to be read only.
  SettingsFile(std::filesystem::path path, sqlite3* db);

  Statement prepare(const char* sql);
  void execute(const char* sql);
  void check(int result) const;
  void addCopies();
  void addTown();
  void addLine();
  bool sealHolds(const char* column);
  Values readTable(const char* sql);
  Manifest readManifest(bool& sealed);
  void writeManifest(const std::set<std::string, std::less<>>& keys, const Values& values,
                     std::int64_t time);

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
  bool hasCopies_ = false;
  // Whether the seal has a place for the town; a store sealed before towns had one gets it when
  // it is opened to be written.
  bool hasTown_ = false;
  // The same for the line of play.
  bool hasLine_ = false;
  bool rewriteWhole_ = false;
  bool sealed_ = false;
  // While the file is opened or read: a read that failed is then what a damaged page was.
  bool reading_ = false;
  Manifest manifest_;
  // The file as opened.
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
};

// The line of play that a seal keeps beside it, where its check holds over the manifest's seal;
// empty otherwise.
std::string checkedLine(Manifest manifest, std::string_view kept);

}  // namespace engine
