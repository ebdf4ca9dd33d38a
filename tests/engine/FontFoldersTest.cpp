#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/text/Text.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The names of the system's caches, which fontconfig looks for in the player's cache folder too.
std::vector<std::string> systemCacheNames() {
  std::vector<std::string> names;
  std::error_code failed;
  for (const auto& entry : fs::directory_iterator("/var/cache/fontconfig", failed)) {
    if (entry.path().filename().string().find(".cache-") != std::string::npos) {
      names.push_back(entry.path().filename().string());
    }
  }
  return names;
}

// A FIFO among the fonts the player added, in the fonts' cache, or linked to from there: the open
// of it waited for a writer, and the first text of the game for ever. Each case in a process of
// its own, whose fonts are looked up first there, under a home of its own; one whose text is not
// measured within 20 s hangs.
TEST(FontFolders, AFifoAmongThePlayersFontsOrTheirCacheHoldsUpNoText) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::vector<std::string> caches = systemCacheNames();
  struct Case {
    const char* what;
    void (*make)(const fs::path& home, const std::vector<std::string>& caches);
  };
  const Case cases[] = {
      {"a FIFO as each cache",
       [](const fs::path& home, const std::vector<std::string>& caches) {
         fs::create_directories(home / ".cache/fontconfig");
         for (const std::string& name : caches) {
           mkfifo((home / ".cache/fontconfig" / name).c_str(), 0600);
         }
       }},
      {"a link to a FIFO as each cache",
       [](const fs::path& home, const std::vector<std::string>& caches) {
         fs::create_directories(home / ".cache/fontconfig");
         mkfifo((home / "elsewhere").c_str(), 0600);
         for (const std::string& name : caches) {
           fs::create_symlink(home / "elsewhere", home / ".cache/fontconfig" / name);
         }
       }},
      {"a FIFO among the player's fonts",
       [](const fs::path& home, const std::vector<std::string>&) {
         fs::create_directories(home / ".local/share/fonts/more");
         mkfifo((home / ".local/share/fonts/more/Added.ttf").c_str(), 0600);
       }},
      {"a FIFO among the player's fonts of old",
       [](const fs::path& home, const std::vector<std::string>&) {
         fs::create_directories(home / ".fonts");
         mkfifo((home / ".fonts/Added.otf").c_str(), 0600);
       }},
  };
  for (const Case& each : cases) {
    if (caches.empty() && std::string(each.what).find("cache") != std::string::npos) continue;
    EXPECT_EXIT(
        {
          const TempFolder home;
          each.make(home.path(), caches);
          setenv("HOME", home.path().c_str(), 1);
          unsetenv("XDG_CACHE_HOME");
          unsetenv("XDG_DATA_HOME");
          alarm(20);
          const Size size = text::measure("Brackenholt 蕨林镇", TextStyle{}, 0.f, false);
          fs::remove_all(home.path());
          std::exit(size.width > 0 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << each.what;
  }
}

}  // namespace
}  // namespace engine
