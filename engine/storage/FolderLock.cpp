#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (!error) {
    descriptor_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0) error.assign(errno, std::generic_category());
  }
  if (error) {
    throw Unwritable(
        fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()),
        error.message());
  }
  if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    close(descriptor_);
    throw Taken(
        fmt::format("another copy of the game is using the data folder {}", folder.string()));
  }
}

FolderLock::~FolderLock() {
  close(descriptor_);
}

}  // namespace engine
