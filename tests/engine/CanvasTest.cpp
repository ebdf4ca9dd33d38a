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

// Drawn over the layer of what stayed still, a frame has the very pixels it has when drawn afresh.
TEST(Canvas, AFrameOverItsStillLayerHasThePixelsOfOneDrawnAfresh) {
  constexpr int kSide = 128;
  const auto picture = [](std::uint8_t alpha) {
    Pixels pixels{4, 4, {}};
    for (int i = 0; i < 16; ++i) {
      const auto step = static_cast<std::uint8_t>(i * 16);
      pixels.colors.push_back({step, static_cast<std::uint8_t>(255 - step), 90, alpha});
    }
    return pixels;
  };
  Texture ground(picture(255), 1.f), haze(picture(128), 1.f), walker(picture(200), 1.f);
  struct Target {
    Target()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          canvas(renderer) {}
    ~Target() {
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
    void paint(const std::function<void(Canvas&)>& draw) {
      SDL_SetRenderDrawColor(renderer, 24, 16, 10, 255);
      SDL_RenderClear(renderer);
      const Rect window{0, 0, kSide, kSide};
      canvas.begin(window, window);
      draw(canvas);
      canvas.end();
      canvas.paint();
    }
    std::vector<std::uint32_t> pixels() const {
      const auto* first = static_cast<const std::uint32_t*>(surface->pixels);
      return {first, first + kSide * kSide};
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    Canvas canvas;
  };
  const auto frame = [&](float walked) {
    return [&, walked](Canvas& canvas) {
      canvas.draw(ground, {}, {0, 0, kSide, kSide});
      canvas.draw(haze, {}, {0, 0, kSide, kSide});
      canvas.pushClip({10, 10, 100, 100});
      canvas.draw(haze, {}, {20, 20, 80, 40});
      canvas.popClip();
      canvas.draw(walker, {}, {walked, 30, 20, 20});
    };
  };
  std::vector<std::uint32_t> fromLayer;
  {
    Target layered;
    for (const float walked : {0.f, 5.f, 10.f, 15.f}) layered.paint(frame(walked));
    fromLayer = layered.pixels();
    // A texture is uploaded to one renderer at a time.
    Texture::releaseAll();
  }
  Target afresh;
  afresh.paint(frame(15.f));
  EXPECT_TRUE(fromLayer == afresh.pixels());
  Texture::releaseAll();
}
