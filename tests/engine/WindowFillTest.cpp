#include <SDL.h>
#include <gmock/gmock.h>
#include <stdlib.h>

#include <cstdio>
#include <string>

#include "engine/app/Window.h"
#include "tests/engine/StageTest.h"
#include "tests/support/BareXServer.h"
#include "tests/support/OffscreenOpenGL.h"

using namespace engine;

namespace {

// Where the X server has the window of that title, as "X Y WIDTH HEIGHT": what the player sees,
// whatever SDL takes it to be.
std::string PlaceOnScreen(const std::string& title) {
  const std::string asked =
      "xdotool search --name '^" + title + "$' getwindowgeometry --shell 2>/dev/null";
  FILE* told = popen(asked.c_str(), "r");
  if (!told) return "";
  int x = -1, y = -1, width = -1, height = -1;
  char line[128];
  while (std::fgets(line, sizeof line, told)) {
    std::sscanf(line, "X=%d", &x);
    std::sscanf(line, "Y=%d", &y);
    std::sscanf(line, "WIDTH=%d", &width);
    std::sscanf(line, "HEIGHT=%d", &height);
  }
  pclose(told);
  return fmt::format("{} {} {} {}", x, y, width, height);
}

// The size the game draws its pictures for.
std::string Drawn(const Window& window) {
  const Size size = window.pixelSize();
  return fmt::format("{}x{}", size.width, size.height);
}

class WindowFill : public StageTest {
 protected:
  // Runs a few frames of the window, which takes what the X server says of it meanwhile.
  void runFrames(Window& window) {
    int frame = 0;
    window.run(1.f / 60, [&] {
      if (++frame == 6) window.quit();
    });
  }
};

}  // namespace

// With no window manager nobody answers SDL's request for the whole screen: the window stayed as it
// was while the game drew for the screen's size, cut at the window's edges, and F11 again left it
// so. The window is put on the whole screen, and back where it was, by the game itself.
TEST_F(WindowFill, F11FillsTheScreenAndGivesItBackWithNoWindowManager) {
  if (system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
    GTEST_SKIP() << "no Xvfb or xdotool here";
  }
  const BareXServer server("1024x768x24");
  ASSERT_FALSE(server.display().empty());
  // Tests before it in the same process leave SDL's offscreen video up.
  endOffscreenVideo();
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "a start of the video left open";
  // A window drawn into memory before, as the driver's are, chooses nothing for this one.
  { const Window before({"Before", {64, 36}, true}); }
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  // The processor's drawing, as under Xvfb, and with no probe for it.
  setenv("BRACKENHOLT_RENDERER", "own", 1);
  Window window({"Fill", {640, 360}, false});
  runFrames(window);
  const std::string windowed = PlaceOnScreen("Fill");
  ASSERT_EQ(windowed, "192 204 640 360");

  for (const bool altEnter : {false, true}) {
    SCOPED_TRACE(altEnter ? "Alt+Enter" : "F11");
    const Window::KeyPress press{.key = altEnter ? SDLK_RETURN : SDLK_F11, .alt = altEnter};
    window.pressKey(press);
    runFrames(window);
    EXPECT_TRUE(window.isFullscreen());
    EXPECT_EQ(PlaceOnScreen("Fill"), "0 0 1024 768");
    EXPECT_EQ(Drawn(window), "1024x768") << "what the game draws for";

    window.pressKey(press);
    runFrames(window);
    EXPECT_FALSE(window.isFullscreen());
    EXPECT_EQ(PlaceOnScreen("Fill"), windowed);
    EXPECT_EQ(Drawn(window), "640x360");
  }
}
