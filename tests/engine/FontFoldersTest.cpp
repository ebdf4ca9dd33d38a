#include <fontconfig/fontconfig.h>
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

// The family that fontconfig gives for Cabin, as the game's texts ask for it.
std::string familyFoundForCabin() {
  FcPattern* asked = FcNameParse(reinterpret_cast<const FcChar8*>("Cabin"));
  FcConfigSubstitute(nullptr, asked, FcMatchPattern);
  FcDefaultSubstitute(asked);
  FcResult result;
  FcPattern* found = FcFontMatch(nullptr, asked, &result);
  FcChar8* family = nullptr;
  std::string name = found && FcPatternGetString(found, FC_FAMILY, 0, &family) == FcResultMatch
                         ? reinterpret_cast<const char*>(family)
                         : "";
  if (found) FcPatternDestroy(found);
  FcPatternDestroy(asked);
  return name;
}

// What is not a file in the place of each configuration that fontconfig reads for the player:
// a FIFO there held the start for ever, as the open and then the read of it waited for a writer,
// and a folder of nothing named as the configuration found no font, every text a row of boxes.
// Each case in a process of its own under a home of its own, as above; each must measure its
// text within 20 s, in the game's own fonts.
TEST(FontFolders, AFifoAFolderOrALinkToNothingAsAFontConfigurationEndsInAStartWithFonts) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Place {
    const char* what;
    const char* underHome;
    // The variable that names the place, or the folder of it; none where the home does.
    const char* variable;
    const char* variableUnderHome;
  };
  const Place places[] = {
      {"~/.fonts.conf", ".fonts.conf", nullptr, nullptr},
      {"~/.config/fontconfig/fonts.conf", ".config/fontconfig/fonts.conf", nullptr, nullptr},
      {"~/.config/fontconfig/conf.d", ".config/fontconfig/conf.d", nullptr, nullptr},
      {"a file of ~/.config/fontconfig/conf.d", ".config/fontconfig/conf.d/50-mine.conf", nullptr,
       nullptr},
      {"$XDG_CONFIG_HOME/fontconfig/fonts.conf", "xdg/fontconfig/fonts.conf", "XDG_CONFIG_HOME",
       "xdg"},
      {"$FONTCONFIG_FILE", "mine.conf", "FONTCONFIG_FILE", "mine.conf"},
      {"$FONTCONFIG_PATH/fonts.conf", "path/fonts.conf", "FONTCONFIG_PATH", "path"},
  };
  const char* const kinds[] = {"a FIFO", "a link to a FIFO", "a folder", "a link to nothing"};
  for (const Place& place : places) {
    for (const std::string kind : kinds) {
      EXPECT_EXIT(
          {
            const TempFolder home;
            const fs::path path = home.path() / place.underHome;
            fs::create_directories(path.parent_path());
            if (kind == "a FIFO") {
              mkfifo(path.c_str(), 0600);
            } else if (kind == "a link to a FIFO") {
              mkfifo((home.path() / "elsewhere").c_str(), 0600);
              fs::create_symlink(home.path() / "elsewhere", path);
            } else if (kind == "a folder") {
              fs::create_directories(path / "inside");
            } else {
              fs::create_symlink(home.path() / "nothing", path);
            }
            setenv("HOME", home.path().c_str(), 1);
            for (const char* variable : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME",
                                         "FONTCONFIG_FILE", "FONTCONFIG_PATH"}) {
              unsetenv(variable);
            }
            if (place.variable) {
              setenv(place.variable, (home.path() / place.variableUnderHome).c_str(), 1);
            }
            alarm(20);
            const Size size = text::measure("Brackenholt 蕨林镇", TextStyle{}, 0.f, false);
            const std::string family = familyFoundForCabin();
            fs::remove_all(home.path());
            std::exit(size.width > 0 && family == "Cabin" ? 0 : 1);
          },
          ::testing::ExitedWithCode(0), "")
          << kind << " as " << place.what;
    }
  }
}

}  // namespace
}  // namespace engine
