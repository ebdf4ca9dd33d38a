#include "server/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "server/DamagedDatabase.h"

namespace server {
namespace {

// `issue-code` writes to the file of a running server.
constexpr int kBusyMilliseconds = 5000;
// The log is copied into the file after a commit that leaves it this long, as SQLite does by
// itself, as far as the snapshots that reads hold allow.
constexpr int kCheckpointFrames = 1000;
// Beyond this the commit that passed it waits for the reads under way to end, copies the whole log
// and starts it afresh: reads that overlap without end would otherwise always hold some snapshot
// of it, and it would grow by every write. Reads go on meanwhile, from the file.
constexpr int kMostLogFrames = 4096;
// Longer than a download's read takes; the writes behind the checkpoint wait as long.
constexpr int kCheckpointWaitMilliseconds = 250;
// What is left of the log file after it has been started afresh, in bytes.
constexpr const char* kLogSizeLimit = "PRAGMA journal_size_limit = 16777216";

constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  CREATE TABLE IF NOT EXISTS users(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    device_hash TEXT NOT NULL UNIQUE,
    transferred_at INTEGER);
  CREATE TABLE IF NOT EXISTS logins(
    id INTEGER PRIMARY KEY,
    token_hash TEXT NOT NULL UNIQUE,
    user INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS logins_by_user ON logins(user);
  CREATE TABLE IF NOT EXISTS states(
    user INTEGER NOT NULL,
    state INTEGER NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY(user, state)) WITHOUT ROWID;
  CREATE TABLE IF NOT EXISTS orders(
    id TEXT PRIMARY KEY,
    user INTEGER NOT NULL,
    slot INTEGER NOT NULL,
    pack INTEGER NOT NULL,
    placed_at INTEGER NOT NULL,
    delivered INTEGER NOT NULL DEFAULT 0);
  CREATE INDEX IF NOT EXISTS open_orders ON orders(user, slot) WHERE NOT delivered;
  CREATE TABLE IF NOT EXISTS award_codes(
    code TEXT PRIMARY KEY,
    gift INTEGER NOT NULL,
    redeemed_by INTEGER);
  CREATE TABLE IF NOT EXISTS archives(
    user INTEGER NOT NULL,
    slot INTEGER NOT NULL,
    created_at INTEGER NOT NULL,
    upload_day INTEGER NOT NULL,
    data TEXT NOT NULL,
    PRIMARY KEY(user, slot));
  CREATE TABLE IF NOT EXISTS exports(
    user INTEGER PRIMARY KEY,
    code TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS exported_archives(
    user INTEGER NOT NULL,
    slot INTEGER NOT NULL,
    created_at INTEGER NOT NULL,
    data TEXT NOT NULL,
    PRIMARY KEY(user, slot));
  CREATE TABLE IF NOT EXISTS guesses(
    subject TEXT NOT NULL,
    expires_at INTEGER NOT NULL);
  CREATE INDEX IF NOT EXISTS guesses_by_subject ON guesses(subject);
  CREATE TABLE IF NOT EXISTS coin_changes(
    user INTEGER NOT NULL,
    id TEXT NOT NULL,
    change INTEGER NOT NULL,
    applied INTEGER NOT NULL,
    made_at INTEGER NOT NULL,
    PRIMARY KEY(user, id)) WITHOUT ROWID;
)";

int checkpointAfterCommit(void*, sqlite3* db, const char* name, int frames) {
  if (frames < kCheckpointFrames) return SQLITE_OK;
  if (frames < kMostLogFrames) {
    sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
  }
  // Mends the log growing without bound under a steady stream of overlapping reads: a passive
  // checkpoint never found a moment with no snapshot held, so the log was never started afresh.
  // Only the writers wait meanwhile, and not long: one that cannot finish in time leaves the
  // commit as it is, and the next commit tries again.
  sqlite3_busy_timeout(db, kCheckpointWaitMilliseconds);
  sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  return SQLITE_OK;
}

void check(int result) {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  throw std::runtime_error(sqlite3_errstr(result));
}

}  // namespace

Rows::Rows(sqlite3_stmt* statement) : statement_(statement, sqlite3_reset) {}

bool Rows::next() {
  const int result = sqlite3_step(statement_.get());
  check(result);
  return result == SQLITE_ROW;
}

std::int64_t Rows::number(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

std::string Rows::text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(statement_.get(), column)) : std::string();
}

namespace {

// The file's name with its folder's links resolved, and the file's own place left as it is; the
// name as given where the folder cannot be resolved, for the open to say why.
std::filesystem::path whereTheFolderIs(const std::filesystem::path& file) {
  if (file.empty() || !file.has_filename()) return file;
  std::error_code failed;
  const std::filesystem::path folder = std::filesystem::canonical(
      file.has_parent_path() ? file.parent_path() : std::filesystem::path("."), failed);
  return failed ? file : folder / file.filename();
}

}  // namespace

Database::Database(const std::filesystem::path& file, Use use) : db_(nullptr, sqlite3_close) {
  try {
    sqlite3* db = nullptr;
    // Mends a folder that is a link, or lies under one, refusing its file at every start: SQLite
    // refuses a link anywhere in the name it is given, so it is given the folder where it really
    // is, and only a link in the file's own place is left for it to refuse.
    const std::filesystem::path place = whereTheFolderIs(file);
    // Mends a dangling link in the file's place being followed: SQLite made the file it points
    // to, wherever that was, before the check below refused the link.
    const int result =
        sqlite3_open_v2(place.empty() ? ":memory:" : place.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    db_.reset(db);
    if (sqlite3_extended_errcode(db) == SQLITE_CANTOPEN_SYMLINK) {
      throw std::runtime_error("it is not a regular file of its own");
    }
    check(result);
    // Mends a file that its player may not write being opened read-only without a word, so that
    // every write of the server failed while the game played on.
    if (!file.empty() && sqlite3_db_readonly(db, "main") == 1) {
      throw std::runtime_error("it cannot be written");
    }
    // A link put in the file's place between SQLite's look and its open: the file opened must be
    // the regular file in the place itself.
    if (!file.empty()) {
      const char* opened = sqlite3_db_filename(db, "main");
      struct stat own {};
      struct stat theirs {};
      if (!opened || ::lstat(place.c_str(), &own) != 0 || !S_ISREG(own.st_mode) ||
          ::stat(opened, &theirs) != 0 || own.st_dev != theirs.st_dev ||
          own.st_ino != theirs.st_ino) {
        throw std::runtime_error("it is not a regular file of its own");
      }
    }
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    execute(use == Use::Read ? "PRAGMA query_only = 1" : kSchema);
    if (use == Use::Write) {
      execute(kLogSizeLimit);
      sqlite3_wal_hook(db, checkpointAfterCommit, nullptr);
    }
  } catch (const std::runtime_error& failure) {
    const std::string reason = fmt::format("cannot open {}: {}", file.string(), failure.what());
    const int result = sqlite3_errcode(db_.get());
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedDatabase(reason);
    throw std::runtime_error(reason);
  }
}

std::int64_t Database::bytesOf(const char* table, const char* column, std::int64_t row) {
  sqlite3_blob* blob = nullptr;
  if (sqlite3_blob_open(db_.get(), "main", table, column, row, 0, &blob) != SQLITE_OK) {
    sqlite3_blob_close(blob);
    return 0;
  }
  const std::int64_t bytes = sqlite3_blob_bytes(blob);
  sqlite3_blob_close(blob);
  return bytes;
}

void Database::begin(bool waitForDisk) {
  if (waitForDisk != waitsForDisk_) {
    execute(waitForDisk ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    waitsForDisk_ = waitForDisk;
  }
  run("BEGIN IMMEDIATE");
}

void Database::beginReading() {
  run("BEGIN DEFERRED");
}

void Database::commit() {
  run("COMMIT");
}

void Database::rollBack() {
  if (!sqlite3_get_autocommit(db_.get())) {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

sqlite3_stmt* Database::prepare(const char* sql) {
  auto prepared = statements_.find(sql);
  if (prepared == statements_.end()) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(db_.get(), sql, -1, &statement, nullptr));
    prepared = statements_.try_emplace(sql, statement, sqlite3_finalize).first;
  }
  return prepared->second.get();
}

void Database::bind(sqlite3_stmt* statement, int index, std::int64_t value) {
  check(sqlite3_bind_int64(statement, index, value));
}

void Database::bind(sqlite3_stmt* statement, int index, std::string_view value) {
  check(sqlite3_bind_text64(statement, index, value.empty() ? "" : value.data(), value.size(),
                            SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Database::execute(const char* sql) {
  check(sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace server
