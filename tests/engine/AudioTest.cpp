#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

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
