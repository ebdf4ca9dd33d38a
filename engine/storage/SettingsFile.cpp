#include "engine/storage/SettingsFile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/storage/HeldFolder.h"
#include "engine/storage/RegularFile.h"

namespace engine {
namespace {

// How long to wait for a backup tool or a curious player who is reading the file.
constexpr int kBusyMilliseconds = 200;

std::string columnBytes(sqlite3_stmt* row, int column) {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
  return bytes ? std::string(bytes, sqlite3_column_bytes(row, column)) : std::string();
}

int bindBytes(sqlite3_stmt* statement, int index, const std::string& bytes) {
  return sqlite3_bind_text64(statement, index, bytes.data(), bytes.size(), SQLITE_STATIC,
                             SQLITE_UTF8);
}

// The rows that can be read one after the other until the first damaged page.
void rescueRows(sqlite3* db, const char* sql, SettingsFile::Values& values) {
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &rows, nullptr) == SQLITE_OK) {
    while (sqlite3_step(rows) == SQLITE_ROW) {
      values.emplace(columnBytes(rows, 0), columnBytes(rows, 1));
    }
  }
  sqlite3_finalize(rows);
}

// Each row by itself, for a file cut short: its pages of the tree may be gone, and with them
// every way through the rows in order, while the rows on the pages that are left still read.
void rescueEachRow(sqlite3* db, const char* table, SettingsFile::Values& values) {
  // Rows are numbered as they are added; a town deleted and made again leaves gaps.
  constexpr int kMostMisses = 20'000;
  sqlite3_stmt* row = nullptr;
  const std::string sql = fmt::format("SELECT key, value FROM {} WHERE rowid = ?1", table);
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &row, nullptr) == SQLITE_OK) {
    int misses = 0;
    for (sqlite3_int64 rowid = 1; misses < kMostMisses; ++rowid) {
      sqlite3_bind_int64(row, 1, rowid);
      if (sqlite3_step(row) == SQLITE_ROW) {
        values.emplace(columnBytes(row, 0), columnBytes(row, 1));
        misses = 0;
      } else {
        ++misses;
      }
      sqlite3_reset(row);
    }
  }
  sqlite3_finalize(row);
}

// SQLite follows a link in the file's place to what it points to before it opens the file, so a
// link put there after the folder was looked at would still be read and written through: the file
// opened must be the regular file that lies in the place itself.
int openDatabase(const std::filesystem::path& path, int flags, sqlite3** db) {
  guardDatabaseOpens();
  const int result = sqlite3_open_v2(path.c_str(), db, flags, nullptr);
  if (result != SQLITE_OK) return result;
  const char* opened = sqlite3_db_filename(*db, "main");
  struct stat own {};
  struct stat theirs {};
  const bool same = opened && lstatWithinHeld(path, &own) == 0 && S_ISREG(own.st_mode) &&
                    lstatWithinHeld(opened, &theirs) == 0 && own.st_dev == theirs.st_dev &&
                    own.st_ino == theirs.st_ino;
  return same ? SQLITE_OK : SQLITE_CANTOPEN;
}

// The line of play as the seal keeps it, with its check.
std::string lineWithCheck(const Manifest& manifest) {
  return manifest.line.empty() ? std::string()
                               : fmt::format("{}#{:016x}", manifest.line, manifest.lineSeal());
}

}  // namespace

// The line of play of a sealed manifest, where its check holds over the seal; empty otherwise, as
// a file sealed before there were lines.
std::string checkedLine(Manifest manifest, std::string_view kept) {
  const auto mark = kept.rfind('#');
  if (mark == std::string_view::npos) return {};
  manifest.line = kept.substr(0, mark);
  return fmt::format("{:016x}", manifest.lineSeal()) == kept.substr(mark + 1) ? manifest.line
                                                                              : std::string();
}

namespace {

struct Described {
  std::string line;
  SettingsFile::Failure::Cause cause;
  std::string reason;
};

// SQLite calls most failed writes a "disk I/O error"; the system's reason says more.
Described describe(int result, int systemError) {
  using enum SettingsFile::Failure::Cause;
  const bool systemKnows = result == SQLITE_IOERR || result == SQLITE_CANTOPEN;
  if (result == SQLITE_FULL || (systemKnows && (systemError == ENOSPC || systemError == EDQUOT))) {
    return {"the disk is full", kDiskFull,
            systemKnows ? std::generic_category().message(systemError) : sqlite3_errstr(result)};
  }
  if (systemKnows && systemError == EFBIG) {
    return {"the file may grow no larger (a limit on file sizes is set)", kFileTooLarge,
            std::generic_category().message(EFBIG)};
  }
  if (result == SQLITE_BUSY || result == SQLITE_LOCKED) {
    return {sqlite3_errstr(result), kBusy, sqlite3_errstr(result)};
  }
  if (result == SQLITE_READONLY ||
      (systemKnows && (systemError == EROFS || systemError == EACCES || systemError == EPERM))) {
    return {"the file or its folder may not be written", kReadOnly,
            systemKnows && systemError != 0 ? std::generic_category().message(systemError)
                                            : sqlite3_errstr(result)};
  }
  if (result == SQLITE_IOERR) {
    return {
        sqlite3_errstr(result), kDamaged,
        systemError != 0 ? std::generic_category().message(systemError) : sqlite3_errstr(result)};
  }
  return {sqlite3_errstr(result), kOther, sqlite3_errstr(result)};
}

thread_local std::uint64_t unreadCount = 0;
thread_local SettingsFile::Unread lastUnread;
// The newest of them, for a start to tell which files it could not read.
constexpr std::size_t kUnreadKept = 32;
thread_local std::deque<SettingsFile::Unread> recentUnread;

// The system's error of the last read or write that failed on the file; 0 when none did.
int lastErrorOf(sqlite3* db) {
  int error = 0;
  if (!db || sqlite3_file_control(db, "main", SQLITE_FCNTL_LAST_ERRNO, &error) != SQLITE_OK) {
    return 0;
  }
  return error;
}

// Whether the system's error is a disk's that fails for a while, or is full: a file of another
// kind in a file's place, or one that may not be read, is none.
bool diskFault(int error) {
  return error == EIO || error == ENOSPC || error == EDQUOT || error == ENXIO;
}

// Whether the last failure on the connection is a read, or an open, that a failing disk refused.
bool readFailed(sqlite3* db, int systemError) {
  if (!db || !diskFault(systemError)) return false;
  const int extended = sqlite3_extended_errcode(db);
  return extended == SQLITE_IOERR_READ || extended == SQLITE_IOERR_CORRUPTFS ||
         (extended & 0xff) == SQLITE_CANTOPEN;
}

}  // namespace

std::uint64_t SettingsFile::unreadCount() {
  return engine::unreadCount;
}

const SettingsFile::Unread& SettingsFile::lastUnread() {
  return engine::lastUnread;
}

bool SettingsFile::isDiskFault(int error) {
  return diskFault(error);
}

std::optional<std::vector<SettingsFile::Unread>> SettingsFile::unreadSince(std::uint64_t count) {
  const std::uint64_t since = engine::unreadCount - std::min(count, engine::unreadCount);
  if (since > recentUnread.size()) return std::nullopt;
  return std::vector<Unread>(recentUnread.end() - static_cast<std::ptrdiff_t>(since),
                             recentUnread.end());
}

void SettingsFile::noteUnread(const std::filesystem::path& file, int error) {
  if (!diskFault(error)) return;
  ++engine::unreadCount;
  engine::lastUnread = {file, error};
  recentUnread.push_back(engine::lastUnread);
  if (recentUnread.size() > kUnreadKept) recentUnread.pop_front();
  Log::error("{} could not be read: {}", file.string(), std::generic_category().message(error));
}

SettingsFile::SettingsFile(std::filesystem::path path)
    : path_(std::move(path)), db_(nullptr, sqlite3_close) {
  // A limit on file sizes makes a write fail, which is reported and tried again like a full
  // disk, rather than end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  sqlite3* db = nullptr;
  takeFailedDatabaseOpen();
  const int result = openDatabase(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &db);
  const int failedOpen = takeFailedDatabaseOpen();
  db_.reset(db);
  reading_ = true;
  // Mends a failing disk's open told as a store that may not be written: SQLite opens a file
  // whose open failed again read-only, and says only that.
  if (diskFault(failedOpen) && (result != SQLITE_OK || sqlite3_db_readonly(db, "main") == 1)) {
    noteUnread(path_, failedOpen);
    Described described = describe(SQLITE_IOERR, failedOpen);
    if (described.cause != Failure::Cause::kDiskFull) described.cause = Failure::Cause::kDiskFault;
    throw Failure(fmt::format("{}: {}", path_.string(), described.line), path_, described.cause,
                  fmt::format("{}: {}", path_.filename().string(), described.reason), failedOpen);
  }
  check(result);
  if (sqlite3_db_readonly(db, "main") == 1) check(SQLITE_READONLY);
  if (struct stat opened{}; ::lstat(path_.c_str(), &opened) == 0) {
    device_ = opened.st_dev;
    inode_ = opened.st_ino;
  }
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  execute("PRAGMA synchronous = FULL");
  execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  addCopies();
  execute(
      "CREATE TABLE IF NOT EXISTS manifest(key TEXT PRIMARY KEY, flush INTEGER NOT NULL, "
      "hash INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS seal(id INTEGER PRIMARY KEY, flush INTEGER NOT NULL, "
      "time INTEGER NOT NULL, hash INTEGER NOT NULL, town TEXT)");
  addTown();
  addLine();
  manifest_ = readManifest(sealed_);
  reading_ = false;
}

bool SettingsFile::sealHolds(const char* column) {
  sqlite3_stmt* probe = nullptr;
  const std::string sql = fmt::format("SELECT {} FROM seal", column);
  const int result = sqlite3_prepare_v2(db_.get(), sql.c_str(), -1, &probe, nullptr);
  sqlite3_finalize(probe);
  // A seal without the column is refused as an error of the statement; a read that failed is no
  // answer, where it read as a seal without the column, which then did not hold.
  if (result != SQLITE_OK && result != SQLITE_ERROR) check(result);
  return result == SQLITE_OK;
}

void SettingsFile::addLine() {
  hasLine_ = sealHolds("line");
  if (hasLine_) return;
  try {
    execute("ALTER TABLE seal ADD COLUMN line TEXT");
    hasLine_ = true;
  } catch (const Damaged&) {
    throw;
  } catch (const std::runtime_error& failure) {
    Log::error("{}; the seal has no place for the line of play yet", failure.what());
  }
}

void SettingsFile::addTown() {
  hasTown_ = sealHolds("town");
  if (hasTown_) return;
  try {
    execute("ALTER TABLE seal ADD COLUMN town TEXT");
    hasTown_ = true;
  } catch (const Damaged&) {
    throw;
  } catch (const std::runtime_error& failure) {
    // As with the copies: the game still runs on a full disk, and the town's identity is sealed
    // from the next start on.
    Log::error("{}; the seal has no place for the town yet", failure.what());
  }
}

void SettingsFile::continueFrom(std::int64_t number, const std::string& town) {
  manifest_.number = std::max(manifest_.number, number);
  manifest_.town = town;
  rewriteWhole_ = true;
}

// A store written before there were copies gets them all at once.
void SettingsFile::addCopies() {
  const Statement found =
      prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'lastgood'");
  const int result = sqlite3_step(found.get());
  check(result);
  if (result == SQLITE_ROW) {
    hasCopies_ = true;
    return;
  }
  try {
    execute("BEGIN IMMEDIATE");
    try {
      execute("CREATE TABLE lastgood(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
      execute("INSERT INTO lastgood(key, value) SELECT key, value FROM settings");
      execute("COMMIT");
    } catch (...) {
      sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    hasCopies_ = true;
  } catch (const Damaged&) {
    throw;
  } catch (const std::runtime_error& failure) {
    // The game still runs on a full disk; the copies are made at the next start.
    Log::error("{}; the values have no copies yet", failure.what());
  }
}

SettingsFile::Contents SettingsFile::read() {
  reading_ = true;
  Contents contents;
  try {
    contents.values = readAll();
    contents.lastGood = readLastGood();
    contents.manifest = readManifest(contents.sealed);
  } catch (...) {
    reading_ = false;
    throw;
  }
  reading_ = false;
  return contents;
}

SettingsFile::Contents SettingsFile::readCopy(const std::filesystem::path& path) {
  if (!std::filesystem::exists(path)) throw Damaged(path.string() + ": no such copy");
  sqlite3* db = nullptr;
  const int result = openDatabase(path, SQLITE_OPEN_READONLY, &db);
  SettingsFile file(path, db);
  file.reading_ = true;
  file.check(result);
  file.hasTown_ = file.sealHolds("town");
  file.hasLine_ = file.sealHolds("line");
  Contents contents;
  contents.values = file.readAll();
  contents.lastGood = file.readTable("SELECT key, value FROM lastgood");
  contents.manifest = file.readManifest(contents.sealed);
  return contents;
}

std::optional<std::pair<Manifest, bool>> SettingsFile::manifestOfCopy(
    const std::filesystem::path& path) {
  std::error_code unknown;
  if (!std::filesystem::exists(path, unknown)) return std::nullopt;
  try {
    sqlite3* db = nullptr;
    const int result = openDatabase(path, SQLITE_OPEN_READONLY, &db);
    SettingsFile file(path, db);
    file.reading_ = true;
    file.check(result);
    file.hasTown_ = file.sealHolds("town");
    file.hasLine_ = file.sealHolds("line");
    bool sealed = false;
    Manifest manifest = file.readManifest(sealed);
    return std::pair{std::move(manifest), sealed};
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

SettingsFile::CopyTime SettingsFile::timeOfCopy(const std::filesystem::path& path) {
  CopyTime copy;
  std::error_code unknown;
  const bool there = liesWithinHeld(path, unknown);
  if (unknown) {
    copy.unknown = diskFault(unknown.value());
    if (copy.unknown) noteUnread(path, unknown.value());
    return copy;
  }
  if (!there) return copy;
  sqlite3* db = nullptr;
  int error = 0;
  if (openDatabase(path, SQLITE_OPEN_READONLY, &db) == SQLITE_OK) {
    sqlite3_stmt* row = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT time FROM seal WHERE id = 1", -1, &row, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(row) == SQLITE_ROW) {
      copy.time = sqlite3_column_int64(row, 0);
    }
    sqlite3_finalize(row);
    error = lastErrorOf(db);
  } else {
    error = db ? sqlite3_system_errno(db) : 0;
  }
  sqlite3_close(db);
  // Mends a copy destroyed for good by a read that failed once: it was taken for one that is not
  // there, and the rotation renamed a younger copy over it.
  if (!copy.time && diskFault(error)) copy.unknown = true;
  if (error != 0) noteUnread(path, error);
  return copy;
}

SettingsFile::SettingsFile(std::filesystem::path path, sqlite3* db)
    : path_(std::move(path)), db_(db, sqlite3_close) {}

Manifest SettingsFile::readManifest(bool& sealed) {
  Manifest manifest;
  sealed = false;
  const Statement head = prepare("SELECT flush, time, hash FROM seal WHERE id = 1");
  const int found = sqlite3_step(head.get());
  check(found);
  std::uint64_t seal = 0;
  if (found == SQLITE_ROW) {
    manifest.number = sqlite3_column_int64(head.get(), 0);
    manifest.time = sqlite3_column_int64(head.get(), 1);
    seal = std::bit_cast<std::uint64_t>(sqlite3_column_int64(head.get(), 2));
  }
  if (found == SQLITE_ROW && hasTown_) {
    const Statement town = prepare("SELECT town FROM seal WHERE id = 1");
    if (sqlite3_step(town.get()) == SQLITE_ROW) manifest.town = columnBytes(town.get(), 0);
  }
  const Statement rows = prepare("SELECT key, flush, hash FROM manifest");
  int result = SQLITE_OK;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    manifest.entries.emplace(
        columnBytes(rows.get(), 0),
        Manifest::Entry{sqlite3_column_int64(rows.get(), 1),
                        std::bit_cast<std::uint64_t>(sqlite3_column_int64(rows.get(), 2))});
  }
  check(result);
  sealed = found == SQLITE_ROW && manifest.seal() == seal;
  if (sealed && hasLine_) {
    const Statement line = prepare("SELECT line FROM seal WHERE id = 1");
    if (sqlite3_step(line.get()) == SQLITE_ROW)
      manifest.line = checkedLine(manifest, columnBytes(line.get(), 0));
  }
  return manifest;
}

SettingsFile::Values SettingsFile::readAll() {
  // Reading the rows alone would miss a broken index, which fails every later write; the quick
  // check misses an index entry that a flipped bit changed, which makes a later write add a second
  // row for its key. The whole check costs well under a millisecond for a grown town.
  const Statement verdict = prepare("PRAGMA integrity_check(1)");
  check(sqlite3_step(verdict.get()));
  if (columnBytes(verdict.get(), 0) != "ok") check(SQLITE_CORRUPT);
  return readTable("SELECT key, value FROM settings");
}

SettingsFile::Values SettingsFile::readLastGood() {
  return hasCopies_ ? readTable("SELECT key, value FROM lastgood") : SettingsFile::Values();
}

SettingsFile::Values SettingsFile::readTable(const char* sql) {
  SettingsFile::Values values;
  const Statement rows = prepare(sql);
  int result = SQLITE_OK;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    values.emplace(columnBytes(rows.get(), 0), columnBytes(rows.get(), 1));
  }
  check(result);
  return values;
}

void SettingsFile::write(const std::set<std::string, std::less<>>& keys,
                         const SettingsFile::Values& values, std::int64_t time) {
  Manifest before = manifest_;
  execute("BEGIN IMMEDIATE");
  try {
    std::vector<std::pair<Statement, Statement>> tables;
    tables.emplace_back(prepare("INSERT INTO settings(key, value) VALUES(?1, ?2) "
                                "ON CONFLICT DO UPDATE SET value = ?2"),
                        prepare("DELETE FROM settings WHERE key = ?1"));
    if (hasCopies_) {
      tables.emplace_back(prepare("INSERT INTO lastgood(key, value) VALUES(?1, ?2) "
                                  "ON CONFLICT DO UPDATE SET value = ?2"),
                          prepare("DELETE FROM lastgood WHERE key = ?1"));
    }
    for (const std::string& key : keys) {
      const auto value = values.find(key);
      for (const auto& [store, erase] : tables) {
        sqlite3_stmt* statement = value == values.end() ? erase.get() : store.get();
        check(bindBytes(statement, 1, key));
        if (value != values.end()) check(bindBytes(statement, 2, value->second));
        check(sqlite3_step(statement));
        sqlite3_reset(statement);
      }
    }
    writeManifest(keys, values, time);
    execute("COMMIT");
    rewriteWhole_ = false;
    sealed_ = true;
  } catch (...) {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    manifest_ = std::move(before);
    throw;
  }
}

void SettingsFile::writeManifest(const std::set<std::string, std::less<>>& keys,
                                 const Values& values, std::int64_t time) {
  const Statement store = prepare(
      "INSERT INTO manifest(key, flush, hash) VALUES(?1, ?2, ?3) "
      "ON CONFLICT DO UPDATE SET flush = ?2, hash = ?3");
  const Statement erase = prepare("DELETE FROM manifest WHERE key = ?1");
  const auto put = [&](const std::string& key, const Manifest::Entry& entry) {
    check(bindBytes(store.get(), 1, key));
    check(sqlite3_bind_int64(store.get(), 2, entry.flush));
    check(sqlite3_bind_int64(store.get(), 3, std::bit_cast<sqlite3_int64>(entry.hash)));
    check(sqlite3_step(store.get()));
    sqlite3_reset(store.get());
  };
  const std::int64_t number = manifest_.number + 1;
  // A store written before there were manifests gets one for all it holds at once.
  if (manifest_.empty() || rewriteWhole_) {
    manifest_.entries.clear();
    execute("DELETE FROM manifest");
    for (const auto& [key, value] : readTable("SELECT key, value FROM settings")) {
      manifest_.put(key, value, number);
      put(key, manifest_.entries.find(key)->second);
    }
  } else {
    for (const std::string& key : keys) {
      if (const auto value = values.find(key); value != values.end()) {
        manifest_.put(key, value->second, number);
        put(key, manifest_.entries.find(key)->second);
      } else {
        manifest_.entries.erase(key);
        check(bindBytes(erase.get(), 1, key));
        check(sqlite3_step(erase.get()));
        sqlite3_reset(erase.get());
      }
    }
  }
  manifest_.number = number;
  manifest_.time = time;
  if (!hasTown_) manifest_.town.clear();
  const Statement seal = prepare(
      hasTown_
          ? "INSERT OR REPLACE INTO seal(id, flush, time, hash, town) VALUES(1, ?1, ?2, ?3, ?4)"
          : "INSERT OR REPLACE INTO seal(id, flush, time, hash) VALUES(1, ?1, ?2, ?3)");
  check(sqlite3_bind_int64(seal.get(), 1, number));
  check(sqlite3_bind_int64(seal.get(), 2, time));
  check(sqlite3_bind_int64(seal.get(), 3, std::bit_cast<sqlite3_int64>(manifest_.seal())));
  if (hasTown_) check(bindBytes(seal.get(), 4, manifest_.town));
  check(sqlite3_step(seal.get()));
  if (hasLine_) {
    const Statement line = prepare("UPDATE seal SET line = ?1 WHERE id = 1");
    const std::string kept = lineWithCheck(manifest_);
    check(kept.empty() ? sqlite3_bind_null(line.get(), 1) : bindBytes(line.get(), 1, kept));
    check(sqlite3_step(line.get()));
  } else {
    manifest_.line.clear();
  }
}

int SettingsFile::lastSystemError() const {
  return lastErrorOf(db_.get());
}

bool SettingsFile::replaced() const {
  // Seen without following a link: a link put in the store's place, even to the store itself
  // moved elsewhere, is no longer the store.
  struct stat now {};
  if (lstatWithinHeld(path_, &now) != 0) return errno == ENOENT;
  if (!S_ISREG(now.st_mode)) return true;
  return inode_ != 0 && (now.st_dev != device_ || now.st_ino != inode_);
}

void SettingsFile::copyTo(const std::filesystem::path& copy) {
  setAsideNotAFile(copy);
  removeWithinHeld(copy);
  const std::string name = copy.string();
  const Statement vacuum = prepare("VACUUM INTO ?1");
  check(bindBytes(vacuum.get(), 1, name));
  // The copy reads the whole store: a read that fails in it is no damage of the store's.
  reading_ = true;
  const int copied = sqlite3_step(vacuum.get());
  try {
    check(copied);
  } catch (...) {
    reading_ = false;
    throw;
  }
  reading_ = false;
  // The copy is written without waiting for the disk; it must be there before it is trusted.
  const int descriptor = openRegular(copy, O_RDONLY);
  const bool synced = descriptor >= 0 && ::fsync(descriptor) == 0;
  if (descriptor >= 0) ::close(descriptor);
  if (!synced) {
    throw Failure(fmt::format("{}: the copy could not be written", copy.string()), copy,
                  Failure::Cause::kOther, std::generic_category().message(errno));
  }
}

namespace {

constexpr std::size_t kPageBytes = 4096;

// What can still be read of the manifest and its seal, so that the rows it vouches for can be
// weighed against the copies by the flush that wrote them.
void rescueManifest(sqlite3* db, SettingsFile::Rescued& rescued) {
  Manifest& manifest = rescued.manifest;
  sqlite3_stmt* rows = nullptr;
  for (const char* order : {"", " DESC"}) {
    const std::string sql =
        fmt::format("SELECT key, flush, hash FROM manifest ORDER BY rowid{}", order);
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &rows, nullptr) == SQLITE_OK) {
      while (sqlite3_step(rows) == SQLITE_ROW) {
        manifest.entries.emplace(
            columnBytes(rows, 0),
            Manifest::Entry{sqlite3_column_int64(rows, 1),
                            std::bit_cast<std::uint64_t>(sqlite3_column_int64(rows, 2))});
      }
    }
    sqlite3_finalize(rows);
    rows = nullptr;
  }
  std::uint64_t seal = 0;
  bool found = false;
  std::string line;
  for (const char* sql : {"SELECT flush, time, hash, town, line FROM seal WHERE id = 1",
                          "SELECT flush, time, hash, town FROM seal WHERE id = 1",
                          "SELECT flush, time, hash FROM seal WHERE id = 1"}) {
    if (sqlite3_prepare_v2(db, sql, -1, &rows, nullptr) == SQLITE_OK &&
        sqlite3_step(rows) == SQLITE_ROW) {
      manifest.number = sqlite3_column_int64(rows, 0);
      manifest.time = sqlite3_column_int64(rows, 1);
      seal = std::bit_cast<std::uint64_t>(sqlite3_column_int64(rows, 2));
      if (sqlite3_column_count(rows) > 3) manifest.town = columnBytes(rows, 3);
      if (sqlite3_column_count(rows) > 4) line = columnBytes(rows, 4);
      found = true;
    }
    sqlite3_finalize(rows);
    rows = nullptr;
    if (found) break;
  }
  rescued.sealed = found && manifest.seal() == seal;
  if (rescued.sealed) manifest.line = checkedLine(manifest, line);
}

// The rows of both tables that an open file still holds.
void rescueFrom(sqlite3* db, SettingsFile::Rescued& rescued) {
  // Without it SQLite reads nothing of a file that is shorter than its header says.
  sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
  // From both ends, so that one damaged page in the middle costs only the rows on it.
  for (const char* table : {"settings", "lastgood"}) {
    SettingsFile::Values& values = table[0] == 's' ? rescued.values : rescued.lastGood;
    for (const char* order : {"", " DESC"}) {
      const std::string sql =
          fmt::format("SELECT key, value FROM {} ORDER BY rowid{}", table, order);
      rescueRows(db, sql.c_str(), values);
    }
    rescueEachRow(db, table, values);
  }
  rescueManifest(db, rescued);
}

// Page 1 as the store writes it: the header, and the list of the tables, whose first pages follow
// in the order in which the store makes them, each table before its index.
std::string freshFirstPage() {
  std::string page;
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) == SQLITE_OK &&
      sqlite3_exec(db,
                   "PRAGMA page_size = 4096;"
                   "CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                   "CREATE TABLE lastgood(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                   "CREATE TABLE manifest(key TEXT PRIMARY KEY, flush INTEGER NOT NULL, "
                   "hash INTEGER NOT NULL);"
                   "CREATE TABLE seal(id INTEGER PRIMARY KEY, flush INTEGER NOT NULL, "
                   "time INTEGER NOT NULL, hash INTEGER NOT NULL, town TEXT, line TEXT)",
                   nullptr, nullptr, nullptr) == SQLITE_OK) {
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(db, "main", &size, 0);
    if (bytes && static_cast<std::size_t>(size) >= kPageBytes) {
      page.assign(reinterpret_cast<const char*>(bytes), kPageBytes);
    }
    sqlite3_free(bytes);
  }
  sqlite3_close(db);
  return page;
}

// A file whose page 1 was lost, its header and its list of tables with it, while the pages of the
// rows are whole: read with page 1 as the store makes it. The rows are read as any rescue's are.
void rescueWithoutPageOne(const std::filesystem::path& path, SettingsFile::Rescued& rescued) {
  // A store is far below this; a device in its place reads without end.
  constexpr std::size_t kMostBytes = std::size_t{1} << 30;
  std::error_code unread;
  const std::optional<std::string> whole = readRegular(path, kMostBytes, &unread);
  if (!whole && unread && unread.value() != ENOENT) SettingsFile::noteUnread(path, unread.value());
  if (!whole || whole->size() < 2 * kPageBytes || whole->size() % kPageBytes != 0) return;
  const std::size_t size = whole->size();
  const std::string first = freshFirstPage();
  if (first.empty()) return;
  auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(size));
  const bool read = bytes != nullptr;
  if (read) std::memcpy(bytes, whole->data(), size);
  // Only a page 1 that holds no store at all is put back: one that says it is a store is left
  // to what SQLite makes of it.
  if (!read || std::memcmp(bytes, "SQLite format 3", 16) == 0) {
    sqlite3_free(bytes);
    return;
  }
  std::memcpy(bytes, first.data(), kPageBytes);
  // The header counts the pages; the change counter and the number it is valid for agree.
  const auto pages = static_cast<std::uint32_t>(size / kPageBytes);
  for (int i = 0; i < 4; ++i) bytes[28 + i] = static_cast<unsigned char>(pages >> (24 - 8 * i));
  std::memcpy(bytes + 92, bytes + 24, 4);
  sqlite3* db = nullptr;
  if (sqlite3_open(":memory:", &db) == SQLITE_OK &&
      sqlite3_deserialize(
          db, "main", bytes, static_cast<sqlite3_int64>(size), static_cast<sqlite3_int64>(size),
          SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY) == SQLITE_OK) {
    rescueFrom(db, rescued);
  } else {
    sqlite3_free(bytes);
  }
  sqlite3_close(db);
}

}  // namespace

SettingsFile::Rescued SettingsFile::rescue(const std::filesystem::path& path) {
  Rescued rescued;
  sqlite3* db = nullptr;
  if (openDatabase(path, SQLITE_OPEN_READONLY, &db) == SQLITE_OK) {
    rescueFrom(db, rescued);
  } else if (const int error = sqlite3_system_errno(db); error != 0 && error != ENOENT) {
    noteUnread(path, error);
  }
  if (const int error = lastErrorOf(db); error != 0) noteUnread(path, error);
  sqlite3_close(db);
  // A zeroed page 1 leaves nothing that SQLite can find its way through, though every row is
  // still on its page.
  if (rescued.values.empty() && rescued.lastGood.empty()) rescueWithoutPageOne(path, rescued);
  return rescued;
}

SettingsFile::Statement SettingsFile::prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr));
  return {statement, sqlite3_finalize};
}

void SettingsFile::execute(const char* sql) {
  check(sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr));
}

void SettingsFile::check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  const int systemError = db_ ? sqlite3_system_errno(db_.get()) : 0;
  // A page that a failing read kept from SQLite reads as a damaged one to its check: the file is
  // then unknown, not damaged, and is neither set aside nor written over. Mends a store set aside
  // as holding nothing, and a new town made in its place, at a start whose reads failed for a
  // while.
  const bool damaged = reading_ && (result == SQLITE_CORRUPT || result == SQLITE_NOTADB);
  const int failedRead = damaged                              ? lastErrorOf(db_.get())
                         : readFailed(db_.get(), systemError) ? systemError
                                                              : 0;
  if (diskFault(failedRead)) {
    noteUnread(path_, failedRead);
    Described described = describe(SQLITE_IOERR, failedRead);
    if (described.cause != Failure::Cause::kDiskFull) described.cause = Failure::Cause::kDiskFault;
    throw Failure(fmt::format("{}: {}", path_.string(), described.line), path_, described.cause,
                  fmt::format("{}: {}", path_.filename().string(), described.reason));
  }
  Described described = describe(result, systemError);
  const std::string reason = fmt::format("{}: {}", path_.string(), described.line);
  // Our statements are fixed, so a plain error means that the table is not the one we made.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw Damaged(reason);
  }
  const int primary = result & 0xff;
  throw Failure(reason, path_, described.cause, std::move(described.reason),
                primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN ? systemError : 0);
}

}  // namespace engine
