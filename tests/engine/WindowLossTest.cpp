#include <gmock/gmock.h>
#include <stdlib.h>

#include <cstdlib>
#include <string>

#include "engine/app/Window.h"
#include "tests/support/BareXServer.h"

using namespace engine;

namespace {

enum class Loss { kDestroyedByAnotherClient, kClientKilledByTheServer, kServerGone };

// A window on an X server of its own, lost a few frames in; the process ends 0 where the loss
// came to the game as a close and the window went without ending it, as the game's quit must
// go on to its last save.
// The server is the test's, so that a process Xlib ends leaves no server holding its pipe open.
[[noreturn]] void loseTheWindow(Loss loss, BareXServer& server) {
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("BRACKENHOLT_RENDERER", "own", 1);
  bool closed = false;
  {
    Window window({"Lost", {320, 180}, false});
    window.onCloseRequested = [&] {
      closed = true;
      window.quit();
    };
    int frame = 0;
    window.run(1.f / 60, [&] {
      if (++frame == 5) {
        const std::string display = "DISPLAY=" + server.display() + " ";
        if (loss == Loss::kServerGone) server.stop();
        if (loss == Loss::kDestroyedByAnotherClient)
          (void)!system((display + "xdotool search --name '^Lost$' windowclose").c_str());
        if (loss == Loss::kClientKilledByTheServer)
          (void)!system((display + "xdotool search --name '^Lost$' windowkill").c_str());
      }
      if (frame == 300) window.quit();
    });
  }
  std::_Exit(closed ? 0 : 2);
}

}  // namespace

// Xlib ends a client on an error about a window another client destroyed, and on a connection
// the server closed, with the town's changes since its last save unsaved. Each is now a close.
TEST(WindowLoss, AWindowTheServerLetsGoOfIsACloseThatEndsNothing) {
  if (system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0) {
    GTEST_SKIP() << "no Xvfb or xdotool here";
  }
  for (const Loss loss :
       {Loss::kDestroyedByAnotherClient, Loss::kClientKilledByTheServer, Loss::kServerGone}) {
    SCOPED_TRACE(static_cast<int>(loss));
    BareXServer server("640x480x24");
    ASSERT_FALSE(server.display().empty());
    EXPECT_EXIT(loseTheWindow(loss, server), testing::ExitedWithCode(0), "");
  }
}
