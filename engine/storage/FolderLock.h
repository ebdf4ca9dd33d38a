#pragma once

#include <filesystem>
#include <stdexcept>

namespace engine {

// Claims a data folder for this process, so that two copies of the game never write the same
// saves. The claim ends with the object or with the process, however that ends.
class FolderLock {
 public:
  // Another process holds the folder.
  struct Taken : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  // Creates the folder when it is missing. Throws std::runtime_error, with a line fit to show the
  // player, when the folder cannot be written, and Taken when it is in use.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();

  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace engine
