#include <fmt/format.h>
#include <gmock/gmock.h>

#include <optional>
#include <tuple>

#include "engine/app/WindowFit.h"

using namespace engine;

TEST(WindowFit, AWindowLargerThanTheScreenOpensAsLargeAsFitsWithItsShapeAndWhollyOnIt) {
  // The usable area of the screen, the window asked for, and where it opens.
  const std::tuple<Rect, Size, WindowPlace> cases[] = {
      // Screens of the game's own size or more: the window opens as it always has.
      {{0, 0, 1280, 720}, {1280, 720}, {{1280, 720}, std::nullopt}},
      {{0, 0, 1366, 768}, {1280, 720}, {{1280, 720}, std::nullopt}},
      // 1920x1080, a wide window asked for
      {{0, 0, 1920, 1080}, {1600, 720}, {{1600, 720}, std::nullopt}},
      // Smaller ones: the same shape as large as fits, in the middle of what is usable.
      {{0, 0, 1024, 768}, {1280, 720}, {{1024, 576}, Vec2{0, 96}}},
      {{0, 0, 800, 600}, {1280, 720}, {{800, 450}, Vec2{0, 75}}},
      // 1280x720 under a panel
      {{0, 30, 1280, 690}, {1280, 720}, {{1227, 690}, Vec2{26, 30}}},
      // 1024x768 beside a dock
      {{64, 0, 960, 768}, {1280, 720}, {{960, 540}, Vec2{64, 114}}},
      // 1366x768, a wide window asked for
      {{0, 0, 1366, 768}, {1600, 720}, {{1366, 615}, Vec2{0, 76}}},
      // 1366x768, 4:3 asked for
      {{0, 0, 1366, 768}, {1600, 1200}, {{1024, 768}, Vec2{171, 0}}},
      // 1920x1080, too tall a window asked for
      {{0, 0, 1920, 1040}, {2560, 1440}, {{1849, 1040}, Vec2{35, 0}}},
      // Smaller than the smallest window: that, from the usable area's corner.
      {{0, 0, 600, 340}, {1280, 720}, {{640, 360}, Vec2{0, 0}}},
      // 1024x768, a strip asked for
      {{0, 0, 1024, 768}, {4000, 400}, {{1024, 360}, Vec2{0, 204}}},
  };
  for (const auto& [usable, wanted, expected] : cases) {
    SCOPED_TRACE(fmt::format("a {}x{} window asked for on {}x{} usable at {},{}", wanted.width,
                             wanted.height, usable.size.width, usable.size.height, usable.origin.x,
                             usable.origin.y));
    const WindowPlace place = fitWindow(wanted, usable);
    EXPECT_EQ(place.size, expected.size);
    EXPECT_EQ(place.corner, expected.corner);
  }
}
