#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "engine/storage/RegularFile.h"

namespace engine {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (!error) {
    // Mends a lock made through a link in its place, in another folder, and a start refused by a
    // folder there: what is not a file is set aside, and the lock opened only as a file.
    setAsideNotAFile(folder / "lock");
    descriptor_ = openRegular(folder / "lock", O_RDWR | O_CREAT, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0) error.assign(errno, std::generic_category());
  }
  if (error) {
    std::string why = error.message();
    // Mends a folder that is a link to nothing, as to a disk not mounted, told as "File exists".
    std::error_code looked;
    if (fs::is_symlink(folder, looked) && !fs::exists(folder, looked)) {
      why = fmt::format("it is a link to {}, which is not there",
                        fs::read_symlink(folder, looked).string());
    }
    throw Unwritable(fmt::format("cannot write to the data folder {}: {}", folder.string(), why),
                     why);
  }
  // The folder itself is held too: deleting the lock file, which a player may take for a leftover,
  // let a second game in beside the first. The file is still held for a game of an earlier build.
  folder_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0 || flock(folder_, LOCK_EX | LOCK_NB) != 0 ||
      flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
    const int failed = errno;
    close(descriptor_);
    if (folder_ >= 0) close(folder_);
    // Only a lock held elsewhere is another copy of the game: a folder that the disk failed to
    // open, or a lock the system refused, was told as one, and sent the player looking for it.
    if (failed != EWOULDBLOCK) {
      const std::string why = std::error_code(failed, std::generic_category()).message();
      throw Unwritable(fmt::format("cannot write to the data folder {}: {}", folder.string(), why),
                       why);
    }
    throw Taken(
        fmt::format("another copy of the game is using the data folder {}", folder.string()));
  }
}

FolderLock::~FolderLock() {
  close(descriptor_);
  close(folder_);
}

}  // namespace engine
