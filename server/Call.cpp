#include "server/Call.h"

namespace server {

Transaction::Transaction(Store& store, bool waitForDisk)
    : lock_(store.mutex), db_(store.db), waitForDisk_(waitForDisk) {
  db_.begin(waitForDisk_);
}

void Transaction::pauseFor(const std::function<void()>& work) {
  commit();
  lock_.unlock();
  try {
    work();
  } catch (...) {
    lock_.lock();
    throw;
  }
  lock_.lock();
  db_.begin(waitForDisk_);
}

}  // namespace server
