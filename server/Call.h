#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <mutex>
#include <string>

#include "server/Database.h"
#include "server/Form.h"
#include "server/Reply.h"

namespace server {

// The database, and the lock under which requests take turns at it.
struct Store {
  explicit Store(const std::filesystem::path& file) : db(file) {}

  std::mutex mutex;
  Database db;
};

// Holds the store for one transaction, which is undone unless it is committed.
class Transaction {
 public:
  explicit Transaction(Store& store, bool waitForDisk = false);
  ~Transaction() { db_.rollBack(); }

  void commit() { db_.commit(); }
  // Commits, lets other requests in while the slow work runs, and begins again. Whatever was read
  // before may have changed by then.
  void pauseFor(const std::function<void()>& work);

 private:
  std::unique_lock<std::mutex> lock_;
  Database& db_;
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
