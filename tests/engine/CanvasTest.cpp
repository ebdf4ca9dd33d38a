#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/SdlDevice.h"
#include "engine/render/SoftDevice.h"
#include "engine/widgets/Button.h"
#include "tests/engine/StageTest.h"
#include "tests/support/OffscreenOpenGL.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestWindow.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// A PNG whose header is sound and whose pixels are not, so that decoding it is logged.
void writeUndecodablePicture(const std::filesystem::path& path) {
  using namespace std::string_literals;
  // Appended piece by piece: GCC 12 takes a chain of + for an overflow.
  std::string bytes = "\x89PNG\r\n\x1a\n"s;
  // 8 by 8 RGBA, and a checksum that is not checked
  bytes += "\0\0\0\x0dIHDR\0\0\0\x08\0\0\0\x08\x08\x06\0\0\0\0\0\0\0"s;
  // no pixels to be had
  bytes += "\0\0\0\x04IDAT\x01\x02\x03\x04\0\0\0\0"s;
  bytes += "\0\0\0\0IEND\xae\x42\x60\x82"s;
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
  auto device = std::make_unique<SdlDevice>(renderer);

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
      // A pixel is painted where its centre lies inside: short of the picture's edges by less
      // than half a pixel, the cover still paints every pixel of it.
      {"all but less than half a pixel at each edge",
       {64.3f, 64.2f, 95.3f, 95.45f},
       255,
       true,
       false},
      {"all but half a pixel at its top", {64, 64, 96, 95.5f}, 255, true, true},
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
    Canvas canvas(device.get());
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
  device.reset();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
  Log::setObserver(nullptr);
}

// A picture up on a device that has gone, its canvas with it, is let go without it: the textures
// kept what the device had made, and destroyed it later through the device no longer there.
TEST(Canvas, APictureUpOnADeviceThatWentIsLetGoWithoutIt) {
  const Color pixel{10, 20, 30, 255};
  Texture picture(Pixels{2, 2, {pixel, pixel, pixel, pixel}}, 1.f);
  const auto paintOn = [&](Device& device) {
    Canvas canvas(&device);
    const Rect window{0, 0, 8, 8};
    canvas.begin(window, window);
    canvas.draw(picture, {}, window);
    canvas.end();
    canvas.paint();
    EXPECT_TRUE(picture.uploaded());
  };
  {
    SoftDevice device(8, 8);
    paintOn(device);
  }
  EXPECT_FALSE(picture.uploaded()) << "the processor's own device";
  Texture::releaseAll();

  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_TRUE(renderer);
  {
    SdlDevice device(renderer);
    paintOn(device);
  }
  EXPECT_FALSE(picture.uploaded()) << "SDL's renderer";
  Texture::releaseAll();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

// The set of serials a frame asks of every command it paints: what went in is found, across its
// growth, a clear and a copy, and nothing else is, 0 and serials far apart among them.
TEST(Canvas, TheSerialsOfAFramesPicturesAreFoundAsTheyWentIn) {
  SerialSet set;
  std::vector<std::uint64_t> in;
  for (std::uint64_t serial = 1; serial <= 700; serial += 3) in.push_back(serial);
  for (const std::uint64_t far : {std::uint64_t{0}, std::uint64_t{1} << 40, ~std::uint64_t{0}}) {
    in.push_back(far);
  }
  for (int round = 0; round < 2; ++round) {
    for (const std::uint64_t serial : in) EXPECT_TRUE(set.insert(serial)) << serial;
    for (const std::uint64_t serial : in) EXPECT_FALSE(set.insert(serial)) << serial;
    EXPECT_EQ(set.size(), in.size());
    const SerialSet copy = set;
    for (std::uint64_t serial = 0; serial <= 710; ++serial) {
      const bool wentIn = std::ranges::find(in, serial) != in.end();
      EXPECT_EQ(set.contains(serial), wentIn) << serial << ", round " << round;
      EXPECT_EQ(copy.contains(serial), wentIn) << serial << ", round " << round;
    }
    EXPECT_FALSE(set.contains((std::uint64_t{1} << 40) + 1));
    set.clear();
    EXPECT_TRUE(set.empty());
    EXPECT_FALSE(set.contains(1));
    EXPECT_FALSE(set.contains(0));
  }
}

namespace {

// A 4x4 picture of one opacity whose colours the seed shifts, so that pictures told apart paint
// apart.
Pixels steppedPicture(std::uint8_t alpha, int seed) {
  Pixels pixels{4, 4, {}};
  for (int i = 0; i < 16; ++i) {
    const auto step = static_cast<std::uint8_t>(i * 16 + seed);
    pixels.colors.push_back({step, static_cast<std::uint8_t>(255 - step), 90, alpha});
  }
  return pixels;
}

// Draws into a picture in memory, one frame at a time.
struct SoftwareTarget {
  explicit SoftwareTarget(int side)
      : side(side),
        surface(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32)),
        renderer(SDL_CreateSoftwareRenderer(surface)),
        device(std::make_unique<SdlDevice>(renderer)),
        canvas(device.get()) {}
  ~SoftwareTarget() {
    Texture::releaseAll();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
  void paint(const std::function<void(Canvas&)>& draw) {
    // The colour the canvas clears to; as in a window, nothing else draws into the target.
    device->setDrawColor(0, 0, 0, 255);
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
  std::unique_ptr<SdlDevice> device;
  Canvas canvas;
};

// Draws on the processor, through the game's own device, into memory of its own as into a window,
// and reads the pixels back.
struct ProcessorTarget {
  explicit ProcessorTarget(int side) : side(side), device(side, side), canvas(&device) {
    canvas.presentsKeepTarget();
  }
  ~ProcessorTarget() { Texture::releaseAll(); }
  std::vector<std::uint32_t> paint(const std::function<void(Canvas&)>& draw) {
    const Rect window{0, 0, static_cast<float>(side), static_cast<float>(side)};
    return paintFrame(device, canvas, side, side, window, draw);
  }
  int side;
  SoftDevice device;
  Canvas canvas;
};

// Draws into a window of SDL's offscreen driver through its OpenGL renderer, as the driver's
// screenshots are drawn, and reads the pixels back.
struct OpenGLTarget : TestWindow {
  explicit OpenGLTarget(int side) : TestWindow("canvas", side, side, "opengl"), side(side) {}
  std::vector<std::uint32_t> paint(const std::function<void(Canvas&)>& draw) {
    const Rect window{0, 0, static_cast<float>(side), static_cast<float>(side)};
    return TestWindow::paint(*canvas, window, {0, 0, 0, 255}, draw, false);
  }
  int side;
};

using Frame = std::function<std::function<void(Canvas&)>(int)>;

// What a target of the kind, of its own, holds after one frame painted into it.
template <class Target>
std::vector<std::uint32_t> paintedAfresh(int side, const std::function<void(Canvas&)>& draw) {
  Target afresh(side);
  if constexpr (std::is_same_v<Target, SoftwareTarget>) {
    afresh.paint(draw);
    return afresh.pixels();
  } else {
    if constexpr (std::is_same_v<Target, OpenGLTarget>) {
      if (!afresh.canvas) {
        ADD_FAILURE() << SDL_GetError();
        return {};
      }
    }
    return afresh.paint(draw);
  }
}

// The frames of the steps from 0 on, painted in turn into one kept target of the kind.
template <class Target>
std::vector<std::vector<std::uint32_t>> paintedInTurn(int side, int steps, const Frame& frame) {
  std::vector<std::vector<std::uint32_t>> painted;
  Target target(side);
  if constexpr (std::is_same_v<Target, OpenGLTarget>) {
    if (!target.canvas) {
      ADD_FAILURE() << SDL_GetError();
      return painted;
    }
  }
  for (int step = 0; step < steps; ++step) {
    if constexpr (std::is_same_v<Target, SoftwareTarget>) {
      target.paint(frame(step));
      painted.push_back(target.pixels());
    } else {
      painted.push_back(target.paint(frame(step)));
    }
  }
  return painted;
}

// How many pixels of two pictures differ: all of the larger when their sizes do.
int differing(const std::vector<std::uint32_t>& one, const std::vector<std::uint32_t>& other) {
  if (one.size() != other.size()) return static_cast<int>(std::max(one.size(), other.size()));
  int count = 0;
  for (std::size_t i = 0; i < one.size(); ++i) count += one[i] != other[i];
  return count;
}

// Each frame of `painted` from the step `from` on, painted in turn over the one before into one
// kept target, has the very pixels of the same frame painted afresh in a target of the kind.
template <class Target>
void expectPaintedAsAfresh(int side, const std::vector<std::vector<std::uint32_t>>& painted,
                           const Frame& frame, std::string_view what, int from = 1) {
  for (int step = from; step < static_cast<int>(painted.size()); ++step) {
    EXPECT_EQ(differing(painted[step], paintedAfresh<Target>(side, frame(step))), 0)
        << what << ", step " << step;
  }
}

// The same by SDL's renderer, the processor's device and OpenGL, each painting in turn.
void expectPaintedAsAfreshByEveryRenderer(int side, int steps, const Frame& frame) {
  expectPaintedAsAfresh<SoftwareTarget>(side, paintedInTurn<SoftwareTarget>(side, steps, frame),
                                        frame, "software");
  expectPaintedAsAfresh<ProcessorTarget>(side, paintedInTurn<ProcessorTarget>(side, steps, frame),
                                         frame, "processor");
  const auto inGl = paintedInTurn<OpenGLTarget>(side, steps, frame);
  ASSERT_EQ(inGl.size(), static_cast<std::size_t>(steps));
  expectPaintedAsAfresh<OpenGLTarget>(side, inGl, frame, "OpenGL");
}

// Paints the frames in turn on the game's device, each from the third on painted in part, and
// hands each of those to `check` as it is painted.
void expectPaintedInPartOnTheDevice(int side, int steps, const Frame& frame,
                                    const std::string& what,
                                    const std::function<void(const Canvas&, int)>& check) {
  ProcessorTarget target(side);
  for (int step = 0; step < steps; ++step) {
    target.paint(frame(step));
    if (step < 2) continue;
    ASSERT_TRUE(target.canvas.paintedInPart()) << what << ", step " << step;
    check(target.canvas, step);
  }
}

// Paints four frames into the target, each the ground and a haze over the whole of it and then
// what `over` draws at that step, and gives the pixels the last frame painted: its boxes' area.
int paintedInTheLastOfFour(ProcessorTarget& target, Texture& ground, Texture& haze,
                           const std::function<void(Canvas&, int)>& over) {
  const auto side = static_cast<float>(target.side);
  for (int step = 0; step < 4; ++step) {
    target.paint([&](Canvas& canvas) {
      canvas.draw(ground, {}, {0, 0, side, side});
      canvas.draw(haze, {}, {0, 0, side, side});
      over(canvas, step);
    });
  }
  const auto where = target.canvas.paintedWhere();
  if (!where) {
    ADD_FAILURE() << "the last frame was painted whole";
    return 0;
  }
  int painted = 0;
  for (const TexelBox& box : *where) painted += (box.right - box.left) * (box.bottom - box.top);
  return painted;
}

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
  EXPECT_EQ(differing(fromLayer, paintedAfresh<SoftwareTarget>(kSide, frame(15.f))), 0);
}

// A still layer that a few of its quads left, as a countdown ticks and a stall is marked among
// them, is painted again where they changed, and the frames over it have the pixels of frames
// drawn afresh; one that changed in much of the target is made afresh.
TEST(Canvas, AStillLayerPaintedAgainWhereAFewQuadsChangedHasThePixelsOfOneDrawnAfresh) {
  constexpr int kSide = 128;
  Texture ground(steppedPicture(255, 0), 1.f), otherGround(steppedPicture(255, 7), 1.f),
      haze(steppedPicture(128, 3), 1.f), tick(steppedPicture(220, 11), 1.f),
      tock(steppedPicture(220, 23), 1.f), mark(steppedPicture(160, 31), 1.f),
      stall(steppedPicture(200, 47), 1.f), walker(steppedPicture(200, 59), 1.f);
  struct Case {
    const char* what;
    bool groundSwapped;
    bool patched;
  };
  const Case cases[] = {
      {"a countdown ticks and a stall is marked", false, true},
      {"the ground is swapped as well", true, false},
  };
  // The walker that comes in the second frame has it painted whole, and the layer made of all
  // else; from the third the countdown shows another picture and a mark comes in before the stall.
  const auto frame = [&](const Case& each, int step) {
    return [&, step](Canvas& canvas) {
      canvas.draw(step >= 2 && each.groundSwapped ? otherGround : ground, {}, {0, 0, kSide, kSide});
      canvas.draw(haze, {}, {0, 0, kSide, kSide});
      canvas.draw(step >= 2 ? tock : tick, {}, {20, 20, 16, 10});
      if (step >= 2) canvas.draw(mark, {}, {16, 50, 40, 30});
      canvas.draw(stall, {}, {30, 60, 30, 30});
      if (step >= 1) canvas.draw(walker, {}, {10.f + static_cast<float>(step) * 5.f, 90, 20, 20});
    };
  };
  for (const Case& each : cases) {
    std::vector<std::vector<std::uint32_t>> painted;
    bool patched = false;
    {
      SoftwareTarget target(kSide);
      const Rect window{0, 0, kSide, kSide};
      for (int step = 0; step < 5; ++step) {
        // As a window does: the frame's pictures go up before it is painted.
        target.device->setDrawColor(0, 0, 0, 255);
        target.canvas.begin(window, window);
        frame(each, step)(target.canvas);
        target.canvas.end();
        ASSERT_TRUE(target.canvas.ready(std::chrono::steady_clock::now() + std::chrono::hours(1)));
        target.canvas.paint();
        painted.push_back(target.pixels());
        if (step == 2) patched = target.canvas.layerPatched();
      }
      Texture::releaseAll();
    }
    EXPECT_EQ(patched, each.patched) << each.what;
    expectPaintedAsAfresh<SoftwareTarget>(
        kSide, painted, [&](int step) { return frame(each, step); }, each.what, 2);
  }
}

// A puff of chimney smoke that drifts a pixel every other frame is still in one frame of two, and
// a layer made in such a frame takes it in. Painted again each time it drifts, the layer would cost
// every other frame a copy of the whole target and all drawn over it: the layer is let go of the
// puff once it changes again soon after, and the frames after are painted over the ground alone,
// where they changed, with the pixels of frames drawn afresh. Each frame the puff drifts in has
// another walker come or go, as the town's do, so that none is painted in part over the last.
TEST(Canvas, AStillLayerThatKeepsChangingIsMadeAgainWithoutWhatChanges) {
  constexpr int kSide = 128;
  constexpr int kSteps = 24;
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      smoke(steppedPicture(90, 13), 1.f), walker(steppedPicture(200, 59), 1.f),
      roof(steppedPicture(255, 41), 1.f), visitor(steppedPicture(230, 71), 1.f);
  const auto frame = [&](int step) {
    return [&, step](Canvas& canvas) {
      canvas.draw(ground, {}, {0, 0, kSide, kSide});
      canvas.draw(haze, {}, {0, 0, kSide, kSide});
      canvas.draw(smoke, {}, {40.f + static_cast<float>(step / 2), 10, 12, 12});
      canvas.draw(roof, {}, {60, 30, 40, 20});
      canvas.draw(walker, {}, {10.f + static_cast<float>(step) * 3.f, 90, 20, 20});
      // One who comes into view as the puff drifts, so that no frame with it is like the last.
      if (step % 2 == 0) canvas.draw(visitor, {}, {80, 60, 16, 24});
    };
  };
  std::vector<std::vector<std::uint32_t>> painted;
  int patched = 0, inPart = 0;
  {
    SoftwareTarget target(kSide);
    for (int step = 0; step < kSteps; ++step) {
      target.paint(frame(step));
      painted.push_back(target.pixels());
      patched += target.canvas.layerPatched();
      inPart += target.canvas.paintedWhere().has_value();
    }
  }
  EXPECT_LE(patched, 1);
  EXPECT_GE(inPart, kSteps - 4);
  expectPaintedAsAfresh<SoftwareTarget>(kSide, painted, frame, "smoke", 1);
  expectPaintedAsAfresh<ProcessorTarget>(
      kSide, paintedInTurn<ProcessorTarget>(kSide, kSteps, frame), frame, "smoke, processor");
}

// The still layer of a scene that screens covered with their backdrops, each making layers of its
// own (a screen with two tabs), is copied again by the first frame that shows the scene anew, with
// the pixels of that frame drawn afresh; painting that frame whole would paint the scene's ground.
TEST(Canvas, AStillLayerCoveredByScreensIsCopiedAgainWhenTheyClose) {
  constexpr int kSide = 128;
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      walker(steppedPicture(200, 5), 1.f), backdrop(steppedPicture(255, 7), 1.f),
      page(steppedPicture(140, 9), 1.f), tab(steppedPicture(220, 11), 1.f);
  const Rect whole{0, 0, kSide, kSide};
  const auto town = [&](float walked) {
    return [&, walked](Canvas& canvas) {
      canvas.draw(ground, {}, whole);
      canvas.draw(haze, {}, whole);
      canvas.draw(walker, {}, {walked, 4, 120, 120});
    };
  };
  // Drawn over the town, which its backdrop hides; each tab's page stays still for a few frames.
  const auto screen = [&](float tabbed, float moved) {
    return [&, tabbed, moved](Canvas& canvas) {
      town(0.f)(canvas);
      canvas.draw(backdrop, {}, whole);
      canvas.draw(page, {}, {tabbed, 0, kSide, kSide});
      canvas.draw(tab, {}, {moved, 20, 100, 100});
    };
  };
  std::vector<std::uint32_t> shownAgain;
  int calls = 0;
  {
    SoftwareTarget target(kSide);
    // Moving over nearly all of the target, so that no frame is painted in part.
    for (const float walked : {0.f, 20.f, 40.f}) target.paint(town(walked));
    for (const float tabbed : {0.f, 8.f}) {
      for (const float moved : {0.f, 14.f, 28.f}) target.paint(screen(tabbed, moved));
    }
    target.paint(town(10.f));
    calls = target.canvas.callsPainted();
    shownAgain = target.pixels();
    Texture::releaseAll();
  }
  // The walker alone: the ground and the haze come from the layer.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(differing(shownAgain, paintedAfresh<SoftwareTarget>(kSide, town(10.f))), 0);
}

// A picture whose pixels are made when first painted, as a new text's are, is made then and only
// then, once, with the pixels of one made at once; readying the frame leaves it alone. A frame
// that has painted a screen or more when it comes to it hands that on to the renderer first. Let
// go, it is made again when next painted.
TEST(Canvas, APictureMadeOnPaintIsMadeOnceAsItIsPaintedAfterWhatCameBeforeIsHandedOn) {
  constexpr int kSide = 32;
  const auto picture = [] {
    Pixels pixels{4, 4, {}};
    for (int i = 0; i < 16; ++i) {
      pixels.colors.push_back(
          {static_cast<std::uint8_t>(i * 16), 40, 200, static_cast<std::uint8_t>(60 + i * 10)});
    }
    return pixels;
  };
  struct Case {
    const char* what;
    bool ground;
    int handedOn;
  };
  const Case cases[] = {
      {"after a screen of ground", true, 1},
      {"alone in the frame", false, 0},
  };
  for (const Case& each : cases) {
    const Pixels grey{1, 1, {Color{90, 90, 90, 255}}};
    const auto frame = [&](Texture& ground, Texture& text) {
      return [&](Canvas& canvas) {
        if (each.ground) canvas.draw(ground, {}, {0, 0, kSide, kSide});
        canvas.draw(text, {}, {4, 6, 16, 12});
      };
    };
    std::vector<std::uint32_t> madeOnPaint;
    {
      SoftwareTarget target(kSide);
      int made = 0, handedOn = 0;
      Texture ground(grey, 1.f);
      Texture text({4, 4}, 1.f, [&] {
        ++made;
        return picture();
      });
      target.canvas.setHandOn([&] {
        ++handedOn;
        target.device->flush();
      });
      const Rect window{0, 0, kSide, kSide};
      target.canvas.begin(window, window);
      frame(ground, text)(target.canvas);
      target.canvas.end();
      EXPECT_TRUE(target.canvas.ready(std::chrono::steady_clock::now() + 1s)) << each.what;
      EXPECT_EQ(made, 0) << each.what;
      target.canvas.paint();
      EXPECT_EQ(made, 1) << each.what;
      EXPECT_EQ(handedOn, each.handedOn) << each.what;
      EXPECT_TRUE(text.uploaded(0)) << each.what;
      target.paint(frame(ground, text));
      EXPECT_EQ(made, 1) << each.what;
      madeOnPaint = target.pixels();
      // Let go, it keeps no pixels of its own: painted again, they are made again.
      Texture::releaseAll();
      target.paint(frame(ground, text));
      EXPECT_EQ(made, 2) << each.what;
      EXPECT_TRUE(target.pixels() == madeOnPaint) << each.what;
      Texture::releaseAll();
    }
    SoftwareTarget atOnce(kSide);
    Texture ground(grey, 1.f), text(picture(), 1.f);
    atOnce.paint(frame(ground, text));
    EXPECT_TRUE(madeOnPaint == atOnce.pixels()) << each.what;
  }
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

// Pictures of the pattern written as PNG files into `folder`, each named `stem` and its number;
// their names, or none if one could not be written.
std::vector<std::string> writePatterns(const TempFolder& folder, const std::string& stem, int side,
                                       int count) {
  std::vector<std::string> names;
  for (int picture = 0; picture < count; ++picture) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    auto* colors = static_cast<Color*>(surface->pixels);
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) colors[y * side + x] = patternAt(picture, x, y);
    }
    names.push_back(stem + std::to_string(picture) + ".png");
    const bool saved = IMG_SavePNG(surface, (folder / names.back()).c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) return {};
  }
  return names;
}

// The same pixels given straight, with no file and no decoder.
std::vector<std::unique_ptr<Texture>> givenPatterns(int side, int count) {
  std::vector<std::unique_ptr<Texture>> given;
  for (int picture = 0; picture < count; ++picture) {
    Pixels pixels{side, side, {}};
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) pixels.colors.push_back(patternAt(picture, x, y));
    }
    given.push_back(std::make_unique<Texture>(std::move(pixels), 1.f));
  }
  return given;
}

// A picture of partly see-through texels whose colours halving changes, written as a PNG file to
// each of `paths`; its pixels, or none if a file could not be written.
Pixels writeSeeThroughPattern(const std::vector<std::string>& paths, int side) {
  const auto pattern = [](int x, int y) {
    return Color{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(x ^ y),
                 static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(128 + (x + y) % 128)};
  };
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
  Pixels pixels{side, side, {}};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      pixels.colors.push_back(pattern(x, y));
      static_cast<Color*>(surface->pixels)[y * side + x] = pattern(x, y);
    }
  }
  const bool saved = std::ranges::all_of(
      paths, [&](const std::string& path) { return IMG_SavePNG(surface, path.c_str()) == 0; });
  SDL_FreeSurface(surface);
  return saved ? pixels : Pixels{};
}

}  // namespace

// However a picture's pixels were decoded, ahead of need, side by side with others in its first
// frame, or again after being let go, what is drawn is the file's pixels, never a blank.
TEST(Canvas, PicturesDecodedAheadOrSideBySideDrawTheirOwnPixels) {
  constexpr int kSide = 32;
  constexpr int kPictures = 4;
  TempFolder folder;
  std::vector<std::string> names;
  for (const std::string& name : writePatterns(folder, "picture", kSide, kPictures)) {
    names.push_back(folder / name);
  }
  ASSERT_EQ(names.size(), std::size_t{kPictures});
  SoftwareTarget reference(kSide * kPictures);
  const std::vector<std::unique_ptr<Texture>> given = givenPatterns(kSide, kPictures);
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

// On the processor's own device, the decoders put the pixels they make in the device's order, so
// that the game's thread has nothing to do to them as they go up but take them; pixels so ordered
// that go up on another device are put back first. Either way each picture draws its own pixels.
TEST(Canvas, PicturesDecodedAheadComeInTheOwnDevicesOrderAndDrawTheirOwnPixelsOnAnyDevice) {
  constexpr int kSide = 32;
  constexpr int kPictures = 3;
  TempFolder folder;
  std::vector<std::string> names;
  for (const std::string& name : writePatterns(folder, "order", kSide, kPictures)) {
    names.push_back(folder / name);
  }
  ASSERT_EQ(names.size(), std::size_t{kPictures});
  const std::vector<std::unique_ptr<Texture>> given = givenPatterns(kSide, kPictures);
  const auto drawAll = [&](Canvas& canvas, const auto& pictures) {
    for (int picture = 0; picture < kPictures; ++picture) {
      canvas.draw(*pictures[picture], {}, {static_cast<float>(picture * kSide), 0.f, kSide, kSide});
    }
  };
  const auto files = [&] {
    std::vector<TextureRef> textures;
    for (const std::string& name : names) {
      textures.push_back(std::make_shared<Texture>(name));
      if (!textures.back()->refill(name)) ADD_FAILURE() << name;
    }
    return textures;
  };
  const auto decodedAhead = [](const std::vector<TextureRef>& textures) {
    for (const TextureRef& texture : textures) texture->decodeSoon(0);
    for (int wait = 0; wait < 400 && !Texture::decodersAtRest(); ++wait) SDL_Delay(5);
    ASSERT_TRUE(Texture::decodersAtRest());
  };

  std::vector<std::uint32_t> wanted =
      ProcessorTarget(kSide * kPictures).paint([&](Canvas& canvas) { drawAll(canvas, given); });
  ASSERT_EQ(wanted.size() - static_cast<std::size_t>(std::ranges::count(wanted, 0xff000000u)),
            std::size_t{kSide} * kSide * kPictures)
      << "all drawn";
  {
    ProcessorTarget own(kSide * kPictures);
    // A first picture decoded in its frame and ordered there tells the decoders the order.
    const std::vector<TextureRef> textures = files();
    own.paint([&](Canvas& canvas) { canvas.draw(*textures[0], {}, {0, 0, kSide, kSide}); });
    decodedAhead(textures);
    const std::uint64_t before = Texture::pixelsOrderedGoingUp();
    EXPECT_TRUE(own.paint([&](Canvas& canvas) { drawAll(canvas, textures); }) == wanted)
        << "the own device";
    EXPECT_EQ(Texture::pixelsOrderedGoingUp() - before, 0u) << "ordered on the game's thread";
  }

  // The decoders still order for the own device, whose picture was the last to go up.
  SoftwareTarget reference(kSide * kPictures);
  reference.paint([&](Canvas& canvas) { drawAll(canvas, given); });
  SoftwareTarget other(kSide * kPictures);
  const std::vector<TextureRef> textures = files();
  decodedAhead(textures);
  other.paint([&](Canvas& canvas) { drawAll(canvas, textures); });
  EXPECT_TRUE(other.pixels() == reference.pixels()) << "SDL's renderer";
}

// The pictures of a screen that a cover hides as it opens, as a splash hides the title, go to the
// decoder only once the cover's first frame has been painted, and up to the renderer between
// frames; the frame that shows them first then has nothing to wait for, and draws their pixels.
TEST(Canvas, PicturesUploadedBehindACoverWaitForItsFirstFrameAndDrawTheirOwnPixels) {
  using std::chrono::steady_clock;
  constexpr int kSide = 32;
  constexpr int kPictures = 3;
  TempFolder folder;
  const std::vector<std::string> names = writePatterns(folder, "behind", kSide, kPictures);
  ASSERT_EQ(names.size(), std::size_t{kPictures});
  SoftwareTarget reference(kSide * kPictures);
  const std::vector<std::unique_ptr<Texture>> given = givenPatterns(kSide, kPictures);
  const auto drawAll = [&](Canvas& canvas, const auto& pictures) {
    for (int picture = 0; picture < kPictures; ++picture) {
      canvas.draw(*pictures[picture], {}, {static_cast<float>(picture * kSide), 0.f, kSide, kSide});
    }
  };
  reference.paint([&](Canvas& canvas) { drawAll(canvas, given); });

  SoftwareTarget target(kSide * kPictures);
  const Color grey{90, 90, 90, 255};
  Texture cover(Pixels{2, 2, {grey, grey, grey, grey}}, 1.f);
  const Rect window{0, 0, kSide * kPictures, kSide * kPictures};
  const auto between = [&] { target.canvas.uploadBehind(steady_clock::now() + 4ms); };
  const std::uint64_t before = Texture::filesDecoded();
  const std::vector<std::filesystem::path> roots = Files::instance().roots();
  Files::instance().setRoots({folder.path()});
  TextureCache::instance().uploadBehind(names);
  std::vector<TextureRef> textures;
  for (const std::string& name : names) textures.push_back(TextureCache::instance().find(name));
  Files::instance().setRoots(roots);
  ASSERT_EQ(std::ranges::count(textures, nullptr), 0);
  for (int frame = 0; frame < 10; ++frame) {
    between();
    SDL_Delay(10);
  }
  EXPECT_EQ(Texture::filesDecoded(), before) << "decoded before the cover's first frame";

  target.paint([&](Canvas& canvas) { canvas.draw(cover, {}, window); });
  const auto up = [&] {
    return std::ranges::all_of(textures,
                               [](const TextureRef& texture) { return texture->uploaded(0); });
  };
  for (int frame = 0; frame < 400 && !up(); ++frame) {
    between();
    SDL_Delay(5);
  }
  ASSERT_TRUE(up()) << "not uploaded between the cover's frames";
  EXPECT_EQ(Texture::filesDecoded() - before, std::uint64_t{kPictures});

  target.device->setDrawColor(0, 0, 0, 255);
  target.device->clear();
  target.canvas.begin(window, window);
  drawAll(target.canvas, textures);
  target.canvas.end();
  EXPECT_TRUE(target.canvas.ready(steady_clock::now())) << "the first frame that shows them waits";
  target.canvas.paint();
  EXPECT_TRUE(target.pixels() == reference.pixels());
  EXPECT_EQ(Texture::filesDecoded() - before, std::uint64_t{kPictures}) << "decoded again";
}

// Pictures written into a folder that names resolve to while `inFolder` runs, beside frames that
// show only a picture of their own, too large to be kept however long it goes unused.
struct FramesBesideWrittenPictures {
  static constexpr int kSide = 32;
  static constexpr int kBig = 2900;

  FramesBesideWrittenPictures(const std::string& stem, int count)
      : names(writePatterns(folder, stem, kSide, count)) {}

  void inFolder(const std::function<void()>& ask) const {
    const std::vector<std::filesystem::path> roots = Files::instance().roots();
    Files::instance().setRoots({folder.path()});
    ask();
    Files::instance().setRoots(roots);
  }
  void frame() {
    target.paint([&](Canvas& canvas) { canvas.draw(shown, {}, {0, 0, 8, 8}); });
  }
  void between() { target.canvas.uploadBehind(std::chrono::steady_clock::now() + 4ms); }
  // Frames for longer than a picture is kept unused.
  void framesForAWhile() {
    for (const auto until = std::chrono::steady_clock::now() + 3200ms;
         std::chrono::steady_clock::now() < until;) {
      frame();
      between();
      SDL_Delay(15);
    }
    frame();
  }

  TempFolder folder;
  std::vector<std::string> names;
  Texture shown{Pixels{kBig, kBig, std::vector<Color>(std::size_t{kBig} * kBig, {9, 9, 9, 255})},
                1.f};
  SoftwareTarget target{kSide * 2};
};

// A large picture made ahead for a screen still to open, as the town's ground is while the slot
// list shows, is decoded at once, made only between frames that painted nothing (making it takes
// as long as painting one), and stays up while the frames go on without it, where one uploaded
// behind a cover is let go as idle once the pictures hold a lot; the screen's first frame then has
// nothing to make, and draws its pixels.
TEST(Canvas, APictureMadeAheadGoesUpBetweenFramesThatPaintNothingAndIsKeptUntilShown) {
  using std::chrono::steady_clock;
  FramesBesideWrittenPictures pictures("ahead", 2);
  const std::vector<std::string>& names = pictures.names;
  ASSERT_EQ(names.size(), std::size_t{2});
  constexpr int kSide = FramesBesideWrittenPictures::kSide;
  SoftwareTarget& target = pictures.target;
  const auto between = [&] { pictures.between(); };
  const auto frame = [&] { pictures.frame(); };
  const std::uint64_t before = Texture::filesDecoded();
  TextureRef ahead, behind;
  pictures.inFolder([&] {
    TextureCache::instance().makeAhead({names[0]});
    TextureCache::instance().uploadBehind({names[1]});
    ahead = TextureCache::instance().find(names[0]);
    behind = TextureCache::instance().find(names[1]);
  });
  ASSERT_TRUE(ahead && behind);
  for (int wait = 0; wait < 100 && Texture::filesDecoded() == before; ++wait) SDL_Delay(5);
  EXPECT_EQ(Texture::filesDecoded() - before, 1u) << "made ahead: decoded before any frame";
  // Time for the decoder to finish a picture this small, on a machine busy with other work too:
  // given 200 ms under a full ctest on every core, it failed about one run in twenty, its pixels
  // coming in between painted frames.
  SDL_Delay(1000);
  for (int painted = 0; painted < 5; ++painted) {
    frame();
    between();
  }
  EXPECT_FALSE(ahead->uploaded(0)) << "made after a frame that painted";
  between();
  EXPECT_TRUE(ahead->uploaded(0)) << "not made after a frame that painted nothing";
  for (int wait = 0; wait < 100 && !behind->uploaded(0); ++wait) {
    SDL_Delay(5);
    between();
  }
  ASSERT_TRUE(behind->uploaded(0));

  // Frames for longer than a picture is kept unused, that show neither.
  pictures.framesForAWhile();
  EXPECT_FALSE(behind->uploaded(0)) << "uploaded behind and never shown: idle";
  ASSERT_TRUE(ahead->uploaded(0)) << "let go before its screen opened";

  const std::vector<std::unique_ptr<Texture>> given = givenPatterns(kSide, 1);
  SoftwareTarget reference(kSide * 2);
  reference.paint([&](Canvas& canvas) { canvas.draw(*given[0], {}, {0, 0, kSide, kSide}); });
  const Rect window{0, 0, kSide * 2, kSide * 2};
  target.device->setDrawColor(0, 0, 0, 255);
  target.device->clear();
  target.canvas.begin(window, window);
  target.canvas.draw(*ahead, {}, {0, 0, kSide, kSide});
  target.canvas.end();
  EXPECT_TRUE(target.canvas.ready(steady_clock::now() - 1s)) << "its first frame has to make it";
  target.canvas.paint();
  EXPECT_TRUE(target.pixels() == reference.pixels());
  EXPECT_EQ(Texture::filesDecoded() - before, 2u) << "decoded again";

  // Made ahead again and shown, it is then kept no longer than any other picture.
  pictures.inFolder([&] { TextureCache::instance().makeAhead({names[0]}); });
  between();
  ASSERT_TRUE(ahead->uploaded(0));
  SDL_Delay(2);
  target.paint([&](Canvas& canvas) { canvas.draw(*ahead, {}, {0, 0, kSide, kSide}); });
  pictures.framesForAWhile();
  EXPECT_FALSE(ahead->uploaded(0)) << "kept on after a frame showed it";
}

// A text that a screen still to open shows is drawn and uploaded between frames, so that the frame
// that shows it draws nothing anew; once up it is idle as any picture is, so that a screen that
// never opened keeps none of it up. A text that nothing holds any more by then is not drawn, and a
// screen's many texts are not drawn all at once.
TEST(Canvas, ATextDrawnAheadGoesUpBetweenFramesAndIsIdleAsAnyPicture) {
  FramesBesideWrittenPictures frames("text", 0);
  const auto text = [](int& made) {
    return std::make_shared<Texture>(Size{4, 4}, 1.f, [&made] {
      ++made;
      return Pixels{4, 4, std::vector<Color>(16, {200, 40, 40, 255})};
    });
  };
  int made = 0, madeUnshown = 0, madeForNobody = 0;
  const TextureRef shown = text(made), unshown = text(madeUnshown);
  Texture::drawAhead(text(madeForNobody));
  Texture::drawAhead(shown);
  Texture::drawAhead(unshown);
  EXPECT_EQ(made, 0) << "drawn before the time between frames";
  frames.between();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(madeForNobody, 0) << "drawn with nothing to show it";
  ASSERT_TRUE(shown->uploaded(0) && unshown->uploaded(0));
  frames.target.paint([&](Canvas& canvas) { canvas.draw(*shown, {}, {0, 0, 4, 4}); });
  EXPECT_EQ(made, 1) << "drawn again by the frame that shows it";
  frames.framesForAWhile();
  EXPECT_FALSE(unshown->uploaded(0)) << "kept up for a screen that never opened";
  EXPECT_EQ(madeUnshown, 1);

  // A screen's many texts are drawn a few milliseconds of them at a time, as that time comes
  // before a frame is shown, however long the window gives.
  int slow = 0;
  std::vector<TextureRef> many;
  for (int i = 0; i < 12; ++i) {
    many.push_back(std::make_shared<Texture>(Size{4, 4}, 1.f, [&slow] {
      ++slow;
      SDL_Delay(1);
      return Pixels{4, 4, std::vector<Color>(16, {40, 200, 40, 255})};
    }));
    Texture::drawAhead(many.back());
  }
  frames.target.canvas.uploadBehind(std::chrono::steady_clock::now() + 14ms);
  EXPECT_LE(slow, 3);
  for (int frame = 0; frame < 12; ++frame) frames.between();
  EXPECT_EQ(slow, 12);
}

// A picture drawn at two sizes, as a figure's parts are, is read from its file once, whether in its
// first frame or ahead at full size, and each size has the pixels of that size made from the file.
TEST(Canvas, APictureDrawnAtTwoSizesIsReadOnceAndEachSizeHasItsOwnPixels) {
  constexpr int kSide = 64, kSmall = 16;  // a quarter of the side is once halved
  TempFolder folder;
  // A file for each case, as pixels read a moment ago are kept.
  const std::vector<std::string> names = {folder / "first.png", folder / "ahead.png"};
  Pixels pixels = writeSeeThroughPattern(names, kSide);
  ASSERT_FALSE(pixels.colors.empty());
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

// A picture of noise, so that it takes a while to inflate.
bool writeNoise(const std::string& name, int side, std::uint32_t& noise) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
  auto* colors = static_cast<std::uint32_t*>(surface->pixels);
  for (int i = 0; i < side * side; ++i) colors[i] = (noise = noise * 1103515245u + 12345u);
  const bool saved = IMG_SavePNG(surface, name.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

// Calls the canvas between frames until `done`, or until a loaded machine has had far longer than
// it needs.
template <typename Done>
bool uploadBetweenFramesUntil(Canvas& canvas, const Done& done) {
  using std::chrono::steady_clock;
  for (const auto limit = steady_clock::now() + 20s; !done() && steady_clock::now() < limit;) {
    canvas.uploadBehind(steady_clock::now() + 4ms);
    SDL_Delay(5);
  }
  return done();
}

// A press on a button that opens a screen has a picture of that screen that is drawn at several
// sizes read once and uploaded at each between frames, with no frame painted first: a large one,
// such as a figure, at its whole and halved sizes, and a small mark that a cell draws at under half
// and under a quarter of its size. The screen's first frame then waits for nothing and draws the
// pixels of each size. So too when the picture was read ahead whole already, as the pointer reads
// what it rests on, and the decoders are busy when the press asks for its smaller sizes.
TEST(Canvas, APressUploadsAPictureAtEverySizeItIsDrawnBetweenFrames) {
  using std::chrono::steady_clock;
  struct Case {
    const char* name;
    int side, small;  // the small one is once halved
    int tiny;         // twice halved, or none
    bool readWholeFirst;
  };
  TempFolder folder;
  const std::vector<std::filesystem::path> roots = Files::instance().roots();
  std::uint32_t noise = 12345;
  std::vector<std::unique_ptr<Texture>> busy;
  for (const Case& c :
       {Case{"figure.png", 512, 128, 0, false}, Case{"mark.png", 108, 30, 20, false},
        Case{"pointed.png", 108, 30, 20, true}}) {
    SCOPED_TRACE(c.name);
    const int kSide = c.side, kSmall = c.small;
    Pixels pixels = writeSeeThroughPattern({folder / c.name}, kSide);
    ASSERT_FALSE(pixels.colors.empty());
    const auto drawBoth = [&](Canvas& canvas, Texture& texture) {
      canvas.draw(texture, {}, {0.f, 0.f, static_cast<float>(kSide), static_cast<float>(kSide)});
      canvas.draw(
          texture, {},
          {static_cast<float>(kSide), 0.f, static_cast<float>(kSmall), static_cast<float>(kSmall)});
      if (c.tiny) {
        canvas.draw(texture, {},
                    {static_cast<float>(kSide), static_cast<float>(kSmall),
                     static_cast<float>(c.tiny), static_cast<float>(c.tiny)});
      }
    };
    SoftwareTarget reference(kSide + kSmall);
    Texture given(std::move(pixels), 1.f);
    reference.paint([&](Canvas& canvas) { drawBoth(canvas, given); });

    SoftwareTarget target(kSide + kSmall);
    const std::uint64_t before = Texture::filesDecoded();
    std::uint64_t others = 0;  // the pictures that keep the decoders busy
    Files::instance().setRoots({folder.path()});
    if (c.readWholeFirst) {
      TextureCache::instance().decodeAhead({c.name});
      for (int wait = 0; wait < 400 && Texture::filesDecoded() == before; ++wait) SDL_Delay(5);
      SDL_Delay(200);  // the reading of so few pixels is done long before
      for (int picture = 0; picture < 16; ++picture) {
        const std::string name = folder / ("busy" + std::to_string(picture) + ".png");
        ASSERT_TRUE(writeNoise(name, 384, noise));
        busy.push_back(std::make_unique<Texture>(name));
        ASSERT_TRUE(busy.back()->refill(name));
      }
      for (const auto& picture : busy) picture->decodeAhead();
      others = busy.size();
    }
    TextureCache::instance().uploadAhead({c.name});
    const TextureRef texture = TextureCache::instance().find(c.name);
    Files::instance().setRoots(roots);
    ASSERT_NE(texture, nullptr);
    const auto up = [&] {
      return texture->uploaded(0) && texture->uploaded(1) && (!c.tiny || texture->uploaded(2));
    };
    ASSERT_TRUE(uploadBetweenFramesUntil(target.canvas, up))
        << "not uploaded at every size between frames";
    // The busy ones were begun before the press's smaller sizes, which came after them.
    EXPECT_EQ(Texture::filesDecoded() - before, 1u + others);

    const Rect window{0, 0, static_cast<float>(kSide + kSmall), static_cast<float>(kSide + kSmall)};
    target.device->setDrawColor(0, 0, 0, 255);
    target.canvas.begin(window, window);
    drawBoth(target.canvas, *texture);
    target.canvas.end();
    EXPECT_TRUE(target.canvas.ready(steady_clock::now())) << "the first frame waits";
    target.canvas.paint();
    EXPECT_TRUE(target.pixels() == reference.pixels());
    EXPECT_EQ(Texture::filesDecoded() - before, 1u + others) << "decoded again";
  }
  // Their drawing takes their pixels, leaving the decoder holding none of them.
  SoftwareTarget busyTarget(384);
  busyTarget.paint([&](Canvas& canvas) {
    for (const auto& picture : busy) canvas.draw(*picture, {}, {0, 0, 384, 384});
  });
  busy.clear();

  // An opaque one, a room's ground, is drawn whole: no halved copy is made for it.
  SDL_Surface* ground = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 24, SDL_PIXELFORMAT_RGB24);
  ASSERT_EQ(IMG_SavePNG(ground, (folder / "ground.png").c_str()), 0);
  SDL_FreeSurface(ground);
  SoftwareTarget target(512);
  Files::instance().setRoots({folder.path()});
  TextureCache::instance().uploadAhead({"ground.png"});
  const TextureRef opaque = TextureCache::instance().find("ground.png");
  Files::instance().setRoots(roots);
  ASSERT_NE(opaque, nullptr);
  ASSERT_TRUE(uploadBetweenFramesUntil(target.canvas, [&] { return opaque->uploaded(0); }));
  EXPECT_FALSE(opaque->uploaded(1));
}

// A small mark that another screen shows whole is up at that size already; a press on a button that
// opens a screen drawing it at a half and a quarter of it has those copies decoded at once, so that
// the screen's first frame only uploads them.
TEST(Canvas, APressDecodesTheSmallerCopiesOfAMarkUpWholeAlready) {
  using std::chrono::steady_clock;
  constexpr int kSide = 108, kHalf = 30, kQuarter = 20;
  TempFolder folder;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  Pixels pixels{kSide, kSide, {}};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const Color color{static_cast<std::uint8_t>(3 * x), static_cast<std::uint8_t>(x ^ y),
                        static_cast<std::uint8_t>(5 * y),
                        static_cast<std::uint8_t>(100 + (x * y) % 156)};
      pixels.colors.push_back(color);
      static_cast<Color*>(surface->pixels)[y * kSide + x] = color;
    }
  }
  ASSERT_EQ(IMG_SavePNG(surface, (folder / "shown.png").c_str()), 0);
  SDL_FreeSurface(surface);
  const auto drawSmaller = [&](Canvas& canvas, Texture& texture) {
    canvas.draw(texture, {}, {0.f, 0.f, kHalf, kHalf});
    canvas.draw(texture, {}, {kHalf, 0.f, kQuarter, kQuarter});
  };
  SoftwareTarget reference(kSide);
  Texture given(std::move(pixels), 1.f);
  reference.paint([&](Canvas& canvas) { drawSmaller(canvas, given); });

  const std::vector<std::filesystem::path> roots = Files::instance().roots();
  Files::instance().setRoots({folder.path()});
  const TextureRef texture = TextureCache::instance().load("shown.png");
  ASSERT_NE(texture, nullptr);
  SoftwareTarget target(kSide);
  target.paint([&](Canvas& canvas) { canvas.draw(*texture, {}, {0.f, 0.f, kSide, kSide}); });
  ASSERT_TRUE(texture->uploaded(0));
  ASSERT_FALSE(texture->uploaded(1));

  const std::uint64_t before = Texture::filesDecoded();
  TextureCache::instance().uploadAhead({"shown.png"});
  Files::instance().setRoots(roots);
  for (int wait = 0; wait < 400 && Texture::filesDecoded() == before; ++wait) SDL_Delay(5);
  ASSERT_EQ(Texture::filesDecoded() - before, 1u) << "not decoded with the press";
  SDL_Delay(200);  // the halving of so few pixels is done long before

  const Rect window{0, 0, kSide, kSide};
  target.device->setDrawColor(0, 0, 0, 255);
  target.canvas.begin(window, window);
  drawSmaller(target.canvas, *texture);
  target.canvas.end();
  // The frame's time for uploads, as the window gives it.
  EXPECT_TRUE(target.canvas.ready(steady_clock::now() + 20ms)) << "the first frame waits";
  target.canvas.paint();
  EXPECT_TRUE(target.pixels() == reference.pixels());
  EXPECT_EQ(Texture::filesDecoded() - before, 1u) << "decoded again";
}

// A screen's first frame does not wait behind the pictures handed over for another screen still to
// open: a picture that both want, the frame at another size, is decoded before those, and a picture
// on the renderer at any size is not decoded again for a screen to come.
TEST(Canvas, AFramesPicturesGoBeforeThoseDecodedForAScreenStillToOpen) {
  constexpr int kLater = 60, kSide = 384, kShared = 64;
  TempFolder folder;
  std::uint32_t noise = 12345;
  const auto writePicture = [&](const std::string& name, int side) {
    ASSERT_TRUE(writeNoise(name, side, noise));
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
  // Queued behind them, its picture would come last. Only that end is counted: how many the
  // decoders go through before the frame depends on how long a loaded machine holds the game's
  // thread back.
  EXPECT_LT(Texture::filesDecoded() - before, std::uint64_t{kLater + 1})
      << "the frame waited for the pictures of the screen to come";

  const auto settled = [&] {
    const auto limit = std::chrono::steady_clock::now() + 20s;
    while (Texture::filesDecoded() - before < kLater + 1 &&
           std::chrono::steady_clock::now() < limit) {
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

namespace {

long residentMegabytes() {
  long size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE) >> 20;
}

}  // namespace

// With one heap for every thread the renderer frees a texture's storage into it: a picture let go
// gives its memory back soon after, though nothing is decoded after it. In a process of its own, as
// the heap is set up before any thread starts.
TEST(Canvas, APictureLetGoGivesItsMemoryBackThoughNothingIsDecodedAfter) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator stands in for the heap these settings are for";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Texture::shareHeap();
        constexpr int kSide = 2048;  // 16 MB on the renderer
        TempFolder folder;
        const std::string name = folder / "large.png";
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 30, 160, 90, 255));
        if (IMG_SavePNG(surface, name.c_str()) != 0) std::exit(2);
        SDL_FreeSurface(surface);
        Texture picture(name);
        if (!picture.refill(name)) std::exit(3);
        SoftwareTarget target(64);
        picture.decodeAhead();
        target.paint([&](Canvas& canvas) { canvas.draw(picture, {}, {0, 0, kSide, kSide}); });
        if (!picture.uploaded(0)) std::exit(4);
        // Past the trim that followed the upload, which gives back the decoded pixels.
        SDL_Delay(2500);
        const long before = residentMegabytes();
        Texture::releaseAll();
        long after = before;
        for (int tries = 0; tries < 60 && after > before - 12; ++tries) {
          SDL_Delay(50);
          after = residentMegabytes();
        }
        std::fprintf(stderr, "resident %ld MB before letting go, %ld after\n", before, after);
        std::exit(after <= before - 12 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// A large picture that frames showed and that no frame has had for a second is the backdrop of a
// screen that has closed: it is let go then, where a small one is kept for 3 s, and the heap gives
// its memory back at once, though it last gave holes back under 2 s before. One up ahead of the
// screen that is to show it, as a press has it, is kept as long as a small one. In a process of its
// own, as the heap is set up before any thread starts.
TEST(Canvas, AClosedScreensBackdropIsLetGoSoonAndItsMemoryGivenBackAtOnce) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator stands in for the heap these settings are for";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto run = [] {
    Texture::shareHeap();
    constexpr int kSide = 2900;  // over 32 MB on the renderer, so that one alone is let go
    constexpr long kDrop = 24;
    TempFolder folder;
    std::vector<std::unique_ptr<Texture>> pictures;
    for (const char* stem : {"map", "town", "ahead"}) {
      const std::string name = folder / (std::string(stem) + ".png");
      SDL_Surface* surface =
          SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
      SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 30, 160, 90, 255));
      if (IMG_SavePNG(surface, name.c_str()) != 0) std::exit(2);
      SDL_FreeSurface(surface);
      pictures.push_back(std::make_unique<Texture>(name));
      if (!pictures.back()->refill(name)) std::exit(3);
    }
    Texture &map = *pictures[0], &town = *pictures[1], &ahead = *pictures[2];
    SoftwareTarget target(64);
    const auto frame = [&](std::vector<Texture*> shown) {
      target.paint([&](Canvas& canvas) {
        // Side by side, each in sight.
        float left = 0.f;
        for (Texture* texture : shown) canvas.draw(*texture, {}, {left += 16.f, 0, kSide, kSide});
      });
    };
    // Within `ms` of a picture let go, the heap holds kDrop MB fewer than before.
    const auto givenBack = [&](long before, int ms) {
      long after = residentMegabytes();
      for (int waited = 0; waited < ms && after > before - kDrop; waited += 10) {
        SDL_Delay(10);
        after = residentMegabytes();
      }
      std::fprintf(stderr, "resident %ld MB before letting go, %ld after\n", before, after);
      return after <= before - kDrop;
    };
    map.decodeAhead();
    town.decodeAhead();
    for (int frames = 0; frames < 100 && !(map.uploaded(0) && town.uploaded(0)); ++frames) {
      frame({&map, &town});
    }
    if (!map.uploaded(0) || !town.uploaded(0)) std::exit(4);
    // Past the trim that followed the uploads.
    for (const std::uint32_t up = SDL_GetTicks(); SDL_GetTicks() - up < 2500; SDL_Delay(10)) {
      frame({&map, &town});
    }
    // The map closes over the town, while the pictures of the next screen go up ahead of it,
    // and their uploads have the heap's holes given back.
    ahead.decodeAhead();
    long before = residentMegabytes();
    for (const std::uint32_t closed = SDL_GetTicks();
         map.uploaded() && SDL_GetTicks() - closed < 1600; SDL_Delay(10)) {
      if (!ahead.uploaded(0)) {
        ahead.uploadIfDecoded(target.device.get(), std::chrono::steady_clock::now() + 100ms);
      }
      before = residentMegabytes();
      frame({&town});
    }
    if (map.uploaded()) std::exit(5);
    if (!ahead.uploaded(0)) std::exit(9);
    if (!givenBack(before, 400)) std::exit(6);
    // Then the town goes too, the next screen not shown yet.
    before = residentMegabytes();
    Texture::releaseIdle(SDL_GetTicks() + 1100);
    if (town.uploaded() || !ahead.uploaded(0)) std::exit(7);
    std::exit(givenBack(before, 400) ? 0 : 8);
  };
  EXPECT_EXIT(run(), ::testing::ExitedWithCode(0), "");
}

// The decoders making pictures for a screen still to open stop once the pixels in their hands, made
// and not yet taken, add up to 16 MB, and go on as those age past 100 ms: read ahead all at once,
// the square's sixteen figure sheets held 22-41 MB of pixels beside the textures made for them.
TEST(Canvas, DecodersForAScreenStillToOpenHoldFewPixelsAtOnce) {
  constexpr int kSide = 1254;  // 6 MB each
  constexpr int kPictures = 8;
  TempFolder folder;
  std::vector<std::unique_ptr<Texture>> pictures;
  for (const std::string& name : writePatterns(folder, "sheet", kSide, kPictures)) {
    pictures.push_back(std::make_unique<Texture>(folder / name));
    ASSERT_TRUE(pictures.back()->refill(folder / name));
  }
  ASSERT_EQ(pictures.size(), std::size_t{kPictures});
  const std::uint64_t before = Texture::filesDecoded();
  const std::uint32_t asked = SDL_GetTicks();
  for (const auto& picture : pictures) picture->decodeAhead();
  SDL_Delay(80);
  const std::uint64_t early = Texture::filesDecoded() - before;
  // Three are in hand at 18 MB; the fourth waits for the others to age.
  if (SDL_GetTicks() - asked < 95) {
    EXPECT_LE(early, 3u) << "decoded all at once";
  }
  for (int wait = 0; wait < 600 && Texture::filesDecoded() - before < kPictures; ++wait) {
    SDL_Delay(10);
  }
  EXPECT_EQ(Texture::filesDecoded() - before, std::uint64_t{kPictures}) << "never went on";
  TextureCache::instance().forget();
}

// Pixels decoded ahead are kept for their drawing when the clock the caller read to let old ones go
// is older than their decoding: a frame's end reads it while the decoders work on.
// Pixels decoded ahead that no drawing takes are let go once 30 s old, each in its turn, however
// many frames found them all younger.
TEST(Canvas, PixelsDecodedAheadAndNotTakenAreLetGoOnceOld) {
  TempFolder folder;
  std::vector<std::unique_ptr<Texture>> pictures;
  std::vector<std::uint32_t> decodedAt;
  for (const char* stem : {"first", "later"}) {
    const std::string name = folder / (std::string(stem) + ".png");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 30, 160, 90, 255));
    ASSERT_EQ(IMG_SavePNG(surface, name.c_str()), 0);
    SDL_FreeSurface(surface);
    pictures.push_back(std::make_unique<Texture>(name));
    ASSERT_TRUE(pictures.back()->refill(name));
    const std::uint64_t decoded = Texture::filesDecoded();
    pictures.back()->decodeAhead();
    for (int wait = 0; wait < 400 && Texture::filesDecoded() == decoded; ++wait) SDL_Delay(5);
    decodedAt.push_back(SDL_GetTicks());
    SDL_Delay(1000);
  }
  const Texture &first = *pictures[0], &later = *pictures[1];
  const struct {
    std::uint32_t at;
    bool firstHeld, laterHeld;
  } frames[] = {
      {decodedAt[0] + 1000, true, true},    {decodedAt[0] + 29000, true, true},
      {decodedAt[0] + 30500, false, true},  {decodedAt[1] + 29000, false, true},
      {decodedAt[1] + 30500, false, false},
  };
  for (const auto& frame : frames) {
    Texture::releaseIdle(frame.at);
    EXPECT_EQ(!first.untouched(), frame.firstHeld) << frame.at - decodedAt[0] << " ms after";
    EXPECT_EQ(!later.untouched(), frame.laterHeld) << frame.at - decodedAt[0] << " ms after";
  }
}

TEST(Canvas, PixelsDecodedAfterTheClockWasReadAreNotLetGoAsOld) {
  TempFolder folder;
  const std::string name = folder / "ahead.png";
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 30, 160, 90, 255));
  ASSERT_EQ(IMG_SavePNG(surface, name.c_str()), 0);
  SDL_FreeSurface(surface);
  Texture texture(name);
  ASSERT_TRUE(texture.refill(name));
  const std::uint32_t before = SDL_GetTicks();
  SDL_Delay(5);
  const std::uint64_t decoded = Texture::filesDecoded();
  texture.decodeAhead();
  for (int wait = 0; wait < 400 && Texture::filesDecoded() == decoded; ++wait) SDL_Delay(5);
  SDL_Delay(100);  // so few pixels are done long before
  Texture::releaseIdle(before);
  SoftwareTarget target(16);
  target.paint([&](Canvas& canvas) { canvas.draw(texture, {}, {0, 0, 16, 16}); });
  EXPECT_EQ(Texture::filesDecoded() - decoded, 1u) << "let go as old, and decoded again";
  EXPECT_EQ(target.at(8, 8).g, 160);
  Texture::releaseAll();
}

// Once the uploaded pictures hold a lot, one that no frame has shown for a while is let go, one
// that the frames go on showing is kept, and the one let go draws again when it comes back. A
// picture kept up for taps stays however long no frame shows it.
TEST(Canvas, APictureNoFrameShowsIsLetGoOnceThePicturesHoldALot) {
  constexpr int kBig = 2900;  // together they hold over 64 MB, each over 32
  const auto opaque = [](int side, Color color) {
    return Pixels{side, side, std::vector<Color>(static_cast<std::size_t>(side) * side, color)};
  };
  Texture gone(opaque(kBig, {200, 10, 10, 255}), 1.f), kept(opaque(kBig, {10, 200, 10, 255}), 1.f);
  Texture spark(opaque(8, {250, 230, 160, 255}), 1.f);
  spark.keepUp();
  SoftwareTarget target(64);
  const auto show = [&](bool both) {
    target.paint([&](Canvas& canvas) {
      if (both) canvas.draw(gone, {}, {0, 0, 32, 64});
      if (both) canvas.draw(spark, {}, {0, 0, 8, 8});
      canvas.draw(kept, {}, {32, 0, 32, 64});
    });
  };
  show(true);
  ASSERT_TRUE(gone.uploaded() && kept.uploaded() && spark.uploaded());
  show(false);
  EXPECT_TRUE(gone.uploaded()) << "let go before it was idle";
  Texture::takeBytesLetGo();
  SDL_Delay(3100);
  show(false);
  EXPECT_FALSE(gone.uploaded());
  // What the window turns the renderer's scenes over for, told once.
  EXPECT_EQ(Texture::takeBytesLetGo(), std::size_t{kBig} * kBig * sizeof(Color));
  EXPECT_EQ(Texture::takeBytesLetGo(), 0u);
  EXPECT_TRUE(kept.uploaded());
  EXPECT_TRUE(spark.uploaded()) << "a picture kept up for taps was let go";
  show(true);
  EXPECT_TRUE(gone.uploaded());
  EXPECT_EQ(target.at(10, 10).r, 200);
}

// A picture goes in the first frame after its idle time runs out, however many frames before had
// nothing to let go: a large one a second after the last frame that had it, a small one 3 s after,
// one that the last frame had only beneath 3 s after that, and one that was kept up for taps as
// soon as it is not.
TEST(Canvas, APictureIsLetGoInTheFirstFrameAfterItsIdleTimeRunsOut) {
  const auto opaque = [](int side, Color color) {
    return Pixels{side, side, std::vector<Color>(static_cast<std::size_t>(side) * side, color)};
  };
  // Kept up, so that the pictures hold over 32 MB throughout.
  Texture ground(opaque(2900, {10, 200, 10, 255}), 1.f);
  ground.keepUp();
  Texture room(opaque(1300, {200, 10, 10, 255}), 1.f), mark(opaque(64, {10, 10, 200, 255}), 1.f);
  Texture spark(opaque(8, {250, 230, 160, 255}), 1.f);
  spark.keepUp();
  SoftwareTarget target(64);
  const auto show = [&](std::vector<Texture*> shown) {
    target.paint([&](Canvas& canvas) {
      float left = -16.f;
      for (Texture* texture : shown) canvas.draw(*texture, {}, {left += 16.f, 0, 16, 16});
    });
  };
  // A picture's first frame has it beneath, as nothing painted it before: past that.
  for (const std::uint32_t first = SDL_GetTicks(); SDL_GetTicks() - first < 3100; SDL_Delay(10)) {
    show({&ground, &room, &mark, &spark});
  }
  // The frame that marks them used last, in the same millisecond or the next.
  std::uint32_t shown = 0;
  for (std::uint32_t before = 0; shown == 0 || shown - before > 1;) {
    before = SDL_GetTicks();
    show({&ground, &room, &mark, &spark});
    shown = SDL_GetTicks();
  }
  ASSERT_TRUE(room.uploaded() && mark.uploaded() && spark.uploaded());
  const struct {
    std::uint32_t after;
    bool roomUp, markUp, sparkUp;
  } frames[] = {
      {10, true, true, true},      {500, true, true, true},    {990, true, true, true},
      {1010, false, true, true},   {2000, false, true, true},  {2990, false, true, true},
      {3010, false, false, true},  {3300, false, false, true}, {3500, false, false, true},
      {3510, false, false, false},
  };
  for (const auto& frame : frames) {
    if (frame.after == 3510) spark.keepUp(false);
    Texture::releaseIdle(shown + frame.after);
    EXPECT_EQ(room.uploaded(), frame.roomUp) << frame.after << " ms after";
    EXPECT_EQ(mark.uploaded(), frame.markUp) << frame.after << " ms after";
    EXPECT_EQ(spark.uploaded(), frame.sparkUp) << frame.after << " ms after";
  }
  EXPECT_TRUE(ground.uploaded());
}

// The pixels of a large picture, freed as it goes up, are given back to the system as soon as the
// decoders are done, not at the trim's pace of once in 2 s: the hotel's opening held some 30 MB of
// them resident for the 2 s it was open.
TEST(Canvas, PixelsOfALargePictureUpAreGivenBackAtOnce) {
  FramesBesideWrittenPictures written("trimmed", 0);
  // Each 1600 pixels a side, 10 MB.
  const std::vector<std::string> names = writePatterns(written.folder, "backdrop", 1600, 2);
  std::vector<TextureRef> pictures;
  written.inFolder([&] {
    for (const std::string& name : names) pictures.push_back(TextureCache::instance().load(name));
  });
  ASSERT_EQ(pictures.size(), 2u);
  const auto showUntilUp = [&](Texture& picture) {
    for (int frames = 0; frames < 300 && !picture.uploaded(0); ++frames) {
      // At its whole size, not a halved copy.
      const Size size = picture.pixelSize();
      written.target.paint([&](Canvas& canvas) {
        canvas.draw(picture, {}, {0, 0, size.width, size.height});
      });
      written.between();
      SDL_Delay(5);
    }
    return picture.uploaded(0);
  };
  const auto trimmedWithin = [](std::chrono::milliseconds wait, std::uint64_t before) {
    for (const auto until = std::chrono::steady_clock::now() + wait;
         std::chrono::steady_clock::now() < until; SDL_Delay(5)) {
      if (Texture::heapTrims() > before) return true;
    }
    return false;
  };
  // The first, after a trim, so that the next is not due by the trim's pace for 2 s.
  std::uint64_t trims = Texture::heapTrims();
  ASSERT_TRUE(showUntilUp(*pictures[0]));
  ASSERT_TRUE(trimmedWithin(3000ms, trims));
  trims = Texture::heapTrims();
  ASSERT_TRUE(showUntilUp(*pictures[1]));
  EXPECT_TRUE(trimmedWithin(500ms, trims));
}

// Pictures for a screen still to open wait while the decoders hold a lot of pixels made a moment
// ago, and are taken on as those age: with a trim of the heap wanted, the decoders waited for the
// trim's time instead, and such a picture came 2 s after the last trim.
TEST(Canvas, APictureWaitingForRoomIsDecodedAsThePixelsInHandAgeNotAtTheTrimsPace) {
  FramesBesideWrittenPictures written("room", 0);
  const auto waitFor = [](const auto& done) {
    for (const auto until = std::chrono::steady_clock::now() + 20s;
         !done() && std::chrono::steady_clock::now() < until;) {
      SDL_Delay(5);
    }
    return done();
  };
  // A trim first, so that the next is not due for 2 s.
  const std::vector<std::string> first = writePatterns(written.folder, "first", 8, 1);
  // Four of 4 MB each are as much as the decoders take in hand; two more wait for room.
  const std::vector<std::string> names = writePatterns(written.folder, "room", 1024, 6);
  ASSERT_EQ(first.size() + names.size(), 7u);
  std::uint64_t decoded = Texture::filesDecoded();
  written.inFolder([&] { TextureCache::instance().decodeAhead(first); });
  ASSERT_TRUE(waitFor([&] { return Texture::filesDecoded() > decoded; }));
  const std::uint64_t trimmed = Texture::heapTrims();
  Texture::giveBackHeapSoon(true);
  ASSERT_TRUE(waitFor([&] { return Texture::heapTrims() > trimmed; }));

  const auto handed = std::chrono::steady_clock::now();
  decoded = Texture::filesDecoded();
  written.inFolder([&] { TextureCache::instance().decodeAhead(names); });
  Texture::giveBackHeapSoon();
  ASSERT_TRUE(waitFor([&] { return Texture::filesDecoded() - decoded == names.size(); }));
  // Some 100 ms for the pixels in hand to age, and the decoding; the trim is 2 s after the last.
  EXPECT_LT(std::chrono::steady_clock::now() - handed, 1500ms) << "the last waited for the trim";

  // Their drawing takes their pixels, leaving the decoders holding none of them.
  written.inFolder([&] {
    written.target.paint([&](Canvas& canvas) {
      for (const std::string& name : names) {
        canvas.draw(*TextureCache::instance().find(name), {}, {0, 0, 1024, 1024});
      }
    });
  });
}

// The heap's holes are given back between the window's frames: a trim holds the heap that every
// thread shares, and the town's first frame after the square waited 10-16 ms in its paint for one
// that its closing had asked for. A frame that goes on for long still has it come, a little late.
TEST(Canvas, TheHeapIsGivenBackBetweenTheWindowsFramesNotDuringOne) {
  FramesBesideWrittenPictures written("between", 0);
  const auto within = [](std::chrono::milliseconds wait, const auto& done) {
    for (const auto until = std::chrono::steady_clock::now() + wait;
         !done() && std::chrono::steady_clock::now() < until;) {
      SDL_Delay(1);
    }
    return done();
  };
  // A decoding first, so that the decoders are there to trim.
  const std::vector<std::string> first = writePatterns(written.folder, "between", 8, 1);
  const std::uint64_t decoded = Texture::filesDecoded();
  written.inFolder([&] { TextureCache::instance().decodeAhead(first); });
  ASSERT_TRUE(within(20s, [&] { return Texture::filesDecoded() > decoded; }));

  std::uint64_t trims = Texture::heapTrims();
  Texture::frameUnderWay(true);
  Texture::giveBackHeapSoon(true);
  SDL_Delay(60);
  EXPECT_EQ(Texture::heapTrims(), trims) << "trimmed while a frame was under way";
  Texture::frameUnderWay(false);
  EXPECT_TRUE(within(1s, [&] { return Texture::heapTrims() > trims; }));

  trims = Texture::heapTrims();
  Texture::frameUnderWay(true);
  Texture::giveBackHeapSoon(true);
  EXPECT_TRUE(within(2s, [&] { return Texture::heapTrims() > trims; })) << "a long frame kept it";
  Texture::frameUnderWay(false);
}

// A picture that no node holds any longer, only the cache, belongs to a screen that has closed, as
// the square's figure sheets do once it closes: from a megabyte and a half it is let go in the
// first frame that does not have it, before what the close shows comes up beside it. One that a
// node still holds, and a small one, keep their 3 s.
TEST(Canvas, APictureNothingButTheCacheHoldsIsLetGoInTheFirstFrameWithoutIt) {
  FramesBesideWrittenPictures written("unheld", 0);
  std::vector<std::string> names = writePatterns(written.folder, "sheet", 700, 2);
  const std::vector<std::string> small = writePatterns(written.folder, "mark", 64, 1);
  ASSERT_EQ(names.size() + small.size(), std::size_t{3});
  names.push_back(small.front());
  const struct {
    const char* picture;
    bool heldOn, upAfterASecond;
  } cases[] = {
      {"a sheet that a node still holds", true, true},
      {"a sheet that nothing but the cache holds", false, false},
      {"a small picture that nothing but the cache holds", false, true},
  };
  TextureCache& cache = TextureCache::instance();
  std::vector<TextureRef> holders;
  written.inFolder([&] {
    for (const std::string& name : names) holders.push_back(cache.load(name));
  });
  ASSERT_TRUE(
      std::ranges::all_of(holders, [](const TextureRef& picture) { return picture != nullptr; }));
  std::vector<Texture*> pictures;
  for (const TextureRef& holder : holders) pictures.push_back(holder.get());
  const auto allUp = [&] {
    return std::ranges::all_of(pictures,
                               [](const Texture* picture) { return picture->uploaded(0); });
  };
  const auto showAll = [&] {
    written.target.paint([&](Canvas& canvas) {
      canvas.draw(written.shown, {}, {0, 0, 8, 8});
      // Each in sight, none covered by the next.
      float left = 0.f;
      for (Texture* picture : pictures) {
        const Size size = picture->pixelSize();
        canvas.draw(*picture, {}, {left += 16.f, 0, size.width, size.height});
      }
    });
  };
  for (int frames = 0; frames < 200 && !allUp(); ++frames) {
    showAll();
    SDL_Delay(5);
  }
  ASSERT_TRUE(allUp());
  // Shown up, as the open screen shows them.
  showAll();
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    if (!cases[index].heldOn) holders[index].reset();
  }
  SDL_Delay(15);
  written.frame();
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    EXPECT_EQ(pictures[index]->uploaded(0), cases[index].upAfterASecond)
        << cases[index].picture << ", the first frame after";
  }
  for (const auto until = std::chrono::steady_clock::now() + 1500ms;
       std::chrono::steady_clock::now() < until; SDL_Delay(15)) {
    written.frame();
  }
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    EXPECT_EQ(pictures[index]->uploaded(0), cases[index].upAfterASecond) << cases[index].picture;
  }
  written.framesForAWhile();
  EXPECT_FALSE(std::ranges::any_of(pictures, [](const Texture* picture) {
    return picture->uploaded();
  })) << "a picture kept past its 3 s";
}

// The pictures that nothing shows, once they are many, are let go over the frames after the save
// that asks for it, not in the save's own frame, and never one that something has taken again
// before its turn came: the cache would then hold a second copy of it.
TEST(Canvas, UnusedPicturesGoOverTheFramesAfterAPurgeButNotThoseTakenAgain) {
  FramesBesideWrittenPictures written("purged", 0);
  // Twelve of them hold 17 M pixels, more than is worth keeping unused.
  constexpr int kSheets = 12;
  constexpr int kSheetSide = 1200;
  std::vector<std::string> names;
  for (int sheet = 0; sheet < kSheets; ++sheet) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kSheetSide, kSheetSide, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 40, 80, 120, 255));
    names.push_back("sheet" + std::to_string(sheet) + ".png");
    const bool saved = IMG_SavePNG(surface, (written.folder / names.back()).c_str()) == 0;
    SDL_FreeSurface(surface);
    ASSERT_TRUE(saved);
  }
  TextureCache& cache = TextureCache::instance();
  std::vector<TextureRef> held;
  written.inFolder([&] {
    for (const std::string& name : names) held.push_back(cache.load(name));
  });
  ASSERT_TRUE(std::ranges::none_of(held, [](const TextureRef& sheet) { return !sheet; }));
  const TextureRef shown = held.front();
  // A texture made again could lie where the one let go lay: its serial tells them apart.
  const std::uint64_t beforeTheSave = held.back()->serial();
  held.clear();

  cache.purgeUnused();
  TextureRef takenAtOnce;
  written.inFolder([&] { takenAtOnce = cache.load(names.back()); });
  ASSERT_TRUE(takenAtOnce);
  EXPECT_EQ(takenAtOnce->serial(), beforeTheSave) << "let go in the save's own frame";
  written.frame();
  // Taken again after the purge looked the pictures over, before its turn.
  TextureRef takenLater;
  std::string laterName;
  written.inFolder([&] {
    for (std::size_t sheet = 1; sheet + 1 < names.size() && !takenLater; ++sheet) {
      takenLater = cache.find(laterName = names[sheet]);
    }
  });
  ASSERT_TRUE(takenLater) << "all let go in one frame";
  for (int frame = 0; frame < kSheets; ++frame) written.frame();
  written.inFolder([&] {
    EXPECT_EQ(cache.find(names.front()), shown);
    EXPECT_EQ(cache.find(names.back()), takenAtOnce);
    EXPECT_EQ(cache.find(laterName), takenLater);
    for (const std::string& name : names) {
      if (const TextureRef sheet = cache.find(name)) {
        EXPECT_TRUE(sheet == shown || sheet == takenAtOnce || sheet == takenLater) << name;
      }
    }
  });
}

// A picture that the cache drops while it is up, as a town save's purge drops a closed screen's
// figure sheets before their second is out, is let go as one let go for idleness is: the window
// then turns the renderer's scenes and has the heap given back at once.
TEST(Canvas, APictureTheCacheDropsWhileUpCountsAsLetGo) {
  FramesBesideWrittenPictures written("dropped", 0);
  const std::vector<std::string> names = writePatterns(written.folder, "sheet", 700, 1);
  ASSERT_EQ(names.size(), std::size_t{1});
  TextureCache& cache = TextureCache::instance();
  TextureRef sheet;
  written.inFolder([&] { sheet = cache.load(names.front()); });
  ASSERT_TRUE(sheet);
  for (int frames = 0; frames < 200 && !sheet->uploaded(0); ++frames) {
    written.target.paint([&](Canvas& canvas) { canvas.draw(*sheet, {}, {0, 0, 700, 700}); });
    SDL_Delay(5);
  }
  ASSERT_TRUE(sheet->uploaded(0));
  Texture::takeBytesLetGo();
  sheet.reset();
  EXPECT_EQ(Texture::takeBytesLetGo(), std::size_t{0}) << "let go while the cache holds it";
  cache.forget();
  EXPECT_EQ(Texture::takeBytesLetGo(), std::size_t{700} * 700 * sizeof(Color));
}

// Pictures kept ahead for a screen that one tap opens, as the hero list's are while the town shows,
// go up between frames without being shown and stay up however long no frame shows them, while
// their owner names them; one it no longer names is let go as idle unless another owner or the
// taps keep it, and all go once none keeps them.
TEST(Canvas, PicturesKeptAheadStayUpUnshownWhileTheirOwnerNamesThem) {
  FramesBesideWrittenPictures written("kept", 4);
  const std::vector<std::string>& names = written.names;
  ASSERT_EQ(names.size(), std::size_t{4});
  TextureCache& cache = TextureCache::instance();
  const auto keep = [&](const std::string& owner, const std::vector<std::string>& kept) {
    written.inFolder([&] { cache.keepAhead(owner, kept); });
  };
  const auto framesForAWhile = [&] { written.framesForAWhile(); };

  keep("list", names);
  keep("other", {names[1]});
  std::vector<TextureRef> pictures;
  written.inFolder([&] {
    cache.keepUp(names[2]);
    for (const std::string& name : names) pictures.push_back(cache.find(name));
  });
  ASSERT_TRUE(
      std::ranges::all_of(pictures, [](const TextureRef& picture) { return picture != nullptr; }));
  const auto allUp = [&] {
    return std::ranges::all_of(pictures,
                               [](const TextureRef& picture) { return picture->uploaded(0); });
  };
  for (int wait = 0; wait < 200 && !allUp(); ++wait) {
    SDL_Delay(5);
    written.between();
  }
  ASSERT_TRUE(allUp()) << "not up between frames without a frame showing them";

  const struct {
    const char* picture;
    bool upWhileNamed, upOnceNoneNamed;
  } cases[] = {
      {"named by the list throughout", true, false},
      {"dropped by the list, named by another owner", true, false},
      {"dropped by the list, kept for taps", true, true},
      {"dropped by the list alone", false, false},
  };
  keep("list", {names[0]});
  framesForAWhile();
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    EXPECT_EQ(pictures[index]->uploaded(0), cases[index].upWhileNamed) << cases[index].picture;
  }
  keep("list", {});
  keep("other", {});
  framesForAWhile();
  for (std::size_t index = 0; index < std::size(cases); ++index) {
    EXPECT_EQ(pictures[index]->uploaded(0), cases[index].upOnceNoneNamed) << cases[index].picture;
  }
}

// Pictures with transparency kept ahead for a screen have their halved copies made with them, for
// its first frame; once a frame has drawn one, only the copies drawn stay up, and a keeping again
// makes no other, while one never drawn keeps them all. Drawn again at a size let go, it is made
// again with the same pixels.
TEST(Canvas, APictureKeptAheadKeepsOnlyTheCopiesDrawnOnceAFrameHasDrawnIt) {
  FramesBesideWrittenPictures written("copies", 0);
  constexpr int kSide = FramesBesideWrittenPictures::kSide;
  std::vector<std::string> names;
  for (int picture = 0; picture < 2; ++picture) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    auto* colors = static_cast<Color*>(surface->pixels);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        Color color = patternAt(picture, x, y);
        if (x < 4) color.a = 0;
        colors[y * kSide + x] = color;
      }
    }
    names.push_back("copies" + std::to_string(picture) + ".png");
    ASSERT_EQ(IMG_SavePNG(surface, (written.folder / names.back()).c_str()), 0);
    SDL_FreeSurface(surface);
  }
  TextureCache& cache = TextureCache::instance();
  const auto keep = [&] { written.inFolder([&] { cache.keepAhead("list", names); }); };
  keep();
  TextureRef drawn, never;
  written.inFolder([&] {
    drawn = cache.find(names[0]);
    never = cache.find(names[1]);
  });
  ASSERT_TRUE(drawn && never);
  const auto allCopiesUp = [](const TextureRef& picture) {
    return picture->uploaded(0) && picture->uploaded(1) && picture->uploaded(2);
  };
  for (int wait = 0; wait < 200 && !(allCopiesUp(drawn) && allCopiesUp(never)); ++wait) {
    SDL_Delay(5);
    written.between();
  }
  ASSERT_TRUE(allCopiesUp(drawn) && allCopiesUp(never)) << "the copies not made ahead";

  // An eighth of its side on the window: the copy halved twice.
  const auto drawQuartered = [&] {
    written.target.paint([&](Canvas& canvas) { canvas.draw(*drawn, {}, {0, 0, 4, 4}); });
    return written.target.pixels();
  };
  const std::vector<std::uint32_t> first = drawQuartered();
  written.framesForAWhile();
  EXPECT_TRUE(drawn->uploaded(0) && drawn->uploaded(2)) << "a copy drawn was let go";
  EXPECT_FALSE(drawn->uploaded(1)) << "the copy no frame drew is still up";
  EXPECT_TRUE(allCopiesUp(never)) << "a picture never drawn lost the copies its first frame needs";
  keep();
  written.framesForAWhile();
  EXPECT_FALSE(drawn->uploaded(1)) << "kept again, the copy not drawn was made again";
  EXPECT_TRUE(drawn->uploaded(0) && drawn->uploaded(2));

  // Halved once now: made again, and the quartered copy drawn as before.
  const auto drawHalved = [&] {
    written.target.paint([&](Canvas& canvas) { canvas.draw(*drawn, {}, {0, 0, 8, 8}); });
  };
  drawHalved();
  for (int wait = 0; wait < 200 && !drawn->uploaded(1); ++wait) {
    SDL_Delay(5);
    drawHalved();
  }
  EXPECT_TRUE(drawn->uploaded(1)) << "drawn at a size let go, it was not made again";
  EXPECT_EQ(drawQuartered(), first);
  written.inFolder([&] { cache.keepAhead("list", {}); });
}

// What the pointer reads ahead as it comes over a button that opens a screen is let go as soon as
// it moves on to another button or to nothing: the textures, the pixels decoded and not taken, and
// what the decoders still had to make of them, even when it moves on before they are made. What a
// press on the button has asked for since stays up, and so does what a frame has shown since, as a
// screen opened from the button shows it.
class PointerReadAhead : public StageTest {
 protected:
  PointerReadAhead() {
    written.inFolder([&] {
      for (const std::string& name : written.names) pictures.push_back(cache.load(name));
    });
    opens(add<Button>({0, 0, 100, 100}), {0, 1});
    opens(add<Button>({200, 0, 100, 100}), {2, 3});
  }
  ~PointerReadAhead() override { director.touches().unhover(); }

  // A button that opens a screen of these pictures, read ahead as a press and the pointer do it.
  void opens(Button* button, std::vector<int> shows) {
    const auto readAhead = [this, shows] {
      std::vector<std::string> names;
      for (const int picture : shows) names.push_back(written.names[picture]);
      written.inFolder([&] { cache.uploadAhead(names); });
    };
    button->setOnPress(readAhead);
    button->setOnHover(readAhead);
  }
  // Between frames that show none of them, until these are up.
  bool up(std::vector<int> which) {
    const auto allUp = [&] {
      return std::ranges::all_of(which,
                                 [&](int picture) { return pictures[picture]->uploaded(0); });
    };
    for (int wait = 0; wait < 200 && !allUp(); ++wait) {
      SDL_Delay(5);
      written.between();
    }
    return allUp();
  }
  // Nothing of it up, on its way or with the decoders, once they have had time to finish.
  bool gone(int picture) {
    SDL_Delay(100);
    written.between();
    written.frame();
    return pictures[picture]->untouched();
  }

  TextureCache& cache = TextureCache::instance();
  FramesBesideWrittenPictures written{"pointer", 4};
  std::vector<TextureRef> pictures;
};

TEST_F(PointerReadAhead, WhatThePointerReadAheadIsLetGoAsItMovesOnUnlessAPressOrAFrameHasIt) {
  ASSERT_TRUE(
      std::ranges::all_of(pictures, [](const TextureRef& picture) { return picture != nullptr; }));
  ASSERT_TRUE(pictures[0]->untouched());
  director.hover({50, 50});
  ASSERT_TRUE(up({0, 1})) << "read ahead as the pointer came over the first button";
  director.hover({250, 50});
  written.frame();
  EXPECT_TRUE(pictures[0]->untouched() && pictures[1]->untouched())
      << "kept after the pointer moved on to another button";
  ASSERT_TRUE(up({2, 3}));
  director.hover({150, 400});
  written.frame();
  EXPECT_TRUE(pictures[2]->untouched() && pictures[3]->untouched())
      << "kept after the pointer moved on to nothing";

  // Moved on before anything is made.
  director.hover({50, 50});
  director.hover({150, 400});
  EXPECT_TRUE(gone(0) && gone(1)) << "made after the pointer had moved on";

  // A press after the pointer came.
  director.hover({50, 50});
  tap({50, 50});
  director.hover({150, 400});
  written.frame();
  EXPECT_TRUE(up({0, 1})) << "a press found less than the pointer had read";

  // A screen opened from the button, showing one of them, then the pointer moving over it.
  director.hover({250, 50});
  ASSERT_TRUE(up({2, 3}));
  const auto screen = [&] {
    written.target.paint([&](Canvas& canvas) { canvas.draw(*pictures[2], {}, {0, 0, 8, 8}); });
  };
  screen();
  const std::uint64_t decoded = Texture::filesDecoded();
  director.hover({150, 400});
  screen();
  EXPECT_EQ(Texture::filesDecoded(), decoded) << "what a screen shows was let go, and read again";
  EXPECT_TRUE(pictures[3]->untouched()) << "what it did not show was kept";
}

// A press that turns into a drag of what lies beneath opens nothing: what the pointer read for the
// button it last came over goes, and the cache no longer reads for the pointer (which lets large
// pictures of a still layer go) while the hand moves. The press may begin on that button, or
// elsewhere with no hover heard between, as a press's own frame drops the hover before it.
TEST_F(PointerReadAhead, WhatThePointerReadIsLetGoOnceAPressBecomesADrag) {
  auto* map = add<Node>({0, 400, 400, 200});
  map->setTouchHandler({.began = [](const Touch&) { return true; }, .drags = true});
  auto* button = add<Button>({0, 0, 100, 100}, map);
  button->setOnHover([this] { written.inFolder([&] { cache.uploadAhead({written.names[2]}); }); });
  for (const Vec2 press : {Vec2{50, 450}, Vec2{250, 550}}) {
    SCOPED_TRACE(testing::Message() << "pressed at " << press.x << ", " << press.y);
    director.touches().unhover();
    director.hover({50, 450});
    ASSERT_TRUE(up({2})) << "read ahead as the pointer came over the button";
    ASSERT_TRUE(cache.readingForPointer());
    director.touchBegan(press);
    director.touches().move(press + Vec2{40, 0});
    EXPECT_FALSE(cache.readingForPointer()) << "still reading for the pointer while dragged";
    director.touches().end(press + Vec2{40, 0});
    EXPECT_TRUE(gone(2)) << "what the pointer alone had read stayed up through the drag";
  }
}

// A drag of the map begun on a door readies the door's screen with its press; the next drag begun
// there soon after finds it up and decodes nothing again, as the hand goes to and fro over a
// building. A while after the press became a drag, with the pictures holding more than is worth
// keeping, what no frame showed is let go all the same.
TEST_F(PointerReadAhead, WhatAPressReadiedIsKeptAWhileAfterItBecameADrag) {
  auto* map = add<Node>({0, 400, 400, 200});
  map->setTouchHandler({.began = [](const Touch&) { return true; }, .drags = true});
  opens(add<Button>({0, 0, 100, 100}, map), {0, 1});
  const auto dragFromTheDoor = [&] {
    director.hover({50, 450});
    director.touchBegan({50, 450});
    director.touches().move({250, 450});
    director.touches().end({250, 450});
    director.touches().unhover();
  };
  dragFromTheDoor();
  ASSERT_TRUE(up({0, 1})) << "the press readied nothing";
  const std::uint64_t decoded = Texture::filesDecoded();
  // A stroke and its rest, twice: past the while an unshown picture stays up idle.
  written.framesForAWhile();
  dragFromTheDoor();
  EXPECT_TRUE(up({0, 1}));
  EXPECT_EQ(Texture::filesDecoded(), decoded) << "decoded again for the second press";
  written.framesForAWhile();
  written.framesForAWhile();
  EXPECT_TRUE(gone(0) && gone(1)) << "kept on long after the drag";
}

// A button's pressed face comes up as the pointer comes over it, with what the button opens: made
// by the press's own frame, it held that frame back, and an instant click's screen came a frame
// late behind it.
TEST_F(PointerReadAhead, AButtonsPressedFaceIsUpOnceThePointerComesOverIt) {
  auto* button = add<Button>({0, 200, 100, 100});
  written.inFolder([&] { button->setPicture(written.names[3], Button::State::Highlighted); });
  written.inFolder([&] { director.hover({50, 250}); });
  EXPECT_TRUE(up({3}));
}

// A frame that shows many pictures at once, all of them decoded, stops uploading once its time is
// up and leaves the rest to the frames after it, one picture at least in each; it is not also held
// up by every upload at once, as entering a town's was.
TEST(Canvas, AFramePastItsTimeUploadsOnePictureAndLeavesTheRestToLaterFrames) {
  constexpr int kPictures = 3;
  SoftwareTarget target(64);
  std::vector<std::unique_ptr<Texture>> pictures;
  for (int picture = 0; picture < kPictures; ++picture) {
    const Color color{static_cast<std::uint8_t>(60 * picture), 90, 200, 255};
    pictures.push_back(std::make_unique<Texture>(Pixels{4, 4, std::vector<Color>(16, color)}, 1.f));
  }
  const Rect window{0, 0, 64, 64};
  target.canvas.begin(window, window);
  for (int picture = 0; picture < kPictures; ++picture) {
    target.canvas.draw(*pictures[picture], {}, {picture * 16.f, 0, 16, 16});
  }
  target.canvas.end();
  const auto past = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  for (int frame = 1; frame < kPictures; ++frame) {
    EXPECT_FALSE(target.canvas.ready(past)) << "frame " << frame;
    EXPECT_EQ(
        std::ranges::count_if(pictures, [](const auto& texture) { return texture->uploaded(0); }),
        frame);
  }
  EXPECT_TRUE(target.canvas.ready(past));
}

// Screens drawn one over another, each a single opaque picture over the whole of a small target.
struct StackedScreens {
  // Two hold 67 MB, under what is kept beneath; three 101 MB, over it.
  static constexpr int kBig = 2900;

  static Pixels opaque(Color color) {
    return Pixels{kBig, kBig, std::vector<Color>(static_cast<std::size_t>(kBig) * kBig, color)};
  }
  void show(std::initializer_list<Texture*> screens) {
    target.paint([&](Canvas& canvas) {
      for (Texture* screen : screens) canvas.draw(*screen, {}, whole);
    });
  }

  SoftwareTarget target{64};
  const Rect whole{0, 0, 64, 64};
};

// The pictures of screens beneath one that covers them opaquely are kept while there is room, so
// that closing the one on top shows what was beneath at once; once there is not, the picture shown
// longest ago goes first. Here the town lies under the world map, and both under a battle.
TEST(Canvas, PicturesBeneathAnOpenScreenAreKeptWhileThereIsRoom) {
  StackedScreens screens;
  Texture town(StackedScreens::opaque({200, 10, 10, 255}), 1.f),
      map(StackedScreens::opaque({10, 200, 10, 255}), 1.f),
      battle(StackedScreens::opaque({10, 10, 200, 255}), 1.f);
  SoftwareTarget& target = screens.target;
  const Rect& whole = screens.whole;
  const auto show = [&](std::initializer_list<Texture*> shown) { screens.show(shown); };
  show({&town});
  SDL_Delay(20);
  show({&town, &map});
  SDL_Delay(20);
  show({&town, &map, &battle});
  ASSERT_TRUE(town.uploaded() && map.uploaded() && battle.uploaded());
  // Beneath for over a second, large as they are: kept as any picture beneath is, not let go as the
  // backdrop of a screen that has closed.
  SDL_Delay(1100);
  show({&town, &map, &battle});
  EXPECT_TRUE(town.uploaded()) << "let go beneath as soon as a closed screen's backdrop";
  SDL_Delay(2000);
  show({&town, &map, &battle});
  EXPECT_FALSE(town.uploaded()) << "kept beneath beyond the room there is";
  EXPECT_TRUE(map.uploaded()) << "let go beneath with room to spare";
  EXPECT_TRUE(battle.uploaded());

  // The battle closed: the map shows with nothing to wait for, and the town comes back under it.
  target.canvas.begin(whole, whole);
  target.canvas.draw(town, {}, whole);
  target.canvas.draw(map, {}, whole);
  target.canvas.end();
  EXPECT_TRUE(target.canvas.ready(std::chrono::steady_clock::now() - std::chrono::seconds(1)));
  target.canvas.paint();
  EXPECT_EQ(target.at(10, 10).g, 200);
  show({&town});
  EXPECT_EQ(target.at(10, 10).r, 200);
}

// Where what lies beneath must make room, the smaller pictures go before a backdrop, however long
// ago each was shown: the town's ground comes back in one piece, the longest make of a close.
TEST(Canvas, ABackdropBeneathGoesAfterTheSmallerPictures) {
  StackedScreens screens;
  SoftwareTarget& target = screens.target;
  const Rect& whole = screens.whole;
  Texture ground(StackedScreens::opaque({200, 10, 10, 255}), 1.f),
      battle(StackedScreens::opaque({10, 10, 200, 255}), 1.f);
  // Eight figures of 5.8 MB: with the ground and the battle, 113 MB, a third over the room.
  constexpr int kFigure = 1200;
  std::vector<std::unique_ptr<Texture>> figures;
  for (int index = 0; index < 8; ++index) {
    figures.push_back(std::make_unique<Texture>(
        Pixels{kFigure, kFigure,
               std::vector<Color>(static_cast<std::size_t>(kFigure) * kFigure, {10, 200, 10, 255})},
        1.f));
  }
  const auto show = [&](bool battleOver) {
    target.paint([&](Canvas& canvas) {
      canvas.draw(ground, {}, whole);
      for (int index = 0; index < 8; ++index) {
        canvas.draw(*figures[index], {}, Rect{static_cast<float>(index * 8), 0, 4, 4});
      }
      if (battleOver) canvas.draw(battle, {}, whole);
    });
  };
  show(false);
  ASSERT_TRUE(ground.uploaded());
  // The figures moved on after the ground was last shown whole: the ground is the longest unused.
  SDL_Delay(20);
  target.paint([&](Canvas& canvas) {
    for (int index = 0; index < 8; ++index) {
      canvas.draw(*figures[index], {}, Rect{static_cast<float>(index * 8), 0, 4, 4});
    }
  });
  SDL_Delay(20);
  show(true);
  SDL_Delay(3100);
  show(true);
  EXPECT_TRUE(ground.uploaded()) << "the backdrop let go while smaller pictures made the room";
  EXPECT_TRUE(battle.uploaded());
  EXPECT_LT(std::ranges::count_if(figures, [](const auto& figure) { return figure->uploaded(); }),
            8)
      << "nothing let go beneath";
}

// Pictures kept up for a tap, as the hero list's are while the town shows, take no room from what
// lies beneath an open screen: the town under the world map stays up beside them.
TEST(Canvas, PicturesKeptUpForATapTakeNoRoomFromThoseBeneath) {
  StackedScreens screens;
  Texture town(StackedScreens::opaque({200, 10, 10, 255}), 1.f),
      map(StackedScreens::opaque({10, 200, 10, 255}), 1.f),
      kept(StackedScreens::opaque({10, 10, 200, 255}), 1.f);
  kept.keepUp();
  const auto show = [&](std::initializer_list<Texture*> shown) { screens.show(shown); };
  show({&kept});
  show({&town});
  SDL_Delay(20);
  show({&town, &map});
  ASSERT_TRUE(town.uploaded() && map.uploaded() && kept.uploaded());
  SDL_Delay(3100);
  show({&town, &map});
  EXPECT_TRUE(town.uploaded()) << "let go beneath for what is kept up for a tap";
  EXPECT_TRUE(kept.uploaded());
}

// What moves on beneath a screen that covers it, a figure's next pose, goes up to the renderer
// between frames while there is room, so that closing the screen on top waits for nothing; a
// picture that would take the uploaded ones over what is kept beneath, or a large one, is left to
// the drawing.
TEST(Canvas, APictureThatComesBeneathACoveringScreenGoesUpWhileThereIsRoom) {
  constexpr int kSide = 64;
  const auto opaque = [](int side, Color color) {
    return Pixels{side, side, std::vector<Color>(static_cast<std::size_t>(side) * side, color)};
  };
  TempFolder folder;
  struct Picture {
    std::string name;
    std::unique_ptr<Texture> texture;
  };
  // A pose; one of a megabyte, which the covers below leave no room for; one of 18 MB.
  std::vector<Picture> pictures;
  for (const auto& [stem, side] : {std::pair("pose", kSide), {"roomy", 500}, {"large", 2100}}) {
    const std::vector<std::string> names = writePatterns(folder, stem, side, 1);
    ASSERT_EQ(names.size(), 1u);
    pictures.push_back({folder / names[0], std::make_unique<Texture>(folder / names[0])});
    ASSERT_TRUE(pictures.back().texture->refill(pictures.back().name));
  }
  Texture &pose = *pictures[0].texture, &roomy = *pictures[1].texture,
          &large = *pictures[2].texture;
  // 34 MB; with the battle, 85 MB.
  Texture map(opaque(2900, {10, 200, 10, 255}), 1.f);
  auto battle = std::make_unique<Texture>(opaque(3600, {10, 10, 200, 255}), 1.f);
  SoftwareTarget target(kSide);
  const Rect whole{0, 0, kSide, kSide};
  // Frames as the window runs them: each presented, then the time between frames. The covers at
  // the given opacity, so that one over the first is shown too.
  const auto frames = [&](Texture& beneath,
                          std::initializer_list<std::pair<Texture*, std::uint8_t>> covers,
                          int count) {
    for (int frame = 0; frame < count && !beneath.uploaded(); ++frame) {
      target.paint([&](Canvas& canvas) {
        canvas.draw(beneath, {}, whole);
        for (const auto& [cover, opacity] : covers) {
          Pen pen;
          pen.tint.a = opacity;
          canvas.draw(*cover, pen, whole);
        }
      });
      target.canvas.uploadBehind(std::chrono::steady_clock::now() + 50ms);
      SDL_Delay(10);
    }
  };
  frames(pose, {{&map, 255}}, 200);
  ASSERT_TRUE(pose.uploaded(0)) << "not uploaded beneath";
  EXPECT_EQ(target.at(10, 10).g, 200) << "shown through the map";
  // The map closed: the pose shows in the first frame, with its own pixels.
  target.canvas.begin(whole, whole);
  target.canvas.draw(pose, {}, whole);
  target.canvas.end();
  EXPECT_TRUE(target.canvas.ready(std::chrono::steady_clock::now() - 1s));
  target.canvas.paint();
  EXPECT_EQ(target.at(5, 7), patternAt(0, 5, 7));

  const std::uint64_t before = Texture::filesDecoded();
  frames(roomy, {{&map, 255}, {battle.get(), 128}}, 30);
  ASSERT_TRUE(battle->uploaded());
  EXPECT_FALSE(roomy.uploaded()) << "uploaded beneath beyond the room there is";
  frames(large, {{&map, 255}}, 30);
  EXPECT_FALSE(large.uploaded()) << "a large picture uploaded beneath";
  EXPECT_EQ(Texture::filesDecoded(), before) << "decoded beneath, and not uploaded";
  // The battle closed, and its pictures gone with it.
  battle.reset();
  frames(roomy, {{&map, 255}}, 200);
  EXPECT_TRUE(roomy.uploaded()) << "not uploaded beneath with room to spare";

  // Of five more poses of a megabyte beneath the map, two are made ahead; the one shown before
  // no longer counts.
  target.paint([&](Canvas& canvas) { canvas.draw(roomy, {}, whole); });
  const std::vector<std::string> names = writePatterns(folder, "many", 500, 5);
  ASSERT_EQ(names.size(), 5u);
  std::vector<std::unique_ptr<Texture>> poses;
  for (const std::string& name : names) {
    poses.push_back(std::make_unique<Texture>(folder / name));
    ASSERT_TRUE(poses.back()->refill(folder / name));
  }
  const auto made = [&] {
    return std::ranges::count_if(poses, [](const auto& texture) { return texture->uploaded(); });
  };
  for (int frame = 0; frame < 300 && made() < 2; ++frame) {
    frames(*poses[frame % 5], {{&map, 255}}, 1);
  }
  for (int frame = 0; frame < 20; ++frame) frames(*poses[frame % 5], {{&map, 255}}, 1);
  EXPECT_EQ(made(), 2);
}

// The room beneath is weighed by what is up as it changes: a pose made beneath and let go unshown,
// or all the pictures let go with the renderer, give their room back to the next. Up to two poses
// of a megabyte are made ahead of their first showing.
TEST(Canvas, WhatGoesUpBeneathAndAwayGivesItsRoomBackToTheNext) {
  constexpr int kSide = 64;
  TempFolder folder;
  const std::vector<std::string> names = writePatterns(folder, "pose", 500, 6);
  ASSERT_EQ(names.size(), 6u);
  std::vector<std::unique_ptr<Texture>> poses;
  for (const std::string& name : names) {
    poses.push_back(std::make_unique<Texture>(folder / name));
    ASSERT_TRUE(poses.back()->refill(folder / name));
  }
  Texture map(
      Pixels{kSide, kSide,
             std::vector<Color>(static_cast<std::size_t>(kSide) * kSide, {10, 200, 10, 255})},
      1.f);
  SoftwareTarget target(kSide);
  const Rect whole{0, 0, kSide, kSide};
  // Frames of the given poses beneath the map, each presented, then the time between frames.
  const auto beneath = [&](std::initializer_list<int> shown, int count) {
    for (int frame = 0; frame < count; ++frame) {
      target.paint([&](Canvas& canvas) {
        for (const int pose : shown) canvas.draw(*poses[pose], {}, whole);
        canvas.draw(map, {}, whole);
      });
      target.canvas.uploadBehind(std::chrono::steady_clock::now() + 50ms);
      SDL_Delay(2);
    }
  };
  const auto up = [&](std::initializer_list<int> which) {
    return std::ranges::count_if(which, [&](int pose) { return poses[pose]->uploaded(); });
  };
  beneath({0, 1, 2}, 40);
  ASSERT_EQ(up({0, 1, 2}), 2) << "made beneath beyond its room, or not at all";
  // One of them dropped unshown, as a purge drops a figure's sheet: the third takes its room.
  const int made = poses[0]->uploaded() ? 0 : 1;
  const int waiting = poses[2]->uploaded() ? 1 - made : 2;
  poses[made].reset();
  beneath({waiting}, 40);
  EXPECT_TRUE(poses[waiting]->uploaded()) << "the room of a pose let go unshown still taken";
  // All let go with the renderer, the map shown again on its own: the room is whole again.
  Texture::releaseAll();
  target.paint([&](Canvas& canvas) { canvas.draw(map, {}, whole); });
  beneath({3, 4, 5}, 40);
  EXPECT_EQ(up({3, 4, 5}), 2) << "the room of the pictures let go with the renderer still taken";
}

// While the pointer rests on the button that closes a screen covering others, what closing it
// shows, let go beneath it, comes back up between frames, a large picture too, and the close waits
// for nothing; what lies beneath the screen under it stays let go, and once the pointer moves on
// nothing more comes up. Here the town's ground lies under the hero list, and both under another.
TEST(Canvas, WhatAClosingShowsComesUpWhileThePointerRestsOnItsCloseButton) {
  constexpr int kSide = 64;
  TempFolder folder;
  // Of 18 MB and 1.4 MB: larger than what goes up beneath of itself.
  std::vector<std::unique_ptr<Texture>> files;
  for (const auto& [stem, side] : {std::pair("ground", 2100), {"icon", 600}}) {
    const std::vector<std::string> names = writePatterns(folder, stem, side, 1);
    ASSERT_EQ(names.size(), 1u);
    files.push_back(std::make_unique<Texture>(folder / names[0]));
    ASSERT_TRUE(files.back()->refill(folder / names[0]));
  }
  Texture &ground = *files[0], &icon = *files[1];
  const auto opaque = [](Color color) {
    return Pixels{kSide, kSide, std::vector<Color>(std::size_t{kSide} * kSide, color)};
  };
  Texture list(opaque({10, 200, 10, 255}), 1.f), top(opaque({10, 10, 200, 255}), 1.f);
  SoftwareTarget target(kSide);
  const Rect whole{0, 0, kSide, kSide};
  const auto draw = [&](Canvas& canvas, bool withTop) {
    canvas.draw(ground, {}, {0, 0, 2100, 2100});
    canvas.draw(list, {}, whole);
    canvas.draw(icon, {}, {kSide / 2, 0, 600, 600});
    if (withTop) canvas.draw(top, {}, whole);
  };
  // Frames as the window runs them, until the picture is up or `count` have gone; `each` looks on
  // after each.
  const auto frames = [&](bool withTop, int count, const Texture* until,
                          const std::function<void()>& each = {}) {
    for (int frame = 0; frame < count && !(until && until->uploaded(0)); ++frame) {
      target.paint([&](Canvas& canvas) { draw(canvas, withTop); });
      target.canvas.uploadBehind(std::chrono::steady_clock::now() + 50ms);
      if (each) each();
      SDL_Delay(5);
    }
  };
  // Whether the first frame after a close has all its pictures up.
  const auto waitsForNothing = [&](const std::function<void(Canvas&)>& drawing) {
    target.canvas.begin(whole, whole);
    drawing(target.canvas);
    target.canvas.end();
    const bool ready = target.canvas.ready(std::chrono::steady_clock::now() - 1s);
    target.canvas.paint();
    return ready;
  };
  const std::uint64_t before = Texture::filesDecoded();
  frames(true, 20, nullptr);
  ASSERT_EQ(Texture::filesDecoded(), before) << "decoded beneath with no pointer on a close";

  TextureCache::instance().readyRevealed();
  frames(true, 400, &icon);
  // Time enough for the ground to come up too, were it to.
  frames(true, 100, nullptr);
  EXPECT_TRUE(icon.uploaded(0)) << "what the close shows not brought up";
  EXPECT_FALSE(ground.uploaded()) << "what stays covered after the close brought up";
  EXPECT_TRUE(waitsForNothing([&](Canvas& canvas) { draw(canvas, false); }));

  // The pointer moved on over the hero list: the town stays let go.
  TextureCache::instance().letPointerGo();
  frames(false, 20, nullptr);
  EXPECT_FALSE(ground.uploaded()) << "brought up with the pointer elsewhere";
  TextureCache::instance().readyRevealed();
  // Its texture is made on its warmed storage before its pixels are decoded, so that the pixels,
  // the warmed block and the texture are never all held at once.
  bool made = false, decodedFirst = false;
  frames(false, 400, &ground, [&] {
    made = made || ground.madeEarly(0);
    decodedFirst = decodedFirst || (!made && !ground.untouched());
  });
  EXPECT_FALSE(decodedFirst) << "handed to the decoders before its texture was made";
  EXPECT_TRUE(ground.uploaded(0)) << "a large picture the close shows not brought up";
  TextureCache::instance().letPointerGo();
  EXPECT_TRUE(waitsForNothing([&](Canvas& canvas) {
    canvas.draw(ground, {}, {0, 0, 2100, 2100});
  }));
}

// A large picture that the town shows only through its still layer, as its ground, is not needed
// to paint its frames, nor the frame that a screen on top closes onto, which copies the layer set
// aside for it: it goes to make room for a screen read ahead for the pointer, is not readied while
// the pointer rests on the close, and comes back behind once the town shows again, the close's
// first frame waiting for nothing and painting the very pixels of a frame painted afresh.
TEST(Canvas, WhatOnlyAStillLayerShowsMakesRoomForAScreenAndComesBackBehindItsClose) {
  constexpr int kSide = 64;
  TempFolder folder;
  // 18 MB: a backdrop's size.
  const std::vector<std::string> grounds = writePatterns(folder, "ground", 2100, 1);
  const std::vector<std::string> screens = writePatterns(folder, "screen", kSide, 1);
  ASSERT_EQ(grounds.size() + screens.size(), 2u);
  const std::vector<std::filesystem::path> roots = Files::instance().roots();
  Files::instance().setRoots({folder.path()});
  const TextureRef ground = TextureCache::instance().load(grounds[0]);
  const TextureRef screen = TextureCache::instance().load(screens[0]);
  Files::instance().setRoots(roots);
  ASSERT_TRUE(ground && screen);
  // Over the ground, hiding none of it: the layer is worth making.
  const Pixels shading{kSide, kSide,
                       std::vector<Color>(std::size_t{kSide} * kSide, {200, 40, 40, 128})};
  Texture shade(shading, 1.f);
  SoftwareTarget target(kSide);
  const Rect whole{0, 0, kSide, kSide};
  const auto town = [&](Canvas& canvas) {
    canvas.draw(*ground, {}, {0, 0, 2100, 2100});
    canvas.draw(shade, {}, whole);
  };
  const auto frames = [&](bool withScreen, int count) {
    for (int frame = 0; frame < count; ++frame) {
      target.paint([&](Canvas& canvas) {
        town(canvas);
        if (withScreen) canvas.draw(*screen, {}, whole);
      });
      target.canvas.uploadBehind(std::chrono::steady_clock::now() + 50ms);
      SDL_Delay(5);
    }
  };
  frames(false, 5);
  ASSERT_TRUE(ground->uploaded(0));

  Files::instance().setRoots({folder.path()});
  TextureCache::instance().readForPointer(
      [&] { TextureCache::instance().uploadAhead({screens[0]}); });
  Files::instance().setRoots(roots);
  frames(false, 3);
  EXPECT_FALSE(ground->uploaded()) << "kept up beside a screen read ahead";
  frames(true, 20);
  TextureCache::instance().letPointerGo();
  const std::uint64_t decoded = Texture::filesDecoded();
  TextureCache::instance().readyRevealed();
  frames(true, 40);
  EXPECT_EQ(Texture::filesDecoded(), decoded) << "readied for the close";

  SoftwareTarget reference(kSide);
  Texture fresh((folder / grounds[0]).string()), freshShade(shading, 1.f);
  ASSERT_TRUE(fresh.refill((folder / grounds[0]).string()));
  reference.paint([&](Canvas& canvas) {
    canvas.draw(fresh, {}, {0, 0, 2100, 2100});
    canvas.draw(freshShade, {}, whole);
  });
  target.canvas.begin(whole, whole);
  town(target.canvas);
  target.canvas.end();
  EXPECT_TRUE(target.canvas.ready(std::chrono::steady_clock::now() - 1s)) << "the close waits";
  target.canvas.paint();
  EXPECT_TRUE(target.pixels() == reference.pixels());
  TextureCache::instance().letPointerGo();
  for (int frame = 0; frame < 400 && !ground->uploaded(0); ++frame) frames(false, 1);
  EXPECT_TRUE(ground->uploaded(0)) << "not brought back behind the close";

  // A press on the door that became a drag: while the hand goes to and fro, the pointer coming
  // back over the door lets nothing the town shows go, as the next stroke moves the map.
  TextureCache::instance().pressBecameDrag();
  const std::uint64_t beforeStrokes = Texture::filesDecoded();
  for (int stroke = 0; stroke < 3; ++stroke) {
    Files::instance().setRoots({folder.path()});
    TextureCache::instance().readForPointer(
        [&] { TextureCache::instance().uploadAhead({screens[0]}); });
    Files::instance().setRoots(roots);
    frames(false, 3);
    EXPECT_TRUE(ground->uploaded(0))
        << "let go as the pointer came back to the door, stroke " << stroke;
    TextureCache::instance().pressBecameDrag();
    TextureCache::instance().letPointerGo();
    frames(false, 2);
  }
  EXPECT_EQ(Texture::filesDecoded(), beforeStrokes) << "the ground decoded again";
  TextureCache::instance().forget();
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

// While a picture's pixels are being decoded, a frame held for them, or the time between frames of
// a press, makes the texture they go into from the file's header, so that the frame that first
// shows the picture only uploads: one texture is made, and it has the file's pixels. With no time
// to spare nothing is made early; one whose picture is let go before the pixels come goes with it.
TEST(Canvas, APicturesTextureMadeBeforeItsPixelsComeIsTheOneTheyGoInto) {
  using Clock = std::chrono::steady_clock;
  constexpr int kSide = 1024;  // opaque, drawn whole, and decoded for tens of milliseconds
  constexpr int kTarget = 256;
  const auto pattern = [](int x, int y) {
    return Color{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                 static_cast<std::uint8_t>((x ^ y) + x / 256), 255};
  };
  Pixels pixels{kSide, kSide, {}};
  SDL_Surface* file = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 24, SDL_PIXELFORMAT_RGB24);
  for (int y = 0; y < kSide; ++y) {
    auto* row = static_cast<std::uint8_t*>(file->pixels) + y * file->pitch;
    for (int x = 0; x < kSide; ++x) {
      const Color color = pattern(x, y);
      pixels.colors.push_back(color);
      row[3 * x] = color.r, row[3 * x + 1] = color.g, row[3 * x + 2] = color.b;
    }
  }
  const Rect window{0, 0, kTarget, kTarget};
  const Rect placed{-300, -500, kSide, kSide};
  std::vector<std::uint32_t> wanted;
  {
    SoftwareTarget reference(kTarget);
    Texture given(std::move(pixels), 1.f);
    reference.paint([&](Canvas& canvas) { canvas.draw(given, {}, placed); });
    wanted = reference.pixels();
  }
  TempFolder folder;
  const std::vector<std::filesystem::path> roots = Files::instance().roots();
  constexpr int kBig = 2900;  // with it up, the pictures hold more than is kept unused
  struct Case {
    const char* how;
    bool press, spare, letGo;
  };
  int number = 0;
  for (const Case& c :
       {Case{"held frame", false, true, false}, Case{"held frame, no time", false, false, false},
        Case{"held frame, let go", false, true, true}, Case{"press", true, true, false},
        Case{"press, no time", true, false, false}, Case{"press, let go", true, true, true}}) {
    SCOPED_TRACE(c.how);
    SoftwareTarget target(kTarget);
    Texture shown(Pixels{kBig, kBig, std::vector<Color>(std::size_t{kBig} * kBig, {9, 9, 9, 255})},
                  1.f);
    target.paint([&](Canvas& canvas) { canvas.draw(shown, {}, {0, 0, 8, 8}); });
    const auto frame = [&](const TextureRef& texture, Clock::time_point deadline) {
      target.canvas.begin(window, window);
      target.canvas.draw(*texture, {}, placed);
      target.canvas.end();
      return target.canvas.ready(deadline);
    };
    // Pictures for a press to wait behind, 4 MB each decoded: more than the decoders hold in hand
    // at once for a screen still to open, handed over together. Files of their own, as pixels
    // decoded a moment ago are kept.
    std::vector<std::unique_ptr<Texture>> busy;
    for (int picture = 0; c.press && picture < 5; ++picture) {
      const std::string name = folder / ("busy" + std::to_string(number++) + ".png");
      ASSERT_EQ(IMG_SavePNG(file, name.c_str()), 0);
      busy.push_back(std::make_unique<Texture>(name));
      ASSERT_TRUE(busy.back()->refill(name));
    }
    for (const auto& picture : busy) picture->decodeAhead();
    const std::string name = "early" + std::to_string(number++) + ".png";
    ASSERT_EQ(IMG_SavePNG(file, (folder / name).c_str()), 0);
    Files::instance().setRoots({folder.path()});
    const TextureRef texture = TextureCache::instance().load(name);
    Files::instance().setRoots(roots);
    ASSERT_NE(texture, nullptr);
    const std::uint64_t made = Texture::texturesMade();
    const auto deadline = c.spare ? Clock::now() + 1s : Clock::now() - 1s;
    if (c.press) {
      // A press hands the file to the decoders before the call between frames that makes its
      // texture. Left to decode at once, it raced that call: on a loaded machine the game's thread
      // was at times held so long between the two that the pixels came first, and went up at
      // once, five files in a row in a whole suite at -j45. Here it waits behind pictures handed
      // over for a screen still to open, more than the decoders take in hand at once, so that it
      // is still the decoders' for 100 ms of the clock at least after the first of them is done.
      Files::instance().setRoots({folder.path()});
      TextureCache::instance().uploadAhead({name});
      Files::instance().setRoots(roots);
      target.canvas.uploadBehind(deadline);
    } else {
      EXPECT_FALSE(frame(texture, deadline)) << "not waited for";
    }
    EXPECT_EQ(texture->madeEarly(0), c.spare);
    EXPECT_FALSE(texture->uploaded(0));
    EXPECT_EQ(Texture::texturesMade() - made, c.spare ? 1u : 0u);
    if (c.letGo) {
      Texture::releaseIdle(SDL_GetTicks() + 4000);
      EXPECT_FALSE(texture->madeEarly(0)) << "kept after its picture was let go";
    }
    for (const auto until = Clock::now() + 20s; !texture->uploaded(0);) {
      ASSERT_LT(Clock::now(), until);
      if (c.press) {
        target.canvas.uploadBehind(Clock::now() + 5ms);
      } else {
        frame(texture, Clock::now() + 5ms);
      }
      SDL_Delay(1);
    }
    EXPECT_FALSE(texture->madeEarly(0));
    EXPECT_EQ(Texture::texturesMade() - made, c.letGo ? 2u : 1u) << "made twice";
    target.paint([&](Canvas& canvas) { canvas.draw(*texture, {}, placed); });
    EXPECT_TRUE(target.pixels() == wanted);
    // Their drawing takes their pixels, leaving the decoders holding none of them.
    target.paint([&](Canvas& canvas) {
      for (const auto& picture : busy) canvas.draw(*picture, {}, {0, 0, kSide, kSide});
    });
  }
  SDL_FreeSurface(file);
}

// A frame that differs from the last in a little of the window is painted there alone, and has
// the very pixels of the same frame painted afresh: where something moved from and to, a fade far
// from it, a quad sliding out of its clip; over the still layer also where the commands differ, as
// a walker comes or leaves, or two swap their order where they overlap. One that differs in much
// of it is painted whole.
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
  Texture ground(picture(255, 0), 1.f), haze(picture(120, 30), 1.f), walker(picture(210, 60), 1.f),
      stranger(picture(190, 90), 1.f);
  Pixels opaque{8, 8, {}};
  for (int i = 0; i < 64; ++i) {
    opaque.colors.push_back(
        {static_cast<std::uint8_t>(200 - i * 2), 40, static_cast<std::uint8_t>(i * 3), 255});
  }
  Texture cover(opaque, 1.f);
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
  // Two screens that stay still, so that they make the still layer, and what is drawn over it
  // from the second frame on (which is then painted whole, and makes the layer), under a haze of
  // its own that stays where it is.
  const auto overLayer = [&](Canvas& canvas, float step, const std::function<void()>& over) {
    canvas.draw(ground, {}, {0, 0, kSide, kSide});
    canvas.draw(haze, {}, {0, 0, kSide, kSide});
    if (step > 0) over();
    canvas.pushClip({0, 20, kSide, 30});
    canvas.draw(haze, {}, {10, 10, 140, 60});
    canvas.popClip();
  };
  // What moves beneath opaque art that covers the whole frame, then a walker coming over it.
  const auto overCoveredLayer = [&](Canvas& canvas, float step,
                                    const std::function<void()>& beneath) {
    beneath();
    canvas.draw(cover, {}, {0, 0, kSide / 2.f, kSide});
    canvas.draw(cover, {}, {kSide / 2.f, 0, kSide / 2.f, kSide});
    canvas.draw(haze, {}, {0, 0, kSide, kSide});
    if (step > 0) canvas.draw(walker, {}, {20 + step * 3.5f, 30, 24, 24});
    if (step >= 3) canvas.draw(stranger, {}, {30, 40, 24, 24});
  };
  // The walker and the stranger, one drawn over the other.
  const auto drawTwo = [&](Canvas& canvas, const Rect& one, const Rect& other, bool walkerFirst) {
    if (walkerFirst) {
      canvas.draw(walker, {}, one);
      canvas.draw(stranger, {}, other);
    } else {
      canvas.draw(stranger, {}, other);
      canvas.draw(walker, {}, one);
    }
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
      // Over a still layer the frames may differ in their commands.
      {"a walker comes over the layer",
       [&](Canvas& canvas, float step) {
         overLayer(canvas, step, [&] {
           canvas.draw(walker, {}, {20 + step * 3.5f, 30, 24, 24});
           if (step >= 3) canvas.draw(stranger, {}, {30, 40, 24, 24});
         });
       },
       true},
      {"a walker leaves the layer",
       [&](Canvas& canvas, float step) {
         overLayer(canvas, step, [&] {
           if (step < 3) canvas.draw(stranger, {}, {30, 40, 24, 24});
           canvas.draw(walker, {}, {20 + step * 3.5f, 30, 24, 24});
         });
       },
       true},
      {"two walkers pass each other, the one in front drawn last",
       [&](Canvas& canvas, float step) {
         overLayer(canvas, step, [&] {
           const Rect one{20 + step * 3.5f, 30, 24, 24}, other{50 - step * 4.f, 36, 24, 24};
           drawTwo(canvas, one, other, one.left() <= other.left());
         });
       },
       true},
      // What moves or changes wholly beneath the layer's opaque art leaves the layer as it was.
      {"a walker comes over the layer while another moves beneath its opaque art",
       [&](Canvas& canvas, float step) {
         overCoveredLayer(canvas, step, [&] {
           canvas.draw(stranger, {}, {20 + step * 3.5f, 100, 24, 24});
         });
       },
       true},
      {"a walker comes over the layer while a count beneath its opaque art grows",
       [&](Canvas& canvas, float step) {
         overCoveredLayer(canvas, step, [&] {
           for (int digit = 0; digit <= static_cast<int>(step); ++digit) {
             canvas.draw(stranger, {}, {10.f + digit * 12.f, 100, 10, 14});
           }
         });
       },
       true},
      {"two walkers standing still swap their order",
       [&](Canvas& canvas, float step) {
         overLayer(canvas, step, [&] {
           drawTwo(canvas, {40, 30, 24, 24}, {52, 40, 24, 24}, static_cast<int>(step) % 2 == 0);
         });
       },
       true},
  };
  for (const Case& each : cases) {
    std::vector<std::vector<std::uint32_t>> inPart;
    // Whether each frame from the third on was painted in part.
    bool paintedInPart = true;
    {
      SoftwareTarget target(kSide);
      for (int step = 0; step < 6; ++step) {
        target.paint([&](Canvas& canvas) { each.draw(canvas, step); });
        inPart.push_back(target.pixels());
        if (step >= 2) paintedInPart = paintedInPart && target.canvas.paintedInPart();
      }
    }
    EXPECT_EQ(paintedInPart, each.inPart) << each.what;
    const auto frame = [&](int step) {
      return [&, step](Canvas& canvas) { each.draw(canvas, step); };
    };
    expectPaintedAsAfresh<SoftwareTarget>(kSide, inPart, frame, each.what, 2);
    // So on the processor, whose window keeps its pixels from one present to the next.
    std::vector<std::vector<std::uint32_t>> onProcessor;
    paintedInPart = true;
    {
      ProcessorTarget target(kSide);
      for (int step = 0; step < 6; ++step) {
        onProcessor.push_back(target.paint([&](Canvas& canvas) { each.draw(canvas, step); }));
        if (step >= 2) paintedInPart = paintedInPart && target.canvas.paintedInPart();
      }
    }
    EXPECT_EQ(paintedInPart, each.inPart) << each.what << ", on the processor";
    expectPaintedAsAfresh<ProcessorTarget>(kSide, onProcessor, frame,
                                           std::string(each.what) + ", on the processor", 2);
  }
}

namespace {

// Each frame after the first, painted in turn over the one before it in SDL's software renderer
// (`painted`), has the pixels of the same frame painted afresh there; and so in OpenGL and on the
// processor, where the frames are painted in turn here.
void expectPaintedInTurnAsAfresh(int side, const std::vector<std::vector<std::uint32_t>>& painted,
                                 const Frame& frame) {
  const int steps = static_cast<int>(painted.size());
  expectPaintedAsAfresh<SoftwareTarget>(side, painted, frame, "software");
  const auto inGl = paintedInTurn<OpenGLTarget>(side, steps, frame);
  ASSERT_EQ(static_cast<int>(inGl.size()), steps);
  expectPaintedAsAfresh<OpenGLTarget>(side, inGl, frame, "OpenGL");
  const auto onProcessor = paintedInTurn<ProcessorTarget>(side, steps, frame);
  expectPaintedAsAfresh<ProcessorTarget>(side, onProcessor, frame, "processor");
  for (int step = 1; step < steps; ++step) {
    // And what OpenGL paints, within two steps of rounding in each colour: a picture stretched to
    // many times its size is filtered with other rounding on the processor.
    int farthest = 0;
    for (std::size_t i = 0; i < onProcessor[step].size(); ++i) {
      for (int shift = 0; shift < 32; shift += 8) {
        const int one = static_cast<int>(onProcessor[step][i] >> shift & 0xff);
        const int other = static_cast<int>(inGl[step][i] >> shift & 0xff);
        farthest = std::max(farthest, std::abs(one - other));
      }
    }
    EXPECT_LE(farthest, 2) << "processor against OpenGL, step " << step;
  }
}

}  // namespace

// What moves beneath the opaque backdrop of a screen that fills the window is left out of the
// frame: it neither makes the frame differ nor has its picture uploaded, however many opaque cells
// lie over the backdrop. Opaque art over a part of it leaves it in.
TEST(Canvas, WhatMovesWhollyBeneathOpaqueArtLeavesTheFrameAsItWas) {
  constexpr int kSide = 576, kCell = 64;
  const Color white{255, 255, 255, 255};
  struct Case {
    const char* what;
    bool backdrop;
    int cells;
    bool differs;
  };
  const Case cases[] = {
      {"nothing over it", false, 0, true},
      {"a backdrop over it", true, 0, false},
      {"a backdrop with opaque cells over all of it", true, 81, false},
      {"only cells over part of it", false, 4, true},
  };
  for (const Case& each : cases) {
    SoftwareTarget target(kSide);
    Texture walker(Pixels{2, 2, {white, white, white, white}}, 1.f);
    Texture cell(Pixels{2, 2, {white, white, white, white}}, 1.f);
    const Rect window{0, 0, kSide, kSide};
    std::vector<bool> differs;
    for (int step = 0; step < 3; ++step) {
      target.canvas.begin(window, window);
      target.canvas.draw(walker, {}, {40.f + step * 8.f, 40, 200, 200});
      Pen dark;
      dark.tint = {30, 20, 10, 255};
      if (each.backdrop) target.canvas.fill(dark, window);
      for (int i = 0; i < each.cells; ++i) {
        target.canvas.draw(
            cell, {},
            {static_cast<float>(i % 9 * kCell), static_cast<float>(i / 9 * kCell), kCell, kCell});
      }
      differs.push_back(target.canvas.end());
      target.canvas.paint();
    }
    EXPECT_EQ(differs[1], each.differs) << each.what;
    EXPECT_EQ(differs[2], each.differs) << each.what;
    EXPECT_EQ(walker.uploaded(0), each.differs) << each.what;
  }
}

// A picture with see-through edges hides what lies under its opaque interior, alone or beside
// another, so that it is not drawn; and the pixels are those of the frame drawn whole, through the
// linear filtering of the OpenGL renderer, at the interior's edges too.
TEST(Canvas, WhatLiesUnderTheOpaqueInteriorOfPicturesIsLeftOutWithTheSamePixels) {
  constexpr int kSide = 128;
  // Two rows of see-through texels along the top and a column down the left of the second kind;
  // the rest opaque and patterned, so that a texel filtered into the wrong place shows.
  const auto strip = [](bool leftEdgeToo) {
    Pixels pixels{16, 16, {}};
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        const bool clear = y < 2 || (leftEdgeToo && x == 0);
        pixels.colors.push_back({static_cast<std::uint8_t>(x * 15),
                                 static_cast<std::uint8_t>(y * 15),
                                 static_cast<std::uint8_t>((x * 7 + y * 11) % 256),
                                 clear ? std::uint8_t{0} : std::uint8_t{255}});
      }
    }
    return pixels;
  };
  const auto pattern = [](std::uint8_t seed) {
    Pixels pixels{8, 8, {}};
    for (int i = 0; i < 64; ++i) {
      pixels.colors.push_back({static_cast<std::uint8_t>(i * 4 + seed),
                               static_cast<std::uint8_t>(250 - i * 3), seed, 255});
    }
    return pixels;
  };
  struct Case {
    const char* what;
    // Stage points, from the bottom left; the window's top is at 128.
    Rect below;
    // The strips: one over the window, or two side by side, each as wide as half of it.
    bool sideBySide;
    bool leftEdgeSeeThrough;
    Pen pen;
    bool hidden;
  };
  Pen translucent;
  translucent.tint.a = 254;
  Pen added;
  added.blend = Blend::Add;
  const Case cases[] = {
      {"well inside the interior", {20, 20, 60, 60}, false, false, {}, true},
      // The interior begins 16 pixels below the top; a texel and a pixel more are kept clear.
      {"near the interior's top edge", {20, 20, 60, 78}, false, false, {}, true},
      {"at the interior's top edge", {20, 20, 60, 92}, false, false, {}, false},
      {"into the see-through rows", {20, 20, 60, 100}, false, false, {}, false},
      {"down to the window's bottom, where the interior meets the picture's edge",
       {0, 0, 128, 90},
       false,
       false,
       {},
       true},
      {"across the seam of two strips", {40, 10, 50, 80}, true, false, {}, true},
      {"across the seam, the right strip's left column see-through",
       {40, 10, 50, 80},
       true,
       true,
       {},
       false},
      {"under a translucent strip", {20, 20, 60, 60}, false, false, translucent, false},
      {"under an added strip", {20, 20, 60, 60}, false, false, added, false},
  };
  for (const Case& each : cases) {
    Texture ground(pattern(10), 1.f), below(pattern(90), 1.f), left(strip(false), 1.f),
        right(strip(each.leftEdgeSeeThrough), 1.f);
    const auto strips = [&](Canvas& canvas) {
      if (each.sideBySide) {
        canvas.draw(left, each.pen, {0, 0, kSide / 2, kSide});
        canvas.draw(right, each.pen, {kSide / 2, 0, kSide / 2, kSide});
      } else {
        canvas.draw(left, each.pen, {0, 0, kSide, kSide});
      }
    };
    const auto frame = [&](Canvas& canvas) {
      canvas.draw(ground, {}, {0, 0, kSide, kSide});
      canvas.draw(below, {}, each.below);
      strips(canvas);
    };
    std::vector<std::uint32_t> drawnWhole, leftOut;
    {
      // Drawn first, the strips' interiors are not known yet, and every quad is drawn.
      OpenGLTarget target(kSide);
      ASSERT_TRUE(target.canvas) << SDL_GetError();
      drawnWhole = target.paint(frame);
      EXPECT_TRUE(below.uploaded(0)) << each.what;
    }
    OpenGLTarget target(kSide);
    ASSERT_TRUE(target.canvas) << SDL_GetError();
    target.paint(strips);
    leftOut = target.paint(frame);
    EXPECT_EQ(below.uploaded(0), !each.hidden) << each.what;
    EXPECT_TRUE(leftOut == drawnWhole) << each.what;
  }
}

// A large quad that much of an opaque picture drawn later lies over, as the town beneath a dialog
// and the dialog's dim, is painted only around that picture, in bands of its box, whatever the
// quad's shape and the clip in force: the pixels around the picture are those of the frame without
// it, and within it the picture's own.
TEST(Canvas, WhatLiesUnderMuchOfAnOpaquePictureIsPaintedAroundItWithTheSamePixels) {
  constexpr int kSide = 256;
  const auto pattern = [](std::uint8_t seed, std::uint8_t alpha) {
    Pixels pixels{8, 8, {}};
    for (int i = 0; i < 64; ++i) {
      pixels.colors.push_back({static_cast<std::uint8_t>(i * 4 + seed),
                               static_cast<std::uint8_t>(250 - i * 3), seed, alpha});
    }
    return pixels;
  };
  struct Case {
    const char* what;
    // The picture on top, in stage points from the bottom left, on whole pixels.
    Rect cover;
    float degrees;
    // A clip around the quads beneath, if any.
    std::optional<Rect> clip;
    std::uint8_t coverAlpha;
    // The calls more than the frame with nothing over it takes: a band around the cover each, in
    // place of each quad beneath.
    int more;
  };
  const Case cases[] = {
      {"in the middle", {48, 48, 160, 160}, 0.f, std::nullopt, 255, 6},
      {"at a corner, two bands", {0, 96, 160, 160}, 0.f, std::nullopt, 255, 2},
      {"over a turned picture", {48, 48, 160, 160}, 30.f, std::nullopt, 255, 6},
      // Three bands of each quad beneath lie within the clip.
      {"within a clip", {48, 48, 160, 160}, 0.f, Rect{0, 0, 256, 200}, 255, 4},
      {"itself see-through: painted whole", {48, 48, 160, 160}, 0.f, std::nullopt, 200, 0},
  };
  for (const Case& each : cases) {
    Texture ground(pattern(30, 255), 1.f), cover(pattern(140, each.coverAlpha), 1.f);
    const auto beneath = [&](Canvas& canvas) {
      if (each.clip) canvas.pushClip(*each.clip);
      Pen turned;
      turned.transform = Transform::place({128, 128}, each.degrees);
      canvas.draw(ground, turned, {-150, -150, 300, 300});
      // The dim: a flat colour, half see-through.
      Pen dim;
      dim.tint = {0, 0, 0, 128};
      canvas.fill(dim, {0, 0, kSide, kSide});
      if (each.clip) canvas.popClip();
    };
    const auto paintCover = [&](Canvas& canvas) { canvas.draw(cover, {}, each.cover); };
    // Each painted whole, in a target of its own.
    const auto paint = [&](const std::function<void(Canvas&)>& draw, int& calls) {
      OpenGLTarget target(kSide);
      EXPECT_TRUE(target.canvas) << SDL_GetError();
      if (!target.canvas) return std::vector<std::uint32_t>{};
      auto pixels = target.paint(draw);
      calls = target.canvas->callsPainted();
      return pixels;
    };
    int callsAlone = 0, callsWithout = 0, callsWith = 0;
    const std::vector<std::uint32_t> alone = paint(paintCover, callsAlone);
    const std::vector<std::uint32_t> without = paint(beneath, callsWithout);
    const std::vector<std::uint32_t> with = paint(
        [&](Canvas& canvas) {
          beneath(canvas);
          paintCover(canvas);
        },
        callsWith);
    ASSERT_FALSE(with.empty());
    EXPECT_EQ(callsWith - callsWithout - callsAlone, each.more) << each.what;
    if (each.coverAlpha < 255) continue;
    // Rows from the top.
    const int left = static_cast<int>(each.cover.left()),
              right = static_cast<int>(each.cover.right());
    const int top = kSide - static_cast<int>(each.cover.top());
    const int bottom = kSide - static_cast<int>(each.cover.bottom());
    int wrong = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const bool under = x >= left && x < right && y >= top && y < bottom;
        const std::size_t at = static_cast<std::size_t>(y) * kSide + x;
        wrong += with[at] != (under ? alone : without)[at];
      }
    }
    EXPECT_EQ(wrong, 0) << each.what;
  }
}

// A large quad is given to the renderer only where its picture shows and where nothing opaque
// drawn after it paints over it whole, as a landscape's layer between the sky and the road: its
// see-through rows show what lies beneath as they did, and the rows under the road the road's.
TEST(Canvas, ALargeQuadIsPaintedOnlyWhereItShowsAndIsNotPaintedOverWithTheSamePixels) {
  constexpr int kSide = 256;
  constexpr float kScreen = kSide * kSide;
  // Rows of texels from the top that are see-through; the rest patterned, with this opacity.
  const auto picture = [](int clearRows, std::uint8_t alpha, std::uint8_t seed) {
    Pixels pixels{16, 16, {}};
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        pixels.colors.push_back({static_cast<std::uint8_t>(x * 15 + seed),
                                 static_cast<std::uint8_t>(y * 15),
                                 static_cast<std::uint8_t>((x * 7 + y * 11 + seed) % 256),
                                 y < clearRows ? std::uint8_t{0} : alpha});
      }
    }
    return pixels;
  };
  struct Case {
    const char* what;
    float degrees;
    // The road: none, one over the left half, or two side by side over the bottom half.
    int roads;
    // At most this many screens of pixels given; a frame of them all untrimmed gives 2, and 2.5
    // with both roads.
    float mostScreens;
    // Rows from the top that must show the ground alone, and from which the ground under the road.
    int groundAlone;
    int roadFrom;
  };
  const Case cases[] = {
      {"a layer see-through above", 0.f, 0, 1.65f, 120, kSide},
      {"and a road of two pictures in front", 0.f, 2, 1.85f, 120, 150},
      // The road over half of its width leaves the layer's rows beneath it to paint.
      {"and a road over half of it", 0.f, 1, 1.85f, 120, kSide},
      {"a turned layer: painted whole", 1.f, 0, 2.f, 0, kSide},
  };
  for (const Case& each : cases) {
    Texture ground(picture(0, 255, 30), 1.f), layer(picture(8, 180, 90), 1.f),
        road(picture(2, 255, 160), 1.f);
    const auto paintGround = [&](Canvas& canvas) { canvas.draw(ground, {}, {0, 0, kSide, kSide}); };
    const auto paintRoads = [&](Canvas& canvas) {
      for (int i = 0; i < each.roads; ++i) {
        canvas.draw(road, {}, {i * kSide / 2.f, 0, kSide / 2.f, kSide / 2.f});
      }
    };
    const auto frame = [&](Canvas& canvas) {
      paintGround(canvas);
      Pen turned;
      turned.transform = Transform::place({kSide / 2.f, kSide / 2.f}, each.degrees);
      canvas.draw(layer, turned, {-kSide / 2.f, -kSide / 2.f, kSide, kSide});
      paintRoads(canvas);
    };
    const auto paintAlone = [&](const std::function<void(Canvas&)>& draw) {
      OpenGLTarget target(kSide);
      EXPECT_TRUE(target.canvas) << SDL_GetError();
      return target.canvas ? target.paint(draw) : std::vector<std::uint32_t>{};
    };
    const std::vector<std::uint32_t> groundAlone = paintAlone(paintGround);
    const std::vector<std::uint32_t> underRoad = paintAlone([&](Canvas& canvas) {
      paintGround(canvas);
      paintRoads(canvas);
    });
    OpenGLTarget target(kSide);
    ASSERT_TRUE(target.canvas) << SDL_GetError();
    // Drawn first, small, in a frame of their own, the pictures are then known.
    target.paint([&](Canvas& canvas) {
      for (Texture* each : {&ground, &layer, &road}) canvas.draw(*each, {}, {0, 0, 32, 32});
    });
    const std::vector<std::uint32_t> pixels = target.paint(frame);
    EXPECT_LE(target.canvas->pixelsGiven(), each.mostScreens * kScreen) << each.what;
    int wrong = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * kSide + x;
        if (y < each.groundAlone) wrong += pixels[at] != groundAlone[at];
        if (y >= each.roadFrom) wrong += pixels[at] != underRoad[at];
      }
    }
    EXPECT_EQ(wrong, 0) << each.what;
  }
}

// Where every texel that a large quad reads is opaque, it is painted without blending, which
// changes nothing there: the road's body, blended only at its see-through top and its edges, with
// the pixels of the frame painted before its picture was known. Translucent art is blended whole.
TEST(Canvas, TheOpaqueBodyOfAPictureWithSeeThroughEdgesIsPaintedWithoutBlendingWithTheSamePixels) {
  constexpr int kSide = 256;
  constexpr float kScreen = kSide * kSide;
  const auto road = [](std::uint8_t alpha) {
    Pixels pixels{16, 16, {}};
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        pixels.colors.push_back(
            {static_cast<std::uint8_t>(x * 15), static_cast<std::uint8_t>(y * 15),
             static_cast<std::uint8_t>((x * 7 + y * 11) % 256), y < 2 ? std::uint8_t{0} : alpha});
      }
    }
    return pixels;
  };
  Pixels opaque{8, 8, {}};
  for (int i = 0; i < 64; ++i)
    opaque.colors.push_back({static_cast<std::uint8_t>(i * 4), 90, 30, 255});
  struct Case {
    const char* what;
    std::uint8_t alpha;
    float mostBlended;
  };
  // The see-through rows are an eighth of the window; a texel and a pixel more of each edge blend.
  const Case cases[] = {{"an opaque body", 255, 0.25f}, {"a translucent body", 200, 1.f}};
  for (const Case& each : cases) {
    Texture ground(opaque, 1.f), body(road(each.alpha), 1.f);
    const auto frame = [&](Canvas& canvas) {
      canvas.draw(ground, {}, {0, 0, kSide, kSide});
      canvas.draw(body, {}, {0, 0, kSide, kSide});
    };
    OpenGLTarget target(kSide);
    ASSERT_TRUE(target.canvas) << SDL_GetError();
    const std::vector<std::uint32_t> unknown = target.paint(frame);
    const std::vector<std::uint32_t> known = target.paint([&](Canvas& canvas) {
      canvas.draw(body, {}, {0, 0, 32, 32});
      frame(canvas);
    });
    EXPECT_LE(target.canvas->pixelsBlended(), each.mostBlended * kScreen) << each.what;
    EXPECT_GE(target.canvas->pixelsBlended(), 0.1f * kScreen) << each.what;
    int wrong = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 32; x < kSide; ++x) {
        wrong += unknown[static_cast<std::size_t>(y) * kSide + x] !=
                 known[static_cast<std::size_t>(y) * kSide + x];
      }
    }
    EXPECT_EQ(wrong, 0) << each.what;
  }
}

// A still layer is made only where it saves more than its copy: a backdrop that the moving art in
// front hides, as a battle's under its sky and landscape, is not copied whole each frame for the
// little of it that shows, and the frames have the pixels of one painted afresh.
TEST(Canvas, AStillBackdropThatWhatMovesInFrontHidesIsNotCopiedWholeEachFrame) {
  constexpr int kSide = 256;
  constexpr float kScreen = kSide * kSide;
  Pixels opaque{8, 8, {}};
  for (int i = 0; i < 64; ++i) {
    opaque.colors.push_back({static_cast<std::uint8_t>(i * 4), 120, 200, 255});
  }
  // Painted in a target of its own, with pictures of its own, from the first step to the last.
  const auto paint = [&](int first, int last) {
    Texture sky(opaque, 1.f), road(opaque, 1.f);
    OpenGLTarget target(kSide);
    EXPECT_TRUE(target.canvas) << SDL_GetError();
    std::pair<std::vector<std::uint32_t>, float> painted;
    for (int step = first; target.canvas && step <= last; ++step) {
      painted.first = target.paint([&](Canvas& canvas) {
        Pen dark;
        dark.tint = {30, 20, 10, 255};
        canvas.fill(dark, {0, 0, kSide, kSide});
        canvas.draw(sky, {}, {0, 100, kSide, 156});
        canvas.draw(road, {}, {-20.f + step, 0, 300, 236});
      });
      painted.second = target.canvas->pixelsGiven();
    }
    return painted;
  };
  const auto [moving, given] = paint(0, 3);
  // The sky above the road and the road, nearly all of the frame: a screen and a little, not a
  // copy of the whole and then the road.
  EXPECT_LE(given, 1.1f * kScreen);
  EXPECT_TRUE(paint(3, 3).first == moving);
}

// A picture beyond the clip of a large quad, past both of its corners, covers none of it: the quad
// is painted whole within its clip, and nothing of it outside.
TEST(Canvas, APictureBeyondAQuadsClipOnBothSidesCoversNothingOfIt) {
  constexpr int kSide = 512;
  Pixels opaque{8, 8, {}};
  for (int i = 0; i < 64; ++i) {
    opaque.colors.push_back({static_cast<std::uint8_t>(i * 4), 90, 200, 255});
  }
  Texture ground(opaque, 1.f), cover(opaque, 1.f);
  // Stage points from the bottom left: the clip is the window's top left 128 pixels, the picture
  // lies from 300 to 400 pixels across and down.
  const auto beneath = [&](Canvas& canvas) {
    canvas.pushClip({0, kSide - 128, 128, 128});
    canvas.draw(ground, {}, {0, 0, kSide, kSide});
    canvas.popClip();
  };
  const Rect over{300, kSide - 400, 100, 100};
  const auto paint = [&](bool withCover) {
    OpenGLTarget target(kSide);
    EXPECT_TRUE(target.canvas) << SDL_GetError();
    if (!target.canvas) return std::vector<std::uint32_t>{};
    return target.paint([&](Canvas& canvas) {
      beneath(canvas);
      if (withCover) canvas.draw(cover, {}, over);
    });
  };
  const std::vector<std::uint32_t> without = paint(false), with = paint(true);
  ASSERT_FALSE(with.empty());
  int wrong = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool under = x >= 300 && x < 400 && y >= 300 && y < 400;
      const std::size_t at = static_cast<std::size_t>(y) * kSide + x;
      wrong += !under && with[at] != without[at];
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Quads of one texture and blending are painted in one call where nothing drawn between them
// reaches their pixels, as a list's rows that repeat the same frames and marks; the pixels are
// those of every quad painted by itself, in order. Each quad alone in a clip of its own stands for
// that: a change of clip ends what a call gathers.
TEST(Canvas, QuadsOfOneTextureGoInOneCallWhereTheOrderDoesNotShowWithTheSamePixels) {
  constexpr int kSide = 160;
  const auto picture = [](std::uint8_t red, std::uint8_t green, std::uint8_t alpha) {
    Pixels pixels{4, 4, {}};
    for (int i = 0; i < 16; ++i) {
      pixels.colors.push_back({static_cast<std::uint8_t>(red + i * 3), green,
                               static_cast<std::uint8_t>(i * 15), alpha});
    }
    return pixels;
  };
  struct Quad {
    int texture;
    Rect rect;
    float degrees = 0.f;
    Blend blend = Blend::Normal;
  };
  struct Case {
    const char* what;
    std::vector<Quad> quads;
    // Calls painted with every quad in a clip of its own, and gathered.
    int apart, gathered;
  };
  // Rows of a frame, a mark over it and a name beside it: three textures, five rows.
  std::vector<Quad> rows;
  for (int row = 0; row < 5; ++row) {
    const float y = 4.f + static_cast<float>(row) * 30.f;
    rows.push_back({0, {4, y, 100, 26}});
    rows.push_back({1, {8, y + 4, 18, 18}});
    rows.push_back({2, {30, y + 6, 60, 14}});
  }
  const Case cases[] = {
      {"rows apart", rows, 15, 3},
      {"each quad over the one before",
       {{0, {10, 10, 60, 60}}, {1, {30, 30, 60, 60}}, {0, {50, 50, 60, 60}}, {1, {70, 70, 60, 60}}},
       4,
       4},
      {"over what came between, but not over the quad itself",
       {{0, {10, 10, 40, 40}}, {1, {60, 10, 40, 40}}, {0, {80, 30, 40, 40}}},
       3,
       3},
      {"one pixel apart, within the room kept for rounding",
       {{0, {10, 10, 40, 40}}, {1, {50.5f, 10, 40, 40}}, {0, {91, 10, 40, 40}}},
       3,
       3},
      {"turned, its box over what came between",
       {{0, {10, 10, 40, 40}}, {1, {60, 60, 30, 30}}, {0, {40, 40, 40, 40}, 45.f}},
       3,
       3},
      {"turned, clear of what came between",
       {{0, {10, 10, 40, 40}}, {1, {110, 110, 30, 30}}, {0, {40, 90, 30, 30}, 30.f}},
       3,
       2},
      {"the same texture added and blended",
       {{0, {10, 10, 40, 40}}, {1, {60, 10, 40, 40}}, {0, {110, 10, 40, 40}, 0.f, Blend::Add}},
       3,
       3},
      {"an opaque texture and a see-through one, each twice",
       {{3, {10, 10, 30, 30}}, {0, {10, 50, 30, 30}}, {3, {50, 10, 30, 30}}, {0, {50, 50, 30, 30}}},
       4,
       2},
  };
  for (const Case& each : cases) {
    const auto paint = [&](bool apart, int& calls) {
      OpenGLTarget target(kSide);
      EXPECT_TRUE(target.canvas) << SDL_GetError();
      if (!target.canvas) return std::vector<std::uint32_t>{};
      Texture frame(picture(200, 40, 160), 1.f), mark(picture(20, 220, 200), 1.f),
          name(picture(90, 90, 120), 1.f), solid(picture(60, 140, 255), 1.f);
      Texture* textures[] = {&frame, &mark, &name, &solid};
      auto pixels = target.paint([&](Canvas& canvas) {
        for (const Quad& quad : each.quads) {
          if (apart) canvas.pushClip({0, 0, kSide, kSide});
          Pen pen;
          pen.blend = quad.blend;
          pen.transform = Transform::place(quad.rect.center(), quad.degrees);
          const Rect around{-quad.rect.size.width / 2, -quad.rect.size.height / 2,
                            quad.rect.size.width, quad.rect.size.height};
          canvas.draw(*textures[quad.texture], pen, around);
          if (apart) canvas.popClip();
        }
      });
      calls = target.canvas->callsPainted();
      return pixels;
    };
    int apartCalls = 0, gatheredCalls = 0;
    const auto apart = paint(true, apartCalls);
    const auto gathered = paint(false, gatheredCalls);
    EXPECT_EQ(apartCalls, each.apart) << each.what;
    EXPECT_EQ(gatheredCalls, each.gathered) << each.what;
    EXPECT_TRUE(!apart.empty() && apart == gathered) << each.what;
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
    expectPaintedAsAfresh<SoftwareTarget>(kSide, painted, frame, each.what);
  }
}

// Thin clouds drift over the town's buildings and walkers, one of them moving by a visible step in
// most frames: each such step painted again all that lies beneath the cloud, walkers and buildings,
// over its whole box. Once the cloud is the frame's top, what lies beneath it is kept in a picture
// of its own: a frame where only the cloud moved copies that picture and paints the cloud and what
// is drawn after it, and one where a walker moved beneath paints that picture again where it did.
// Every frame has the pixels of one drawn afresh, an opaque panel over part of the cloud's way
// included.
TEST(Canvas, WhatLiesBeneathADriftingCloudIsNotPaintedAgainWhereOnlyTheCloudMoved) {
  constexpr int kSide = 160, kSteps = 14;
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      walker(steppedPicture(200, 59), 1.f), house(steppedPicture(230, 17), 1.f),
      cloud(steppedPicture(90, 41), 1.f), panel(steppedPicture(255, 77), 1.f);
  // The walker moves in the first frames, and then in every other one.
  const auto walked = [](int step) { return step < 4 || step % 2 == 0; };
  const auto frame = [&](int step) {
    return [&, step](Canvas& canvas) {
      int moves = 0;
      for (int each = 0; each <= step; ++each) moves += walked(each);
      canvas.draw(ground, {}, {0, 0, kSide, kSide});
      canvas.draw(haze, {}, {0, 0, kSide, kSide});
      canvas.draw(walker, {}, {10.f + static_cast<float>(moves) * 3.f, 8, 16, 16});
      for (const Vec2 at : {Vec2{10, 90}, Vec2{80, 90}, Vec2{10, 24}, Vec2{80, 24}}) {
        canvas.draw(house, {}, {at.x, at.y, 60, 60});
      }
      canvas.draw(cloud, {}, {5.f + static_cast<float>(step) * 2.5f, 40, 100, 70});
      canvas.draw(panel, {}, {96, 80, 64, 64});
      // The screen's first frame, as a curtain rises.
      if (step == 0) canvas.draw(haze, {}, {0, 0, kSide, kSide});
    };
  };
  std::vector<std::vector<std::uint32_t>> painted;
  std::vector<int> calls;
  {
    SoftwareTarget target(kSide);
    for (int step = 0; step < kSteps; ++step) {
      target.paint(frame(step));
      painted.push_back(target.pixels());
      calls.push_back(target.canvas.callsPainted());
    }
  }
  for (int step = 6; step < kSteps; ++step) {
    // The cloud and the panel, where the cloud alone moved; the walker's box and what lies over
    // it, else.
    if (!walked(step)) {
      EXPECT_LE(calls[step], 2) << "step " << step;
    }
  }
  expectPaintedAsAfresh<SoftwareTarget>(kSide, painted, frame, "software");
}

// A picture of the target that the OpenGL renderer draws into is upside down to the window, and
// its rasteriser breaks the tie of an edge lying exactly on pixel centres the other way. Drawn
// over the still layer, or painted in part through the picture of the whole, a frame with such
// edges, along both axes, has the pixels of one drawn afresh.
// A battle's road scrolls under a still sky: half of the window changes in every frame. Once the
// target is known to keep the last frame (found while a bird flew alone), that half is painted
// alone, with the pixels of a frame drawn afresh.
TEST(Canvas, AFrameThatDiffersInHalfOfAKeptTargetIsPaintedThereAloneWithTheSamePixels) {
  constexpr int kSide = 160, kSteps = 16, kRoadFrom = 8;
  Texture sky(steppedPicture(255, 2), 1.f), road(steppedPicture(230, 6), 1.f),
      bird(steppedPicture(200, 9), 1.f);
  const auto frame = [&](int step) {
    return [&, step](Canvas& canvas) {
      const float scrolled = static_cast<float>(std::max(step - kRoadFrom, 0)) * 3.5f;
      canvas.draw(sky, {}, {0, 0, kSide, kSide});
      // Wider than the target, so that it covers the lower half as it scrolls.
      canvas.draw(road, {}, {-40.f + scrolled, 0, kSide + 40, kSide / 2});
      canvas.draw(bird, {}, {10.f + static_cast<float>(step) * 2.f, 120, 8, 8});
    };
  };
  std::vector<std::uint32_t> painted;
  bool kept = false, inPart = false;
  {
    SoftwareTarget target(kSide);
    for (int step = 0; step < kSteps; ++step) {
      target.paint(frame(step));
      inPart = target.canvas.paintedInPart();
      painted = target.pixels();
      target.canvas.presented();
    }
    kept = target.canvas.targetKept();
  }
  EXPECT_TRUE(kept);
  EXPECT_TRUE(inPart);
  EXPECT_EQ(differing(painted, paintedAfresh<SoftwareTarget>(kSide, frame(kSteps - 1))), 0);
}

// A frame whose first quad paints over all of the target, as the town's kept picture of its map
// does while it is dragged, or over all of a box painted in part, has nothing to clear there first.
TEST(Canvas, WhatTheFirstQuadPaintsOverWholeIsNotClearedFirst) {
  constexpr int kSide = 64;
  constexpr float kScreen = kSide * kSide;
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      walker(steppedPicture(200, 59), 1.f);
  struct Case {
    const char* what;
    Texture& first;
    Rect where;
    float cleared;
  };
  const Case cases[] = {
      {"opaque over the whole target", ground, {-4, -4, kSide + 8, kSide + 8}, 0.f},
      {"see-through over the whole target", haze, {0, 0, kSide, kSide}, kScreen},
      {"opaque over part of it", ground, {0, 0, kSide, kSide - 8}, kScreen},
  };
  for (const Case& each : cases) {
    std::vector<std::uint32_t> painted;
    {
      SoftwareTarget target(kSide);
      for (int step = 0; step < 6; ++step) {
        // Painted whole once its pictures are up, and then in part.
        if (step == 1) target.canvas.targetLost();
        target.paint([&](Canvas& canvas) {
          canvas.draw(each.first, {}, each.where);
          canvas.draw(walker, {}, {8.f + static_cast<float>(step) * 3.f, 20, 12, 12});
        });
        if (step == 1) {
          EXPECT_FALSE(target.canvas.paintedInPart()) << each.what;
          EXPECT_EQ(target.canvas.pixelsCleared(), each.cleared) << each.what;
        }
        painted = target.pixels();
        target.canvas.presented();
      }
      EXPECT_TRUE(target.canvas.paintedInPart()) << each.what;
      // The walker's boxes, where the first quad beneath it paints over them.
      EXPECT_EQ(target.canvas.pixelsCleared() == 0.f, &each.first == &ground) << each.what;
    }
    const auto last = [&](Canvas& canvas) {
      canvas.draw(each.first, {}, each.where);
      canvas.draw(walker, {}, {23, 20, 12, 12});
    };
    EXPECT_EQ(differing(painted, paintedAfresh<SoftwareTarget>(kSide, last)), 0) << each.what;
  }
}

// A box painted in part that the first quad there does not cover, but the quads painted there do
// between them, has nothing to clear either: a battle's sky and road side by side over its
// backdrop, hidden under them, with a figure crossing where they meet. Where a row of it is left
// to the backdrop or the road is see-through, the box is cleared, and every picture is the same.
TEST(Canvas, WhatTheQuadsPaintOverWholeBetweenThemIsNotClearedFirst) {
  // Each over a part large enough to hide what lies under it.
  constexpr int kSide = 128, kSeam = 64;
  Texture sky(steppedPicture(255, 2), 1.f), road(steppedPicture(255, 6), 1.f),
      hazyRoad(steppedPicture(230, 6), 1.f), walker(steppedPicture(200, 59), 1.f);
  struct Case {
    const char* what;
    bool backdrop;
    Texture& ground;
    float gap;
    bool cleared;
  };
  const Case cases[] = {
      {"sky and road over the backdrop", true, road, 0.f, false},
      {"sky and road alone", false, road, 0.f, false},
      {"a row between them left to the backdrop", true, road, 1.f, false},
      {"a row between them left bare", false, road, 1.f, true},
      {"a see-through road", false, hazyRoad, 0.f, true},
  };
  for (const Case& each : cases) {
    const auto frame = [&](int step) {
      return [&, step](Canvas& canvas) {
        Pen dark;
        dark.tint = {24, 16, 10, 255};
        if (each.backdrop) canvas.fill(dark, {0, 0, kSide, kSide});
        canvas.draw(sky, {}, {0, kSeam, kSide, kSide - kSeam});
        canvas.draw(each.ground, {}, {0, 0, kSide, kSeam - each.gap});
        canvas.draw(walker, {}, {6.f + static_cast<float>(step) * 5.f, kSeam - 8, 10, 16});
      };
    };
    constexpr int kSteps = 6;
    std::vector<std::vector<std::uint32_t>> painted;
    float cleared = 0.f;
    {
      SoftwareTarget target(kSide);
      for (int step = 0; step < kSteps; ++step) {
        // Painted whole once its pictures are up, and then in part.
        if (step == 1) target.canvas.targetLost();
        target.paint(frame(step));
        if (step > 1) {
          EXPECT_TRUE(target.canvas.paintedInPart()) << each.what << ", step " << step;
          cleared += target.canvas.pixelsCleared();
        }
        painted.push_back(target.pixels());
        target.canvas.presented();
      }
    }
    EXPECT_EQ(cleared > 0.f, each.cleared) << each.what << ": " << cleared;
    for (int step = 0; step < kSteps; ++step) {
      EXPECT_EQ(differing(painted[step], paintedAfresh<SoftwareTarget>(kSide, frame(step))), 0)
          << each.what << ", step " << step;
    }
  }
}

// The town's map, dragged, is drawn through a picture of it that is painted again where things
// move in it (the smoke, the sails). Held still, a frame that differs from the last only in that
// picture and in the walkers over it, who pass each other, is painted again where the picture was
// painted and where the walkers went, with the pixels of one drawn afresh; one that comes after a
// repaint of the whole picture is painted whole.
TEST(Canvas, APictureRepaintedInPartIsPaintedAgainOnlyWhereItChangedWithTheSamePixels) {
  constexpr int kSide = 160, kSteps = 12, kWholeAt = 9;
  constexpr float kScreen = kSide * kSide;
  SoftwareTarget target(kSide);
  Picture* painted =
      target.device->makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSide, kSide);
  Picture* elsewhere =
      target.device->makePicture(SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kSide, kSide);
  ASSERT_TRUE(painted && elsewhere) << SDL_GetError();
  Texture map(painted, {kSide, kSide});
  Texture walker(steppedPicture(200, 59), 1.f), other(steppedPicture(230, 17), 1.f),
      cloud(steppedPicture(90, 41), 1.f);
  // The picture's rows of colour, and a sail in it that turns.
  const auto repaint = [&](int step) {
    target.device->setTarget(painted);
    target.device->setDrawBlend(SDL_BLENDMODE_NONE);
    const bool whole = step == 0 || step == kWholeAt;
    for (int row = 0; whole && row < kSide; row += 8) {
      target.device->setDrawColor(static_cast<Uint8>(row + step), 140,
                                  static_cast<Uint8>(255 - row), 255);
      const SDL_Rect band{0, row, kSide, 8};
      target.device->fillRect(&band);
    }
    const SDL_Rect sail{40 + step % 3 * 6, 50, 14, 10};
    target.device->setDrawColor(static_cast<Uint8>(step * 20), 60, 200, 255);
    target.device->fillRect(&sail);
    target.device->setTarget(nullptr);
    if (whole) {
      map.repainted();
    } else {
      map.repaintedIn({{sail.x, sail.y, sail.x + sail.w, sail.y + sail.h}});
    }
  };
  const auto frame = [&](int step) {
    return [&, step](Canvas& canvas) {
      canvas.draw(map, {}, {0, 0, kSide, kSide});
      // They pass each other halfway, and are drawn the other way round from there.
      const Rect one{20.f + static_cast<float>(step) * 4.f, 30, 10, 16};
      const Rect two{110.f - static_cast<float>(step) * 4.f, 34, 10, 16};
      if (step < kSteps / 2) {
        canvas.draw(walker, {}, one);
        canvas.draw(other, {}, two);
      } else {
        canvas.draw(other, {}, two);
        canvas.draw(walker, {}, one);
      }
      canvas.draw(cloud, {}, {30, 80, 70, 40});
    };
  };
  for (int step = 0; step < kSteps; ++step) {
    repaint(step);
    target.paint(frame(step));
    const bool inPart = target.canvas.paintedInPart();
    const float given = target.canvas.pixelsGiven();
    const std::vector<std::uint32_t> shown = target.pixels();
    target.canvas.presented();
    // The same frame painted afresh into a picture of its own, from the same picture of the map.
    Canvas fresh(target.device.get());
    target.device->setTarget(elsewhere);
    target.device->setDrawColor(0, 0, 0, 255);
    const Rect window{0, 0, kSide, kSide};
    fresh.begin(window, window);
    frame(step)(fresh);
    fresh.end();
    fresh.paint();
    std::vector<std::uint32_t> drawn(static_cast<std::size_t>(kSide) * kSide);
    target.device->readPixels(nullptr, SDL_PIXELFORMAT_RGBA32, drawn.data(), kSide * 4);
    target.device->setTarget(nullptr);
    EXPECT_TRUE(shown == drawn) << "step " << step;
    // Once the target is known to keep its frames.
    if (step >= 4) {
      EXPECT_EQ(inPart, step != kWholeAt) << "step " << step;
      if (step != kWholeAt) {
        EXPECT_LT(given, 0.5f * kScreen) << "step " << step;
      }
    }
  }
}

// A followed battle: a backdrop under an opaque sky, a far hillside see-through above its band that
// steps every other frame, a road scrolling in every frame, and figures far apart over the sky.
// Once the target is known to keep the last frame, a frame paints only where something moved: the
// cells of the figures and the road, and the hillside's own band where it steps, not the box round
// them all, nor a still layer of the sky and the backdrop, made in a frame where the hillside
// stood, copied whole; with or without the backdrop, every frame has the pixels of one drawn
// afresh.
TEST(Canvas, AFrameThatChangesInManyPlacesApartIsPaintedOnlyThereWithTheSamePixels) {
  constexpr int kSide = 256, kSteps = 20, kFigures = 10;
  constexpr float kScreen = kSide * kSide;
  // Its top half see-through, the rest patterned and translucent.
  Pixels hillside{8, 8, {}};
  for (int i = 0; i < 64; ++i) {
    hillside.colors.push_back(
        {static_cast<std::uint8_t>(i * 4), 160, 60, i < 32 ? std::uint8_t{0} : std::uint8_t{220}});
  }
  struct Case {
    const char* what;
    bool backdrop;
  };
  const Case cases[] = {{"over a backdrop", true}, {"over nothing", false}};
  for (const Case& each : cases) {
    Texture sky(steppedPicture(255, 2), 1.f), hill(hillside, 1.f),
        road(steppedPicture(255, 6), 1.f), figure(steppedPicture(200, 9), 1.f);
    // Until then only a figure moves, and the target is found to keep the last frame.
    constexpr int kMovesFrom = 6;
    const auto frame = [&](int step) {
      return [&, step](Canvas& canvas) {
        const int moved = std::max(step - kMovesFrom, 0);
        if (each.backdrop) {
          Pen dark;
          dark.tint = {30, 20, 10, 255};
          canvas.fill(dark, {0, 0, kSide, kSide});
        }
        canvas.draw(sky, {}, {0, 120, kSide, 136});
        // Its band is the lower half of its 96 points: 64 to 112, above the road.
        canvas.draw(hill, {}, {-20.f + static_cast<float>(moved / 2) * 2.f, 64, kSide + 40, 96});
        canvas.draw(road, {}, {-40.f + static_cast<float>(moved) * 1.5f, 0, kSide + 40, 80});
        for (int i = 0; i < kFigures; ++i) {
          const int walked = i == 0 ? step : moved;
          canvas.draw(figure, {},
                      {8.f + 24.f * static_cast<float>(i) + static_cast<float>(walked % 3),
                       i % 2 == 0 ? 200.f : 160.f, 8, 8});
        }
      };
    };
    std::vector<std::vector<std::uint32_t>> painted;
    std::vector<float> given;
    {
      SoftwareTarget target(kSide);
      for (int step = 0; step < kSteps; ++step) {
        target.paint(frame(step));
        painted.push_back(target.pixels());
        given.push_back(target.canvas.pixelsGiven());
        target.canvas.presented();
      }
      EXPECT_TRUE(target.canvas.targetKept()) << each.what;
    }
    for (int step = kMovesFrom + 2; step < kSteps; ++step) {
      // The road's rows and the figures' cells, with what lies beneath them there; where the
      // hillside stepped, its band as well: not a still layer of the sky and the backdrop copied
      // whole under it all, 2.7 screens.
      const float most = (step - kMovesFrom) % 2 == 1 ? 1.f : 1.4f;
      EXPECT_LE(given[step], most * kScreen) << each.what << ", step " << step;
    }
    expectPaintedAsAfresh<SoftwareTarget>(kSide, painted, frame, each.what);
  }
}

TEST(Canvas, EdgesOnPixelCentresFallAsInTheWindowThroughAPictureOfTheTarget) {
  constexpr int kSide = 128;
  Pixels ground{8, 8, {}}, gauge{4, 4, {}}, walker{4, 4, {}};
  for (int i = 0; i < 64; ++i) {
    ground.colors.push_back({static_cast<std::uint8_t>(i * 4), 120, 90, 255});
  }
  for (int i = 0; i < 16; ++i) {
    gauge.colors.push_back({240, static_cast<std::uint8_t>(i * 16), 20, 255});
    walker.colors.push_back({30, 200, static_cast<std::uint8_t>(i * 16), 200});
  }
  Texture groundTexture(ground, 1.f), gaugeTexture(gauge, 1.f), walkerTexture(walker, 1.f);
  struct Case {
    const char* what;
    // Wide enough that the frame is painted whole over the still layer, not in part.
    Vec2 walker;
    bool targetLost;
  };
  const Case cases[] = {
      {"over the still layer", {64, 90}, false},
      {"in part through the picture of the whole", {12, 12}, true},
  };
  // See-through, so that what stays still is more than a screen of pixels drawn.
  Pen haze;
  haze.tint.a = 128;
  for (const Case& each : cases) {
    const auto frame = [&](float walked) {
      return [&, walked](Canvas& canvas) {
        canvas.draw(groundTexture, {}, {0, 0, kSide, kSide});
        canvas.draw(groundTexture, haze, {0, 0, kSide, kSide});
        // Its rows end on centres at 40.5 and 46.5 points from the bottom, its columns at 20.5
        // and 80.5; a clip with edges on centres too.
        canvas.draw(gaugeTexture, {}, {20.5f, 40.5f, 60, 6});
        canvas.pushClip({10.5f, 60.5f, 100, 30});
        canvas.fill({{}, {250, 250, 250, 255}}, {0, 0, kSide, kSide});
        canvas.popClip();
        canvas.draw(walkerTexture, {}, {walked, 30, each.walker.x, each.walker.y});
      };
    };
    std::vector<std::uint32_t> through;
    {
      OpenGLTarget target(kSide);
      ASSERT_TRUE(target.canvas) << SDL_GetError();
      for (const float walked : {0.f, 20.f, 40.f, 60.f}) {
        if (each.targetLost) target.canvas->targetLost();
        through = target.paint(frame(walked));
      }
    }
    EXPECT_EQ(differing(through, paintedAfresh<OpenGLTarget>(kSide, frame(60.f))), 0) << each.what;
  }
}

// The same drift in the OpenGL renderer, whose pictures of the target are upside down to the
// window: the picture beneath the cloud is painted as the window is, so that a walker whose edges
// lie on pixel centres, and a clip with such edges, take the rows they take in the window.
TEST(Canvas, WhatLiesBeneathADriftingCloudTakesTheWindowsPixelsInOpenGL) {
  constexpr int kSide = 160, kSteps = 10;
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      walker(steppedPicture(200, 59), 1.f), house(steppedPicture(230, 17), 1.f),
      cloud(steppedPicture(90, 41), 1.f);
  const auto frame = [&](int step) {
    return [&, step](Canvas& canvas) {
      canvas.draw(ground, {}, {0, 0, kSide, kSide});
      canvas.draw(haze, {}, {0, 0, kSide, kSide});
      canvas.pushClip({4.5f, 4.5f, 150, 40});
      canvas.draw(walker, {}, {10.f + static_cast<float>(step) * 3.f, 8.5f, 16, 16});
      canvas.popClip();
      for (const Vec2 at : {Vec2{10, 90}, Vec2{80, 90}, Vec2{10, 24}, Vec2{80, 24}}) {
        canvas.draw(house, {}, {at.x, at.y, 60, 60});
      }
      canvas.draw(cloud, {}, {5.f + static_cast<float>(step) * 2.5f, 40, 100, 70});
      if (step == 0) canvas.draw(haze, {}, {0, 0, kSide, kSide});
    };
  };
  const auto painted = paintedInTurn<OpenGLTarget>(kSide, kSteps, frame);
  ASSERT_EQ(painted.size(), std::size_t{kSteps});
  expectPaintedAsAfresh<OpenGLTarget>(kSide, painted, frame, "OpenGL");
}

// A cloud whose picture is see-through over most of its box, stepping half a pixel a frame: the
// cells of the window where its texels show nothing, where it was and where it is, are left out of
// what is painted again, and every pixel is that of the frame painted afresh, in the software
// renderer and in OpenGL. Its soft edge, lone texels either side of where blocks of texels meet,
// a faint one and one at its very corner cross the cells' edges as it drifts, and where it showed
// before a leap is painted again.
TEST(Canvas, ADriftingCloudIsPaintedAgainOnlyInTheCellsWhereItsPictureShows) {
  constexpr int kSide = 160, kSteps = 40;
  Pixels cloudPixels{96, 64, std::vector<Color>(96 * 64, Color{250, 250, 255, 0})};
  const auto put = [&](int x, int y, std::uint8_t alpha) {
    cloudPixels.colors[static_cast<std::size_t>(y) * 96 + x] = {
        static_cast<std::uint8_t>(x * 2), 240, static_cast<std::uint8_t>(y * 3), alpha};
  };
  for (int y = 6; y < 30; ++y) {
    for (int x = 4; x < 40; ++x) put(x, y, static_cast<std::uint8_t>(std::min(255, x * 6 + y)));
  }
  // Either side of where one block of texels meets the next.
  for (const int x : {47, 48, 55, 56}) put(x, x - 8, 255);
  put(60, 44, 40);
  put(95, 63, 255);
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      walker(steppedPicture(200, 59), 1.f), house(steppedPicture(230, 17), 1.f),
      cloud(cloudPixels, 1.f);
  const auto walked = [](int step) { return step < 4 || step % 2 == 0; };
  const auto frame = [&](int step) {
    return [&, step](Canvas& canvas) {
      int moves = 0;
      for (int each = 0; each <= step; ++each) moves += walked(each);
      canvas.draw(ground, {}, {0, 0, kSide, kSide});
      canvas.draw(haze, {}, {0, 0, kSide, kSide});
      canvas.draw(walker, {}, {10.f + static_cast<float>(moves) * 3.f, 140, 16, 16});
      for (const Vec2 at : {Vec2{10, 70}, Vec2{80, 70}, Vec2{10, 4}, Vec2{80, 4}}) {
        canvas.draw(house, {}, {at.x, at.y, 60, 60});
      }
      // Late on, a leap that leaves where it showed before.
      const float leap = step >= 30 ? 24.f : 0.f;
      canvas.draw(cloud, {}, {8.f + static_cast<float>(step) * 0.5f + leap, 20, 120, 80});
      if (step == 0) canvas.draw(haze, {}, {0, 0, kSide, kSide});
    };
  };
  std::vector<std::vector<std::uint32_t>> painted;
  std::vector<float> given;
  {
    SoftwareTarget target(kSide);
    for (int step = 0; step < kSteps; ++step) {
      target.paint(frame(step));
      painted.push_back(target.pixels());
      given.push_back(target.canvas.pixelsGiven());
    }
  }
  // Where the cloud alone moved: less than its box painted and copied once each, as it took
  // before it was painted by cells.
  constexpr float kBox = 120.f * 80.f;
  for (int step = 6; step < kSteps; ++step) {
    if (!walked(step)) {
      EXPECT_LT(given[step], 1.6f * kBox) << "step " << step;
    }
  }
  expectPaintedInTurnAsAfresh(kSide, painted, frame);
}

// A glow turns over the town, its picture a disc with see-through corners, under a cloud. Turned,
// its box takes in twice the disc's; where only it turned, the frame is painted again only in the
// cells where its picture shows, before it turned or after. Lone texels at the disc's edge, and
// one either side of where blocks of texels meet, each take their cells. Every frame has the pixels
// of one drawn afresh, in SDL's software renderer and in OpenGL.
TEST(Canvas, ATurningGlowIsPaintedAgainOnlyInTheCellsWhereItsPictureShows) {
  constexpr int kSide = 200, kSteps = 16, kDisc = 64;
  Pixels disc{kDisc, kDisc, std::vector<Color>(kDisc * kDisc, Color{255, 230, 120, 0})};
  for (int y = 0; y < kDisc; ++y) {
    for (int x = 0; x < kDisc; ++x) {
      const float across = static_cast<float>(x) - 31.5f, up = static_cast<float>(y) - 31.5f;
      if (across * across + up * up < 26.f * 26.f) {
        disc.colors[static_cast<std::size_t>(y) * kDisc + x] = {
            static_cast<std::uint8_t>(x * 4), 200, static_cast<std::uint8_t>(y * 4),
            static_cast<std::uint8_t>(60 + (x * 7 + y * 3) % 190)};
      }
    }
  }
  for (const auto& [x, y] :
       {std::pair{54, 54}, std::pair{7, 56}, std::pair{31, 32}, std::pair{32, 1}}) {
    disc.colors[static_cast<std::size_t>(y) * kDisc + x] = {250, 40, 40, 255};
  }
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      house(steppedPicture(230, 17), 1.f), cloud(steppedPicture(90, 41), 1.f), glow(disc, 1.f);
  // The glow turns every frame, the cloud drifts in the first ones and then every fourth.
  const auto cloudMoves = [](int step) { return step < 4 || step % 4 == 0; };
  const auto frame = [&](int step) {
    return [&, step](Canvas& canvas) {
      int moves = 0;
      for (int each = 0; each <= step; ++each) moves += cloudMoves(each);
      canvas.draw(ground, {}, {0, 0, kSide, kSide});
      canvas.draw(haze, {}, {0, 0, kSide, kSide});
      for (const Vec2 at : {Vec2{10, 110}, Vec2{100, 110}, Vec2{10, 20}, Vec2{100, 20}}) {
        canvas.draw(house, {}, {at.x, at.y, 80, 80});
      }
      const Transform turned =
          Transform::place({96.3f, 101.6f}, 10.f + 6.5f * static_cast<float>(step));
      canvas.drawQuad(&glow,
                      {turned.apply({-64, -64}), turned.apply({64, -64}), turned.apply({64, 64}),
                       turned.apply({-64, 64})},
                      {}, {255, 255, 255, 255}, Blend::Normal);
      canvas.draw(cloud, {}, {2.f + static_cast<float>(moves) * 2.5f, 60, 150, 90});
      if (step == 0) canvas.draw(haze, {}, {0, 0, kSide, kSide});
    };
  };
  std::vector<std::vector<std::uint32_t>> painted;
  std::vector<float> given;
  {
    SoftwareTarget target(kSide);
    for (int step = 0; step < kSteps; ++step) {
      target.paint(frame(step));
      painted.push_back(target.pixels());
      given.push_back(target.canvas.pixelsGiven());
    }
  }
  // Its box turned by 45 degrees, painted twice: the layer copied, and the glow over it.
  constexpr float kTurnedBox = 2.f * 181.f * 181.f;
  for (int step = 6; step < kSteps; ++step) {
    if (!cloudMoves(step)) {
      EXPECT_LT(given[step], kTurnedBox) << "step " << step;
    }
  }
  expectPaintedInTurnAsAfresh(kSide, painted, frame);
}

// A walker passes under a cloud that stands still, and a glow turns there: those frames are
// painted where they changed as they are, without the picture beneath, which is left behind
// there; once the cloud moves on over that ground, the picture beneath is painted again where it
// was left before it is copied. Every frame has the pixels of one drawn afresh, in SDL's software
// renderer and in OpenGL.
TEST(Canvas, WhatChangesBeneathAStillCloudIsPaintedAloneAndTheCloudFindsItWhenItMoves) {
  constexpr int kSide = 160, kSteps = 24;
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      walker(steppedPicture(200, 59), 1.f), house(steppedPicture(230, 17), 1.f),
      cloud(steppedPicture(90, 41), 1.f), panel(steppedPicture(255, 77), 1.f);
  // The cloud drifts, stands still while the walker crosses under it, then drifts on over where
  // the walker went; the walker stops as it starts again, and walks on after.
  const auto cloudAt = [](int step) {
    return 5.f + 2.5f * static_cast<float>(std::min(step, 6) + std::max(step - 14, 0));
  };
  const auto walkerAt = [](int step) {
    return 10.f + 4.f * static_cast<float>(std::min(step, 14) + std::max(step - 18, 0));
  };
  const auto frame = [&](int step) {
    return [&, step](Canvas& canvas) {
      canvas.draw(ground, {}, {0, 0, kSide, kSide});
      canvas.draw(haze, {}, {0, 0, kSide, kSide});
      canvas.draw(walker, {}, {walkerAt(step), 60, 16, 16});
      // A glow turning, under the cloud's far end.
      const Transform turned = Transform::place({70, 70}, static_cast<float>(step) * 4.f);
      canvas.drawQuad(&walker,
                      {turned.apply({-9, -9}), turned.apply({9, -9}), turned.apply({9, 9}),
                       turned.apply({-9, 9})},
                      {}, {255, 255, 255, 160}, Blend::Normal);
      for (const Vec2 at : {Vec2{10, 90}, Vec2{80, 90}, Vec2{10, 24}, Vec2{80, 24}}) {
        canvas.draw(house, {}, {at.x, at.y, 60, 60});
      }
      canvas.draw(cloud, {}, {cloudAt(step), 40, 100, 70});
      canvas.draw(panel, {}, {120, 100, 40, 40});
      if (step == 0) canvas.draw(haze, {}, {0, 0, kSide, kSide});
    };
  };
  expectPaintedAsAfresh<SoftwareTarget>(kSide, paintedInTurn<SoftwareTarget>(kSide, kSteps, frame),
                                        frame, "software");
  const auto inGl = paintedInTurn<OpenGLTarget>(kSide, kSteps, frame);
  ASSERT_EQ(inGl.size(), std::size_t{kSteps});
  expectPaintedAsAfresh<OpenGLTarget>(kSide, inGl, frame, "OpenGL");
}

// A cloud drifting a fifth of a pixel a frame is held where it was painted until it has moved by
// half a pixel, though a walker drawn before it shows a part more or less in every frame, which
// moves the cloud's quads in the frame: painted again only when it moved visibly, and never in
// the frames between.
TEST(Canvas, AQuadHeldStillStaysHeldThoughAWalkerBeforeItChangesItsCountOfParts) {
  constexpr int kSide = 128, kSteps = 7;
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      figure(steppedPicture(200, 59), 1.f), cloud(steppedPicture(90, 41), 1.f);
  // The cloud's pixels: the stage's y runs up.
  const TexelBox where{10, kSide - 110, 50, kSide - 80};
  ProcessorTarget target(kSide);
  target.canvas.setHoldStill(true);
  for (int step = 0; step < kSteps; ++step) {
    target.paint([&](Canvas& canvas) {
      canvas.draw(ground, {}, {0, 0, kSide, kSide});
      canvas.draw(haze, {}, {0, 0, kSide, kSide});
      // The walker's weapon shows in every other frame.
      canvas.draw(figure, {}, {100, 10, 8, 16});
      if (step % 2 == 1) canvas.draw(figure, {}, {108, 12, 4, 10});
      canvas.draw(cloud, {}, {10.f + 0.2f * static_cast<float>(step), 80, 40, 30});
    });
    // Held in the second frame, painted again in the third, held in the two after.
    if (step != 2 && step != 4 && step != 5) continue;
    const auto painted = target.canvas.paintedWhere();
    ASSERT_TRUE(painted.has_value()) << "step " << step;
    for (const TexelBox& box : *painted) {
      EXPECT_TRUE(box.right <= where.left || box.left >= where.right || box.bottom <= where.top ||
                  box.top >= where.bottom)
          << "step " << step << ": " << box.left << " " << box.top;
    }
  }
}

namespace {

// A square picture of colours that differ from texel to texel and from seed to seed, opaque or
// partly see-through.
Pixels heldPattern(int side, int seed, bool seeThrough) {
  Pixels pixels{side, side, {}};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      pixels.colors.push_back({static_cast<std::uint8_t>(x * 5 + seed * 60),
                               static_cast<std::uint8_t>(y * 7 + seed * 20),
                               static_cast<std::uint8_t>((x ^ y) * 3 + seed),
                               static_cast<std::uint8_t>(seeThrough ? 90 + (x + y) % 150 : 255)});
    }
  }
  return pixels;
}

// A walker's picture, 64 texels square: a part in each quarter, with see-through margins a block
// of texels wide, but for the head's (the top right quarter's), whose texels begin at its left
// edge, so that filtering the body's right edge reads them.
Pixels figurePicture() {
  constexpr int kSide = 64, kHalf = 32;
  Pixels pixels{kSide, kSide, {}};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const int across = x % kHalf, down = y % kHalf;
      const bool head = x >= kHalf && y < kHalf;
      const bool shows =
          down >= 8 && down < 24 && (head ? across < 16 : across >= 8 && across < 24);
      pixels.colors.push_back({static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                               static_cast<std::uint8_t>(90 + (x ^ y)),
                               static_cast<std::uint8_t>(shows ? 120 + (x + y) % 130 : 0)});
    }
  }
  return pixels;
}

}  // namespace

// Beneath a cloud that drifts and stands still by turns, a large see-through picture glides in
// every frame, in the same place among the quads of each, and a smaller one turns; a walker
// crosses. What lies beneath the cloud is found to differ where the frame's damage found it, the
// large picture's cells where it was and where it is taken from there, each for its own frame:
// every frame has the pixels of one drawn afresh.
TEST(Canvas, WhatChangedBeneathACloudIsTakenFromTheFramesDamageWithThePixelsOfOneDrawnAfresh) {
  constexpr int kSide = 160, kSteps = 24;
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      walker(steppedPicture(200, 59), 1.f), house(steppedPicture(230, 17), 1.f),
      cloud(steppedPicture(90, 41), 1.f), panel(steppedPicture(255, 77), 1.f),
      glow(figurePicture(), 1.f);
  const auto cloudAt = [](int step) {
    return 4.f + 2.5f * static_cast<float>(std::min(step, 5) + std::max(step - 12, 0));
  };
  const auto frame = [&](int step) {
    return [&, step](Canvas& canvas) {
      const auto at = static_cast<float>(step);
      canvas.draw(ground, {}, {0, 0, kSide, kSide});
      canvas.draw(haze, {}, {0, 0, kSide, kSide});
      canvas.draw(walker, {}, {12.f + 4.f * at, 60, 16, 16});
      // Back and forth, by most of a cell a frame.
      canvas.draw(glow, {}, {4.f + 11.f * static_cast<float>(step % 7), 20.f + 1.5f * at, 72, 72});
      const Transform turned = Transform::place({110, 40}, 3.f + at * 7.f);
      canvas.drawQuad(&glow,
                      {turned.apply({-36, -36}), turned.apply({36, -36}), turned.apply({36, 36}),
                       turned.apply({-36, 36})},
                      {}, {255, 255, 255, 200}, Blend::Normal);
      for (const Vec2 place : {Vec2{10, 96}, Vec2{90, 96}}) {
        canvas.draw(house, {}, {place.x, place.y, 50, 50});
      }
      canvas.draw(cloud, {}, {cloudAt(step), 30, 120, 100});
      canvas.draw(panel, {}, {120, 120, 40, 40});
      if (step == 0) canvas.draw(haze, {}, {0, 0, kSide, kSide});
    };
  };
  expectPaintedAsAfreshByEveryRenderer(kSide, kSteps, frame);
}

// A see-through cloud drifts by a few pixels a frame over the still layer while a walker crosses
// beneath it, once over enough art to make the cloud the top of what lies beneath and once with
// nothing else: its cells before the step and after are most of the same cells, and a cell that
// the cloud before its step marked is not asked again whether the cloud's picture may show there,
// so each is asked once in a frame. Every frame has the pixels of one drawn afresh.
TEST(Canvas, ADriftingCloudsCellsAreAskedOnceAFrameWithThePixelsOfOneDrawnAfresh) {
  constexpr int kSide = 160, kSteps = 12, kCell = 16;
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      walker(steppedPicture(200, 59), 1.f), field(figurePicture(), 1.f),
      house(steppedPicture(230, 17), 1.f), cloud(steppedPicture(90, 41), 1.f);
  const auto cloudAt = [](int step) { return 2.f + 2.5f * static_cast<float>(step); };
  // The stage's y runs up: the cloud lies over the target's rows 30 to 130.
  constexpr float kCloudBottom = 30.f, kCloudWidth = 120.f, kCloudHeight = 100.f;
  for (const bool beneath : {true, false}) {
    const auto frame = [&, beneath](int step) {
      return [&, beneath, step](Canvas& canvas) {
        canvas.draw(ground, {}, {0, 0, kSide, kSide});
        canvas.draw(haze, {}, {0, 0, kSide, kSide});
        canvas.draw(walker, {}, {12.f + 4.f * static_cast<float>(step), 60, 16, 16});
        if (beneath) {
          canvas.draw(field, {}, {0, 0, kSide, 90});
          for (const Vec2 place : {Vec2{10, 96}, Vec2{90, 96}}) {
            canvas.draw(house, {}, {place.x, place.y, 50, 50});
          }
        }
        canvas.draw(cloud, {}, {cloudAt(step), kCloudBottom, kCloudWidth, kCloudHeight});
        // Gone from the second frame on, it has that frame painted whole and the still layer made.
        if (step == 0) canvas.draw(haze, {}, {0, 0, kSide, kSide});
      };
    };
    expectPaintedAsAfreshByEveryRenderer(kSide, kSteps, frame);
    if (HasFatalFailure()) return;

    const std::string what = "beneath " + std::to_string(beneath);
    expectPaintedInPartOnTheDevice(kSide, kSteps, frame, what, [&](const Canvas& canvas, int step) {
      // The cells that the cloud's box before and after meets, a pixel more each way.
      const auto cell = [](float at) { return static_cast<int>(at) / kCell; };
      const float top = static_cast<float>(kSide) - kCloudBottom - kCloudHeight;
      const int columns =
          std::min(cell(std::ceil(cloudAt(step) + kCloudWidth) + kCell), kSide / kCell) -
          cell(std::floor(cloudAt(step - 1)) - 1.f);
      const int rows = std::min(cell(top + kCloudHeight + kCell), kSide / kCell) - cell(top - 1.f);
      EXPECT_LE(canvas.cellsAsked(), columns * rows) << what << ", step " << step;
      EXPECT_GT(canvas.cellsAsked(), 0) << what << ", step " << step;
    });
  }
}

// A large picture that shows only in the half of it that `left` says, the rest wholly see-through.
Pixels halfShown(bool left) {
  constexpr int kSide = 64;
  Pixels pixels{kSide, kSide, {}};
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      const bool shows = (x < kSide / 2) == left;
      pixels.colors.push_back({static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                               static_cast<std::uint8_t>(60 + (x ^ y)),
                               static_cast<std::uint8_t>(shows ? 110 + (x + y) % 140 : 0)});
    }
  }
  return pixels;
}

// A cloud drifts over the still layer, and in one frame it is drawn where it was in the frame
// before, by the same corners, but showing what it did not show there: another picture, or the
// same one let out of the clip it was drawn in. Where it may show is asked again and not taken
// from what the frame before answered there, so the cells where it shows now are painted: every
// frame has the pixels of one drawn afresh.
TEST(Canvas,
     ACloudAskedWhereItShowsIsAskedAgainWhenItsPictureOrClipChangedWithThePixelsOfOneDrawnAfresh) {
  constexpr int kSide = 160, kSteps = 10, kChange = 6;
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      house(steppedPicture(230, 17), 1.f), left(halfShown(true), 1.f), right(halfShown(false), 1.f);
  // Up to the change the cloud drifts; there it stays where it was, and drifts on after.
  const auto cloudAt = [](int step) {
    return 4.f + 3.f * static_cast<float>(step < kChange ? step : step - 1);
  };
  const struct {
    const char* what;
    bool swapsPicture;
    bool clippedBefore;
  } cases[] = {{"another picture", true, false}, {"out of its clip", false, true}};
  for (const auto& change : cases) {
    const auto frame = [&](int step) {
      return [&, step](Canvas& canvas) {
        canvas.draw(ground, {}, {0, 0, kSide, kSide});
        canvas.draw(haze, {}, {0, 0, kSide, kSide});
        for (const Vec2 place : {Vec2{10, 96}, Vec2{90, 96}}) {
          canvas.draw(house, {}, {place.x, place.y, 50, 50});
        }
        const bool before = step < kChange;
        // The second picture shows in the cloud's right half, which the clip leaves out.
        Texture& cloud = change.swapsPicture && before ? left : right;
        if (change.clippedBefore && before) canvas.pushClip({0, 0, cloudAt(step) + 60.f, kSide});
        canvas.draw(cloud, {}, {cloudAt(step), 30, 120, 100});
        if (change.clippedBefore && before) canvas.popClip();
        // The first picture stays in the frame, small and still, so that it is asked where it
        // showed in the frame before too.
        canvas.draw(left, {}, {120, 0, 40, 24});
        // The other picture is first drawn here, beneath the haze, so that where it shows is known
        // by the change.
        if (step == 0) {
          canvas.draw(right, {}, {20, 20, 120, 100});
          canvas.draw(haze, {}, {0, 0, kSide, kSide});
        }
      };
    };
    expectPaintedAsAfreshByEveryRenderer(kSide, kSteps, frame);
    if (HasFatalFailure()) return;

    expectPaintedInPartOnTheDevice(kSide, kSteps, frame, change.what,
                                   [&](const Canvas& canvas, int step) {
                                     if (step == kChange) {
                                       EXPECT_GT(canvas.cellsAsked(), 0) << change.what;
                                     }
                                   });
  }
}

// A crowd of walkers, each a figure of small turned parts, crosses the town under a cloud that
// drifts and stands still by turns: some walk by fractions of a pixel, two pass each other and
// change places in the drawing order, one sways where it stands and one stands still, and a
// bubble follows one of them above the cloud. Each walker is painted again only in a box around
// its figure before and after, and every frame has the pixels of one drawn afresh.
TEST(Canvas, ACrowdOfWalkersPaintedWhereTheyChangedHasThePixelsOfOneDrawnAfresh) {
  constexpr int kSide = 160, kSteps = 30;
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      house(steppedPicture(230, 17), 1.f), cloud(steppedPicture(90, 41), 1.f),
      bubble(steppedPicture(210, 77), 1.f), figure(figurePicture(), 1.f);
  // The figure's parts, each a quarter of its picture.
  constexpr TextureRegion kBody{0, 0, .5f, .5f}, kHead{.5f, 0, 1, .5f}, kLeg{0, .5f, .5f, 1};
  struct Walker {
    Vec2 from;
    Vec2 pace;
    float sway;
  };
  const Walker walkers[] = {
      {{8, 20}, {0.7f, 0.f}, 0.f},      {{30, 64}, {1.3f, 0.2f}, 0.f},
      {{120, 70}, {-1.3f, -0.2f}, 0.f}, {{60, 110}, {0.f, 0.f}, 3.f},
      {{100, 30}, {0.f, 0.f}, 0.f},     {{20, 130}, {0.4f, -0.3f}, 0.f},
      {{140, 120}, {-0.9f, 0.f}, 0.f},  {{70, 8}, {0.25f, 0.5f}, 0.f},
  };
  const auto placeOf = [&](const Walker& walker, int step) {
    return walker.from + walker.pace * static_cast<float>(step);
  };
  // The cloud drifts for a few steps, stands still for a few, and so on.
  const auto cloudAt = [](int step) {
    return 5.f + 2.5f * static_cast<float>(step / 8 * 4 + std::min(step % 8, 4));
  };
  const auto drawWalker = [&](Canvas& canvas, const Walker& walker, int step) {
    const Vec2 at = placeOf(walker, step);
    const float swing = 20.f * std::sin(static_cast<float>(step) * 0.7f);
    // Body, head, and two legs swinging; each part a piece of the figure's picture.
    const struct {
      Vec2 joint;
      float turn;
      Rect box;
      TextureRegion region;
    } parts[] = {
        {{0, -10}, walker.sway * std::sin(static_cast<float>(step)), {-8, -8, 16, 16}, kBody},
        {{0, -22}, 0.f, {-6, -6, 12, 12}, kHead},
        {{-3, -3}, walker.pace.x != 0.f ? swing : 0.f, {-2, 0, 4, 12}, kLeg},
        {{3, -3}, walker.pace.x != 0.f ? -swing : 0.f, {-2, 0, 4, 12}, kLeg},
    };
    for (const auto& part : parts) {
      const Transform placed = Transform::place(at + part.joint, part.turn);
      canvas.drawQuad(
          &figure,
          {placed.apply(part.box.origin),
           placed.apply(part.box.origin + Vec2{part.box.size.width, 0}),
           placed.apply(part.box.origin + Vec2{part.box.size.width, part.box.size.height}),
           placed.apply(part.box.origin + Vec2{0, part.box.size.height})},
          part.region, {255, 255, 255, 255}, Blend::Normal);
    }
  };
  const auto frame = [&](int step) {
    return [&, step](Canvas& canvas) {
      canvas.draw(ground, {}, {0, 0, kSide, kSide});
      canvas.draw(haze, {}, {0, 0, kSide, kSide});
      // Drawn from the back to the front, so that the two who pass change places.
      std::vector<const Walker*> order;
      for (const Walker& walker : walkers) order.push_back(&walker);
      std::ranges::stable_sort(order, {},
                               [&](const Walker* walker) { return placeOf(*walker, step).y; });
      for (const Walker* walker : order) drawWalker(canvas, *walker, step);
      // The houses in front of the street, as the town's are.
      for (const Vec2 at : {Vec2{10, 90}, Vec2{80, 90}, Vec2{10, 24}, Vec2{80, 24}}) {
        canvas.draw(house, {}, {at.x, at.y, 60, 60});
      }
      canvas.draw(cloud, {}, {cloudAt(step), 40, 100, 70});
      const Vec2 above = placeOf(walkers[1], step);
      canvas.draw(bubble, {}, {above.x - 4, above.y - 30, 8, 8});
    };
  };
  expectPaintedAsAfreshByEveryRenderer(kSide, kSteps, frame);
  if (HasFatalFailure()) return;

  // A walker's leg a pixel on over the still layer, drawn texel for pixel and turned: painted in
  // a box around where its picture shows before and after, some 26 pixels square, not around its
  // quad (39 square) nor in the cells of 16 pixels that the quad meets.
  ProcessorTarget target(kSide);
  const int painted = paintedInTheLastOfFour(target, ground, haze, [&](Canvas& canvas, int step) {
    const Transform placed = Transform::place({70.f + static_cast<float>(step), 70.f}, 10.f);
    canvas.drawQuad(&figure,
                    {placed.apply({-16, -16}), placed.apply({16, -16}), placed.apply({16, 16}),
                     placed.apply({-16, 16})},
                    kLeg, {255, 255, 255, 255}, Blend::Normal);
    // Its coming has the frame painted whole, and the still layer made.
    if (step > 0) canvas.draw(bubble, {}, {120, 10, 8, 8});
  });
  EXPECT_LE(painted, 30 * 30);
  EXPECT_GT(painted, 0);
}

// Walkers pass under the see-through margins of a house and of a turned glow drawn over them, as
// the town's walkers pass its roofs' and its bubbles' corners, and one walks on into where the
// house shows, by fractions of a pixel. A walker's box leaves out the large pictures that show
// nothing there, and every frame has the pixels of one drawn afresh.
TEST(Canvas, LargePicturesShowingNothingInAWalkersBoxAreLeftOutOfItWithThePixelsOfOneDrawnAfresh) {
  constexpr int kSide = 160, kSteps = 16, kEdge = 64;
  // Clear but for a square in the middle, and a lone texel either side of where blocks of texels
  // meet, below and left of it.
  Pixels roof{kEdge, kEdge, std::vector<Color>(kEdge * kEdge, Color{250, 250, 255, 0})};
  const auto put = [&](int x, int y) {
    roof.colors[static_cast<std::size_t>(y) * kEdge + x] = {
        static_cast<std::uint8_t>(x * 3), 200, static_cast<std::uint8_t>(y * 4),
        static_cast<std::uint8_t>(150 + (x + y) % 100)};
  };
  for (int y = 24; y < 40; ++y) {
    for (int x = 24; x < 40; ++x) put(x, y);
  }
  put(15, 50);
  put(16, 56);
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      walker(steppedPicture(220, 29), 1.f), house(roof, 1.f), glow(roof, 1.f);
  const auto frame = [&](int step) {
    return [&, step](Canvas& canvas) {
      const float walked = static_cast<float>(step);
      canvas.draw(ground, {}, {0, 0, kSide, kSide});
      canvas.draw(haze, {}, {0, 0, kSide, kSide});
      // Its coming has the frame painted whole, and the still layer made.
      if (step == 0) return;
      // Under the house's clear top left, along the lone texels below, on into where it shows,
      // under the glow's clear corner, and under nothing.
      canvas.draw(walker, {}, {4.f + walked, 70, 24, 24});
      canvas.draw(walker, {}, {6.f + walked * 0.5f, 14, 8, 8});
      canvas.draw(walker, {}, {20.f + walked * 1.5f, 40, 8, 8});
      canvas.draw(walker, {}, {96.f + walked * 0.25f, 92, 6, 6});
      canvas.draw(walker, {}, {140, 10.f + walked, 8, 8});
      canvas.draw(house, {}, {0, 0, 96, 96});
      const Transform turned = Transform::place({118, 118}, 30.f);
      canvas.drawQuad(&glow,
                      {turned.apply({-36, -36}), turned.apply({36, -36}), turned.apply({36, 36}),
                       turned.apply({-36, 36})},
                      {}, {255, 255, 255, 255}, Blend::Normal);
    };
  };
  expectPaintedAsAfreshByEveryRenderer(kSide, kSteps, frame);
  if (HasFatalFailure()) return;

  // A walker a pixel on under the house's clear top left alone: its box copied from the layer and
  // the walker painted over it, the house given none of it; so too for a small one whose box
  // meets the house in a hundred pixels or so.
  for (const Rect place : {Rect{4, 70, 24, 24}, Rect{8, 80, 8, 8}}) {
    ProcessorTarget target(kSide);
    const int painted = paintedInTheLastOfFour(target, ground, haze, [&](Canvas& canvas, int step) {
      canvas.draw(walker, {},
                  {place.origin.x + static_cast<float>(step), place.origin.y, place.size.width,
                   place.size.height});
      if (step > 0) canvas.draw(house, {}, {0, 0, 96, 96});
    });
    EXPECT_GT(painted, 0) << place.size.width;
    EXPECT_LT(target.canvas.pixelsGiven(), 2.f * static_cast<float>(painted)) << place.size.width;
  }
}

// Walkers far apart over the still layer each damage a box of their own, and see-through bands
// drawn after them, one under a clip of its own, each span two or more of those boxes, as the
// town's labels, shadows and clouds span its walkers. Each box paints every quad that meets it,
// whichever box it met before: every frame has the pixels of one drawn afresh.
TEST(Canvas, QuadsSpanningSeveralDamagedBoxesArePaintedInEachWithThePixelsOfOneDrawnAfresh) {
  // Far enough apart that no two walkers' boxes are joined as near each other.
  constexpr int kSide = 320, kSteps = 10;
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      walker(steppedPicture(220, 29), 1.f), band(steppedPicture(110, 53), 1.f),
      bubble(steppedPicture(200, 77), 1.f);
  const Vec2 walkers[] = {{12, 12}, {290, 12}, {12, 290}, {290, 290}, {150, 150}};
  const auto frame = [&](int step) {
    return [&, step](Canvas& canvas) {
      canvas.draw(ground, {}, {0, 0, kSide, kSide});
      canvas.draw(haze, {}, {0, 0, kSide, kSide});
      // Its coming has the frame painted whole, and the still layer made.
      if (step == 0) return;
      const float walked = static_cast<float>(step);
      for (const Vec2 at : walkers) canvas.draw(walker, {}, {at.x + walked, at.y, 8, 8});
      canvas.draw(band, {}, {0, 8, kSide, 20});
      canvas.draw(band, {}, {286, 0, 20, kSide});
      canvas.pushClip({0, 280, kSide, 40});
      canvas.draw(band, {}, {4, 260, kSide - 8, 40});
      canvas.popClip();
      // One more above them all, over two walkers' boxes.
      canvas.draw(bubble, {}, {140, 10, 170, 150});
    };
  };
  std::vector<std::vector<std::uint32_t>> painted;
  std::size_t mostBoxes = 0;
  {
    ProcessorTarget target(kSide);
    for (int step = 0; step < kSteps; ++step) {
      painted.push_back(target.paint(frame(step)));
      if (const auto where = target.canvas.paintedWhere()) {
        mostBoxes = std::max(mostBoxes, where->size());
      }
    }
  }
  // Painted in part, in a box for each walker at least.
  EXPECT_GE(mostBoxes, std::size(walkers));
  expectPaintedAsAfresh<ProcessorTarget>(kSide, painted, frame, "processor", 2);
}

// Walkers near each other are painted in one box over the still layer, as the town's crowd is, in
// the open and beneath a cloud that drifts and stands still by turns. The cloud shows in two bands
// with a clear gap between them, where another walker walks while the cloud stands and then stops,
// so that the picture beneath the cloud is left behind there: once the cloud drifts again, its two
// bands' cells are copied from that picture and the gap between them is not, though they lie near
// each other. Every frame has the pixels of one drawn afresh.
TEST(Canvas, WalkersNearEachOtherArePaintedInOneBoxWithThePixelsOfOneDrawnAfresh) {
  constexpr int kSide = 160, kSteps = 24, kCloud = 32;
  // The cloud's picture: see-through but for a clear gap of two blocks of texels in the middle.
  Pixels banded = heldPattern(kCloud, 2, true);
  for (int y = 0; y < kCloud; ++y) {
    for (int x = 8; x < 24; ++x) banded.colors[static_cast<std::size_t>(y) * kCloud + x].a = 0;
  }
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      walker(steppedPicture(220, 29), 1.f), cloud(banded, 1.f), house(steppedPicture(230, 17), 1.f);
  // The cloud drifts by a pixel a step for the first seven steps and for four from the sixteenth.
  const auto cloudAt = [](int step) {
    return 43.f + static_cast<float>(std::min(step, 7) + std::clamp(step - 15, 0, 4));
  };
  const auto frame = [&](int step) {
    return [&, step](Canvas& canvas) {
      const auto walked = static_cast<float>(step);
      canvas.draw(ground, {}, {0, 0, kSide, kSide});
      canvas.draw(haze, {}, {0, 0, kSide, kSide});
      // Its coming has the frame painted whole, and the still layer made.
      if (step == 0) return;
      // Two side by side in the open, a pixel a step.
      canvas.draw(walker, {}, {10.f + walked, 120, 10, 14});
      canvas.draw(walker, {}, {26.f + walked, 122, 10, 14});
      // In the cloud's gap while it stands, from the eighth step to the twelfth; then still.
      canvas.draw(walker, {}, {100, 30.f + 2.f * std::clamp(walked - 7.f, 0.f, 5.f), 6, 8});
      // The houses in front of them, most of the frame, as the town's are beneath its clouds.
      for (const Vec2 at : {Vec2{10, 90}, Vec2{80, 90}, Vec2{10, 24}, Vec2{80, 24}}) {
        canvas.draw(house, {}, {at.x, at.y, 60, 60});
      }
      canvas.draw(cloud, {}, {cloudAt(step), 20, 96, 70});
    };
  };
  expectPaintedAsAfreshByEveryRenderer(kSide, kSteps, frame);
  if (HasFatalFailure()) return;

  // Two walkers twenty pixels apart, a pixel on, in the open: one box for both.
  ProcessorTarget target(kSide);
  paintedInTheLastOfFour(target, ground, haze, [&](Canvas& canvas, int step) {
    canvas.draw(walker, {}, {40.f + static_cast<float>(step), 70, 10, 14});
    canvas.draw(walker, {}, {70.f + static_cast<float>(step), 72, 10, 14});
    if (step > 0) canvas.draw(house, {}, {120, 10, 20, 20});
  });
  const auto where = target.canvas.paintedWhere();
  ASSERT_TRUE(where);
  EXPECT_EQ(where->size(), 1u);
}

// A frame held back for its pictures is painted on as they go up, each try as far as the first
// picture not up yet, in the OpenGL renderer that the window paints with: its pixels are those of
// the frame painted at once, with a picture drawn again over a later one, one added, one clipped
// and one hidden beneath opaque art. A target that loses its pixels or is swapped for another
// between tries is painted over. (A resize is left out: the offscreen driver's window, grown,
// holds pixels that differ from run to run.)
TEST(Canvas, AHeldFramePaintedOnAsItsPicturesGoUpHasThePixelsOfOnePaintedAtOnce) {
  constexpr int kSide = 128;
  Texture ground(heldPattern(32, 0, false), 1.f), leaf(heldPattern(16, 1, true), 1.f),
      spark(heldPattern(16, 2, true), 1.f), under(heldPattern(8, 3, true), 1.f),
      slab(heldPattern(8, 4, false), 1.f);
  const auto frame = [&](Canvas& canvas) {
    canvas.draw(ground, {}, {0, 0, kSide, kSide});
    canvas.draw(leaf, {}, {10, 10, 60, 60});
    Pen added;
    added.blend = Blend::Add;
    canvas.draw(spark, added, {30, 30, 60, 60});
    canvas.pushClip({0, 0, 70, 128});
    canvas.draw(leaf, {}, {40, 20, 50, 50});
    canvas.popClip();
    canvas.draw(under, {}, {70, 70, 30, 30});
    canvas.draw(slab, {}, {60, 60, 68, 68});
  };
  const auto readBack = [](Device* device) {
    int width = 0, height = 0;
    device->outputSize(&width, &height);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    device->readPixels(nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
    return pixels;
  };
  // What comes between the second try and the third: nothing, or something that touches the
  // target, after which it holds pixels of its own.
  struct Case {
    const char* what;
    std::function<void(OpenGLTarget&, Picture*)> between;
    bool toTexture;
  };
  const auto scribble = [](Device* device) {
    device->setDrawColor(255, 0, 255, 255);
    device->clear();
    device->setDrawColor(0, 0, 0, 255);
  };
  const Case cases[] = {
      {"nothing", [](OpenGLTarget&, Picture*) {}, false},
      {"an expose",
       [&](OpenGLTarget& target, Picture*) {
         scribble(target.device.get());
         target.canvas->targetLost();
       },
       false},
      {"another target",
       [&](OpenGLTarget& target, Picture* other) {
         target.device->setTarget(other);
         scribble(target.device.get());
       },
       true},
  };
  const auto prepare = [&](OpenGLTarget& target, bool toTexture) {
    Picture* other = target.device->makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                kSide, kSide);
    if (toTexture) target.device->setTarget(other);
    return other;
  };
  // The frame written down for the first size, as a window's held frame stays.
  const auto record = [&](Canvas& canvas) {
    const Rect window{0, 0, kSide, kSide};
    canvas.begin(window, window);
    frame(canvas);
    canvas.end();
  };
  const auto paintAtOnce = [&](OpenGLTarget& target) {
    target.device->setDrawColor(0, 0, 0, 255);
    record(*target.canvas);
    target.canvas->paint();
  };
  for (const Case& each : cases) {
    std::vector<std::uint32_t> atOnce;
    {
      OpenGLTarget target(kSide);
      ASSERT_TRUE(target.canvas) << SDL_GetError();
      Picture* other = prepare(target, each.toTexture);
      paintAtOnce(target);
      atOnce = readBack(target.device.get());
      target.device->setTarget(nullptr);
      destroyPicture(other);
    }
    OpenGLTarget target(kSide);
    ASSERT_TRUE(target.canvas) << SDL_GetError();
    Picture* other = prepare(target, false);
    Canvas& canvas = *target.canvas;
    target.device->setDrawColor(0, 0, 0, 255);
    record(canvas);
    // With no time to spare, each try puts one picture up.
    const auto past = std::chrono::steady_clock::now() - 1s;
    int tries = 0;
    bool partly = false;
    for (; !canvas.ready(past); ++tries) {
      ASSERT_LT(tries, 20) << each.what;
      ASSERT_EQ(canvas.paintOn(false), Canvas::PaintOn::Held) << each.what;
      EXPECT_TRUE(canvas.paintingOn()) << each.what;
      if (tries == 0) {
        // The ground is painted, and the leaf over it not yet.
        const std::vector<std::uint32_t> first = readBack(target.device.get());
        partly = first[5 * kSide + 5] != first[20 * kSide + 20] &&
                 first[20 * kSide + 20] != first[100 * kSide + 40];
      }
      if (tries == 1) each.between(target, other);
    }
    EXPECT_GE(tries, 3) << each.what;
    EXPECT_TRUE(partly) << each.what;
    ASSERT_EQ(canvas.paintOn(true), Canvas::PaintOn::Painted) << each.what;
    EXPECT_FALSE(canvas.paintingOn()) << each.what;
    EXPECT_TRUE(readBack(target.device.get()) == atOnce) << each.what;
    target.device->setTarget(nullptr);
    destroyPicture(other);
  }
  // A picture destroyed between tries may have left its address to another: the frame is to be
  // written down afresh, and nothing more is painted of it.
  OpenGLTarget target(kSide);
  ASSERT_TRUE(target.canvas) << SDL_GetError();
  auto gone = std::make_unique<Texture>(heldPattern(16, 5, true), 1.f);
  const Rect window{0, 0, kSide, kSide};
  target.canvas->begin(window, window);
  target.canvas->draw(ground, {}, window);
  target.canvas->draw(*gone, {}, {10, 10, 40, 40});
  target.canvas->end();
  ASSERT_FALSE(target.canvas->ready(std::chrono::steady_clock::now() - 1s));
  ASSERT_EQ(target.canvas->paintOn(false), Canvas::PaintOn::Held);
  gone.reset();
  EXPECT_EQ(target.canvas->paintOn(false), Canvas::PaintOn::Stale);
  EXPECT_FALSE(target.canvas->paintingOn());
}

// Past a picture not up yet, a try paints what shares no pixel with a command left unpainted before
// it: not what lies over the missing picture, nor what lies over that, but what lies apart, or is
// cut apart by its clip, or covers a missing picture that it hides. Each is painted once, and the
// frame comes out as it does painted at once, with an expose between tries too.
TEST(Canvas, AHeldFramePaintsPastAMissingPictureWhatMeetsNothingLeftBeforeIt) {
  constexpr int kSide = 192;
  Texture ground(heldPattern(32, 0, false), 1.f), hole(heldPattern(16, 1, true), 1.f),
      near(heldPattern(16, 2, true), 1.f), chained(heldPattern(16, 3, true), 1.f),
      apart(heldPattern(16, 4, true), 1.f), clipped(heldPattern(16, 5, true), 1.f),
      buried(heldPattern(16, 6, true), 1.f), lid(heldPattern(32, 7, false), 1.f),
      late(heldPattern(16, 8, true), 1.f), over(heldPattern(16, 9, true), 1.f);
  Pen added;
  added.blend = Blend::Add;
  // The frame, in order; the missing pictures are hole, buried and late.
  enum Part { kHole = 1, kNear = 2, kChained = 4, kLate = 8, kOver = 16, kAll = 31 };
  const auto frame = [&](Canvas& canvas, int parts) {
    canvas.draw(ground, {}, {0, 0, kSide, kSide});
    if (parts & kHole) canvas.draw(hole, {}, {40, 40, 30, 30});
    // Over the hole, and over that.
    if (parts & kNear) canvas.draw(near, added, {60, 60, 20, 20});
    if (parts & kChained) canvas.draw(chained, {}, {75, 75, 20, 20});
    // Apart, added, so that painting it twice would show.
    canvas.draw(apart, added, {5, 120, 30, 30});
    // Across the hole's rows, cut short of them.
    canvas.pushClip({0, 0, kSide, 39});
    canvas.draw(clipped, {}, {45, 10, 30, 50});
    canvas.popClip();
    // Hidden whole beneath an opaque lid, so the lid need not wait for it.
    canvas.draw(buried, {}, {130, 130, 30, 30});
    canvas.draw(lid, {}, {120, 120, 70, 70});
    if (parts & kLate) canvas.draw(late, {}, {100, 10, 30, 30});
    if (parts & kOver) canvas.draw(over, added, {110, 20, 30, 30});
  };
  const auto readBack = [](Device* device) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kSide) * kSide);
    device->readPixels(nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kSide * 4);
    return pixels;
  };
  const Rect window{0, 0, kSide, kSide};
  const auto atOnce = [&](int parts) {
    OpenGLTarget target(kSide);
    if (!target.canvas) return std::vector<std::uint32_t>{};
    return target.paint([&](Canvas& canvas) { frame(canvas, parts); });
  };
  const std::vector<std::uint32_t> whole = atOnce(kAll);
  ASSERT_FALSE(whole.empty()) << SDL_GetError();
  // What the first try leaves, and the second.
  const std::vector<std::uint32_t> firstTry = atOnce(0),
                                   secondTry = atOnce(kAll & ~(kLate | kOver));
  ASSERT_TRUE(firstTry != secondTry && secondTry != whole);

  for (const bool expose : {false, true}) {
    OpenGLTarget target(kSide);
    ASSERT_TRUE(target.canvas) << SDL_GetError();
    Canvas& canvas = *target.canvas;
    // The pictures that are up, put there by a frame that begins otherwise, so that none is a
    // still layer.
    target.paint([&](Canvas& before) {
      before.fill({}, {0, 0, 1, 1});
      for (Texture* each : {&ground, &near, &chained, &apart, &clipped, &lid, &over}) {
        before.draw(*each, {}, each == &ground ? window : Rect{0, 0, 30, 30});
      }
    });
    ASSERT_FALSE(hole.uploaded(0) || buried.uploaded(0) || late.uploaded(0));
    target.device->setDrawColor(0, 0, 0, 255);
    canvas.begin(window, window);
    frame(canvas, kAll);
    canvas.end();
    ASSERT_EQ(canvas.paintOn(false), Canvas::PaintOn::Held);
    EXPECT_TRUE(readBack(target.device.get()) == firstTry) << expose;
    // Left: the hole, what lies over it, the late picture and what lies over that.
    EXPECT_FLOAT_EQ(canvas.screensLeft(), (900.f + 400.f + 400.f + 900.f + 900.f) / (kSide * kSide))
        << expose;
    if (expose) {
      target.device->setDrawColor(255, 0, 255, 255);
      target.device->clear();
      target.device->setDrawColor(0, 0, 0, 255);
      canvas.targetLost();
    }
    // The hole goes up, and the late picture not yet.
    const auto past = std::chrono::steady_clock::now() - 1s;
    EXPECT_FALSE(canvas.ready(past));
    ASSERT_TRUE(hole.uploaded(0) && !late.uploaded(0));
    ASSERT_EQ(canvas.paintOn(false), Canvas::PaintOn::Held);
    EXPECT_TRUE(readBack(target.device.get()) == secondTry) << expose;
    while (!canvas.ready(past)) {
    }
    ASSERT_EQ(canvas.paintOn(true), Canvas::PaintOn::Painted);
    EXPECT_TRUE(readBack(target.device.get()) == whole) << expose;
  }
}

// Frames written down, readied and painted as a window does them, where a picture never put up
// lies hidden under an opaque lid that moves: the hidden quads that readying found are taken by
// the paint after it, and by no later frame, one readied and left unpainted among them; a frame
// held and then finished is painted by what its first try found. Over a still layer and with
// none (too little of the frame without the haze to be worth one), each frame has the pixels of
// one drawn afresh.
TEST(Canvas, WhatReadyingAFrameFindsHiddenServesItsOwnPaintAloneWithThePixelsOfOneDrawnAfresh) {
  constexpr int kSide = 256;
  Texture ground(heldPattern(32, 0, false), 1.f), haze(steppedPicture(128, 3), 1.f),
      leaf(heldPattern(16, 1, true), 1.f), never(heldPattern(16, 2, true), 1.f),
      lid(heldPattern(32, 3, false), 1.f), walker(heldPattern(8, 4, true), 1.f);
  enum Paint { kAtOnce, kHeldThenFinished, kLeftUnpainted };
  struct Step {
    Vec2 lid;
    bool never;
    Paint paint;
  };
  // The leaf lies at 20-40, the picture never put up at 30-46; the lid, 70 square and moved in
  // every frame, covers both from 10 or 12, and neither from 36 on.
  const Step steps[] = {
      {{60, 60}, false, kAtOnce},
      {{10, 10}, true, kAtOnce},
      {{12, 10}, true, kAtOnce},
      {{10, 12}, true, kAtOnce},
      {{40, 40}, false, kAtOnce},
      {{12, 12}, true, kAtOnce},
      {{10, 10}, true, kLeftUnpainted},
      {{38, 38}, false, kAtOnce},
      {{36, 36}, false, kHeldThenFinished},
      {{10, 10}, true, kAtOnce},
      {{12, 10}, true, kHeldThenFinished},
      {{38, 40}, false, kAtOnce},
  };
  constexpr int kSteps = static_cast<int>(std::size(steps));
  for (const bool layered : {true, false}) {
    const auto frame = [&](int step) {
      return [&, step](Canvas& canvas) {
        canvas.draw(ground, {}, {0, 0, kSide, kSide});
        if (layered) canvas.draw(haze, {}, {0, 0, kSide, kSide});
        canvas.draw(leaf, {}, {20, 20, 20, 20});
        // Before the hidden picture, so that no still layer takes that in.
        canvas.draw(walker, {}, {190.f + static_cast<float>(step), 200, 12, 12});
        if (steps[step].never) canvas.draw(never, {}, {30, 30, 16, 16});
        canvas.draw(lid, {}, {steps[step].lid.x, steps[step].lid.y, 70, 70});
      };
    };
    std::vector<std::vector<std::uint32_t>> painted(kSteps);
    {
      ProcessorTarget target(kSide);
      Canvas& canvas = target.canvas;
      const auto past = std::chrono::steady_clock::now() - 1s;
      const Rect window{0, 0, kSide, kSide};
      for (int step = 0; step < kSteps; ++step) {
        target.device.setDrawColor(0, 0, 0, 255);
        canvas.begin(window, window);
        frame(step)(canvas);
        canvas.end();
        // The first frame puts its pictures up; after it, a picture missing only where it is
        // hidden leaves each frame ready.
        for (int tries = 0; !canvas.ready(past); ++tries) {
          ASSERT_TRUE(step == 0 && tries < 10) << layered << ", step " << step;
        }
        if (steps[step].paint == kLeftUnpainted) continue;
        if (steps[step].paint == kAtOnce) {
          canvas.paint();
        } else {
          ASSERT_EQ(canvas.paintOn(false), Canvas::PaintOn::Held) << layered << ", step " << step;
          ASSERT_EQ(canvas.paintOn(true), Canvas::PaintOn::Painted) << layered << ", step " << step;
        }
        // With no layer, as over one: the frame painted whole after the first found too little
        // standing still to be worth a layer, so the frames after it are painted in part even
        // where their commands are not those of the one before (the hidden picture comes and
        // goes), rather than painted whole for a layer that would not be made.
        EXPECT_EQ(canvas.paintedInPart(), step > 1) << layered << ", step " << step;
        painted[step].resize(static_cast<std::size_t>(kSide) * kSide);
        target.device.readPixels(nullptr, SDL_PIXELFORMAT_RGBA32, painted[step].data(), kSide * 4);
        target.device.present();
        canvas.presented();
      }
      EXPECT_FALSE(never.uploaded(0));
    }
    for (int step = 0; step < kSteps; ++step) {
      if (painted[step].empty()) continue;
      EXPECT_EQ(differing(painted[step], paintedAfresh<ProcessorTarget>(kSide, frame(step))), 0)
          << (layered ? "over the still layer" : "with no layer") << ", step " << step;
    }
  }
}

namespace {

// A picture of smooth steps, its opacity falling across it unless it is opaque.
Pixels gradedPicture(int width, int height, bool opaque) {
  Pixels pixels{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.colors.push_back({static_cast<std::uint8_t>(x * 7 + y * 3),
                               static_cast<std::uint8_t>(255 - y * 5 + x),
                               static_cast<std::uint8_t>((x * y) % 256),
                               static_cast<std::uint8_t>(opaque ? 255 : 255 - (x * 2) % 256)});
    }
  }
  return pixels;
}

}  // namespace

// In a window, a picture drawn at a steady size other than its texels' with its top left corner on
// a pixel's corner is drawn from a copy made at that size, texel for pixel: each frame has the
// pixels of the same frame drawn afresh, filtered, but for a step of rounding where the picture
// is see-through in part or tinted, and where it is opaque and not tinted, none. On the processor's
// own device, which paints its pictures as it paints the window, so too with its edges on the
// pixels' centres.
TEST(Canvas, APictureDrawnFromACopyAtItsSizeShowsThePixelsOfItDrawnFiltered) {
  constexpr int kSide = 200, kSteps = 6;
  Texture see(gradedPicture(120, 90, false), 1.f), opaque(gradedPicture(120, 90, true), 1.f);
  struct Case {
    const char* what;
    Texture* picture;
    // Where its top edge lies, from the window's top, and its size.
    Rect drawn;
    TextureRegion region;
    Color tint;
    // How many pixels may differ, and by how many steps of a channel.
    int mostDiffering;
    int mostSteps;
    // Drawn from a copy in OpenGL too, whose targets are upside down to the window.
    bool inOpenGl = true;
  };
  constexpr Color kWhite{255, 255, 255, 255};
  const Case cases[] = {
      {"see-through in part, shrunk", &see, {10, 20, 96, 72}, {}, kWhite, 96 * 72, 1},
      // As the corner of a plate's frame, or a coin's icon, which a dragged map has painted again
      // over it in every frame.
      {"small, part of it, shrunk", &see, {10, 20, 21, 14}, {0, 0, 0.3f, 0.3f}, kWhite, 21 * 14, 1},
      {"tinted, stretched", &see, {10, 40, 150.3f, 63.3f}, {}, {255, 200, 150, 128}, 151 * 64, 1},
      {"off the pixels' corners", &see, {10.24f, 20.12f, 96, 72}, {}, kWhite, 97 * 73, 1},
      {"opaque, part of it, enlarged",
       &opaque,
       {10, 50, 96, 72.2f},
       {0, 0, 0.6f, 0.6f},
       kWhite,
       0,
       0},
      // As a cloud whose size puts its edges there is drawn.
      {"its edges on the pixels' centres",
       &see,
       {10.5f, 20.5f, 96, 72},
       {},
       {255, 255, 255, 140},
       0,
       0,
       false},
  };
  for (const Case& each : cases) {
    const auto frame = [&](int step) {
      return [&, step](Canvas& canvas) {
        canvas.fill({{}, {40, 90, 140, 255}}, {0, 0, kSide, kSide});
        Pen pen;
        pen.tint = each.tint;
        const Rect& at = each.drawn;
        canvas.draw(*each.picture, pen,
                    {at.left() + static_cast<float>(step), kSide - at.bottom() - at.size.height,
                     at.size.width, at.size.height},
                    each.region);
      };
    };
    // On OpenGL and on the processor's own device, each against frames drawn afresh on it.
    for (const bool processor : {false, true}) {
      if (!processor && !each.inOpenGl) continue;
      const std::string on = std::string(each.what) + (processor ? ", processor" : ", OpenGL");
      // The frames painted from the step given on, and the copies held once they are.
      const auto paintFrames = [&](bool asked, int from, std::size_t* held) {
        std::vector<std::vector<std::uint32_t>> frames;
        const auto paint = [&](auto& target, Canvas& canvas) {
          canvas.setSizedCopies(asked);
          for (int step = from; step < (held ? kSteps : from + 1); ++step) {
            frames.push_back(target.paint(frame(step)));
          }
          if (held) *held = Canvas::sizedCopyBytes();
        };
        if (processor) {
          ProcessorTarget target(kSide);
          paint(target, target.canvas);
        } else {
          OpenGLTarget target(kSide);
          if (!target.canvas) {
            ADD_FAILURE() << SDL_GetError();
            return frames;
          }
          paint(target, *target.canvas);
        }
        return frames;
      };
      std::size_t asked = 0, unaskedBytes = 0;
      const auto painted = paintFrames(true, 0, &asked);
      EXPECT_GT(asked, 0u) << on;
      // A canvas that did not ask for them, as the driver's offscreen one, makes none.
      const auto unasked = paintFrames(false, 0, &unaskedBytes);
      EXPECT_EQ(unaskedBytes, 0u) << on;
      EXPECT_EQ(Canvas::sizedCopyBytes(), 0u) << on << ": the copies go with their picture";
      if (painted.size() != kSteps || unasked.size() != kSteps) continue;
      for (int step = 2; step < kSteps; ++step) {
        const auto afresh = paintFrames(false, step, nullptr);
        if (afresh.empty()) continue;
        const std::vector<std::uint32_t>& whole = afresh.front();
        EXPECT_EQ(unasked[step], whole) << on << ", step " << step << ", copies not asked for";
        int differing = 0, steps = 0;
        for (std::size_t i = 0; i < whole.size(); ++i) {
          if (painted[step][i] == whole[i]) continue;
          ++differing;
          for (int channel = 0; channel < 32; channel += 8) {
            const int one = static_cast<int>((painted[step][i] >> channel) & 0xff);
            const int other = static_cast<int>((whole[i] >> channel) & 0xff);
            steps = std::max(steps, std::abs(one - other));
          }
        }
        EXPECT_LE(differing, each.mostDiffering) << on << ", step " << step;
        EXPECT_LE(steps, each.mostSteps) << on << ", step " << step;
      }
    }
  }
}

// A quad whose edge lies on the pixels' centres, where a target upside down to the window breaks
// the tie the other way, or whose size changes from frame to frame, has no copy made and is drawn
// filtered, though the same picture is drawn texel for pixel, nearest, after it in the frame.
TEST(Canvas, AQuadOnThePixelsCentresOrOfChangingSizeIsStillDrawnFiltered) {
  constexpr int kSide = 200, kSteps = 5;
  Texture picture(gradedPicture(120, 90, true), 1.f);
  Pen haze;
  haze.tint = {250, 250, 250, 60};
  struct Case {
    const char* what;
    float left;
    float growth;
  };
  const Case cases[] = {
      {"its left edge on the pixels' centres", 10.5f, 0.f},
      {"growing a little each frame", 10.f, 0.37f},
  };
  for (const Case& each : cases) {
    const auto frame = [&](int step, bool texelForPixel) {
      return [&, step, texelForPixel](Canvas& canvas) {
        const float grown = each.growth * static_cast<float>(step);
        canvas.draw(picture, {}, {each.left, 110.f, 96 + grown, 72 + grown});
        // Over both, so that the second quad of the picture is a call of its own.
        canvas.fill(haze, {0, 0, kSide, kSide});
        if (texelForPixel) canvas.draw(picture, {}, {40, 0, 120, 90});
      };
    };
    std::vector<std::uint32_t> both, alone;
    {
      OpenGLTarget target(kSide);
      ASSERT_TRUE(target.canvas) << SDL_GetError();
      target.canvas->setSizedCopies(true);
      for (int step = 0; step < kSteps; ++step) both = target.paint(frame(step, true));
      EXPECT_EQ(Canvas::sizedCopyBytes(), 0u) << each.what;
    }
    {
      OpenGLTarget target(kSide);
      ASSERT_TRUE(target.canvas) << SDL_GetError();
      alone = target.paint(frame(kSteps - 1, false));
    }
    // The rows of the window, from the top, that the first quad takes alone.
    int differing = 0;
    for (int row = 0; row < kSide - 110; ++row) {
      for (int column = 0; column < kSide; ++column) {
        differing += both[row * kSide + column] != alone[row * kSide + column];
      }
    }
    EXPECT_EQ(differing, 0) << each.what;
  }
}

// A window's paint takes the copies at the size drawn that the paint before found, in the same
// order, without seeking them again; a copy let go in between, as the oldest is to make room for
// others, is not drawn from. The picture shows what it shows drawn filtered, to the bit.
TEST(Canvas, ACopyHeldFromTheLastPaintIsDrawnOnlyWhileItIsThere) {
  constexpr int kSide = 160;
  struct Pictures {
    Texture picture{gradedPicture(120, 90, true), 1.f}, other{gradedPicture(60, 40, true), 1.f};
  } shownPictures, besidePictures;
  enum class Shows { Both, Large };
  // Opaque and enlarged, so that a copy shows what the picture shows filtered: a quad of a size
  // of its own in every frame, never steady, and one held in the place after it; or, see-through,
  // one of a few large ones alone, whose copies take the room the held one had. Each moves by a
  // pixel to and fro, so that every frame paints it again.
  const auto frame = [](Pictures& pictures, int step, Shows shows, int large) {
    return [&pictures, step, shows, large](Canvas& canvas) {
      const auto moved = static_cast<float>(step % 2);
      canvas.fill({{}, {40, 90, 140, 255}}, {0, 0, kSide, kSide});
      if (shows == Shows::Large) {
        canvas.draw(pictures.other, {{}, {255, 255, 255, 200}},
                    {-400.f + moved, -500, 900.f + static_cast<float>(large), 900},
                    {0, 0, 0.7f, 0.7f});
        return;
      }
      canvas.draw(pictures.other, {}, {8, 100, 50.f + static_cast<float>(step), 30.6f},
                  {0, 0, 0.7f, 0.7f});
      canvas.draw(pictures.picture, {}, {10 + moved, -820, 900, 900}, {0, 0, 0.6f, 0.6f});
    };
  };
  ProcessorTarget target(kSide), beside(kSide);
  target.canvas.setSizedCopies(true);
  int step = 0;
  const auto paint = [&](Shows shows, int large) {
    const std::vector<std::uint32_t> shown = target.paint(frame(shownPictures, step, shows, large));
    const std::vector<std::uint32_t> filtered =
        beside.paint(frame(besidePictures, step, shows, large));
    if (shows == Shows::Both) {
      EXPECT_TRUE(shown == filtered) << "step " << step;
    }
    ++step;
  };
  for (int i = 0; i < 4; ++i) paint(Shows::Both, 0);
  ASSERT_GT(Canvas::sizedCopyBytes(), 0u);
  // The held copy is then the one drawn longest ago, and the first to go.
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  for (int large = 1; large <= 5; ++large) {
    for (int i = 0; i < 3; ++i) paint(Shows::Large, large);
  }
  for (int i = 0; i < 4; ++i) paint(Shows::Both, 0);
}

// A paint takes the copies at the size drawn that the paint before found without seeking them
// among all the copies, in whatever order it comes to them: after a quad drawn texel for pixel
// that comes and goes before them, or with the pictures drawn the other way round. Each moves by
// a pixel to and fro, so that every frame paints it again, and every frame has the pixels of the
// same frame drawn filtered.
TEST(Canvas, ACopyThePaintBeforeFoundIsTakenWithoutBeingSoughtInAnyOrder) {
  constexpr int kSide = 160;
  struct Pictures {
    Texture first{gradedPicture(40, 30, true), 1.f}, second{gradedPicture(30, 40, true), 1.f};
    Texture third{gradedPicture(20, 20, true), 1.f}, small{gradedPicture(24, 24, true), 1.f};
  } shownPictures, besidePictures;
  const auto frame = [](Pictures& pictures, int step) {
    return [&pictures, step](Canvas& canvas) {
      const auto moved = static_cast<float>(step % 2);
      canvas.fill({{}, {40, 90, 140, 255}}, {0, 0, kSide, kSide});
      // Texel for pixel, so that it has no copy to look for.
      if (step % 3 == 0) canvas.draw(pictures.small, {}, {130, 130, 24, 24});
      const Rect places[] = {
          {4 + moved, 6, 61, 43}, {70 + moved, 4, 52, 71}, {8 + moved, 90, 37, 45}};
      Texture* drawn[] = {&pictures.first, &pictures.second, &pictures.third};
      for (int i = 0; i < 3; ++i) {
        const int which = step % 4 < 2 ? i : 2 - i;
        canvas.draw(*drawn[which], {}, places[which], {0, 0, 0.8f, 0.8f});
      }
    };
  };
  ProcessorTarget target(kSide), beside(kSide);
  target.canvas.setSizedCopies(true);
  std::uint64_t sought = 0;
  for (int step = 0; step < 16; ++step) {
    const std::vector<std::uint32_t> shown = target.paint(frame(shownPictures, step));
    EXPECT_TRUE(shown == beside.paint(frame(besidePictures, step))) << "step " << step;
    if (step == 5) {
      ASSERT_GT(Canvas::sizedCopyBytes(), 0u);
      sought = Canvas::sizedCopiesSought();
    }
  }
  EXPECT_EQ(Canvas::sizedCopiesSought(), sought);
}

// A ticker's strip of text scrolls a pixel a frame across two rows of cells, a tall thin walker
// crosses it a pixel a frame, a small one steps beside them and another stands still; once alone
// and once under a cloud that stands in a corner and is drawn last, as the town's are. The strip
// and the tall walker are each painted again in a box of their own pixels, not in the cells they
// meet, the one standing still not at all, and every frame has the pixels of one drawn afresh.
TEST(Canvas, AThinStripAndATallWalkerArePaintedInBoxesOfTheirOwnWithThePixelsOfOneDrawnAfresh) {
  constexpr int kSide = 160, kSteps = 14;
  Texture ground(steppedPicture(255, 0), 1.f), haze(steppedPicture(128, 3), 1.f),
      text(steppedPicture(220, 29), 1.f), tall(steppedPicture(200, 59), 1.f),
      walker(steppedPicture(180, 11), 1.f), standing(steppedPicture(240, 37), 1.f),
      cloud(steppedPicture(90, 41), 1.f);
  // The stage's y runs up: the strip lies over the target's rows 12 to 22, across the first two
  // rows of cells, and the tall walker over rows 5 to 85.
  constexpr float kStripX = 10.f, kStripY = 138.f, kStripWidth = 130.f, kStripHeight = 10.f;
  constexpr float kTallWidth = 10.f, kTallHeight = 80.f, kSmall = 16.f;
  bool clouded = false;
  const auto frame = [&](int step) {
    return [&, step](Canvas& canvas) {
      const float moved = static_cast<float>(step);
      canvas.draw(ground, {}, {0, 0, kSide, kSide});
      canvas.draw(haze, {}, {0, 0, kSide, kSide});
      canvas.draw(standing, {}, {120, 40, kSmall, kSmall});
      canvas.draw(walker, {}, {20.f + moved, 40, kSmall, kSmall});
      canvas.draw(tall, {}, {70.f + moved, 75, kTallWidth, kTallHeight});
      canvas.draw(text, {}, {kStripX + moved, kStripY, kStripWidth, kStripHeight});
      if (clouded) canvas.draw(cloud, {}, {0, 0, 60, 60});
      // Gone from the second frame on, it has that frame painted whole and the still layer made.
      if (step == 0) canvas.draw(haze, {}, {0, 0, kSide, kSide});
    };
  };
  for (const bool withCloud : {false, true}) {
    clouded = withCloud;
    expectPaintedAsAfreshByEveryRenderer(kSide, kSteps, frame);
    if (HasFatalFailure()) return;

    // Each before and after its step of a pixel, whole pixels and one more each way, and what
    // joining boxes may add; in the cells they meet the strip alone takes 144 by 32 pixels.
    const float own = (kStripWidth + 3.f) * (kStripHeight + 2.f) +
                      (kTallWidth + 3.f) * (kTallHeight + 2.f) + (kSmall + 3.f) * (kSmall + 2.f);
    constexpr float kJoining = 3 * 256.f;
    {
      ProcessorTarget target(kSide);
      for (int step = 0; step < kSteps; ++step) {
        target.paint(frame(step));
        if (step < 2) continue;
        ASSERT_TRUE(target.canvas.paintedInPart()) << "cloud " << withCloud << ", step " << step;
        const auto where = target.canvas.paintedWhere();
        ASSERT_TRUE(where) << "step " << step;
        float painted = 0.f;
        for (const TexelBox& box : *where) {
          painted += static_cast<float>((box.right - box.left) * (box.bottom - box.top));
        }
        EXPECT_LE(painted, own + kJoining) << "cloud " << withCloud << ", step " << step;
      }
    }
  }
}
