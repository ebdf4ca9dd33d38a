#include "engine/storage/SettingsFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <system_error>

#include "engine/base/Log.h"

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
  return {sqlite3_errstr(result), kOther, sqlite3_errstr(result)};
}

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path path)
    : path_(std::move(path)), db_(nullptr, sqlite3_close) {
  // A limit on file sizes makes a write fail, which is reported and tried again like a full
  // disk, rather than end the game.
  std::signal(SIGXFSZ, SIG_IGN);
  sqlite3* db = nullptr;
  const int result = sqlite3_open(path_.c_str(), &db);
  db_.reset(db);
  check(result);
  if (sqlite3_db_readonly(db, "main") == 1) check(SQLITE_READONLY);
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  execute("PRAGMA synchronous = FULL");
  execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  addCopies();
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

SettingsFile::Values SettingsFile::readAll() {
  // Reading the rows alone would miss a broken index, which fails every later write.
  const Statement verdict = prepare("PRAGMA quick_check(1)");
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
                         const SettingsFile::Values& values) {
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
    execute("COMMIT");
  } catch (...) {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

SettingsFile::Rescued SettingsFile::rescue(const std::filesystem::path& path) {
  Rescued rescued;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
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
  }
  sqlite3_close(db);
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
  Described described = describe(result, sqlite3_system_errno(db_.get()));
  const std::string reason = fmt::format("{}: {}", path_.string(), described.line);
  // Our statements are fixed, so a plain error means that the table is not the one we made.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw Damaged(reason);
  }
  throw Failure(reason, path_, described.cause, std::move(described.reason));
}

}  // namespace engine
