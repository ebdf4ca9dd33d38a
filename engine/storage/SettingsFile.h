#pragma once

#include <stdexcept>

#include "engine/storage/Settings.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite file behind Settings. Every operation throws std::runtime_error when it fails.
class SettingsFile {
 public:
  // The file is there but holds no readable store.
  struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  explicit SettingsFile(std::filesystem::path path);

  Settings::Values readAll();
  // Stores the keys' values, all or none. A key without a value is deleted.
  void write(const std::set<std::string, std::less<>>& keys, const Settings::Values& values);

 private:
  using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

  Statement prepare(const char* sql);
  void execute(const char* sql);
  void check(int result) const;

  std::filesystem::path path_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
};

}  // namespace engine
