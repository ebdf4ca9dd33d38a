#include "server/Call.h"

#include <stdexcept>

namespace server {

std::unique_ptr<Database> Store::takeReader() {
  if (file.empty()) return nullptr;
  {
    const std::lock_guard lock(readersMutex);
    if (!freeReaders.empty()) {
      std::unique_ptr<Database> reader = std::move(freeReaders.back());
      freeReaders.pop_back();
      return reader;
    }
  }
  // At most one for each request served at once.
  return std::make_unique<Database>(file, Database::Use::Read);
}

void Store::giveBack(std::unique_ptr<Database> reader) {
  const std::lock_guard lock(readersMutex);
  freeReaders.push_back(std::move(reader));
}

Transaction::Transaction(Store& store, bool waitForDisk, Kind kind)
    : store_(store), db_(&store.db), waitForDisk_(waitForDisk) {
  // Mends every request waiting on the lock while another read a large answer: 32 downloads of
  // 24 MiB kept a plain one waiting 1.5 s. Reads now see the last commit on a connection of
  // their own.
  if (kind == Kind::Read) reader_ = store.takeReader();
  if (reader_) {
    db_ = reader_.get();
    db_->beginReading();
    return;
  }
  lock_ = std::unique_lock(store.mutex);
  db_->begin(waitForDisk_);
}

Transaction::~Transaction() {
  db_->rollBack();
  if (reader_) store_.giveBack(std::move(reader_));
}

void Transaction::pauseFor(const std::function<void()>& work) {
  if (reader_) throw std::logic_error("a read has nothing to pause");
  commit();
  lock_.unlock();
  try {
    work();
  } catch (...) {
    lock_.lock();
    throw;
  }
  lock_.lock();
  db_->begin(waitForDisk_);
}

}  // namespace server
