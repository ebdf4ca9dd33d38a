#include <SDL.h>
#include <gmock/gmock.h>
#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/app/PresentPace.h"
#include "engine/app/Window.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/StageTest.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using Clock = PresentPace::Clock;

namespace {

constexpr auto kFrame = std::chrono::microseconds(16'667);

struct Moving {
  // Pixels and colour steps a second the picture moves; what it shows changes in every frame.
  float speed = 0.f;
  float fade = 0.f;
  // The quads themselves change (a figure's own frames) rather than move.
  bool reshaped = false;
  float seconds = 1.f;
};

// Frames at 60 a second, each told whether it differs from the last one shown.
int shownIn(const Moving& run) {
  int shown = 0;
  const int frames = static_cast<int>(run.seconds * 60.f + 0.5f);
  for (int frame = 0; frame < frames; ++frame) {
    const bool still = run.speed == 0.f && run.fade == 0.f && !run.reshaped;
    if (PresentPace::present({.changed = !still})) ++shown;
  }
  return shown;
}

}  // namespace

// At fifteen pictures a second an adventurer walking 60 pixels a second stepped 4 pixels a picture
// and the battle road's ground 6 or 7: every frame that differs is shown, slow or fast.
TEST(PresentPace, ShowsEveryFrameThatChangesHoweverSlowlyItMoves) {
  struct Case {
    const char* what;
    Moving run;
    int shown;
  };
  const Case cases[] = {
      {"nothing changes", {}, 0},
      {"an adventurer walking", {.speed = 60.f}, 60},
      {"a figure's own frames", {.reshaped = true}, 60},
      {"a slow glow", {.fade = 100.f}, 60},
      {"a tween across the screen", {.speed = 600.f}, 60},
      {"three seconds of a slow walk", {.speed = 60.f, .seconds = 3.f}, 180},
  };
  for (const Case& each : cases) EXPECT_EQ(shownIn(each.run), each.shown) << each.what;
}

TEST(PresentPace, AnUrgentFrameIsShownEvenUnchangedAndAStillOneNever) {
  EXPECT_TRUE(PresentPace::present({.changed = true}));
  EXPECT_TRUE(PresentPace::present({.urgent = true}));
  EXPECT_FALSE(PresentPace::present({}));
}

// The motion is measured against the frame last painted, in the target's pixels, and only where the
// frames hold the same quads.
// A frame held back for its pictures is tried again soon after its input, so that it paints once
// they are decoded rather than a whole frame later; a frame shown, or one that shows nothing new,
// waits out the frame from when it began, however long its input took, and no frame is made to
// wait longer than the pace asks.
TEST(PresentPace, AHeldFrameIsTriedAgainSoonAndAnyOtherAFrameAfterItBegan) {
  const Clock::time_point began{std::chrono::hours(1000)};
  const auto shortFrame = PresentPace::kHeldRetry / 2;
  const auto slowInput = std::chrono::milliseconds(4);
  const struct {
    Clock::duration frame, input;
    bool held;
    Clock::duration after;
  } cases[] = {{kFrame, {}, false, kFrame},
               {kFrame, slowInput, false, kFrame},
               {kFrame, {}, true, PresentPace::kHeldRetry},
               {kFrame, slowInput, true, slowInput + PresentPace::kHeldRetry},
               {shortFrame, {}, true, shortFrame},
               {shortFrame, {}, false, shortFrame}};
  for (const auto& each : cases) {
    EXPECT_EQ(PresentPace::nextFrame(began, began + each.input, each.frame, each.held) - began,
              each.after)
        << "held " << each.held << ", input " << each.input.count();
  }
}

TEST(Canvas, MeasuresTheMotionFromTheFramePainted) {
  Canvas canvas;
  const Rect stage{0, 0, 100, 100};
  const Rect twice{{0, 0}, {200, 200}};
  const auto frame = [&](Vec2 corner, std::uint8_t red, bool second) {
    canvas.begin(stage, twice);
    canvas.fill({Transform{}, Color{red, 0, 0, 255}}, {corner, {10, 10}});
    if (second) canvas.fill({Transform{}, Color{0, 0, 0, 255}}, {{50, 50}, {5, 5}});
    canvas.end();
  };
  frame({10, 10}, 100, false);
  canvas.paint();
  frame({13, 10}, 100, false);
  EXPECT_FLOAT_EQ(canvas.motion().shift, 6.f);
  // Not painted, so the next frame is measured from the same one.
  frame({10, 14}, 120, false);
  EXPECT_FLOAT_EQ(canvas.motion().shift, 8.f);
  EXPECT_EQ(canvas.motion().colourStep, 20);
  frame({10, 14}, 120, true);
  EXPECT_FLOAT_EQ(canvas.motion().shift, 0.f);
}

// A cloud drifting a fifth of a pixel a frame over a town where something changes in every frame
// is painted where it was until it has moved by half a pixel: it would otherwise have every frame
// paint it again, and all that lies under it. It never lags by half a pixel or more; and without
// the hold, as for a screenshot, every quad is painted where it is. Alone, it changes the window
// only once it has moved by half a pixel. A slow motion that is to be seen in every picture (the
// title's pulsing Start button, shown at 30 pictures a second so) is painted where it is in every
// frame, held or not, alone or not.
TEST(Canvas, AQuadThatMovedByLessThanHalfAPixelIsPaintedWhereItWasUntilItMovesVisibly) {
  const Rect stage{0, 0, 100, 100};
  const Rect same{{0, 0}, {100, 100}};
  const float clouds[] = {10.2f, 10.4f, 10.6f, 10.8f, 11.2f};
  // How far the cloud is from where it was painted last, which motion() measures, beside a lamp
  // that blinks; and which frames differ from the last painted with the cloud alone.
  const struct {
    const char* what;
    bool hold, everyFrame;
    std::vector<float> shifts;
    std::vector<bool> changedAlone;
  } cases[] = {
      {"held", true, false, {0.f, 0.f, 0.6f, 0.f, 0.6f}, {false, false, true, false, true}},
      {"not held", false, false, {0.2f, 0.2f, 0.2f, 0.2f, 0.4f}, {false, false, true, false, true}},
      {"held, seen in every frame",
       true,
       true,
       {0.2f, 0.2f, 0.2f, 0.2f, 0.4f},
       {true, true, true, true, true}},
  };
  for (const auto& each : cases) {
    for (const bool lamp : {true, false}) {
      SCOPED_TRACE(std::string(each.what) + (lamp ? ", beside a lamp" : ", alone"));
      Canvas canvas;
      canvas.setHoldStill(each.hold);
      const auto frame = [&](float cloud, std::uint8_t lit) {
        canvas.begin(stage, same);
        canvas.setEveryFrame(each.everyFrame);
        canvas.fill({Transform{}, Color{200, 200, 200, 128}}, {{cloud, 10}, {30, 20}});
        canvas.setEveryFrame(false);
        if (lamp) canvas.fill({Transform{}, Color{lit, 0, 0, 255}}, {{50, 50}, {5, 5}});
        return canvas.end();
      };
      frame(10.f, 0);
      canvas.paint();
      for (std::size_t index = 0; index < std::size(clouds); ++index) {
        const bool changed = frame(clouds[index], index % 2 == 0 ? 100 : 0);
        if (lamp) {
          EXPECT_TRUE(changed);
          EXPECT_NEAR(canvas.motion().shift, each.shifts[index], 1e-4f) << "at " << clouds[index];
        } else {
          EXPECT_EQ(changed, each.changedAlone[index]) << "at " << clouds[index];
        }
        if (changed) canvas.paint();
      }
    }
  }
}

namespace {

// Notes the frame it entered in, and counts the time its steps were given.
struct NotedScene : Scene {
  NotedScene(const int& frame, float& clock) : frame(frame), clock(clock) { setUpdates(true); }
  void onEnter() override { entered = frame; }
  void update(float dt) override { clock += dt; }
  const int& frame;
  float& clock;
  int entered = 0;
};

}  // namespace

class WindowFrames : public StageTest {};

// Input that takes long to handle and puts up a new scene, as the tap on Enter that loads a town
// does, leaves the new scene's building to the next frame, so that no frame does both; a scene
// put up quickly takes over in the same frame, and the rules lose no time either way.
TEST_F(WindowFrames, ASceneThatSlowInputPutsUpIsBuiltInTheNextFrame) {
  const TempFolder folder;
  const std::string log = folder / "frames.txt";
  setenv("BRACKENHOLT_FRAME_LOG", log.c_str(), 1);
  int frame = 0;
  float stepped = 0.f;
  auto* first = make<NotedScene>(frame, stepped);
  auto* slow = make<NotedScene>(frame, stepped);
  auto* quick = make<NotedScene>(frame, stepped);
  const Ref<Scene> kept[] = {first, slow, quick};
  {
    Window window({"Frames", {320, 180}, true});
    director.replaceScene(first);
    const auto began = std::chrono::steady_clock::now();
    window.run(1.f / 60, [&] {
      ++frame;
      if (frame == 3) {
        std::this_thread::sleep_for(std::chrono::milliseconds(12));
        director.replaceScene(slow);
      } else if (frame == 8) {
        director.replaceScene(quick);
      } else if (frame == 20) {
        window.quit();
      }
    });
    const float ran =
        std::chrono::duration<float>(std::chrono::steady_clock::now() - began).count();
    // From the first step to the last, but for the last frame's wait.
    EXPECT_NEAR(stepped, ran, 0.04f);
  }
  unsetenv("BRACKENHOLT_FRAME_LOG");
  EXPECT_EQ(first->entered, 1);
  EXPECT_EQ(slow->entered, 4);
  EXPECT_EQ(quick->entered, 8);
  // The frame log marks the frames in which the scene changed.
  std::ifstream lines(log);
  std::vector<int> switched;
  int line = 0;
  for (std::string text; std::getline(lines, text);) {
    ++line;
    std::istringstream words(text);
    std::string when, took, marks;
    words >> when >> took >> marks;
    if (marks.find('s') != std::string::npos) switched.push_back(line);
  }
  EXPECT_THAT(switched, testing::ElementsAre(1, 4, 8));
}

// A frame held back for its pictures, to be painted only where it differs from the last, over
// layers that would take long to paint whole, is shown once they are up. It was held for good: each
// try left painting the whole to the next, and none painted anything, so the screen stood still
// (met as the menu's dialogs opened and closed over the late town). Its pictures go here as
// pictures no screen has shown for a while do.
TEST_F(WindowFrames, AFrameHeldForItsPicturesAndPaintedWhereItChangedIsShownOnceTheyAreUp) {
  const TempFolder folder;
  const std::string log = folder / "frames.txt";
  setenv("BRACKENHOLT_FRAME_LOG", log.c_str(), 1);
  int frame = 0;
  {
    Window window({"Frames", {320, 180}, true});
    for (int layer = 0; layer < 8; ++layer) {
      auto* veil = make<Sprite>("kit_star.png");
      veil->setFit(Sprite::Fit::Stretch);
      veil->setSize(kStageSize);
      veil->setPosition(kStageSize.center());
      scene->addChild(veil);
    }
    // Over them, something moves in every frame, so that each is painted where it changed.
    Node* moving = scene->addChild(make<Sprite>("kit_star_off.png"));
    window.run(1.f / 60, [&] {
      moving->setPosition(100.f + static_cast<float>(++frame), 100.f);
      if (frame == 40) Texture::releaseAll();
      if (frame == 120) window.quit();
    });
  }
  unsetenv("BRACKENHOLT_FRAME_LOG");
  std::ifstream lines(log);
  int line = 0, shownAfter = 0, lastHeld = 0;
  for (std::string text; std::getline(lines, text);) {
    ++line;
    std::istringstream words(text);
    std::string when, took, marks;
    words >> when >> took >> marks;
    if (line > 40 && marks.find('p') != std::string::npos) ++shownAfter;
    if (marks.find('h') != std::string::npos) lastHeld = line;
  }
  EXPECT_GT(shownAfter, 0);
  EXPECT_LT(lastHeld, line - 20) << "of " << line << " frames";
}

namespace {

// The marks of each frame that a window's frame log holds, in order.
std::vector<std::string> frameMarks(const std::string& log) {
  std::ifstream lines(log);
  std::vector<std::string> marks;
  for (std::string text; std::getline(lines, text);) {
    std::istringstream words(text);
    std::string when, took, mark;
    words >> when >> took >> mark;
    marks.push_back(mark);
  }
  return marks;
}

}  // namespace

// A walker's pace, a pixel a frame, is shown in every frame, with the pointer still or moving over
// it: before, slow motion was shown fifteen times a second while the pointer rested, in 4-pixel
// steps, and in every frame while it moved, so that a hand on the mouse paid four times the
// pictures for the same town.
TEST_F(WindowFrames, SlowMotionIsShownInEveryFrameWhetherThePointerMovesOrNot) {
  const TempFolder folder;
  const Size window{320, 180};
  const float pointsAPixel = kStageSize.width / window.width;
  for (const bool pointer : {false, true}) {
    SCOPED_TRACE(pointer ? "the pointer moving" : "the pointer still");
    const std::string log = folder / (pointer ? "moving.txt" : "still.txt");
    setenv("BRACKENHOLT_FRAME_LOG", log.c_str(), 1);
    Node* walker = scene->addChild(make<Sprite>("kit_star_off.png"));
    int frame = 0;
    {
      Window shown({"Frames", window, true});
      shown.run(1.f / 60, [&] {
        ++frame;
        walker->setPosition(100.f + pointsAPixel * static_cast<float>(frame), 100.f);
        if (pointer) {
          SDL_Event motion{};
          motion.type = SDL_MOUSEMOTION;
          motion.motion.x = 10 + frame % 2;
          motion.motion.y = 10;
          SDL_PushEvent(&motion);
        }
        if (frame == 40) shown.quit();
      });
    }
    unsetenv("BRACKENHOLT_FRAME_LOG");
    walker->removeFromParent();
    const std::vector<std::string> marks = frameMarks(log);
    ASSERT_EQ(marks.size(), 40u);
    // From the third frame on, once the first picture's textures are up.
    const auto shown = std::count_if(marks.begin() + 2, marks.end(), [](const std::string& mark) {
      return mark.find('p') != std::string::npos;
    });
    EXPECT_EQ(shown, 38);
  }
}
