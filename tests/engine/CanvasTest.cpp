#include <SDL.h>
#include <gmock/gmock.h>

#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// A PNG whose header is sound and whose pixels are not, so that decoding it is logged.
void writeUndecodablePicture(const std::filesystem::path& path) {
  using namespace std::string_literals;
  const std::string bytes = "\x89PNG\r\n\x1a\n"s +
                            // 8 by 8 RGBA, and a checksum that is not checked
                            "\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x08\x08\x06\0\0\0\0\0\0\0"s +
                            // no pixels to be had
                            "\0\0\0\x04IDAT\x01\x02\x03\x04\0\0\0\0"s +
                            "\0\0\0\0IEND\xae\x42\x60\x82"s;
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

// What an opaque picture drawn later covers whole is not drawn, nor even decoded.
TEST(Canvas, APictureCoveredWholeByAnOpaqueOneIsNotDecoded) {
  std::vector<std::string> logged;
  Log::setObserver([&](auto, std::string_view line) { logged.emplace_back(line); });
  TempFolder folder;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_TRUE(renderer);

  struct Case {
    const char* cover;
    Rect rect;
    std::uint8_t opacity;
    bool opaquePixels;
    bool decoded;
  };
  const Case cases[] = {
      {"the whole window, opaque", {0, 0, 256, 256}, 255, true, false},
      {"just the picture's box", {64, 64, 96, 96}, 255, true, false},
      {"all but a sliver of it", {64, 64, 95.5f, 96}, 255, true, true},
      {"all of it, drawn translucent", {0, 0, 256, 256}, 254, true, true},
      {"all of it, with see-through pixels", {0, 0, 256, 256}, 255, false, true},
  };
  for (const Case& each : cases) {
    // A file of its own, as a fault is logged once for each.
    const std::string path = folder / (std::string(each.cover) + ".png");
    writeUndecodablePicture(path);
    Texture below(path);
    ASSERT_TRUE(below.refill(path));
    const Color pixel{10, 20, 30, each.opaquePixels ? std::uint8_t{255} : std::uint8_t{0}};
    Texture cover(Pixels{2, 2, {pixel, pixel, pixel, pixel}}, 1.f);
    Canvas canvas(renderer);
    const Rect window{0, 0, 256, 256};
    canvas.begin(window, window);
    canvas.draw(below, {}, {64, 64, 96, 96});
    Pen pen;
    pen.tint.a = each.opacity;
    canvas.draw(cover, pen, each.rect);
    canvas.end();
    logged.clear();
    canvas.paint();
    const bool decoded = std::ranges::any_of(
        logged, [](const std::string& line) { return line.find("unreadable") != line.npos; });
    EXPECT_EQ(decoded, each.decoded) << each.cover;
  }
  Texture::releaseAll();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  Log::setObserver(nullptr);
}
