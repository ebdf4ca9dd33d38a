#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/Audio.h"
#include "tests/support/TempFolder.h"

using namespace engine;

// SDL's disk driver writes the sound to a file, and fails to open where the file's folder is
// missing, as a machine without a sound card fails; its system is started either way.
TEST(Audio, TheSoundSystemRunsOnlyWhileADeviceIsOpen) {
  const TempFolder folder;
  struct Case {
    const char* what;
    std::string file;
    bool opens;
  };
  const Case cases[] = {
      {"a device that opens", (folder / "sound.raw").string(), true},
      {"no device to open", (folder / "missing" / "sound.raw").string(), false},
  };
  setenv("SDL_AUDIODRIVER", "disk", 1);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    setenv("SDL_DISKAUDIOFILE", test.file.c_str(), 1);
    Audio& audio = Audio::instance();
    audio.open();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, test.opens);
    audio.close();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  }
  unsetenv("SDL_DISKAUDIOFILE");
  unsetenv("SDL_AUDIODRIVER");
}

// The sound library reads the player's configuration without O_NONBLOCK and to its end: a FIFO
// there held the game for good, its window up and deaf to a close, and a link to /dev/zero was
// read for ever. Each case opens the sound through the library in a process of its own, under a
// home of its own, and must be done within 20 s.
TEST(Audio, WhatIsNotAFileAsThePlayersSoundConfigurationHoldsNothingUp) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    void (*make)(const fs::path& home);
  };
  const Case cases[] = {
      {"a FIFO as ~/.asoundrc",
       [](const fs::path& home) { mkfifo((home / ".asoundrc").c_str(), 0600); }},
      {"a link to /dev/zero as ~/.asoundrc",
       [](const fs::path& home) { fs::create_symlink("/dev/zero", home / ".asoundrc"); }},
      {"a FIFO as the configuration under XDG_CONFIG_HOME",
       [](const fs::path& home) {
         fs::create_directories(home / "config/alsa");
         mkfifo((home / "config/alsa/asoundrc").c_str(), 0600);
         setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
       }},
  };
  GTEST_FLAG_SET(death_test_style, "fast");
  for (const Case& each : cases) {
    EXPECT_EXIT(
        {
          const TempFolder home;
          setenv("HOME", home.path().c_str(), 1);
          unsetenv("XDG_CONFIG_HOME");
          setenv("SDL_AUDIODRIVER", "alsa", 1);
          each.make(home.path());
          alarm(20);
          Audio::instance().open();
          Audio::instance().close();
          std::_Exit(0);
        },
        testing::ExitedWithCode(0), "")
        << each.what;
  }
}
