#include <SDL.h>
#include <gmock/gmock.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

#include "engine/app/Window.h"
#include "engine/widgets/Button.h"
#include "tests/engine/StageTest.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

// An event of the mouse or the keyboard at a window's pixel.
SDL_Event input(Uint32 type, int x = 40, int y = 40) {
  SDL_Event event{};
  event.type = type;
  if (type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP) {
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
  } else if (type == SDL_MOUSEMOTION) {
    event.motion.x = x;
    event.motion.y = y;
  } else {
    event.key.keysym.sym = SDLK_a;
  }
  return event;
}

// SDL's window of that title: the tests before may have made others in the same process.
SDL_Window* windowTitled(std::string_view title) {
  for (Uint32 id = 1; id < 4096; ++id) {
    SDL_Window* window = SDL_GetWindowFromID(id);
    if (window && SDL_GetWindowTitle(window) == title) return window;
  }
  return nullptr;
}

}  // namespace

class WindowInput : public StageTest {};

// A quick click, its press and release in one frame as xdotool's and a touchpad's tap are, shows
// its press in a picture before the release acts: the release opened the next screen in the same
// frame, and a screen whose pictures were still going up held that frame back, so that nothing
// answered the click for 25-38 ms. A press held over frames is released where it was.
TEST_F(WindowInput, AQuickClickIsPressedInOneFrameAndReleasedInTheNext) {
  Window window({"Input", {320, 180}, true});
  auto* button = add<Button>({{0, 0}, kStageSize});
  int frame = 0, pressedIn = 0, releasedIn = 0;
  button->setHandler(
      [&](Sender, Event event) { (event == Event::Down ? pressedIn : releasedIn) = frame; },
      Event::Down | Event::UpInside);
  const struct {
    const char* what;
    int heldFrames;
    int releasedAfter;
  } cases[] = {{"a quick click", 0, 1}, {"a press held two frames", 2, 2}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    frame = pressedIn = releasedIn = 0;
    window.run(1.f / 60, [&] {
      ++frame;
      if (frame == 2) {
        SDL_Event down = input(SDL_MOUSEBUTTONDOWN);
        SDL_PushEvent(&down);
      }
      if (frame == 2 + each.heldFrames) {
        SDL_Event up = input(SDL_MOUSEBUTTONUP);
        SDL_PushEvent(&up);
      }
      if (frame == 8) window.quit();
    });
    EXPECT_EQ(pressedIn, 2);
    EXPECT_EQ(releasedIn, 2 + each.releasedAfter);
  }
}

// The release of a quick click is handled as soon as its press's picture is shown, not a frame
// later: the screen it opened came 20-25 ms after the press, a frame after the press's picture.
TEST_F(WindowInput, AQuickClicksReleaseIsHandledAsSoonAsItsPressIsShown) {
  // Frames a fifth of a second apart, so that a wait for the frame is plain to see.
  constexpr float kFrame = 0.2f;
  Window window({"Input", {320, 180}, true});
  auto* button = add<Button>({{0, 0}, kStageSize});
  Clock::time_point pressed{}, released{};
  button->setHandler(
      [&](Sender, Event event) { (event == Event::Down ? pressed : released) = Clock::now(); },
      Event::Down | Event::UpInside);
  int frame = 0;
  window.run(kFrame, [&] {
    if (++frame == 2) {
      SDL_Event down = input(SDL_MOUSEBUTTONDOWN), up = input(SDL_MOUSEBUTTONUP);
      SDL_PushEvent(&down);
      SDL_PushEvent(&up);
    }
    if (frame == 5) window.quit();
  });
  ASSERT_NE(pressed, Clock::time_point{});
  ASSERT_NE(released, Clock::time_point{});
  EXPECT_LT(released - pressed, std::chrono::milliseconds(50));
}

// A quick click whose press's frame is held back for its pictures shows its press in a later try
// at that frame, and its release is handled then, in the next frame at once. Handled in the try
// itself, it opened its screen in a picture that still showed the press, and the screen came a
// frame later (the town's weapon shop, 20-25 ms after the press, where the others came in 9-10).
TEST_F(WindowInput, AQuickClicksReleaseWaitsForItsPressHeldBackForItsPictures) {
  const TempFolder folder;
  const std::string log = folder / "frames.txt";
  setenv("BRACKENHOLT_FRAME_LOG", log.c_str(), 1);
  Clock::time_point shown{}, released{};
  {
    Window window({"Input", {320, 180}, true});
    auto* button = add<Button>({{0, 0}, kStageSize});
    // A pressed face that no frame has needed yet, too large to be up within the press's frame.
    ASSERT_TRUE(button->setPicture("bg0.png", Button::State::Highlighted));
    button->setHandler([&](Sender, Event) { released = Clock::now(); }, Event::UpInside);
    int frame = 0;
    window.run(1.f / 60, [&] {
      if (++frame == 2) {
        SDL_Event down = input(SDL_MOUSEBUTTONDOWN), up = input(SDL_MOUSEBUTTONUP);
        SDL_PushEvent(&down);
        SDL_PushEvent(&up);
      }
      if (frame == 40) window.quit();
    });
  }
  unsetenv("BRACKENHOLT_FRAME_LOG");
  std::ifstream lines(log);
  std::vector<std::string> marks;
  std::vector<double> began, took;
  for (std::string text; std::getline(lines, text);) {
    std::istringstream words(text);
    double when = 0., ms = 0.;
    std::string mark;
    words >> when >> ms >> mark;
    began.push_back(when);
    took.push_back(ms);
    marks.push_back(mark);
  }
  const auto has = [&](std::size_t line, char mark) {
    return marks[line].find(mark) != std::string::npos;
  };
  std::size_t press = 0;
  while (press < marks.size() && !has(press, 't')) ++press;
  ASSERT_LT(press, marks.size());
  ASSERT_TRUE(has(press, 'h')) << "the press's frame was not held: " << marks[press];
  std::size_t release = press;
  while (release < marks.size() && !has(release, 'u')) ++release;
  ASSERT_LT(release, marks.size());
  std::size_t pressShown = press;
  while (pressShown < release && !has(pressShown, 'p')) ++pressShown;
  EXPECT_LT(pressShown, release) << "the release was handled before its press was shown";
  if (pressShown < release) {
    // The release's frame begins as the press's picture is shown, not a frame later.
    const double after = (began[release] - began[pressShown]) * 1e3 - took[pressShown];
    EXPECT_LT(after, 8.) << "ms after the press was shown";
  }
  EXPECT_NE(released, Clock::time_point{});
}

// A press or a key wakes the loop from its wait between frames, so that the click is answered in
// the next picture rather than when the frame was due; the pointer's moves wait for the frame.
TEST_F(WindowInput, APressOrAKeyIsHandledAtOnceAndAMoveAtTheNextFrame) {
  // Frames a fifth of a second apart, so that a wait for the frame is plain to see.
  constexpr float kFrame = 0.2f;
  Window window({"Input", {320, 180}, true});
  const struct {
    const char* what;
    Uint32 type;
    bool atOnce;
  } cases[] = {{"a press", SDL_MOUSEBUTTONDOWN, true},
               {"a release", SDL_MOUSEBUTTONUP, true},
               {"a key", SDL_KEYDOWN, true},
               {"a move", SDL_MOUSEMOTION, false}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    std::thread sender;
    std::atomic<Clock::time_point> sent{};
    Clock::time_point handled{};
    int frame = 0;
    window.run(kFrame, [&] {
      ++frame;
      if (frame == 2) {
        sender = std::thread([&] {
          // Well into the wait after this frame.
          std::this_thread::sleep_for(std::chrono::milliseconds(40));
          SDL_Event event = input(each.type);
          sent = Clock::now();
          SDL_PushEvent(&event);
        });
      } else if (frame == 3) {
        handled = Clock::now();
        window.quit();
      }
    });
    sender.join();
    const auto waited = handled - sent.load();
    if (each.atOnce) {
      EXPECT_LT(waited, std::chrono::milliseconds(25));
    } else {
      EXPECT_GT(waited, std::chrono::milliseconds(100));
    }
  }
}

// The window comes onto the screen with its first picture: shown as it was made, it stood black
// while the renderer was chosen, the game launched and that picture painted, 100-120 ms.
TEST_F(WindowInput, TheWindowIsShownWithItsFirstPicture) {
  Window window({"First picture", {320, 180}, true});
  SDL_Window* made = windowTitled("First picture");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(SDL_GetWindowFlags(made) & SDL_WINDOW_HIDDEN);
  int frame = 0;
  bool hiddenBeforeTheFirst = false;
  window.run(1.f / 60, [&] {
    if (++frame == 1) hiddenBeforeTheFirst = SDL_GetWindowFlags(made) & SDL_WINDOW_HIDDEN;
    if (frame == 3) window.quit();
  });
  EXPECT_TRUE(hiddenBeforeTheFirst);
  EXPECT_FALSE(SDL_GetWindowFlags(made) & SDL_WINDOW_HIDDEN);
}

// A game told to close as it starts takes its window off the screen and saves for a few frames: a
// window taken off before its first picture stays off, and does not come up with that picture.
TEST_F(WindowInput, AWindowTakenOffBeforeItsFirstPictureStaysOff) {
  Window window({"Closing", {320, 180}, true});
  SDL_Window* made = windowTitled("Closing");
  ASSERT_NE(made, nullptr);
  window.hide();
  int frame = 0;
  window.run(1.f / 60, [&] {
    if (++frame == 4) window.quit();
  });
  EXPECT_TRUE(SDL_GetWindowFlags(made) & SDL_WINDOW_HIDDEN);
}

// A game told to close holds its window's last picture while the town saves on its way out: the
// window stays on the screen, where the player is told if the save fails, the frames go on, and a
// click answers nothing unseen until the picture is let go.
TEST_F(WindowInput, AWindowHoldingItsPictureStaysOnTheScreenAndAnswersNoClick) {
  Window window({"Holding", {320, 180}, true});
  SDL_Window* made = windowTitled("Holding");
  ASSERT_NE(made, nullptr);
  auto* button = add<Button>({{0, 0}, kStageSize});
  int pressed = 0;
  button->setHandler([&](Sender, Event) { ++pressed; }, Event::Down);
  int stepped = 0;
  Scheduler::instance().schedule(this, "count", 0.f, [&](float) { ++stepped; });
  const auto click = [] {
    SDL_Event down = input(SDL_MOUSEBUTTONDOWN), up = input(SDL_MOUSEBUTTONUP);
    SDL_PushEvent(&down);
    SDL_PushEvent(&up);
  };
  int frame = 0;
  bool onScreen = false;
  window.run(1.f / 60, [&] {
    ++frame;
    if (frame == 3) {
      window.holdPicture();
      stepped = 0;
      click();
    }
    if (frame == 10) {
      onScreen = !(SDL_GetWindowFlags(made) & SDL_WINDOW_HIDDEN);
      window.quit();
    }
  });
  EXPECT_TRUE(onScreen);
  EXPECT_EQ(pressed, 0);
  EXPECT_GE(stepped, 5) << "the frames go on";
  window.holdPicture(false);
  frame = 0;
  window.run(1.f / 60, [&] {
    if (++frame == 2) click();
    if (frame == 5) window.quit();
  });
  EXPECT_EQ(pressed, 1);
}
