#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Texture.h"

using namespace engine;

namespace {

// The halving as it reads: each square of four summed, colour weighted by opacity, and divided.
Pixels halvedPlainly(const Pixels& from) {
  Pixels to{(from.width + 1) / 2, (from.height + 1) / 2, {}};
  for (int y = 0; y < from.height; y += 2) {
    for (int x = 0; x < from.width; x += 2) {
      int r = 0, g = 0, b = 0, a = 0;
      for (const int row : {y, std::min(y + 1, from.height - 1)}) {
        for (const int column : {x, std::min(x + 1, from.width - 1)}) {
          const Color color = from.colors[static_cast<std::size_t>(row) * from.width + column];
          r += color.r * color.a;
          g += color.g * color.a;
          b += color.b * color.a;
          a += color.a;
        }
      }
      const int weight = std::max(a, 1);
      to.colors.push_back(
          {static_cast<std::uint8_t>(r / weight), static_cast<std::uint8_t>(g / weight),
           static_cast<std::uint8_t>(b / weight), static_cast<std::uint8_t>(a / 4)});
    }
  }
  return to;
}

// Clear, opaque and half-seen pixels in runs, as a figure's edges have them, in random colours.
Pixels randomPicture(int width, int height, std::uint32_t seed) {
  Pixels pixels{width, height, {}};
  const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 8; };
  std::uint8_t alpha = 0;
  for (int i = 0; i < width * height; ++i) {
    if (next() % 5 == 0) {
      const std::uint32_t kind = next() % 3;
      alpha = kind == 0 ? 0 : kind == 1 ? 255 : static_cast<std::uint8_t>(next());
    }
    pixels.colors.push_back({static_cast<std::uint8_t>(next()), static_cast<std::uint8_t>(next()),
                             static_cast<std::uint8_t>(next()), alpha});
  }
  return pixels;
}

bool sameBytes(const Pixels& one, const Pixels& other) {
  return one.width == other.width && one.height == other.height && one.colors == other.colors;
}

}  // namespace

// A halved copy has, byte for byte, the pixels the plain reading of the rule gives: at the edges of
// odd sizes, where a last row or column counts twice, and wherever pixels are clear or half seen.
TEST(Texture, AHalvedCopyIsTheOpacityWeightedMeanOfEachSquareOfFour) {
  struct Case {
    const char* what;
    Pixels from;
    Pixels wanted;
  };
  const Case cases[] = {
      {"four opaque",
       {2, 2, {{10, 20, 30, 255}, {11, 21, 31, 255}, {12, 22, 32, 255}, {13, 23, 33, 255}}},
       {1, 1, {{11, 21, 31, 255}}}},
      {"four clear, whatever their colour",
       {2, 2, {{200, 100, 50, 0}, {1, 2, 3, 0}, {9, 9, 9, 0}, {255, 255, 255, 0}}},
       {1, 1, {{0, 0, 0, 0}}}},
      {"one opaque among clear ones keeps its colour",
       {2, 2, {{255, 0, 0, 255}, {0, 0, 255, 0}, {0, 0, 255, 0}, {0, 0, 255, 0}}},
       {1, 1, {{255, 0, 0, 63}}}},
      {"half seen, rounded down",
       {2, 2, {{100, 50, 0, 128}, {200, 150, 10, 64}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
       {1, 1, {{133, 83, 3, 48}}}},
      {"an odd last column and row count twice",
       {3, 1, {{10, 10, 10, 255}, {20, 20, 20, 255}, {90, 0, 0, 100}}},
       {2, 1, {{15, 15, 15, 255}, {90, 0, 0, 100}}}},
      {"one pixel", {1, 1, {{7, 8, 9, 1}}}, {1, 1, {{7, 8, 9, 1}}}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(sameBytes(halve(c.from), c.wanted)) << c.what;
  }
  for (const auto& [width, height] : {std::pair{1, 9}, {9, 1}, {5, 3}, {64, 33}, {257, 130}}) {
    const Pixels from =
        randomPicture(width, height, static_cast<std::uint32_t>(width * 1000 + height));
    EXPECT_TRUE(sameBytes(halve(from), halvedPlainly(from))) << width << " by " << height;
  }
}

// The opaque interior is a rectangle of opaque texels as large as any: with transparent edges,
// holes and half-seen pixels in it, for pictures of odd sizes and for one with no opaque texel.
TEST(Texture, TheOpaqueInteriorIsTheLargestRectangleOfOpaqueTexels) {
  for (const auto& [width, height] :
       {std::pair{1, 1}, {13, 1}, {1, 11}, {17, 9}, {24, 20}, {31, 27}}) {
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
      Pixels pixels = randomPicture(width, height, seed * 7919u + width);
      if (seed == 1) {
        for (Color& color : pixels.colors) color.a = 0;
      }
      const auto opaque = [&](int x, int y) { return pixels.colors[y * width + x].a == 255; };
      long largest = 0;
      for (int top = 0; top < height; ++top) {
        for (int left = 0; left < width; ++left) {
          for (int bottom = top + 1; bottom <= height; ++bottom) {
            for (int right = left + 1; right <= width; ++right) {
              bool all = true;
              for (int y = top; y < bottom && all; ++y) {
                for (int x = left; x < right && all; ++x) all = opaque(x, y);
              }
              if (all) largest = std::max(largest, long{right - left} * (bottom - top));
            }
          }
        }
      }
      const TexelBox box = opaqueInterior(pixels);
      SCOPED_TRACE(std::to_string(width) + " by " + std::to_string(height) + ", seed " +
                   std::to_string(seed));
      EXPECT_EQ(long{box.right - box.left} * (box.bottom - box.top), box.empty() ? 0 : largest);
      EXPECT_EQ(box.empty(), largest == 0);
      for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) ASSERT_TRUE(opaque(x, y)) << x << ", " << y;
      }
    }
  }
}

namespace {

long faultsOfThisThread() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// Pixels of this many bytes decoded on a thread of their own and freed on this one, and then
// storage of that size made here and cleared, as the renderer clears a texture's: the pages of that
// clearing that came fresh from the kernel, each a fault.
long pagesFreshForStorageAfterPixels(std::size_t bytes) {
  std::vector<Color> pixels;
  std::thread([&] { pixels.assign(bytes / sizeof(Color), Color{1, 2, 3, 4}); }).join();
  pixels = std::vector<Color>();
  const long before = faultsOfThisThread();
  void* storage = nullptr;
  if (posix_memalign(&storage, 64, bytes) != 0) return -1;
  std::memset(storage, 0, bytes);
  asm volatile("" : : "r"(storage) : "memory");
  const long fresh = faultsOfThisThread() - before;
  std::free(storage);
  return fresh;
}

}  // namespace

// With the heap shared, a texture made after pixels went up takes their pages rather than fresh
// ones: a label, a figure's page, the world map's ground. Each in a process of its own, as the
// game's heap is set up before any thread starts.
TEST(TextureHeap, StorageMadeAfterPixelsWentUpTakesTheirPages) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer's allocator stands in for the heap these settings are for";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* what;
    std::size_t bytes;
  };
  for (const auto& [what, bytes] :
       {Case{"a label", 160u << 10}, Case{"a figure's page", 3700u << 10},
        Case{"the world map's ground", 17u << 20}}) {
    const long pages = static_cast<long>(bytes >> 12);
    EXPECT_EXIT(
        {
          Texture::shareHeap();
          const long fresh = pagesFreshForStorageAfterPixels(bytes);
          std::fprintf(stderr, "%ld of %ld pages fresh\n", fresh, pages);
          std::exit(fresh >= 0 && fresh <= pages / 10 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "")
        << what;
  }
}
