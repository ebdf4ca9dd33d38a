#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/Database.h"
#include "server/Form.h"
#include "server/Reply.h"

namespace server {

// The database, and the lock under which writing requests take turns at it. Requests that only
// read have connections of their own, each reading what was last committed, without the lock.
struct Store {
  explicit Store(const std::filesystem::path& file) : file(file), db(file) {}

  // A reader of the file, made when none is free; none for a store in memory, whose requests
  // all take the lock.
  std::unique_ptr<Database> takeReader();
  void giveBack(std::unique_ptr<Database> reader);

  const std::filesystem::path file;
  std::mutex mutex;
  // Reads with large answers take turns among themselves, as each copies its answer several
  // times over; nothing else waits for them.
  std::mutex largeReads;
  Database db;
  std::mutex readersMutex;
  std::vector<std::unique_ptr<Database>> freeReaders;
};

// Holds the store for one transaction, which is undone unless it is committed.
class Transaction {
 public:
  enum class Kind { Write, Read };

  explicit Transaction(Store& store, bool waitForDisk = false, Kind kind = Kind::Write);
  ~Transaction();

  Database& db() { return *db_; }
  void commit() { db_->commit(); }
  // Commits, lets other requests in while the slow work runs, and begins again. Whatever was read
  // before may have changed by then.
  void pauseFor(const std::function<void()>& work);

 private:
  Store& store_;
  std::unique_lock<std::mutex> lock_;
  std::unique_ptr<Database> reader_;
  Database* db_;
  bool waitForDisk_;
};

// One request, as its handler sees it.
struct Call {
  const Form& form;
  Database& db;
  Transaction& transaction;
  // Seconds since 1970.
  std::int64_t now;
  // Where the request came from.
  std::string address;
  // The login cookie. A handler that changes it has the new one sent back.
  std::string token;
  // Set, and proven by the cookie, on every path that names a user.
  std::int64_t user = 0;
};

// A time some seconds on, held at the ends of 64 bits, for a clock set at the far end of them.
inline std::int64_t laterBy(std::int64_t time, std::int64_t seconds) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(time, seconds, &sum)) return sum;
  return seconds > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
}

}  // namespace server
