#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <utility>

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

namespace {

// Draws into a picture in memory, one frame at a time.
struct SoftwareTarget {
  explicit SoftwareTarget(int side)
      : side(side),
        surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(SDL_CreateSoftwareRenderer(surface)),
        canvas(renderer) {}
  ~SoftwareTarget() {
    Texture::releaseAll();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void paint(const std::function<void(Canvas&)>& draw) {
    // The colour the canvas clears to; as in a window, nothing else draws into the target.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    const Rect window{0, 0, static_cast<float>(side), static_cast<float>(side)};
    canvas.begin(window, window);
    draw(canvas);
    canvas.end();
    canvas.paint();
  }
  Color at(int x, int y) const { return static_cast<const Color*>(surface->pixels)[y * side + x]; }
  std::vector<std::uint32_t> pixels() const {
    const auto* first = static_cast<const std::uint32_t*>(surface->pixels);
    return {first, first + side * side};
  }
  int side;
  SDL_Surface* surface;
  SDL_Renderer* renderer;
  Canvas canvas;
};

}  // namespace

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
    SoftwareTarget layered(kSide);
    for (const float walked : {0.f, 5.f, 10.f, 15.f}) layered.paint(frame(walked));
    fromLayer = layered.pixels();
    // A texture is uploaded to one renderer at a time.
    Texture::releaseAll();
  }
  SoftwareTarget afresh(kSide);
  afresh.paint(frame(15.f));
  EXPECT_TRUE(fromLayer == afresh.pixels());
  Texture::releaseAll();
}

// A wide picture stretched over much of the target shows each of its columns where it belongs,
// in both triangles of its quad, on SDL's software renderer too: there the texel of a pixel is
// found in 32-bit fixed point, which overflows once a quad's area times its texel column is large.
TEST(Canvas, AWidePictureOverMuchOfTheTargetShowsItsOwnColumns) {
  constexpr int kSide = 400, kWide = 4096;
  Pixels pixels{kWide, 2, {}};
  for (int row = 0; row < 2; ++row) {
    for (int x = 0; x < kWide; ++x) {
      pixels.colors.push_back(
          {static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(x / 256), 90, 255});
    }
  }
  Texture wide(std::move(pixels), 1.f);
  struct Case {
    const char* what;
    Rect rect;
    TextureRegion region;
  };
  const Case cases[] = {
      {"the whole picture over the whole target", {0, 0, kSide, kSide}, {}},
      {"its right half", {0, 0, kSide, kSide}, {0.5f, 0.f, 1.f, 1.f}},
      {"wider than the target", {-kSide, 0, 3 * kSide, kSide}, {}},
  };
  for (const Case& each : cases) {
    SoftwareTarget target(kSide);
    target.paint([&](Canvas& canvas) { canvas.draw(wide, {}, each.rect, each.region); });
    const float texelsAPixel =
        (each.region.right - each.region.left) * kWide / each.rect.size.width;
    int wrong = 0;
    // Every pixel, so that a seam between pieces would count.
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const Color got = target.at(x, y);
        const float wanted =
            (each.region.left * kWide) + (x + 0.5f - each.rect.left()) * texelsAPixel;
        if (got.b != 90 || std::abs(got.r + got.g * 256 - wanted) > texelsAPixel + 1) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << each.what;
  }
}

namespace {

Color patternAt(int picture, int x, int y) {
  return {static_cast<std::uint8_t>(x * 8 + picture * 40), static_cast<std::uint8_t>(y * 8),
          static_cast<std::uint8_t>(200 - picture * 30), 255};
}

}  // namespace

// However a picture's pixels were decoded, ahead of need, side by side with others in its first
// frame, or again after being let go, what is drawn is the file's pixels, never a blank.
TEST(Canvas, PicturesDecodedAheadOrSideBySideDrawTheirOwnPixels) {
  constexpr int kSide = 32;
  constexpr int kPictures = 4;
  TempFolder folder;
  std::vector<std::string> names;
  for (int picture = 0; picture < kPictures; ++picture) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    auto* colors = static_cast<Color*>(surface->pixels);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) colors[y * kSide + x] = patternAt(picture, x, y);
    }
    names.push_back(folder / ("picture" + std::to_string(picture) + ".png"));
    ASSERT_EQ(IMG_SavePNG(surface, names.back().c_str()), 0);
    SDL_FreeSurface(surface);
  }
  // The same pixels given straight, with no file and no decoder.
  SoftwareTarget reference(kSide * kPictures);
  std::vector<std::unique_ptr<Texture>> given;
  for (int picture = 0; picture < kPictures; ++picture) {
    Pixels pixels{kSide, kSide, {}};
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) pixels.colors.push_back(patternAt(picture, x, y));
    }
    given.push_back(std::make_unique<Texture>(std::move(pixels), 1.f));
  }
  reference.paint([&](Canvas& canvas) {
    for (int picture = 0; picture < kPictures; ++picture) {
      canvas.draw(*given[picture], {}, {static_cast<float>(picture * kSide), 0.f, kSide, kSide});
    }
  });
  const std::vector<std::uint32_t> wanted = reference.pixels();
  const auto cleared = static_cast<std::size_t>(std::ranges::count(wanted, 0xff000000u));
  ASSERT_EQ(wanted.size() - cleared, std::size_t{kSide} * kSide * kPictures) << "all drawn";
  struct Case {
    const char* how;
    bool ahead;
  };
  for (const Case each : {Case{"decoded in the first frame", false}, Case{"decoded ahead", true}}) {
    SoftwareTarget target(kSide * kPictures);
    std::vector<TextureRef> textures;
    for (const std::string& name : names) textures.push_back(std::make_shared<Texture>(name));
    for (std::size_t i = 0; i < names.size(); ++i) ASSERT_TRUE(textures[i]->refill(names[i]));
    if (each.ahead) {
      for (const TextureRef& texture : textures) texture->decodeSoon(0);
    }
    target.paint([&](Canvas& canvas) {
      for (int picture = 0; picture < kPictures; ++picture) {
        canvas.draw(*textures[picture], {},
                    {static_cast<float>(picture * kSide), 0.f, kSide, kSide});
      }
    });
    EXPECT_TRUE(target.pixels() == wanted) << each.how;
  }
}

// A picture drawn at two sizes, as a figure's parts are, is read from its file once, whether in its
// first frame or ahead at full size, and each size has the pixels of that size made from the file.
TEST(Canvas, APictureDrawnAtTwoSizesIsReadOnceAndEachSizeHasItsOwnPixels) {
  constexpr int kSide = 64, kSmall = 16;  // a quarter of the side is once halved
  TempFolder folder;
  const auto pattern = [](int x, int y) {
    return Color{static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>((x ^ y) * 4),
                 static_cast<std::uint8_t>(y * 4), static_cast<std::uint8_t>(128 + x + y)};
  };
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  Pixels pixels{kSide, kSide, {}};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      pixels.colors.push_back(pattern(x, y));
      static_cast<Color*>(surface->pixels)[y * kSide + x] = pattern(x, y);
    }
  }
  // A file for each case, as pixels read a moment ago are kept.
  const std::string names[] = {folder / "first.png", folder / "ahead.png"};
  for (const std::string& name : names) ASSERT_EQ(IMG_SavePNG(surface, name.c_str()), 0);
  SDL_FreeSurface(surface);
  const auto drawBoth = [&](Canvas& canvas, Texture& texture) {
    canvas.draw(texture, {}, {0.f, 0.f, kSide, kSide});
    canvas.draw(texture, {}, {kSide, 0.f, kSmall, kSmall});
  };
  SoftwareTarget reference(kSide + kSmall);
  Texture given(std::move(pixels), 1.f);
  reference.paint([&](Canvas& canvas) { drawBoth(canvas, given); });
  const std::vector<std::uint32_t> wanted = reference.pixels();
  ASSERT_NE(reference.at(kSide + kSmall / 2, kSide + kSmall / 2).r, 0) << "the small one drawn";

  for (const bool ahead : {false, true}) {
    SoftwareTarget target(kSide + kSmall);
    const std::string& name = names[ahead ? 1 : 0];
    const auto texture = std::make_shared<Texture>(name);
    ASSERT_TRUE(texture->refill(name));
    const std::uint64_t before = Texture::filesDecoded();
    if (ahead) texture->decodeSoon(0);
    target.paint([&](Canvas& canvas) { drawBoth(canvas, *texture); });
    EXPECT_TRUE(target.pixels() == wanted) << (ahead ? "decoded ahead" : "in the first frame");
    EXPECT_EQ(Texture::filesDecoded() - before, 1u)
        << (ahead ? "decoded ahead" : "in the first frame");
  }
}

// A screen's first frame does not wait behind the pictures handed over for another screen still to
// open: a picture that both want, the frame at another size, is decoded before those, and a picture
// on the renderer at any size is not decoded again for a screen to come.
TEST(Canvas, AFramesPicturesGoBeforeThoseDecodedForAScreenStillToOpen) {
  constexpr int kLater = 30, kSide = 384, kShared = 64;
  TempFolder folder;
  std::uint32_t noise = 12345;
  const auto writePicture = [&](const std::string& name, int side) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    auto* colors = static_cast<std::uint32_t*>(surface->pixels);
    // Noise, so that each takes a while to inflate.
    for (int i = 0; i < side * side; ++i) colors[i] = (noise = noise * 1103515245u + 12345u);
    ASSERT_EQ(IMG_SavePNG(surface, name.c_str()), 0);
    SDL_FreeSurface(surface);
  };
  std::vector<TextureRef> later;
  for (int picture = 0; picture < kLater; ++picture) {
    const std::string name = folder / ("later" + std::to_string(picture) + ".png");
    writePicture(name, kSide);
    later.push_back(std::make_shared<Texture>(name));
    ASSERT_TRUE(later.back()->refill(name));
  }
  const std::string sharedName = folder / "shared.png";
  writePicture(sharedName, kShared);
  Texture shared(sharedName);
  ASSERT_TRUE(shared.refill(sharedName));

  SoftwareTarget target(kShared);
  const std::uint64_t before = Texture::filesDecoded();
  for (const TextureRef& texture : later) texture->decodeAhead();
  shared.decodeAhead();
  // A quarter of its side, so halved once: not the size the screen to come asked for.
  target.paint([&](Canvas& canvas) { canvas.draw(shared, {}, {0, 0, kShared / 4, kShared / 4}); });
  ASSERT_TRUE(shared.uploaded(1));
  EXPECT_LT(Texture::filesDecoded() - before, std::uint64_t{kLater / 2})
      << "the frame waited for the pictures of the screen to come";

  const auto settled = [&] {
    for (int tries = 0; tries < 500 && Texture::filesDecoded() - before < kLater + 1; ++tries) {
      SDL_Delay(10);
    }
    return Texture::filesDecoded() - before;
  };
  ASSERT_EQ(settled(), std::uint64_t{kLater + 1});
  const std::string drawnName = folder / "drawn.png";
  writePicture(drawnName, kShared);
  Texture drawn(drawnName);
  ASSERT_TRUE(drawn.refill(drawnName));
  target.paint([&](Canvas& canvas) { canvas.draw(drawn, {}, {0, 0, kShared / 4, kShared / 4}); });
  ASSERT_TRUE(drawn.uploaded(1));
  drawn.decodeAhead();
  SDL_Delay(200);
  EXPECT_EQ(Texture::filesDecoded() - before, std::uint64_t{kLater + 2})
      << "decoded again though a copy is on the renderer";
  // Each was decoded once, ahead, and its drawing takes those pixels; which also leaves the decoder
  // holding none of them for a test after this one.
  target.paint([&](Canvas& canvas) {
    for (const TextureRef& texture : later) canvas.draw(*texture, {}, {0, 0, kSide, kSide});
  });
  EXPECT_EQ(Texture::filesDecoded() - before, std::uint64_t{kLater + 2}) << "decoded twice";
  Texture::releaseAll();
}

// Once the uploaded pictures hold a lot, one that no frame has shown for a while is let go, one
// that the frames go on showing is kept, and the one let go draws again when it comes back.
TEST(Canvas, APictureNoFrameShowsIsLetGoOnceThePicturesHoldALot) {
  constexpr int kBig = 2900;  // together they hold over 64 MB, each over 32
  const auto opaque = [](Color color) {
    return Pixels{kBig, kBig, std::vector<Color>(static_cast<std::size_t>(kBig) * kBig, color)};
  };
  Texture gone(opaque({200, 10, 10, 255}), 1.f), kept(opaque({10, 200, 10, 255}), 1.f);
  SoftwareTarget target(64);
  const auto show = [&](bool both) {
    target.paint([&](Canvas& canvas) {
      if (both) canvas.draw(gone, {}, {0, 0, 32, 64});
      canvas.draw(kept, {}, {32, 0, 32, 64});
    });
  };
  show(true);
  ASSERT_TRUE(gone.uploaded() && kept.uploaded());
  show(false);
  EXPECT_TRUE(gone.uploaded()) << "let go before it was idle";
  SDL_Delay(3100);
  show(false);
  EXPECT_FALSE(gone.uploaded());
  EXPECT_TRUE(kept.uploaded());
  show(true);
  EXPECT_TRUE(gone.uploaded());
  EXPECT_EQ(target.at(10, 10).r, 200);
}

// A frame is readied without waiting: ready() hands a picture still to be decoded to the decoder
// and says no at once; a large one goes up a band of rows at a time, one band in each frame that
// has no time left, and is let go with the others when half up; and what is finally drawn has the
// very pixels of a picture drawn at once.
TEST(Canvas, AFrameIsReadiedWithoutWaitingAndALargePictureGoesUpInBands) {
  using Clock = std::chrono::steady_clock;
  constexpr int kWide = 1024, kHigh = 1200;  // five bands of a megabyte
  constexpr int kSide = 256;
  const auto pattern = [] {
    Pixels pixels{kWide, kHigh, {}};
    for (int y = 0; y < kHigh; ++y) {
      for (int x = 0; x < kWide; ++x) {
        pixels.colors.push_back({static_cast<std::uint8_t>(x / 4), static_cast<std::uint8_t>(y),
                                 static_cast<std::uint8_t>(x + y), 255});
      }
    }
    return pixels;
  };
  // Its bottom rows, from the last band, and its middle, at full size.
  const Rect window{0, 0, kSide, kSide};
  const Rect placed{-300, 0, kWide, kHigh};
  std::vector<std::uint32_t> wanted;
  {
    SoftwareTarget reference(kSide);
    Texture given(pattern(), 1.f);
    reference.paint([&](Canvas& canvas) { canvas.draw(given, {}, placed); });
    wanted = reference.pixels();
  }

  SoftwareTarget target(kSide);
  Texture banded(pattern(), 1.f);
  target.canvas.begin(window, window);
  target.canvas.draw(banded, {}, placed);
  target.canvas.end();
  const auto past = Clock::now() - std::chrono::seconds(1);
  ASSERT_FALSE(target.canvas.ready(past));
  // Letting go of every picture, as before the renderer goes, takes the one half up too.
  Texture::releaseAll();
  int frames = 1;
  for (; !target.canvas.ready(past); ++frames) ASSERT_LT(frames, 100);
  EXPECT_EQ(frames, 5);
  target.paint([&](Canvas& canvas) { canvas.draw(banded, {}, placed); });
  EXPECT_TRUE(target.pixels() == wanted);

  TempFolder folder;
  const std::string name = folder / "large.png";
  {
    Pixels pixels = pattern();
    SDL_Surface* file = SDL_CreateRGBSurfaceWithFormatFrom(pixels.colors.data(), kWide, kHigh, 32,
                                                           kWide * 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(file, name.c_str()), 0);
    SDL_FreeSurface(file);
  }
  Texture decoded(name);
  ASSERT_TRUE(decoded.refill(name));
  target.canvas.begin(window, window);
  target.canvas.draw(decoded, {}, placed);
  target.canvas.end();
  EXPECT_FALSE(target.canvas.ready(Clock::now() + std::chrono::seconds(5)))
      << "waited for the decoder";
  while (!target.canvas.ready(Clock::now() + std::chrono::milliseconds(5))) {
    ASSERT_TRUE(Clock::now() - past < std::chrono::seconds(20));
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  target.paint([&](Canvas& canvas) { canvas.draw(decoded, {}, placed); });
  EXPECT_TRUE(target.pixels() == wanted);
}

// A frame that differs from the last in a little of the window is painted there alone, and has
// the very pixels of the same frame painted afresh: where something moved from and to, a fade far
// from it, a quad sliding out of its clip. One that differs in much of it is painted whole.
TEST(Canvas, AFramePaintedWhereItChangedHasThePixelsOfOneDrawnAfresh) {
  constexpr int kSide = 160;
  const auto picture = [](std::uint8_t alpha, int seed) {
    Pixels pixels{8, 8, {}};
    for (int i = 0; i < 64; ++i) {
      pixels.colors.push_back({static_cast<std::uint8_t>(i * 4 + seed),
                               static_cast<std::uint8_t>(250 - i * 3), 90,
                               i % 9 == 0 ? std::uint8_t{0} : alpha});
    }
    return pixels;
  };
  Texture ground(picture(255, 0), 1.f), haze(picture(120, 30), 1.f), walker(picture(210, 60), 1.f);
  struct Case {
    const char* what;
    // The frame at a step, 0 to 5.
    std::function<void(Canvas&, float)> draw;
    bool inPart;
  };
  const auto scene = [&](Canvas& canvas, float ground_shift) {
    canvas.draw(ground, {}, {ground_shift, 0, kSide, kSide});
    canvas.draw(haze, {}, {10, 10, 140, 60});
  };
  const Case cases[] = {
      {"a walker moves",
       [&](Canvas& canvas, float step) {
         scene(canvas, 0);
         canvas.draw(walker, {}, {20 + step * 3.5f, 30, 24, 24});
       },
       true},
      {"a walker moves and a mark fades far from it",
       [&](Canvas& canvas, float step) {
         scene(canvas, 0);
         canvas.draw(walker, {}, {20 + step * 3.5f, 30, 24, 24});
         Pen pen;
         pen.tint.a = static_cast<std::uint8_t>(250 - step * 30);
         canvas.draw(haze, pen, {120, 120, 20, 20});
       },
       true},
      {"a walker moves where nothing opaque is drawn",
       [&](Canvas& canvas, float step) {
         canvas.draw(haze, {}, {10, 10, 140, 60});
         canvas.draw(walker, {}, {20 + step * 3.5f, 30, 24, 24});
       },
       true},
      {"a quad slides out of its clip",
       [&](Canvas& canvas, float step) {
         scene(canvas, 0);
         canvas.pushClip({40, 90, 50, 40});
         canvas.draw(walker, {}, {60 + step * 4.25f, 100, 30, 30});
         canvas.popClip();
       },
       true},
      {"the ground slides", [&](Canvas& canvas, float step) { scene(canvas, -step * 2.5f); },
       false},
  };
  for (const Case& each : cases) {
    std::vector<std::vector<std::uint32_t>> inPart;
    bool paintedInPart = false;
    {
      SoftwareTarget target(kSide);
      for (int step = 0; step < 6; ++step) {
        target.paint([&](Canvas& canvas) { each.draw(canvas, step); });
        inPart.push_back(target.pixels());
        paintedInPart = target.canvas.paintedInPart();
      }
    }
    EXPECT_EQ(paintedInPart, each.inPart) << each.what;
    for (int step = 2; step < 6; ++step) {
      SoftwareTarget afresh(kSide);
      afresh.paint([&](Canvas& canvas) { each.draw(canvas, step); });
      EXPECT_TRUE(inPart[step] == afresh.pixels()) << each.what << ", step " << step;
    }
  }
}

// Painted in part in the target itself once presents are found to keep it, or through a picture of
// the whole where they swap it with another or leave it undefined, a frame has the pixels of one
// drawn afresh; only presents that keep it are trusted.
TEST(Canvas, AFramePaintedInPartWhatEverAPresentDoesHasThePixelsOfOneDrawnAfresh) {
  constexpr int kSide = 160, kSteps = 10;
  Pixels ground{8, 8, {}}, walker{8, 8, {}};
  for (int i = 0; i < 64; ++i) {
    ground.colors.push_back({static_cast<std::uint8_t>(i * 4), 120, 90, 255});
    walker.colors.push_back({200, static_cast<std::uint8_t>(i * 3), 40, 210});
  }
  Texture groundTexture(ground, 1.f), walkerTexture(walker, 1.f);
  const auto frame = [&](int step) {
    return [&, step](Canvas& canvas) {
      canvas.draw(groundTexture, {}, {0, 0, kSide, kSide});
      canvas.draw(walkerTexture, {}, {20 + step * 3.5f, 30, 24, 24});
    };
  };
  struct Case {
    const char* what;
    // What a present leaves in the target, given the frame presented before.
    std::function<void(SDL_Surface*, const std::vector<std::uint32_t>&)> present;
    bool kept;
  };
  const Case cases[] = {
      {"kept", [](SDL_Surface*, const std::vector<std::uint32_t>&) {}, true},
      {"swapped with another",
       [](SDL_Surface* surface, const std::vector<std::uint32_t>& before) {
         if (!before.empty()) std::memcpy(surface->pixels, before.data(), before.size() * 4);
       },
       false},
      {"undefined",
       [](SDL_Surface* surface, const std::vector<std::uint32_t>&) {
         SDL_FillRect(surface, nullptr, 0xff00ff00);
       },
       false},
  };
  for (const Case& each : cases) {
    std::vector<std::vector<std::uint32_t>> painted;
    bool kept = false, inPart = false;
    {
      SoftwareTarget target(kSide);
      std::vector<std::uint32_t> before;
      for (int step = 0; step < kSteps; ++step) {
        target.paint(frame(step));
        painted.push_back(target.pixels());
        inPart = target.canvas.paintedInPart();
        each.present(target.surface, std::exchange(before, target.pixels()));
        target.canvas.presented();
      }
      kept = target.canvas.targetKept();
    }
    EXPECT_EQ(kept, each.kept) << each.what;
    EXPECT_TRUE(inPart) << each.what;
    for (int step = 1; step < kSteps; ++step) {
      SoftwareTarget afresh(kSide);
      afresh.paint(frame(step));
      EXPECT_TRUE(painted[step] == afresh.pixels()) << each.what << ", step " << step;
    }
  }
}
