#include "engine/app/WindowSystemFiles.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Followed through links, as the libraries follow them.
bool isThereAndNotAFile(const fs::path& path) {
  struct stat found {};
  return ::stat(path.c_str(), &found) == 0 && !S_ISREG(found.st_mode);
}

bool isFifo(const fs::path& path) {
  struct stat found {};
  return ::stat(path.c_str(), &found) == 0 && S_ISFIFO(found.st_mode);
}

fs::path inHome(const char* name) {
  const char* home = std::getenv("HOME");
  return home && *home == '/' ? fs::path(home) / name : fs::path();
}

}  // namespace

WindowSystemFiles::WindowSystemFiles() {
  // Xlib reads the display's cookies from XAUTHORITY where it is set, else ~/.Xauthority; one
  // that cannot be opened, as an empty name cannot, holds no cookies, as where there is none.
  const char* cookies = std::getenv("XAUTHORITY");
  const fs::path authority = cookies && *cookies ? fs::path(cookies) : inHome(".Xauthority");
  if (!authority.empty() && isThereAndNotAFile(authority)) setenv("XAUTHORITY", "", 1);
  // Xlib reads XCOMPOSEFILE where it is set, else ~/.XCompose; one that cannot be opened, as an
  // empty name cannot, leaves it to the table of the locale.
  const char* named = std::getenv("XCOMPOSEFILE");
  const fs::path compose = named && *named ? fs::path(named) : inHome(".XCompose");
  if (!compose.empty() && isThereAndNotAFile(compose)) setenv("XCOMPOSEFILE", "", 1);
  // Mesa reads ~/.drirc whole, and takes an empty one for a file that sets nothing.
  if (const fs::path settings = inHome(".drirc"); !settings.empty() && isFifo(settings)) {
    driverSettings_.emplace(std::vector<fs::path>{settings}, std::string());
  }
}

}  // namespace engine
