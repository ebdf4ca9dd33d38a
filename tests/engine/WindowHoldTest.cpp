#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Window.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/OwnWindowTest.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

// The picture whose decoding the test holds back, and whether it has let it come.
constexpr const char* kSlowPicture = "slow.png";
std::atomic<bool> slowLetGo{false};

void holdSlowPicture(const std::string& path) {
  if (!path.ends_with(kSlowPicture)) return;
  const auto until = Clock::now() + std::chrono::seconds(10);
  while (!slowLetGo && Clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// What the X server shows of the window, read with xwd, as 0xRRGGBB.
struct Shown {
  int width = 0, height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t at(float x, float y) const {
    return pixels[static_cast<std::size_t>(static_cast<int>(y * height) * width +
                                           static_cast<int>(x * width))];
  }
};

std::optional<Shown> readShown(const std::string& title, const TempFolder& folder) {
  const std::string file = folder / "shown.xwd";
  if (std::system(("xwd -silent -name '" + title + "' -out " + file).c_str()) != 0) return {};
  std::ifstream in(file, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto big = [&](std::size_t at) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return std::uint32_t{b[0]} << 24 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
  };
  if (bytes.size() < 100) return {};
  const auto field = [&](int index) { return big(static_cast<std::size_t>(index) * 4); };
  const std::uint32_t headerSize = field(0), width = field(4), height = field(5);
  const std::uint32_t lsbFirst = field(7) == 0, bitsPerPixel = field(11), perLine = field(12);
  const std::uint32_t colours = field(19);
  if (bitsPerPixel != 32) return {};
  const std::size_t from = headerSize + std::size_t{colours} * 12;
  if (bytes.size() < from + std::size_t{perLine} * height) return {};
  Shown shown{static_cast<int>(width), static_cast<int>(height), {}};
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const std::size_t at = from + std::size_t{y} * perLine + std::size_t{x} * 4;
      const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
      const std::uint32_t value =
          lsbFirst ? std::uint32_t{b[0]} | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16
                   : std::uint32_t{b[1]} << 16 | std::uint32_t{b[2]} << 8 | b[3];
      shown.pixels.push_back(value & 0xffffffu);
    }
  }
  return shown;
}

// The frames of the window's frame log: when each began, how long it took, its marks.
struct LoggedFrame {
  double start = 0., ms = 0.;
  std::string marks;
};

bool marked(const LoggedFrame& frame, char mark) {
  return frame.marks.find(mark) != std::string::npos;
}

std::vector<LoggedFrame> readFrameLog(const std::string& path) {
  std::vector<LoggedFrame> frames;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    LoggedFrame frame;
    std::istringstream(line) >> frame.start >> frame.ms >> frame.marks;
    frames.push_back(frame);
  }
  return frames;
}

class WindowHold : public OwnWindowTest {
 protected:
  WindowHold() : OwnWindowTest("xwd") {}
  void SetUp() override {
    OwnWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    setenv("BRACKENHOLT_FRAME_LOG", (folder_ / "frames.log").c_str(), 1);
    slowLetGo = false;
    Texture::tellBeforeReading(holdSlowPicture);
  }
  void TearDown() override {
    slowLetGo = true;
    Texture::tellBeforeReading(nullptr);
    TextureCache::instance().forget();
    unsetenv("BRACKENHOLT_FRAME_LOG");
    OwnWindowTest::TearDown();
  }

  TempFolder folder_;
};

}  // namespace

// A screen one of whose pictures takes long to come is not held back for it: the frame of its
// first picture shows the screen's panel within a frame or two, the missing picture's place still
// bare, and once the picture comes the screen shows whole.
TEST_F(WindowHold, AScreenWhosePictureTakesLongShowsItsPanelAtOnceAndTheRestAsItComes) {
  constexpr std::uint32_t kPanel = 0x28a05a, kPicture = 0xc81e1e;
  const std::string slow = folder_ / kSlowPicture;
  {
    SDL_Surface* file = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(file, nullptr, SDL_MapRGBA(file->format, 0xc8, 0x1e, 0x1e, 255));
    ASSERT_EQ(IMG_SavePNG(file, slow.c_str()), 0);
    SDL_FreeSurface(file);
  }
  std::optional<Shown> held, whole;
  std::optional<Clock::time_point> opened;
  {
    Window window({"Hold", {320, 180}, false});
    const Rect stage = director.visibleRect();
    int frame = 0;
    window.run(1.f / 60, [&] {
      ++frame;
      if (frame == 10) {
        // The screen: a panel over the whole window and, at its middle, the slow picture.
        add<Fill>(stage)->setColor(Color{0x28, 0xa0, 0x5a, 255});
        auto* picture = make<Sprite>(slow);
        picture->setPosition(stage.center());
        picture->setSize(stage.size * 0.5f);
        picture->setFit(Sprite::Fit::Stretch);
        scene->addChild(picture);
        opened = Clock::now();
      }
      if (frame == 30) held = readShown("Hold", folder_);
      if (frame == 40) slowLetGo = true;
      if (frame == 70) whole = readShown("Hold", folder_);
      if (frame == 72) window.quit();
    });
  }
  ASSERT_TRUE(opened && held && whole);
  EXPECT_EQ(held->at(0.1f, 0.1f), kPanel) << "the panel waited for the picture";
  EXPECT_EQ(held->at(0.5f, 0.5f), kPanel) << "the picture came before it was let go";
  EXPECT_EQ(whole->at(0.1f, 0.1f), kPanel);
  EXPECT_EQ(whole->at(0.5f, 0.5f), kPicture) << "the picture never came";

  // From the frame log: the first picture after the screen was added, how soon, and held.
  const double added = std::chrono::duration<double>(opened->time_since_epoch()).count();
  const std::vector<LoggedFrame> frames = readFrameLog(folder_ / "frames.log");
  const auto first = std::ranges::find_if(
      frames, [&](const LoggedFrame& f) { return f.start >= added && marked(f, 'p'); });
  ASSERT_NE(first, frames.end());
  // A frame is 16.7 ms; the rest is room for a busy machine (held for it, the screen showed only
  // once the picture came, 500 ms after).
  EXPECT_LT((first->start + first->ms / 1e3 - added) * 1e3, 50.) << "shown after it was added";
  EXPECT_TRUE(marked(*first, 'h')) << "shown whole at once, though its picture was held";
  // While held, no picture stood longer than a frame and a little on the screen.
  double last = first->start + first->ms / 1e3, longest = 0.;
  bool shownWhole = false;
  for (auto frame = std::next(first); frame != frames.end() && !shownWhole; ++frame) {
    if (!marked(*frame, 'p')) continue;
    const double end = frame->start + frame->ms / 1e3;
    longest = std::max(longest, end - last);
    last = end;
    shownWhole = !marked(*frame, 'h');
  }
  EXPECT_TRUE(shownWhole) << "the whole screen never followed";
  EXPECT_LT(longest * 1e3, 50.) << "a picture in part stood that long before the next";
}

// The game's own device has painted a frame before it is presented, so the pictures put up between
// frames for a screen still to come (here a large one) go up after
// the present: put up before it, they held back the picture of the tap that needed none of them.
TEST_F(WindowHold, PicturesPutUpBetweenFramesWaitForThePicturePresented) {
  setenv("BRACKENHOLT_FRAME_SPLIT", "1", 1);
  const std::string large = folder_ / "large.png";
  {
    SDL_Surface* file = SDL_CreateRGBSurfaceWithFormat(0, 2048, 2048, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(file, nullptr, SDL_MapRGBA(file->format, 0x30, 0x60, 0x90, 255));
    ASSERT_EQ(IMG_SavePNG(file, large.c_str()), 0);
    SDL_FreeSurface(file);
  }
  {
    Window window({"Behind", {320, 180}, false});
    const Rect stage = director.visibleRect();
    Fill* moving = add<Fill>(Rect{0, 0, 40, 40});
    moving->setColor(Color{0xc8, 0x1e, 0x1e, 255});
    int frame = 0;
    window.run(1.f / 60, [&] {
      // A change in every frame, so that every frame paints and presents.
      moving->setX(static_cast<float>(frame % 2) * (stage.size.width - 40));
      if (++frame == 10) TextureCache::instance().uploadBehind({large});
      if (frame == 90) window.quit();
    });
  }
  unsetenv("BRACKENHOLT_FRAME_SPLIT");
  std::ifstream in(folder_ / "frames.log");
  int putUp = 0;
  for (std::string line; std::getline(in, line);) {
    const auto field = [&](const std::string& name) {
      const std::size_t at = line.find(" " + name + "=");
      return at == std::string::npos ? -1. : std::stod(line.substr(at + name.size() + 2));
    };
    // The frames that put pictures up: the large one's rows go up over two or three of them.
    const double shown = field("shown"), behind = field("behind");
    if (behind < 0.1) continue;
    ++putUp;
    SCOPED_TRACE(line);
    LoggedFrame frame;
    std::istringstream(line) >> frame.start >> frame.ms >> frame.marks;
    ASSERT_TRUE(marked(frame, 'p'));
    ASSERT_GE(shown, 0.) << "no moment of the present written";
    EXPECT_LE(shown + behind, frame.ms + 0.01) << "put up before the present";
  }
  EXPECT_GT(putUp, 0) << "the large picture never went up";
}
