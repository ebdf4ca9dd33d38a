#include <SDL.h>
#include <gmock/gmock.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/app/Window.h"
#include "engine/widgets/Button.h"
#include "tests/engine/OwnWindowTest.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

// The times this thread has gone to sleep of its own accord.
long sleepsOfThisThread() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_nvcsw;
}

class WindowWait : public OwnWindowTest {
 protected:
  WindowWait() : OwnWindowTest("xdotool") {}
};

}  // namespace

// A frame that shows nothing new sleeps once, until the next frame is due. SDL's own wait, in
// whole milliseconds, woke the game twice a frame (its wait, then a sleep for the rest), on the
// title as in the town.
TEST_F(WindowWait, AFrameWithNothingNewWakesTheGameOnceUnderX11) {
  Window window({"Wait", {320, 180}, false});
  constexpr int kFramesCounted = 60;
  int frame = 0;
  long before = 0, after = 0;
  window.run(1.f / 60, [&] {
    ++frame;
    if (frame == 20) before = sleepsOfThisThread();
    if (frame == 20 + kFramesCounted) {
      after = sleepsOfThisThread();
      window.quit();
    }
  });
  EXPECT_LT(after - before, kFramesCounted * 3 / 2)
      << "sleeps over " << kFramesCounted << " frames";
}

// The wait still ends at the X server's word of a click, not at the frame's end: the press is
// handled in the frame begun then.
TEST_F(WindowWait, AClickEndsTheFramesWaitUnderX11) {
  // Frames half a second apart, so that a wait for the frame's end is plain to see.
  constexpr float kFrame = 0.5f;
  Window window({"Wait", {320, 180}, false});
  auto* button = add<Button>({{0, 0}, director.visibleRect().size});
  std::atomic<Clock::rep> sent{0};
  Clock::time_point pressed{};
  button->setHandler([&](Sender, Event) { pressed = Clock::now(); }, Event::Down);
  std::thread hand;
  int frame = 0;
  window.run(kFrame, [&] {
    if (++frame == 3) {
      hand = std::thread([&] {
        // Well within the frame's wait, once the window is on the screen.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        sent = Clock::now().time_since_epoch().count();
        std::system("xdotool search --name '^Wait$' mousemove --window %1 40 40 click 1");
      });
    }
    if (frame == 8) window.quit();
  });
  hand.join();
  ASSERT_NE(pressed, Clock::time_point{});
  EXPECT_LT(pressed - Clock::time_point(Clock::duration(sent.load())),
            std::chrono::milliseconds(200));
}
