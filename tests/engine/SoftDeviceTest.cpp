#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/SoftDevice.h"
#include "tests/support/OffscreenOpenGL.h"

using namespace engine;

namespace {

constexpr int kWidth = 320, kHeight = 180;

Pixels patterned(int width, int height, std::uint8_t alpha) {
  Pixels pixels{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.colors.push_back({static_cast<std::uint8_t>(x * 7 + y),
                               static_cast<std::uint8_t>(y * 5), static_cast<std::uint8_t>(200 - x),
                               (x + y) % 5 ? alpha : std::uint8_t{0}});
    }
  }
  return pixels;
}

// What a frame of the game's window shows: a ground, a house, and a walker that moves.
struct Scene {
  Texture ground{patterned(40, 30, 255), 1.f};
  Texture house{patterned(24, 20, 255), 1.f};
  Texture walker{patterned(6, 10, 220), 1.f};

  std::function<void(Canvas&)> frame(float walked) {
    return [this, walked](Canvas& canvas) {
      canvas.draw(ground, {}, {0, 0, kWidth, kHeight});
      canvas.draw(house, {}, {200, 60, 72, 60});
      canvas.draw(walker, {}, {60.f + walked, 80, 12, 20});
    };
  }
};

std::vector<std::uint32_t> paintInto(SoftDevice& device, Canvas& canvas,
                                     const std::function<void(Canvas&)>& draw) {
  device.setDrawColor(24, 16, 10, 255);
  const Rect whole{0, 0, kWidth, kHeight};
  canvas.begin(whole, whole);
  draw(canvas);
  canvas.end();
  canvas.paint();
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
  device.readPixels(nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
  return pixels;
}

bool inside(const std::vector<SDL_Rect>& boxes, int x, int y) {
  for (const SDL_Rect& box : boxes) {
    if (x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h) return true;
  }
  return false;
}

}  // namespace

// In a window, a frame that changed in part hands the screen only the boxes it painted, which hold
// every pixel that changed, and the window's picture stays that of each frame painted afresh; once
// the window's pixels may have gone, the whole window goes to the screen again.
TEST(SoftDevice, AWindowPresentsOnlyTheBoxesAFramePaintedAndKeepsItsPicture) {
  ASSERT_TRUE(startOffscreenVideo()) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("soft", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(window) << SDL_GetError();
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  {
    SoftDevice device(window);
    ASSERT_TRUE(device.held()) << SDL_GetError();
    Canvas canvas(&device);
    canvas.setHoldStill(true);
    canvas.presentsKeepTarget();
    Scene scene;
    const auto area = [](const std::vector<SDL_Rect>& boxes) {
      int sum = 0;
      for (const SDL_Rect& box : boxes) sum += box.w * box.h;
      return sum;
    };

    std::vector<std::uint32_t> before = paintInto(device, canvas, scene.frame(0));
    device.present();
    canvas.presented();
    EXPECT_EQ(area(device.presented()), kWidth * kHeight) << "the first frame";
    for (int step = 1; step <= 4; ++step) {
      const std::vector<std::uint32_t> shown = paintInto(device, canvas, scene.frame(step * 5.f));
      EXPECT_TRUE(canvas.paintedInPart()) << "step " << step;
      device.present();
      canvas.presented();
      const std::vector<SDL_Rect>& boxes = device.presented();
      // The walker's old and new places, and the cells around them; not the window.
      EXPECT_GT(area(boxes), 0) << "step " << step;
      EXPECT_LT(area(boxes), kWidth * kHeight / 8) << "step " << step;
      int changed = 0, outside = 0;
      for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
          const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
          if (shown[i] == before[i]) continue;
          ++changed;
          outside += !inside(boxes, x, y);
        }
      }
      EXPECT_GT(changed, 0) << "step " << step;
      EXPECT_EQ(outside, 0) << "step " << step;

      SoftDevice fresh(kWidth, kHeight);
      Canvas afresh(&fresh);
      EXPECT_TRUE(shown == paintInto(fresh, afresh, scene.frame(step * 5.f))) << "step " << step;
      before = shown;
    }

    // Uncovered: the same frame again, all of it to the screen.
    device.windowLost();
    canvas.targetLost();
    paintInto(device, canvas, scene.frame(20.f));
    device.present();
    EXPECT_EQ(area(device.presented()), kWidth * kHeight) << "after the window was uncovered";
    Texture::releaseAll();
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
