#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

// The rows of a query. Call next() before reading each.
class Rows {
 public:
  explicit Rows(sqlite3_stmt* statement);

  bool next();
  std::int64_t number(int column) const;
  std::string text(int column) const;

 private:
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

// The server's SQLite store, for one thread at a time. SQL comes from literals only and values are
// always bound. Every failure throws std::runtime_error.
class Database {
 public:
  enum class Use { Write, Read };

  // An empty path keeps everything in memory. A reader finds the file's tables made by a writer,
  // and cannot change them.
  explicit Database(const std::filesystem::path& file, Use use = Use::Write);

  template <std::size_t N, class... Values>
  Rows query(const char (&sql)[N], const Values&... values) {
    sqlite3_stmt* const statement = prepare(sql);
    [[maybe_unused]] int index = 0;
    (bind(statement, ++index, values), ...);
    return Rows(statement);
  }
  template <std::size_t N, class... Values>
  void run(const char (&sql)[N], const Values&... values) {
    query(sql, values...).next();
  }
  template <std::size_t N, class... Values>
  bool exists(const char (&sql)[N], const Values&... values) {
    return query(sql, values...).next();
  }
  // The first column of the first row, or 0 when there is no row.
  template <std::size_t N, class... Values>
  std::int64_t number(const char (&sql)[N], const Values&... values) {
    Rows rows = query(sql, values...);
    return rows.next() ? rows.number(0) : 0;
  }

  // The bytes of a text or blob in the row, read from the row's head: the value itself is not
  // loaded. 0 when there is no such row.
  std::int64_t bytesOf(const char* table, const char* column, std::int64_t row);

  // Every commit survives a kill. One that waits for the disk also survives a power cut.
  void begin(bool waitForDisk = false);
  // Reads what was committed when the first of its queries ran, until commit or roll back.
  void beginReading();
  void commit();
  // Does nothing outside a transaction.
  void rollBack();

 private:
  sqlite3_stmt* prepare(const char* sql);
  void bind(sqlite3_stmt* statement, int index, std::int64_t value);
  void bind(sqlite3_stmt* statement, int index, std::string_view value);
  void execute(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
  std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements_;
  bool waitsForDisk_ = false;
};

}  // namespace server
