#include <SDL.h>
#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/render/Canvas.h"
#include "engine/render/SdlDevice.h"
#include "engine/render/Texture.h"
#include "tests/engine/FailingCalls.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

constexpr int kSide = 64;

// The picture in the file drawn over a square of memory cleared to black: its pixels, or none
// where the file is not a picture.
std::vector<std::uint32_t> drawnFrom(const std::string& path) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  std::vector<std::uint32_t> pixels;
  {
    SdlDevice device(renderer);
    Canvas canvas(&device);
    const auto texture = std::make_shared<Texture>(path);
    if (texture->refill(path)) {
      device.setDrawColor(0, 0, 0, 255);
      const Rect square{0, 0, kSide, kSide};
      canvas.begin(square, square);
      canvas.draw(*texture, {}, square);
      canvas.end();
      canvas.paint();
      const auto* first = static_cast<const std::uint32_t*>(surface->pixels);
      pixels.assign(first, first + kSide * kSide);
    }
    Texture::releaseAll();
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return pixels;
}

bool drawsSomething(const std::vector<std::uint32_t>& pixels) {
  return std::ranges::any_of(pixels, [](std::uint32_t pixel) { return pixel != 0xff000000u; });
}

}  // namespace

// A read that fails for a moment after a picture's header, within its data: the picture was taken
// for a damaged one, and drew nothing for the rest of the run. Each read after the header's first
// fails once, in a small picture and in a large one inflated in bands; each must draw the pixels
// its file has. A damaged file, read whole, stays refused.
TEST(PictureReads, AReadThatFailsForAMomentWithinThePicturesDataIsReadAgainAndADamagedOneIsNot) {
  const TempFolder folder;
  const auto built = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
  Files::instance().setRoots({"tests/engine/assets", "assets", built});
  int failedReads = 0;
  for (const std::string picture : {"kit_star.png", "figure_4005.png"}) {
    const std::string original = Files::instance().resolve(picture);
    ASSERT_FALSE(original.empty()) << picture;
    const std::vector<std::uint32_t> wanted = drawnFrom(original);
    ASSERT_TRUE(drawsSomething(wanted)) << picture;
    for (int skip = 1; skip <= 24; ++skip) {
      const std::string path = folder / (std::to_string(skip) + "-" + picture);
      std::filesystem::copy_file(original, path);
      const failing::Armed armed(failing::Call::kRead, failing::exactly(path), skip, 1, EIO);
      EXPECT_TRUE(drawnFrom(path) == wanted) << path;
      failedReads += failing::failed(failing::Call::kRead);
    }
  }
  EXPECT_GT(failedReads, 0) << "no read failed";

  // The header whole, the data changed and cut short.
  std::ifstream in(Files::instance().resolve("kit_star.png"), std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  const std::size_t data = bytes.find("IDAT") + 8;
  for (std::size_t at = data; at < bytes.size() && at < data + 64; ++at) bytes[at] ^= 0x5a;
  const std::string damaged = folder / "damaged.png";
  std::ofstream(damaged, std::ios::binary) << bytes.substr(0, bytes.size() - 40);
  const std::vector<std::uint32_t> drawn = drawnFrom(damaged);
  EXPECT_FALSE(drawn.empty()) << "its header reads";
  EXPECT_FALSE(drawsSomething(drawn));
  Files::instance().setRoots({});
}
