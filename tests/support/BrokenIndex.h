#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// Flips the first bit of the index of the store's keys that SQLite's quick check does not see
// but that makes writing the keys fail as "database disk image is malformed", as a failing disk
// does now and then under a game that has the store open: the file's change counter moves on, so
// that a connection open on it reads its pages again. False when no such bit was found.
inline bool breakTheIndexOfKeys(const std::filesystem::path& file, const char* write) {
  constexpr int kPage = 4096;
  std::string sound;
  {
    std::ifstream in(file, std::ios::binary);
    sound.assign(std::istreambuf_iterator<char>(in), {});
  }
  int root = 0;
  {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT rootpage FROM sqlite_master WHERE name = "
                       "'sqlite_autoindex_settings_1'",
                       -1, &row, nullptr);
    if (sqlite3_step(row) == SQLITE_ROW) root = sqlite3_column_int(row, 0);
    sqlite3_finalize(row);
    sqlite3_close(db);
  }
  if (root == 0) return false;
  const std::filesystem::path trial = file.string() + ".trial";
  // From the page's end, where its cells lie.
  for (int at = root * kPage - 1; at >= (root - 1) * kPage; --at) {
    for (int bit = 0; bit < 8; ++bit) {
      std::string bytes = sound;
      bytes[at] = static_cast<char>(bytes[at] ^ (1 << bit));
      std::ofstream(trial, std::ios::binary | std::ios::trunc) << bytes;
      sqlite3* db = nullptr;
      sqlite3_open(trial.c_str(), &db);
      sqlite3_exec(db, "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY", nullptr, nullptr,
                   nullptr);
      sqlite3_stmt* check = nullptr;
      sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
      const bool seen =
          sqlite3_step(check) != SQLITE_ROW ||
          std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) != "ok";
      sqlite3_finalize(check);
      const bool fails =
          !seen && sqlite3_exec(db, write, nullptr, nullptr, nullptr) == SQLITE_CORRUPT;
      sqlite3_close(db);
      if (fails) {
        // The counter is the big-endian number at byte 24 of the header.
        for (int at = 27; at >= 24 && ++bytes[at] == 0; --at) {
        }
        std::fstream(file, std::ios::binary | std::ios::in | std::ios::out)
            .write(bytes.data(), bytes.size());
        std::filesystem::remove(trial);
        return true;
      }
    }
  }
  std::filesystem::remove(trial);
  return false;
}
