#include "engine/storage/SettingsFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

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

}  // namespace

SettingsFile::SettingsFile(std::filesystem::path path)
    : path_(std::move(path)), db_(nullptr, sqlite3_close) {
  sqlite3* db = nullptr;
  const int result = sqlite3_open(path_.c_str(), &db);
  db_.reset(db);
  check(result);
  if (sqlite3_db_readonly(db, "main") == 1) check(SQLITE_READONLY);
  sqlite3_busy_timeout(db, kBusyMilliseconds);
  execute("PRAGMA synchronous = FULL");
  execute("CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
}

Settings::Values SettingsFile::readAll() {
  // Reading the rows alone would miss a broken index, which fails every later write.
  const Statement verdict = prepare("PRAGMA quick_check(1)");
  check(sqlite3_step(verdict.get()));
  if (columnBytes(verdict.get(), 0) != "ok") check(SQLITE_CORRUPT);

  Settings::Values values;
  const Statement rows = prepare("SELECT key, value FROM settings");
  int result = SQLITE_OK;
  while ((result = sqlite3_step(rows.get())) == SQLITE_ROW) {
    values.emplace(columnBytes(rows.get(), 0), columnBytes(rows.get(), 1));
  }
  check(result);
  return values;
}

void SettingsFile::write(const std::set<std::string, std::less<>>& keys,
                         const Settings::Values& values) {
  execute("BEGIN IMMEDIATE");
  try {
    const Statement store = prepare(
        "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT DO UPDATE SET value = ?2");
    const Statement erase = prepare("DELETE FROM settings WHERE key = ?1");
    for (const std::string& key : keys) {
      const auto value = values.find(key);
      sqlite3_stmt* statement = value == values.end() ? erase.get() : store.get();
      check(bindBytes(statement, 1, key));
      if (value != values.end()) check(bindBytes(statement, 2, value->second));
      check(sqlite3_step(statement));
      sqlite3_reset(statement);
    }
    execute("COMMIT");
  } catch (...) {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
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
  const std::string reason = fmt::format("{}: {}", path_.string(), sqlite3_errstr(result));
  // Our statements are fixed, so a plain error means that the table is not the one we made.
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
    throw Damaged(reason);
  }
  throw std::runtime_error(reason);
}

}  // namespace engine
