#include <gmock/gmock.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/Window.h"
#include "tests/support/BareXServer.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;

struct Case {
  const char* what;
  const char* renderer;
  void (*make)(const fs::path& home);
};

// Xlib reads the display's cookies and the compose file as the video starts, Mesa its settings as
// OpenGL does; each opened a FIFO there without O_NONBLOCK and waited for a writer, and read a
// link to /dev/zero for ever, before the game's loop could take a close or a signal. Each case
// opens a window on a bare X server in a process of its own, under a home of its own, and must have
// it drawn in within 20 s.
TEST(WindowSystemFiles,
     WhatIsNotAFileAsThePlayersCookiesComposeFileOrDriverSettingsHoldsUpNoWindow) {
  if (system("command -v Xvfb >/dev/null") != 0) GTEST_SKIP() << "no Xvfb here";
  // Forked as it stands, so that each case opens its window on the one server.
  GTEST_FLAG_SET(death_test_style, "fast");
  const Case cases[] = {
      {"a FIFO as ~/.Xauthority", "own",
       [](const fs::path& home) { mkfifo((home / ".Xauthority").c_str(), 0600); }},
      {"a link to /dev/zero as the file XAUTHORITY names", "own",
       [](const fs::path& home) {
         fs::create_symlink("/dev/zero", home / "cookies");
         setenv("XAUTHORITY", (home / "cookies").c_str(), 1);
       }},
      {"a FIFO as ~/.XCompose", "own",
       [](const fs::path& home) { mkfifo((home / ".XCompose").c_str(), 0600); }},
      {"a link to /dev/zero as ~/.XCompose", "own",
       [](const fs::path& home) { fs::create_symlink("/dev/zero", home / ".XCompose"); }},
      {"a FIFO that XCOMPOSEFILE names", "own",
       [](const fs::path& home) {
         mkfifo((home / "compose").c_str(), 0600);
         setenv("XCOMPOSEFILE", (home / "compose").c_str(), 1);
       }},
      {"a link to a FIFO as ~/.drirc", "opengl",
       [](const fs::path& home) {
         mkfifo((home / "settings").c_str(), 0600);
         fs::create_symlink(home / "settings", home / ".drirc");
       }},
  };
  BareXServer server("640x480x24");
  ASSERT_FALSE(server.display().empty());
  for (const Case& each : cases) {
    EXPECT_EXIT(
        {
          const TempFolder home;
          setenv("HOME", home.path().c_str(), 1);
          unsetenv("XCOMPOSEFILE");
          unsetenv("XAUTHORITY");
          setenv("DISPLAY", server.display().c_str(), 1);
          setenv("SDL_VIDEODRIVER", "x11", 1);
          setenv("BRACKENHOLT_RENDERER", each.renderer, 1);
          each.make(home.path());
          alarm(20);
          { const Window window({"Files", {320, 180}, false}); }
          std::_Exit(0);
        },
        testing::ExitedWithCode(0), "")
        << each.what;
  }
}

}  // namespace
