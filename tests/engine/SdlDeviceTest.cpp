#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/SdlDevice.h"
#include "engine/render/SoftDevice.h"
#include "tests/support/OffscreenOpenGL.h"

using namespace engine;

// A picture's quad whose texture coordinates lie a few millionths past its edges, as the canvas's
// sums leave them for a dialog's pieces growing in: SDL's renderer refuses such a call whole, and
// the piece was missing from those frames. It draws, as on the game's own device.
TEST(SdlDevice, TextureCoordinatesJustPastAnEdgeStillDraw) {
  constexpr int kSide = 32;
  ASSERT_TRUE(startOffscreenVideo()) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("sdl", 0, 0, kSide, kSide, SDL_WINDOW_HIDDEN);
  ASSERT_TRUE(window) << SDL_GetError();
  SDL_Renderer* renderer = rendererNamed(window, "opengl");
  if (!renderer) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    GTEST_SKIP() << "no OpenGL renderer here";
  }
  {
    SdlDevice opengl(renderer);
    SoftDevice own(kSide, kSide);
    const std::vector<std::uint32_t> red(4 * 4, 0xff0000ffu);  // RGBA bytes: red, opaque
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex corners[4] = {{{4, 28}, white, {0, 1.000044f}},
                                   {{28, 28}, white, {0.9946707f, 1.000044f}},
                                   {{28, 4}, white, {0.9946707f, -1.831055e-05f}},
                                   {{4, 4}, white, {-2e-7f, -1.831055e-05f}}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (Device* device : {static_cast<Device*>(&opengl), static_cast<Device*>(&own)}) {
      Picture* picture =
          device->makePicture(SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
      ASSERT_TRUE(picture);
      ASSERT_EQ(device->updatePicture(picture, nullptr, red.data(), 16), 0);
      device->setDrawColor(0, 0, 0, 255);
      device->clear();
      EXPECT_EQ(device->drawTriangles(picture, corners, 4, order, 6), 0) << SDL_GetError();
      std::vector<std::uint32_t> pixels(kSide * kSide);
      ASSERT_EQ(device->readPixels(nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kSide * 4), 0);
      int shown = 0;
      for (const std::uint32_t pixel : pixels) shown += pixel == 0xffff0000u;
      EXPECT_EQ(shown, 24 * 24);
      destroyPicture(picture);
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
