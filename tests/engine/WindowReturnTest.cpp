#include <SDL.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/app/Window.h"
#include "tests/engine/StageTest.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

void sendWindowChange(Uint8 change) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = change;
  SDL_PushEvent(&event);
}

}  // namespace

class WindowReturn : public StageTest {};

// A window taken off the screen and put back runs its next frame as soon as it is back, for the
// picture the player waits for. It slept out a nap of 100 ms first, so the picture came 68-154 ms
// after the window did.
TEST_F(WindowReturn, AWindowPutBackIsToldAtOnceNotANapLater) {
  Window window({"Return", {320, 180}, true});
  std::thread returning;
  std::atomic<Clock::time_point> putBack{};
  Clock::time_point restored{};
  int frame = 0;
  const auto leave = [&] {
    window.onMinimised = [&] {
      returning = std::thread([&] {
        // Well into the nap.
        std::this_thread::sleep_for(std::chrono::milliseconds(15));
        putBack = Clock::now();
        sendWindowChange(SDL_WINDOWEVENT_SHOWN);
      });
    };
    window.onRestored = [&] {
      restored = Clock::now();
      window.quit();
    };
    sendWindowChange(SDL_WINDOWEVENT_HIDDEN);
  };
  // The window's own first events come and go before it is taken off.
  window.run(1.f / 60, [&] {
    if (++frame == 3) leave();
    // Should the window never come back.
    if (frame > 600) window.quit();
  });
  returning.join();
  ASSERT_NE(restored, Clock::time_point{});
  EXPECT_LT(restored - putBack.load(), std::chrono::milliseconds(30));
}
