#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <thread>

#include "engine/base/Forever.h"

namespace engine {

namespace fs = std::filesystem;

Files& Files::instance() {
  return forever<Files>();
}

void Files::setRoots(std::vector<fs::path> roots) {
  roots_ = std::move(roots);
  listFolders();
}

void Files::setSearchPaths(std::vector<std::string> folders) {
  searchPaths_ = std::move(folders);
  listFolders();
}

void Files::listFolders() {
  resolved_.clear();
  folders_ = roots_;
  std::error_code ignored;
  for (const auto& folder : searchPaths_) {
    for (const auto& root : roots_) {
      if (fs::is_directory(root / folder, ignored)) folders_.push_back(root / folder);
    }
  }
}

std::string Files::resolve(const std::string& name) {
  const auto [entry, isNew] = resolved_.try_emplace(name);
  if (isNew) {
    std::error_code ignored;
    for (const auto& folder : folders_) {
      if (!fs::is_regular_file(folder / name, ignored)) continue;
      entry->second = (folder / name).lexically_normal().string();
      break;
    }
  }
  return entry->second;
}

std::optional<std::string> Files::read(const std::string& name) {
  return readFile(resolve(name));
}

namespace {

// A disk that fails a read answers again soon, as a rule; one that goes on failing is told as the
// file missing, never as the part of it that was read.
constexpr int kReadTries = 5;
constexpr auto kBetweenTries = std::chrono::milliseconds(20);

// Every file with the extension under the folder, or false where a folder of it failed to open
// or to read; a folder that is not there holds nothing.
bool listWhole(const fs::path& folder, const std::string& extension, std::vector<fs::path>& found) {
  std::error_code error;
  fs::recursive_directory_iterator entry(folder, error);
  if (error) {
    return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
  }
  for (const fs::recursive_directory_iterator end; entry != end;) {
    if (entry->path().extension() == extension) found.push_back(entry->path());
    entry.increment(error);
    if (error) return false;
  }
  return true;
}

}  // namespace

// Mends one failed open of the layouts' or the styles' folder at the start leaving the game
// without any layout or style sheet until it closed: the folder is listed again, as a file is read.
std::vector<fs::path> Files::list(const std::string& folder, const std::string& extension) const {
  std::vector<fs::path> paths;
  for (const auto& root : roots_) {
    std::vector<fs::path> found;
    for (int tried = 0; tried < kReadTries; ++tried) {
      if (tried > 0) std::this_thread::sleep_for(kBetweenTries);
      found.clear();
      if (listWhole(root / folder, extension, found)) break;
    }
    paths.insert(paths.end(), found.begin(), found.end());
  }
  std::ranges::sort(paths);
  return paths;
}

namespace {

// The whole file, or nothing where a read failed.
std::optional<std::string> readWhole(const fs::path& path, bool& missing) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  missing = descriptor < 0 && (errno == ENOENT || errno == ENOTDIR);
  if (descriptor < 0) return std::nullopt;
  struct stat file {};
  if (::fstat(descriptor, &file) != 0) {
    ::close(descriptor);
    return std::nullopt;
  }
  // Mends a FIFO in a game file's place holding the start for good, and a link to a device read
  // until the memory ran out: only a regular file is read, and anything else is no file at all.
  if (!S_ISREG(file.st_mode)) {
    ::close(descriptor);
    missing = true;
    return std::nullopt;
  }
  std::optional<std::string> bytes(std::in_place);
  bytes->reserve(static_cast<std::size_t>(file.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
    if (got > 0) {
      bytes->append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      bytes.reset();
      break;
    }
  }
  ::close(descriptor);
  return bytes;
}

}  // namespace

// Mends a read that failed for a moment being taken for the end of the file: one failed read of a
// style sheet at the start left the screens of its templates without their buttons until the close.
std::optional<std::string> readFile(const fs::path& path) {
  for (int tried = 0; tried < kReadTries; ++tried) {
    if (tried > 0) std::this_thread::sleep_for(kBetweenTries);
    bool missing = false;
    if (std::optional<std::string> bytes = readWhole(path, missing)) return bytes;
    if (missing) break;
  }
  return std::nullopt;
}

}  // namespace engine
