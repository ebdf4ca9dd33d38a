#include "engine/text/FontFolders.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FifoServer.h"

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

// Where fontconfig reads its configuration on the player's behalf: the file and folders that
// FONTCONFIG_FILE and FONTCONFIG_PATH name, and the player's own files and folders of it, new and
// old. The system's, under /etc/fonts, are root's own.
std::vector<fs::path> playersConfigurations() {
  std::vector<fs::path> places;
  if (const char* file = std::getenv("FONTCONFIG_FILE"); file && *file) places.push_back(file);
  if (const char* path = std::getenv("FONTCONFIG_PATH"); path && *path) {
    std::string_view rest = path;
    while (!rest.empty()) {
      const std::size_t colon = rest.find(':');
      const fs::path folder(rest.substr(0, colon));
      places.push_back(folder / "fonts.conf");
      places.push_back(folder / "conf.d");
      rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
  }
  const fs::path config = baseFolder("XDG_CONFIG_HOME", ".config") / "fontconfig";
  places.push_back(config / "fonts.conf");
  places.push_back(config / "conf.d");
  if (const char* home = std::getenv("HOME"); home && *home == '/') {
    places.push_back(fs::path(home) / ".fonts.conf");
    places.push_back(fs::path(home) / ".fonts.conf.d");
  }
  std::erase_if(places,
                [](const fs::path& place) { return place.empty() || place == "fonts.conf"; });
  return places;
}

bool isFifo(const fs::path& path) {
  struct stat found {};
  return ::stat(path.c_str(), &found) == 0 && S_ISFIFO(found.st_mode);
}

// The FIFOs among the configurations: each place that is one, followed through links as
// fontconfig follows them, and the files of each that is a folder whose names end in ".conf",
// which fontconfig reads each in turn, a folder among them as a folder.
void fifosAmong(const fs::path& place, int depth, int& entries, std::vector<fs::path>& fifos) {
  if (isFifo(place)) {
    fifos.push_back(place);
    return;
  }
  std::error_code failed;
  if (depth == 0 || !fs::is_directory(place, failed)) return;
  for (fs::directory_iterator entry(place, fs::directory_options::skip_permission_denied, failed);
       !failed && entry != fs::directory_iterator() && entries < kMostEntries;
       entry.increment(failed), ++entries) {
    if (entry->path().extension() == ".conf") fifosAmong(entry->path(), depth - 1, entries, fifos);
  }
}

// The configuration the system's fonts come with, as Debian installs it.
constexpr const char* kSystemConfiguration = "/etc/fonts/fonts.conf";

// An empty configuration, which a reader of a FIFO served with it takes as a file that sets
// nothing.
constexpr std::string_view kNothingSet = "<fontconfig/>\n";

bool hasFonts(FcConfig* config) {
  const FcFontSet* fonts = config ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
  return fonts && fonts->nfont > 0;
}

}  // namespace

void loadFontConfiguration() {
  int entries = 0;
  std::vector<fs::path> fifos;
  for (const fs::path& place : playersConfigurations()) fifosAmong(place, 3, entries, fifos);
  // fontconfig reads its configuration whole before it returns from its first call, so a server
  // for that call alone serves every read.
  const FifoServer server(std::move(fifos), std::string(kNothingSet));
  FcInit();
  if (hasFonts(FcConfigGetCurrent())) return;
  // Mends a configuration of the player's that finds no font at all (a folder of nothing as
  // FONTCONFIG_FILE, or a FIFO there): every text was a row of boxes. The system's own is read.
  FcConfig* system = FcConfigCreate();
  if (FcConfigParseAndLoad(system, reinterpret_cast<const FcChar8*>(kSystemConfiguration),
                           FcTrue) &&
      FcConfigBuildFonts(system) && hasFonts(system)) {
    FcConfigSetCurrent(system);
  }
  FcConfigDestroy(system);
}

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
