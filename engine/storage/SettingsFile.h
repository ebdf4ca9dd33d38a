#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind Settings. Every operation throws Damaged or Failure when it fails.
//
// Beside the table "settings" the file holds "lastgood", a copy of every value written in the
// same transaction. A value whose bytes were damaged on disk without SQLite noticing can then
// still be had from the other table.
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
    enum class Cause { kOther, kDiskFull, kFileTooLarge };
    Failure(const std::string& line, std::filesystem::path in, Cause why, std::string words)
        : std::runtime_error(line), file(std::move(in)), cause(why), reason(std::move(words)) {}
    std::filesystem::path file;
    Cause cause;
    // The system's own words.
    std::string reason;
  };

  explicit SettingsFile(std::filesystem::path path);

  Values readAll();
  // The copies; empty when the file has none.
  Values readLastGood();
  // Stores the keys' values, all or none. A key without a value is deleted.
  void write(const std::set<std::string, std::less<>>& keys, const Values& values);

  struct Rescued {
    Values values;
    Values lastGood;
  };
  // Whatever rows of a damaged file SQLite can still read, from both tables. Never throws.
  static Rescued rescue(const std::filesystem::path& path);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  Statement prepare(const char* sql);
  void execute(const char* sql);
  void check(int result) const;
  void addCopies();
  Values readTable(const char* sql);

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
  bool hasCopies_ = false;
};

}  // namespace engine
