#include "engine/text/FontFolders.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::text {
namespace {

namespace fs = std::filesystem;

// A folder of fonts is walked this far at most, so that a start never waits on a folder of
// millions; fontconfig itself would be slower still there.
constexpr int kMostEntries = 20000;

// A base folder of the XDG spec: the variable where it holds an absolute path, else under home.
fs::path baseFolder(const char* variable, const char* underHome) {
  const char* value = std::getenv(variable);
  if (value && *value == '/') return value;
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) / underHome : fs::path();
}

// Where fontconfig looks on the player's behalf: its caches (the XDG one and the one of old), and
// the fonts the player added.
std::vector<fs::path> playersFontFolders() {
  std::vector<fs::path> folders = {baseFolder("XDG_CACHE_HOME", ".cache") / "fontconfig",
                                   baseFolder("XDG_DATA_HOME", ".local/share") / "fonts"};
  if (const char* home = std::getenv("HOME"); home && *home == '/') {
    folders.push_back(fs::path(home) / ".fontconfig");
    folders.push_back(fs::path(home) / ".fonts");
  }
  std::erase_if(folders, [](const fs::path& folder) { return !folder.is_absolute(); });
  return folders;
}

}  // namespace

void holdFifosAmongFonts() {
  static std::vector<int> held;
  int entries = 0;
  for (const fs::path& folder : playersFontFolders()) {
    std::error_code failed;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                           failed);
    for (; !failed && entry != fs::recursive_directory_iterator() && entries < kMostEntries;
         entry.increment(failed), ++entries) {
      // Followed, as fontconfig follows a link to one.
      struct stat found {};
      if (::stat(entry->path().c_str(), &found) != 0 || !S_ISFIFO(found.st_mode)) continue;
      // Opened without O_NONBLOCK, a FIFO would hold this open for a writer in turn.
      const int descriptor = ::open(entry->path().c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
      if (descriptor >= 0) held.push_back(descriptor);
    }
  }
}

}  // namespace engine::text
