#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

// Claims a data folder for this process, so that two copies of the game never write the same
// saves: the folder itself is locked, and the file "lock" in it. The claim ends with the object or
// with the process, however that ends.
class FolderLock {
 public:
  // Another process holds the folder.
  struct Taken : std::runtime_error {
    using std::runtime_error::runtime_error;
  };
  // The folder cannot be made or written; the system says why.
  struct Unwritable : std::runtime_error {
    Unwritable(const std::string& line, std::string why)
        : std::runtime_error(line), reason(std::move(why)) {}
    std::string reason;
  };

  // Creates the folder when it is missing. Throws Unwritable when the folder cannot be written,
  // and Taken when it is in use, each with an English line for the log.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();

  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_ = -1;
  int folder_ = -1;
};

}  // namespace engine
