#include <SDL.h>
#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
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

// The words the device keeps for a picture's pixels: its bytes of red, green, blue and alpha as
// 0xAARRGGBB.
std::vector<std::uint32_t> keptWords(const Pixels& art) {
  std::vector<std::uint32_t> words;
  words.reserve(art.colors.size());
  for (const Color& c : art.colors) {
    words.push_back(std::uint32_t{c.a} << 24 | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 |
                    c.b);
  }
  return words;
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

// The most this process has been resident since the mark was last set back, in KB.
long highestKilobytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace

// A picture goes up to the device a band of rows at a time, frame after frame, and the device then
// holds its pixels once: at no moment are the decoded rows and a copy of them both held, where a
// figure's sheet of 16 MB took 32 as it went up. Its pixels are the picture's, in the device's
// order.
TEST(SoftDevice, APictureGoesUpInBandsAndIsHeldOnce) {
  constexpr int kSide = 2048;
  constexpr long kPictureKilobytes = long{kSide} * kSide * 4 / 1024;
  SoftDevice device(64, 64);
  Pixels art{kSide, kSide, std::vector<Color>(std::size_t{kSide} * kSide)};
  for (std::size_t i = 0; i < art.colors.size(); ++i) {
    art.colors[i] = {static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i >> 11),
                     static_cast<std::uint8_t>(i >> 3), static_cast<std::uint8_t>(i * 13 + 1)};
  }
  const std::vector<std::uint32_t> expected = keptWords(art);
  Texture texture(std::move(art), 1.f);
  std::ofstream("/proc/self/clear_refs") << "5";
  const long before = highestKilobytes();
  ASSERT_GT(before, 0);
  // Past its time at once: a band a call.
  const auto gone = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  int calls = 1;
  while (!texture.ready(&device, 0, gone)) ++calls;
  const long risen = highestKilobytes() - before;
  EXPECT_GT(calls, 8);
  // The pixels copied out of the texture to go up, and nothing beside them.
  EXPECT_LT(risen, kPictureKilobytes * 5 / 4)
      << risen << " KB for a picture of " << kPictureKilobytes;

  Picture* target =
      device.makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSide, kSide);
  ASSERT_EQ(device.setTarget(target), 0);
  ASSERT_EQ(device.copy(texture.upload(&device, 0), nullptr, nullptr), 0);
  std::vector<std::uint32_t> read(expected.size());
  ASSERT_EQ(device.readPixels(nullptr, SDL_PIXELFORMAT_ARGB8888, read.data(), kSide * 4), 0);
  EXPECT_TRUE(read == expected);
  device.setTarget(nullptr);
  device.destroy(target);
}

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

// A window of the device beside the same frame painted by the kernels, each call whole, and a
// picture of the art on the device with the words it keeps for it beside.
struct PaintedBeside {
  static constexpr int kWide = 1280, kHigh = 720;

  PaintedBeside(const Pixels& art, std::uint32_t format) : texels(keptWords(art)) {
    picture = device.makePicture(format, SDL_TEXTUREACCESS_STATIC, art.width, art.height);
    if (picture && device.updatePicture(picture, nullptr, art.colors.data(), art.width * 4) != 0) {
      device.destroy(std::exchange(picture, nullptr));
    }
    source = {texels.data(), art.width, art.height, art.width};
    // Every large box shared with the painters, as in a heavy frame.
    device.setAloneFor(std::chrono::microseconds{0});
  }
  ~PaintedBeside() {
    if (picture) device.destroy(picture);
  }
  PaintedBeside(const PaintedBeside&) = delete;
  PaintedBeside& operator=(const PaintedBeside&) = delete;

  // Whether the window holds the kernels' frame; the window reads as opaque.
  bool windowIsTheKernels() {
    std::vector<std::uint32_t> painted(expected.size());
    if (device.readPixels(nullptr, SDL_PIXELFORMAT_ARGB8888, painted.data(), kWide * 4) != 0) {
      return false;
    }
    std::vector<std::uint32_t> opaque = expected;
    for (std::uint32_t& word : opaque) word |= 0xff000000u;
    return painted == opaque;
  }

  SoftDevice device{kWide, kHigh};
  std::vector<std::uint32_t> expected = std::vector<std::uint32_t>(std::size_t{kWide} * kHigh);
  soft::Image whole{expected.data(), kWide, kHigh, kWide};
  soft::Clip all{0, 0, kWide, kHigh};
  std::vector<std::uint32_t> texels;
  soft::Image source{};
  Picture* picture = nullptr;
};

// A frame that paints most of the window is painted in bands at once, and its pixels are those
// of the kernels painting each call whole: fills, copies texel for pixel, scaled, turned upside
// down and triangles, large and small.
TEST(SoftDevice, LargeBoxesPaintedInBandsAreTheWholeCallsPixels) {
  const Pixels art = patterned(701, 401, 180);
  PaintedBeside frame(art, SDL_PIXELFORMAT_RGBA32);
  auto& [device, expected, whole, all, texels, source, picture] = frame;
  ASSERT_TRUE(picture);
  {
    // The picture's words as the device keeps them, read back through a target of its size.
    std::vector<std::uint32_t> kept(texels.size());
    Picture* target = device.makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         art.width, art.height);
    ASSERT_EQ(device.setTarget(target), 0);
    ASSERT_EQ(device.copy(picture, nullptr, nullptr), 0);
    ASSERT_EQ(device.readPixels(nullptr, SDL_PIXELFORMAT_ARGB8888, kept.data(), art.width * 4), 0);
    ASSERT_EQ(device.setTarget(nullptr), 0);
    device.destroy(target);
    ASSERT_TRUE(kept == texels);
  }
  const auto quad = [](float x0, float y0, float x1, float y1, float top, float bottom) {
    const SDL_Color white{255, 255, 255, 255};
    return std::vector<SDL_Vertex>{{{x0, y1}, white, {0, bottom}},
                                   {{x1, y1}, white, {1, bottom}},
                                   {{x1, y0}, white, {1, top}},
                                   {{x0, y0}, white, {0, top}}};
  };
  const int order[6] = {0, 1, 2, 0, 2, 3};

  device.setDrawColor(30, 60, 90, 255);
  device.clear();
  soft::fill(whole, all, {30, 60, 90, 255}, soft::Blend::None);
  device.setDrawBlend(SDL_BLENDMODE_BLEND);
  device.setDrawColor(200, 10, 40, 99);
  const SDL_Rect panel{37, 41, 901, 517};
  device.fillRect(&panel);
  soft::fill(whole, {37, 41, 938, 558}, {200, 10, 40, 99}, soft::Blend::Blend);
  device.setPictureBlend(picture, SDL_BLENDMODE_BLEND);
  for (const bool flipped : {false, true}) {
    const SDL_Rect place{-13, 7 + flipped * 29, 1250, 691};
    ASSERT_EQ(flipped ? device.copyFlipped(picture, nullptr, &place)
                      : device.copy(picture, nullptr, &place),
              0);
    const auto corners = quad(-13, 7 + flipped * 29, 1237, 698 + flipped * 29, flipped ? 1.f : 0.f,
                              flipped ? 0.f : 1.f);
    soft::drawTriangles(whole, &source, corners.data(), order, 6, soft::Blend::Blend,
                        soft::Filter::Linear, all);
  }
  // Triangles through the geometry call, one of them turned, over most of the window.
  std::vector<SDL_Vertex> corners = quad(100, 50, 1100, 650, 0, 1);
  for (SDL_Vertex& corner : corners) corner.position.x += (corner.position.y - 350) * 0.3f;
  const std::vector<SDL_Vertex> small = quad(5, 5, 40, 30, 0, 1);
  corners.insert(corners.end(), small.begin(), small.end());
  const int twoQuads[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
  ASSERT_EQ(device.drawTriangles(picture, corners.data(), 8, twoQuads, 12), 0);
  soft::drawTriangles(whole, &source, corners.data(), twoQuads, 12, soft::Blend::Blend,
                      soft::Filter::Linear, all);
  device.setPictureBlend(picture, SDL_BLENDMODE_NONE);
  const SDL_Rect unscaled{300, 150, art.width, art.height};
  ASSERT_EQ(device.copy(picture, nullptr, &unscaled), 0);
  soft::copy(whole, 300, 150, source, {0, 0, art.width, art.height});
  const long banded = device.bandedBoxes();
  // Every call above but the small triangles' is large, the picture's reading back included.
  EXPECT_EQ(banded, 7);
  EXPECT_TRUE(frame.windowIsTheKernels());
}

// A light frame is painted on the game's thread alone, and the painters take no processor for it:
// they were woken for every large box, and spun after each, a fifth of a dragged town's processor
// handing work on. A box long to paint is shared after its first band; a frame that paints long
// shares its large boxes with them from then on, and the frame after it from its start while it
// paints long; once one is light again, so is the next. Every frame's pixels are the kernels'
// whichever way.
TEST(SoftDevice, OnlyAHeavyFrameIsSharedWithThePainters) {
  PaintedBeside frame(patterned(64, 64, 200), SDL_PIXELFORMAT_ARGB8888);
  auto& [device, expected, whole, all, texels, source, picture] = frame;
  device.setAloneFor(SoftDevice::kAloneFor);
  const auto seconds = [](clockid_t clock) {
    timespec at{};
    clock_gettime(clock, &at);
    return static_cast<double>(at.tv_sec) + static_cast<double>(at.tv_nsec) * 1e-9;
  };
  // The processor the painters took while `paint` ran: the process's less this thread's.
  const auto painters = [&](const std::function<void()>& paint) {
    const double process = seconds(CLOCK_PROCESS_CPUTIME_ID);
    const double own = seconds(CLOCK_THREAD_CPUTIME_ID);
    paint();
    return (seconds(CLOCK_PROCESS_CPUTIME_ID) - process) - (seconds(CLOCK_THREAD_CPUTIME_ID) - own);
  };
  device.setDrawBlend(SDL_BLENDMODE_BLEND);
  // Just large enough to be banded.
  const SDL_Rect box{0, 0, 256, SoftDevice::kBandedFrom / 256};
  ASSERT_GE(box.h, 2 * SoftDevice::kBandRows);
  const auto light = [&](int i) {
    const SDL_Color colour{static_cast<std::uint8_t>(i), 40, 90, 120};
    device.setDrawColor(colour.r, colour.g, colour.b, colour.a);
    ASSERT_EQ(device.fillRect(&box), 0);
    soft::fill(whole, {0, 0, box.w, box.h}, colour, soft::Blend::Blend);
  };
  // The whole window, turned and stretched from a small picture, blended, over and over: a
  // frame that takes far longer than a light one may.
  device.setPictureBlend(picture, SDL_BLENDMODE_BLEND);
  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex corners[4] = {{{-300, 900}, white, {0, 1}},
                                 {{1400, 1000}, white, {1, 1}},
                                 {{1600, -200}, white, {1, 0}},
                                 {{-100, -300}, white, {0, 0}}};
  const int order[6] = {0, 1, 2, 0, 2, 3};
  const auto turned = [&] {
    ASSERT_EQ(device.drawTriangles(picture, corners, 4, order, 6), 0);
    soft::drawTriangles(whole, &source, corners, order, 6, soft::Blend::Blend, soft::Filter::Linear,
                        all);
  };
  // Painted for longer than a light frame may, then twice more, however slow the machine.
  const auto heavy = [&] {
    const auto began = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - began < 2 * SoftDevice::kAloneFor) turned();
    turned();
    turned();
  };

  constexpr int kFrames = 300;
  const double alone = painters([&] {
    for (int i = 0; i < kFrames; ++i) {
      light(i);
      device.present();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  });
  // A frame or two may be held up past its time on a busy machine.
  EXPECT_LE(device.bandedBoxes(), 2);
  EXPECT_LT(alone / kFrames, 2e-6) << alone * 1e6 / kFrames << " us a frame";

  long banded = device.bandedBoxes();
  // Long to paint, it is shared after its first band, though its frame has only begun.
  turned();
  EXPECT_EQ(device.bandedBoxes(), banded + 1) << "a box long to paint";
  device.present();
  banded = device.bandedBoxes();
  const double shared = painters(heavy);
  EXPECT_GE(device.bandedBoxes(), banded + 2) << "a heavy frame";
  EXPECT_GT(shared, 0.0);
  device.present();
  banded = device.bandedBoxes();
  light(1);
  EXPECT_EQ(device.bandedBoxes(), banded + 1) << "the frame after a heavy one, from its start";
  device.present();
  banded = device.bandedBoxes();
  for (int i = 0; i < 3; ++i) {
    light(i);
    device.present();
  }
  EXPECT_LE(device.bandedBoxes(), banded + 1) << "light frames after a light one";
  EXPECT_TRUE(frame.windowIsTheKernels());
}

// A frame that answers nothing the player waits on paints alone well past kAloneFor: a dragged
// town's frames of 3-5 ms on a busy machine woke the painters, whose wakes and spins cost more
// than they saved, for a picture no sooner on the screen. Past kUnhurriedAlone it shares as any
// frame does, and so does the frame after it; a frame told it answers the hand shares after
// kAloneFor again.
TEST(SoftDevice, AnUnhurriedFrameSharesOnlyOnceItPaintsLong) {
  PaintedBeside frame(patterned(64, 64, 200), SDL_PIXELFORMAT_ARGB8888);
  auto& [device, expected, whole, all, texels, source, picture] = frame;
  device.setAloneFor(SoftDevice::kAloneFor);
  static_assert(2 * SoftDevice::kAloneFor < SoftDevice::kUnhurriedAlone);
  device.setDrawBlend(SDL_BLENDMODE_BLEND);
  // Just large enough to be banded, and quick to paint.
  const SDL_Rect box{0, 0, 256, SoftDevice::kBandedFrom / 256};
  int painted = 0;
  const auto paintFor = [&](std::chrono::microseconds span) {
    const auto began = std::chrono::steady_clock::now();
    do {
      const SDL_Color colour{static_cast<std::uint8_t>(++painted), 40, 90, 120};
      device.setDrawColor(colour.r, colour.g, colour.b, colour.a);
      ASSERT_EQ(device.fillRect(&box), 0);
      soft::fill(whole, {0, 0, box.w, box.h}, colour, soft::Blend::Blend);
    } while (std::chrono::steady_clock::now() - began < span);
  };
  // Half again as long as a frame that answers the hand paints alone.
  const auto past = std::chrono::microseconds{SoftDevice::kAloneFor} * 3 / 2;
  struct Case {
    bool unhurried;
    std::chrono::microseconds paints;
    bool shares;
  };
  const Case cases[] = {
      {true, past, false},
      {false, past, true},
      {true, std::chrono::microseconds{SoftDevice::kUnhurriedAlone} * 3 / 2, true},
      // The frame after one that painted long even shared, from its start.
      {true, std::chrono::microseconds{0}, true},
      {true, past, false}};
  for (const Case& each : cases) {
    device.setUnhurried(each.unhurried);
    const long banded = device.bandedBoxes();
    paintFor(each.paints);
    device.present();
    EXPECT_EQ(device.bandedBoxes() > banded, each.shares)
        << (each.unhurried ? "unhurried, " : "answering, ") << each.paints.count() << " us";
  }
  EXPECT_TRUE(frame.windowIsTheKernels());
}

// Rectangles and indices no caller should send are refused or clipped as SDL's renderer does, and
// nothing is read or written outside a picture for them: sums of a corner and a size past the
// integers' range, rectangles outside, indices past the vertices.
TEST(SoftDevice, HostileRectanglesAndIndicesStayInside) {
  constexpr int kWide = 64, kHigh = 40;
  constexpr int kFar = 2147483000;
  SoftDevice device(kWide, kHigh);
  Picture* picture = device.makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 16, 16);
  ASSERT_TRUE(picture);
  std::vector<std::uint32_t> words(static_cast<std::size_t>(kWide) * kHigh, 0x12345678u);
  const SDL_Rect beyond[] = {{kFar, 2, 2000, 3}, {2, kFar, 3, 2000}, {1, 1, kFar, 4},
                             {3, 2, -5, 4},      {-1, 0, 4, 4},      {0, -3, 4, 4}};
  for (const SDL_Rect& rect : beyond) {
    SCOPED_TRACE(testing::Message() << rect.x << "," << rect.y << " " << rect.w << "x" << rect.h);
    EXPECT_LT(device.updatePicture(picture, &rect, words.data(), kWide * 4), 0);
    // An empty rectangle reads nothing, and is no fault.
    const int read = device.readPixels(&rect, SDL_PIXELFORMAT_ARGB8888, words.data(), kWide * 4);
    if (rect.w >= 0) {
      EXPECT_LT(read, 0);
    }
    EXPECT_LE(read, 0);
  }

  const SDL_Color white{255, 255, 255, 255};
  const SDL_Vertex corners[3] = {
      {{2, 2}, white, {0, 0}}, {{30, 2}, white, {1, 0}}, {{2, 30}, white, {0, 1}}};
  const int pastTheEnd[3] = {0, 1, 3}, negative[3] = {0, -1, 2};
  EXPECT_LT(device.drawTriangles(picture, corners, 3, pastTheEnd, 3), 0);
  EXPECT_LT(device.drawTriangles(nullptr, corners, 3, negative, 3), 0);

  // Copies and fills whose sources or places reach past the integers draw nothing here (the
  // sanitizers' build watches the sums).
  device.setDrawColor(9, 8, 7, 255);
  device.clear();
  const auto window = [&device] {
    const soft::Image image = device.windowImage();
    return std::vector<std::uint32_t>(image.pixels, image.pixels + image.stride * image.height);
  };
  const std::vector<std::uint32_t> cleared = window();
  const SDL_Rect far{kFar, 0, 2000, 16}, near{0, 0, 2000, 16}, wide{kFar, 0, 2000, 4};
  EXPECT_EQ(device.copy(picture, &far, &near), 0);
  EXPECT_EQ(device.copyFlipped(picture, &far, &wide), 0);
  device.setDrawColor(200, 100, 50, 255);
  EXPECT_EQ(device.fillRect(&wide), 0);
  EXPECT_TRUE(window() == cleared);

  // A source half outside the picture: its part inside is stretched over the whole place, as
  // SDL's renderer draws it, not the picture's edge drawn on beyond it.
  const Pixels art = patterned(16, 16, 255);
  ASSERT_EQ(device.updatePicture(picture, nullptr, art.colors.data(), 16 * 4), 0);
  const SDL_Rect place{0, 0, 32, 16}, halfOut{8, 0, 16, 16}, half{8, 0, 8, 16};
  ASSERT_EQ(device.copy(picture, &halfOut, &place), 0);
  const std::vector<std::uint32_t> halfOutDrawn = window();
  ASSERT_EQ(device.copy(picture, &half, &place), 0);
  EXPECT_TRUE(window() == halfOutDrawn);
  device.destroy(picture);
}

// The square's crowd: many figures in a row, each a call of a few turned and shrunk triangles of
// its own size, each painted in bands on the device's painters, one call hard on another; the
// frame is the kernels' painting each call whole.
TEST(SoftDevice, ACrowdOfTurnedFiguresPaintedInBandsIsEachCallsPixels) {
  PaintedBeside frame(patterned(840, 600, 200), SDL_PIXELFORMAT_ARGB8888);
  auto& [device, expected, whole, all, texels, source, picture] = frame;
  ASSERT_TRUE(picture);
  device.setPictureBlend(picture, SDL_BLENDMODE_BLEND);
  device.setDrawColor(0x10, 0x20, 0x30, 255);
  device.clear();
  soft::fill(whole, all, {0x10, 0x20, 0x30, 255}, soft::Blend::None);

  const int order[12] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
  int banded = 0;
  for (int figure = 0; figure < 90; ++figure) {
    // A body and an arm, each a quad of a part of the sheet, turned, about half its size.
    const float cx = 40.f + static_cast<float>(figure * 97 % 1200);
    const float cy = 60.f + static_cast<float>(figure * 53 % 600);
    const float width = 60.f + static_cast<float>(figure % 7) * 12.f;
    const float height = 90.f + static_cast<float>(figure % 5) * 20.f;
    std::vector<SDL_Vertex> corners;
    for (int part = 0; part < 2; ++part) {
      const float turn = 0.1f + 0.37f * static_cast<float>(figure % 9) + part * 0.8f;
      const float u = static_cast<float>(figure % 4) * 0.2f + part * 0.05f, v = part * 0.3f;
      const float scale = part ? 0.5f : 1.f;
      const float sides[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (const auto& side : sides) {
        const float x = side[0] * width / 2 * scale, y = side[1] * height / 2 * scale;
        corners.push_back({{cx + x * std::cos(turn) - y * std::sin(turn),
                            cy + x * std::sin(turn) + y * std::cos(turn)},
                           {255, 255, 255, static_cast<std::uint8_t>(255 - figure % 3 * 40)},
                           {u + (side[0] + 1) * 0.1f, v + (side[1] + 1) * 0.25f}});
      }
    }
    const long before = device.bandedBoxes();
    ASSERT_EQ(device.drawTriangles(picture, corners.data(), 8, order, 12), 0);
    banded += device.bandedBoxes() > before;
    soft::drawTriangles(whole, &source, corners.data(), order, 12, soft::Blend::Blend,
                        soft::Filter::Linear, all);
  }
  // Nearly every figure is large enough to be painted in bands.
  EXPECT_GT(banded, 80);
  EXPECT_TRUE(frame.windowIsTheKernels());
}

// What a call of triangles hands the screen at the next present: the cells of 16 pixels that each
// of its triangles may reach within the clip, the box of its vertices a pixel wider, and no more;
// for upright quads, a quad turned so that its two triangles reach less than its box, triangles
// far apart in one call, a vertex that is not a number, indices past the last whole triangle, a
// triangle partly off the window, and a clip.
TEST(SoftDevice, ACallHandsTheScreenTheCellsEachOfItsTrianglesReaches) {
  constexpr int kWide = 160, kHigh = 96, kCell = 16;
  const float nan = std::nanf("");
  const SDL_Color white{255, 255, 255, 255};
  struct Case {
    const char* what;
    std::vector<SDL_FPoint> at;
    std::vector<int> indices;
    std::optional<SDL_Rect> clip;
  };
  const std::vector<int> quads = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
  const Case cases[] = {
      {"two upright quads",
       {{3, 5}, {40, 5}, {40, 30}, {3, 30}, {70, 50}, {150, 50}, {150, 90}, {70, 90}},
       quads,
       {}},
      {"a quad skewed so that its triangles miss two corners of its box",
       {{50, 40}, {150, 4}, {90, 46}, {4, 92}},
       {0, 1, 2, 0, 2, 3},
       {}},
      {"triangles far apart", {{2, 2}, {20, 3}, {4, 18}, {130, 70}, {155, 80}, {140, 94}}, {}, {}},
      {"a vertex that is not a number",
       {{20, 20}, {nan, 40}, {60, 70}, {100, 10}, {120, 12}, {110, 30}},
       {},
       {}},
      {"indices past the last whole triangle",
       {{10, 10}, {30, 12}, {12, 40}, {150, 90}},
       {0, 1, 2, 3, 3},
       {}},
      {"a triangle partly off the window", {{-40, -30}, {50, 20}, {20, 200}}, {}, {}},
      {"a clip",
       {{3, 5}, {40, 5}, {40, 30}, {3, 30}, {70, 50}, {150, 50}, {150, 90}, {70, 90}},
       quads,
       SDL_Rect{20, 10, 90, 60}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    SoftDevice device(kWide, kHigh);
    device.setDrawColor(0, 0, 0, 255);
    device.clear();
    device.present();
    std::vector<SDL_Vertex> vertices;
    for (const SDL_FPoint& point : each.at) vertices.push_back({point, white, {0, 0}});
    if (each.clip) device.setClip(&*each.clip);
    device.setDrawColor(200, 180, 40, 255);
    const int count = each.indices.empty() ? static_cast<int>(vertices.size())
                                           : static_cast<int>(each.indices.size());
    ASSERT_EQ(device.drawTriangles(nullptr, vertices.data(), static_cast<int>(vertices.size()),
                                   each.indices.empty() ? nullptr : each.indices.data(), count),
              0);
    device.present();

    const SDL_Rect limit = each.clip.value_or(SDL_Rect{0, 0, kWide, kHigh});
    std::vector<bool> expected(std::size_t{kWide / kCell} * (kHigh / kCell)), shown(expected);
    for (int first = 0; first + 3 <= count; first += 3) {
      float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
      for (int k = first; k < first + 3; ++k) {
        const SDL_FPoint& point = each.at[each.indices.empty() ? k : each.indices[k]];
        if (std::isnan(point.x) || std::isnan(point.y)) continue;
        left = std::min(left, point.x), right = std::max(right, point.x);
        top = std::min(top, point.y), bottom = std::max(bottom, point.y);
      }
      const int x0 = std::max(static_cast<int>(std::floor(left)), limit.x);
      const int y0 = std::max(static_cast<int>(std::floor(top)), limit.y);
      const int x1 = std::min(static_cast<int>(std::ceil(right)) + 1, limit.x + limit.w);
      const int y1 = std::min(static_cast<int>(std::ceil(bottom)) + 1, limit.y + limit.h);
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
          expected[std::size_t(y / kCell) * (kWide / kCell) + x / kCell] = true;
      }
    }
    for (const SDL_Rect& box : device.presented()) {
      for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x)
          shown[std::size_t(y / kCell) * (kWide / kCell) + x / kCell] = true;
      }
    }
    EXPECT_EQ(shown, expected);
  }
}
