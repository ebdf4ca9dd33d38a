#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/render/soft/Raster.h"

using namespace engine::soft;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSprite = 128;

// Sprites as the game's are: an opaque body, an edge of see-through pixels, clear all round.
std::vector<std::uint32_t> sprite() {
  std::vector<std::uint32_t> pixels(kSprite * kSprite);
  for (int y = 0; y < kSprite; ++y) {
    for (int x = 0; x < kSprite; ++x) {
      const double r = std::hypot(x + 0.5 - kSprite / 2.0, y + 0.5 - kSprite / 2.0);
      const double cover = std::clamp((kSprite * 0.45 - r) / 3.0, 0.0, 1.0);
      const auto alpha = static_cast<std::uint32_t>(std::lround(cover * 255));
      pixels[y * kSprite + x] = alpha << 24 | static_cast<std::uint32_t>(x * 2) << 16 |
                                static_cast<std::uint32_t>(y * 2) << 8 | 0x40;
    }
  }
  return pixels;
}

struct Frame {
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kWidth * kHeight, 0xFF203040u);
  Image image() { return {pixels.data(), kWidth, kHeight, kWidth}; }
};

SDL_Vertex corner(float x, float y, float u, float v, SDL_Color colour) {
  return {{x, y}, colour, {u, v}};
}

// Quads tiling the whole window, each `scale` times its picture's size, turned by `degrees`.
std::vector<SDL_Vertex> tiles(float scale, float degrees, SDL_Color colour, bool upsideDown) {
  std::vector<SDL_Vertex> out;
  const float side = kSprite * scale;
  const float turn = degrees * 3.14159265f / 180;
  for (float top = 0; top < kHeight; top += side) {
    for (float left = 0; left < kWidth; left += side) {
      const float cx = left + side / 2, cy = top + side / 2;
      const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
      for (const auto& c : corners) {
        const float x = c[0] * side / 2, y = c[1] * side / 2;
        out.push_back(corner(cx + x * std::cos(turn) - y * std::sin(turn),
                             cy + x * std::sin(turn) + y * std::cos(turn), c[2],
                             upsideDown ? 1 - c[3] : c[3], colour));
      }
    }
  }
  return out;
}

std::vector<int> quadOrder(std::size_t vertices) {
  std::vector<int> order;
  for (int first = 0; first < static_cast<int>(vertices); first += 4) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) order.push_back(first + corner);
  }
  return order;
}

// The path the benchmark's argument names, or the best there is where the processor lacks it.
Simd chosen(benchmark::State& state) {
  const auto simd = static_cast<Simd>(state.range(0));
  if (simd <= bestSimd()) return simd;
  state.SetLabel(bestSimd() == Simd::Avx2 ? "no AVX-512 here: AVX2" : "no AVX2 here: SSE2");
  return bestSimd();
}

// A window's frames come a sixtieth of a second apart and take a few milliseconds: the processor
// rests between them, and on some machines the work after a rest takes several times as long as
// the same work done back to back. The rest is not timed.
void rest(benchmark::State& state, int milliseconds) {
  if (milliseconds == 0) return;
  state.PauseTiming();
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  state.ResumeTiming();
}

// Reports the nanoseconds a pixel of the window took.
void perPixel(benchmark::State& state) {
  state.counters["ns_per_pixel"] =
      benchmark::Counter(kWidth * kHeight * 1e-9, benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

// The window covered by quads of the sprite: texel for pixel, scaled or turned, blended or not.
void DrawWindowOfQuads(benchmark::State& state, float scale, float degrees, Blend blend,
                       Filter filter, SDL_Color colour, bool upsideDown = false, int restMs = 0) {
  const Simd simd = chosen(state);
  Frame frame;
  std::vector<std::uint32_t> texels = sprite();
  const Image picture{texels.data(), kSprite, kSprite, kSprite};
  const std::vector<SDL_Vertex> quads = tiles(scale, degrees, colour, upsideDown);
  const std::vector<int> order = quadOrder(quads.size());
  for (auto _ : state) {
    drawTriangles(frame.image(), &picture, quads.data(), order.data(),
                  static_cast<int>(order.size()), blend, filter, {0, 0, kWidth, kHeight}, simd);
    benchmark::DoNotOptimize(frame.pixels.data());
    rest(state, restMs);
  }
  perPixel(state);
}

constexpr SDL_Color kWhite{255, 255, 255, 255};

void Args(benchmark::internal::Benchmark* b) {
  b->ArgName("simd")
      ->Arg(static_cast<int>(Simd::Plain))
      ->Arg(static_cast<int>(Simd::Sse2))
      ->Arg(static_cast<int>(Simd::Avx2))
      ->Arg(static_cast<int>(Simd::Avx512))
      ->MeasureProcessCPUTime()
      ->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(DrawWindowOfQuads, TexelForPixelCopy, 1.f, 0.f, Blend::None, Filter::Nearest,
                  kWhite)
    ->Apply(Args);
// A picture kept upside down, as one read back from OpenGL is, drawn the right way up.
BENCHMARK_CAPTURE(DrawWindowOfQuads, UpsideDownCopy, 1.f, 0.f, Blend::None, Filter::Nearest, kWhite,
                  true)
    ->Apply(Args);
BENCHMARK_CAPTURE(DrawWindowOfQuads, TexelForPixelBlend, 1.f, 0.f, Blend::Blend, Filter::Nearest,
                  kWhite)
    ->Apply(Args);
// The same with the rest of a frame between two.
BENCHMARK_CAPTURE(DrawWindowOfQuads, TexelForPixelBlendAfterARest, 1.f, 0.f, Blend::Blend,
                  Filter::Nearest, kWhite, false, 14)
    ->ArgName("simd")
    ->Arg(static_cast<int>(Simd::Avx2))
    ->Arg(static_cast<int>(Simd::Avx512))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawWindowOfQuads, TexelForPixelBlendTinted, 1.f, 0.f, Blend::Blend,
                  Filter::Nearest, SDL_Color{255, 200, 150, 180})
    ->Apply(Args);
BENCHMARK_CAPTURE(DrawWindowOfQuads, ScaledNearestBlend, 1.37f, 0.f, Blend::Blend, Filter::Nearest,
                  kWhite)
    ->Apply(Args);
BENCHMARK_CAPTURE(DrawWindowOfQuads, ScaledLinearBlend, 1.37f, 0.f, Blend::Blend, Filter::Linear,
                  kWhite)
    ->Apply(Args);
BENCHMARK_CAPTURE(DrawWindowOfQuads, ShrunkLinearBlend, 0.71f, 0.f, Blend::Blend, Filter::Linear,
                  kWhite)
    ->Apply(Args);
// As the chimneys' smoke is drawn, tinted and at a size of its own, with the rest of a frame
// between two.
BENCHMARK_CAPTURE(DrawWindowOfQuads, ShrunkLinearBlendTintedAfterARest, 0.71f, 0.f, Blend::Blend,
                  Filter::Linear, SDL_Color{255, 255, 255, 180}, false, 14)
    ->ArgName("simd")
    ->Arg(static_cast<int>(Simd::Avx2))
    ->Arg(static_cast<int>(Simd::Avx512))
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawWindowOfQuads, TurnedLinearBlend, 1.f, 23.f, Blend::Blend, Filter::Linear,
                  kWhite)
    ->Apply(Args);
BENCHMARK_CAPTURE(DrawWindowOfQuads, TurnedLinearAdd, 1.f, 23.f, Blend::Add, Filter::Linear, kWhite)
    ->Apply(Args);
// As the town's turning glows and sails are drawn: a little under their pictures' size, a turn
// that is no simple fraction, and the clear corners of a round picture in every quad.
BENCHMARK_CAPTURE(DrawWindowOfQuads, TurnedGlowBlend, 0.94f, 37.f, Blend::Blend, Filter::Linear,
                  kWhite)
    ->Apply(Args);

// The window covered by a crowd's small parts, as the town's walkers are drawn: 16x16-pixel pieces
// of a 256-texel atlas shrunk to half, each turned by its own angle at a place off the pixel grid,
// its picture an opaque body with a see-through edge inside a clear margin. Their rows are short,
// so what each row and each triangle costs beside its pixels shows here.
void DrawWindowOfTurnedParts(benchmark::State& state) {
  const Simd simd = chosen(state);
  Frame frame;
  constexpr int kAtlas = 256, kRegion = 32, kPart = 16;
  std::vector<std::uint32_t> atlas(kAtlas * kAtlas);
  for (int y = 0; y < kAtlas; ++y) {
    for (int x = 0; x < kAtlas; ++x) {
      const int rx = x % kRegion, ry = y % kRegion;
      const double edge = std::min({rx - 3.0, ry - 3.0, kRegion - 4.0 - rx, kRegion - 4.0 - ry});
      const auto alpha =
          static_cast<std::uint32_t>(std::lround(std::clamp(edge / 3, 0.0, 1.0) * 255));
      atlas[y * kAtlas + x] = alpha << 24 | static_cast<std::uint32_t>(x) << 16 |
                              static_cast<std::uint32_t>(y) << 8 | 0x60;
    }
  }
  const Image picture{atlas.data(), kAtlas, kAtlas, kAtlas};
  const float angles[] = {7, -13, 23, 31, -41, 3, 58, -77};
  std::vector<SDL_Vertex> quads;
  int n = 0;
  for (int top = 0; top < kHeight; top += kPart) {
    for (int left = 0; left < kWidth; left += kPart, ++n) {
      const float turn = angles[n % 8] * 3.14159265f / 180;
      const float cx = left + kPart / 2 + (n % 5) * 0.2f, cy = top + kPart / 2 + (n % 3) * 0.3f;
      const float u = static_cast<float>(n % 8 * kRegion) / kAtlas;
      const float v = static_cast<float>(n / 8 % 8 * kRegion) / kAtlas;
      const float side = static_cast<float>(kRegion) / kAtlas;
      const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
      for (const auto& c : corners) {
        const float x = c[0] * kPart / 2, y = c[1] * kPart / 2;
        quads.push_back(corner(cx + x * std::cos(turn) - y * std::sin(turn),
                               cy + x * std::sin(turn) + y * std::cos(turn), u + c[2] * side,
                               v + c[3] * side, kWhite));
      }
    }
  }
  const std::vector<int> order = quadOrder(quads.size());
  for (auto _ : state) {
    drawTriangles(frame.image(), &picture, quads.data(), order.data(),
                  static_cast<int>(order.size()), Blend::Blend, Filter::Linear,
                  {0, 0, kWidth, kHeight}, simd);
    benchmark::DoNotOptimize(frame.pixels.data());
  }
  perPixel(state);
}
BENCHMARK(DrawWindowOfTurnedParts)->Apply(Args);

// Small turned pictures one quad a call, as a dragged town's frame draws them: the smoke's puffs
// (72 texels, tinted, at about half their size), lifted parts turned at their own size (36 texels),
// and pieces of 48 and 24 texels, each at its own angle off the pixel grid. Their pixels are few,
// so what a quad and each of its rows cost beside them is most of what this times.
void DrawSmallTurnedPictures(benchmark::State& state) {
  const Simd simd = chosen(state);
  Frame frame;
  struct Kind {
    int texels;
    float side;
    SDL_Color colour;
  };
  const Kind kinds[] = {{72, 38.f, SDL_Color{230, 225, 215, 170}},
                        {36, 36.f, kWhite},
                        {48, 40.f, kWhite},
                        {24, 24.f, SDL_Color{255, 240, 220, 255}}};
  std::vector<std::vector<std::uint32_t>> pictures;
  for (const Kind& kind : kinds) {
    std::vector<std::uint32_t>& texels = pictures.emplace_back(kind.texels * kind.texels);
    for (int y = 0; y < kind.texels; ++y) {
      for (int x = 0; x < kind.texels; ++x) {
        const double r = std::hypot(x + 0.5 - kind.texels / 2.0, y + 0.5 - kind.texels / 2.0);
        const double cover = std::clamp((kind.texels * 0.46 - r) / 2.5, 0.0, 1.0);
        const auto alpha = static_cast<std::uint32_t>(std::lround(cover * 255));
        texels[y * kind.texels + x] = alpha << 24 | static_cast<std::uint32_t>(x * 3) << 16 |
                                      static_cast<std::uint32_t>(y * 3) << 8 | 0x50;
      }
    }
  }
  struct Quad {
    int kind;
    SDL_Vertex corners[4];
  };
  std::vector<Quad> quads;
  constexpr int kEach = 40;
  for (int n = 0; n < kEach * 4; ++n) {
    const int k = n % 4;
    const float side = kinds[k].side;
    const float turn = static_cast<float>(n * 37 % 360) * 3.14159265f / 180;
    const float cx = 30.f + static_cast<float>(n * 97 % (kWidth - 60)) + (n % 7) * 0.13f;
    const float cy = 30.f + static_cast<float>(n * 61 % (kHeight - 60)) + (n % 5) * 0.21f;
    Quad quad{k, {}};
    const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
    for (int c = 0; c < 4; ++c) {
      const float x = corners[c][0] * side / 2, y = corners[c][1] * side / 2;
      quad.corners[c] = corner(cx + x * std::cos(turn) - y * std::sin(turn),
                               cy + x * std::sin(turn) + y * std::cos(turn), corners[c][2],
                               corners[c][3], kinds[k].colour);
    }
    quads.push_back(quad);
  }
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (auto _ : state) {
    for (const Quad& quad : quads) {
      const Kind& kind = kinds[quad.kind];
      const Image picture{pictures[static_cast<std::size_t>(quad.kind)].data(), kind.texels,
                          kind.texels, kind.texels};
      drawTriangles(frame.image(), &picture, quad.corners, order, 6, Blend::Blend, Filter::Linear,
                    {0, 0, kWidth, kHeight}, simd);
    }
    benchmark::DoNotOptimize(frame.pixels.data());
  }
  state.counters["per_quad"] = benchmark::Counter(
      static_cast<double>(quads.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(DrawSmallTurnedPictures)->Apply(Args);

// The window covered by figures from sheets of their own, as the square's are drawn: each sheet
// about a hundred kilobytes, more of them than the processor's nearer caches hold, and each figure
// shrunk to 0.56 of its sheet and turned, so that a row of pixels reads lines of the sheet that
// the row before did not.
void DrawWindowOfFiguresFromManySheets(benchmark::State& state) {
  const Simd simd = chosen(state);
  Frame frame;
  constexpr int kSheet = 160, kSheets = 64;
  constexpr float kSide = kSheet * 0.56f;
  std::vector<std::vector<std::uint32_t>> sheets(kSheets);
  for (int n = 0; n < kSheets; ++n) {
    sheets[n].resize(kSheet * kSheet);
    for (int y = 0; y < kSheet; ++y) {
      for (int x = 0; x < kSheet; ++x) {
        const double r = std::hypot(x + 0.5 - kSheet / 2.0, y + 0.5 - kSheet / 2.0);
        const double cover = std::clamp((kSheet * 0.48 - r) / 3.0, 0.0, 1.0);
        const auto alpha = static_cast<std::uint32_t>(std::lround(cover * 255));
        sheets[n][y * kSheet + x] = alpha << 24 | static_cast<std::uint32_t>((x + n) & 255) << 16 |
                                    static_cast<std::uint32_t>(y) << 8 |
                                    static_cast<std::uint32_t>(n);
      }
    }
  }
  struct Figure {
    Image sheet;
    std::vector<SDL_Vertex> corners;
  };
  std::vector<Figure> figures;
  int n = 0;
  for (float top = 0; top < kHeight; top += kSide) {
    for (float left = 0; left < kWidth; left += kSide, ++n) {
      const float turn = static_cast<float>(n % 7 * 29 + 11) * 3.14159265f / 180;
      const float cx = left + kSide / 2, cy = top + kSide / 2;
      Figure figure{{sheets[n % kSheets].data(), kSheet, kSheet, kSheet}, {}};
      const float corners[4][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
      for (const auto& c : corners) {
        const float x = c[0] * kSide / 2, y = c[1] * kSide / 2;
        figure.corners.push_back(corner(cx + x * std::cos(turn) - y * std::sin(turn),
                                        cy + x * std::sin(turn) + y * std::cos(turn), c[2], c[3],
                                        kWhite));
      }
      figures.push_back(figure);
    }
  }
  const std::vector<int> order = quadOrder(4);
  for (auto _ : state) {
    for (const Figure& figure : figures) {
      drawTriangles(frame.image(), &figure.sheet, figure.corners.data(), order.data(), 6,
                    Blend::Blend, Filter::Linear, {0, 0, kWidth, kHeight}, simd);
    }
    benchmark::DoNotOptimize(frame.pixels.data());
  }
  perPixel(state);
}
BENCHMARK(DrawWindowOfFiguresFromManySheets)->Apply(Args);

// Upright pictures blended texel for pixel, as the town's frames hand them to the row kernels: the
// clouds' soft rows (two clouds at the sizes of their copies, one fading), the HUD's bars and
// buttons (opaque bodies, see-through ends and shadows), or small tinted runs (smoke puffs fading,
// and the short rows of text in a colour). Reports the nanoseconds a drawn pixel took.
enum class TownRows { Clouds, Hud, SmallTinted };

struct RowPiece {
  std::vector<std::uint32_t> texels;
  int width, height;
  std::vector<SDL_Vertex> corners;
};

// A picture whose alpha is `cover(x, y)` (0..1) of `most`, its colours varying across it.
template <typename Cover>
RowPiece rowPiece(int width, int height, float x, float y, SDL_Color tint, std::uint32_t most,
                  Cover cover) {
  RowPiece piece{
      std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height), width, height, {}};
  for (int j = 0; j < height; ++j) {
    for (int i = 0; i < width; ++i) {
      const double c = std::clamp(cover(i + 0.5, j + 0.5), 0.0, 1.0);
      const auto alpha = static_cast<std::uint32_t>(std::lround(c * most));
      piece.texels[static_cast<std::size_t>(j) * width + i] =
          alpha << 24 | static_cast<std::uint32_t>(200 + i % 50) << 16 |
          static_cast<std::uint32_t>(180 + j % 70) << 8 | static_cast<std::uint32_t>(i * j % 256);
    }
  }
  for (const auto& c : {std::array<float, 2>{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
    piece.corners.push_back(corner(x + c[0] * width, y + c[1] * height, c[0], c[1], tint));
  }
  return piece;
}

std::vector<RowPiece> townRows(TownRows kind) {
  std::vector<RowPiece> pieces;
  auto soft = [](double w, double h, double edge) {
    // Full inside, falling to clear over `edge` texels at a rounded rectangle's border.
    return [=](double x, double y) {
      const double dx = std::max(0.0, std::abs(x - w / 2) - (w / 2 - edge));
      const double dy = std::max(0.0, std::abs(y - h / 2) - (h / 2 - edge));
      return 1.0 - std::hypot(dx, dy) / edge;
    };
  };
  switch (kind) {
    case TownRows::Clouds:
      for (const auto& [w, h, x, y, fade] :
           {std::tuple{563, 388, 40.f, 30.f, 255}, std::tuple{518, 365, 610.f, 250.f, 205}}) {
        const double cw = w, ch = h;
        pieces.push_back(
            rowPiece(w, h, x, y, SDL_Color{255, 255, 255, static_cast<std::uint8_t>(fade)}, 235,
                     [=](double i, double j) {
                       // Three overlapping soft blobs.
                       double c = 0;
                       for (const auto& [bx, by, r] :
                            {std::tuple{0.3, 0.6, 0.3}, {0.55, 0.45, 0.35}, {0.75, 0.6, 0.25}}) {
                         const double d = std::hypot(i / cw - bx, (j / ch - by) * ch / cw);
                         c = std::max(c, 1.0 - d / r);
                       }
                       return c * 1.6;
                     }));
      }
      break;
    case TownRows::Hud:
      for (const auto& [w, h, x, y] : {std::tuple{796, 22, 240.f, 10.f},
                                       {810, 32, 235.f, 660.f},
                                       {432, 18, 20.f, 60.f},
                                       {246, 22, 1000.f, 60.f}}) {
        pieces.push_back(rowPiece(w, h, x, y, SDL_Color{255, 255, 255, 255}, 255, soft(w, h, 4)));
      }
      for (int n = 0; n < 6; ++n) {
        pieces.push_back(rowPiece(88, 88, 300.f + 110 * n, 560.f, SDL_Color{255, 255, 255, 255},
                                  255, soft(88, 88, 9)));
      }
      break;
    case TownRows::SmallTinted:
      for (int n = 0; n < 24; ++n) {
        const int side = 24 + n % 5 * 4;
        pieces.push_back(rowPiece(side, side, 30.f + 47 * n, 200.f + n % 7 * 31,
                                  SDL_Color{255, 255, 255, static_cast<std::uint8_t>(120 + n * 5)},
                                  255, [=](double i, double j) {
                                    return 1.2 * (1 - std::hypot(i - side / 2.0, j - side / 2.0) /
                                                          (side / 2.0));
                                  }));
      }
      for (int n = 0; n < 80; ++n) {
        pieces.push_back(rowPiece(
            9 + n % 6, 14, 40.f + 14 * n % 1200, 400.f + n / 40 * 20, SDL_Color{250, 230, 180, 255},
            255, [=](double i, double j) { return (i - 1) * (9 + n % 6 - 1 - i) * (j - 1) / 30; }));
      }
      break;
  }
  return pieces;
}

void BlendTownRows(benchmark::State& state, TownRows kind) {
  const Simd simd = chosen(state);
  Frame frame;
  const std::vector<RowPiece> pieces = townRows(kind);
  const std::vector<int> order = quadOrder(4);
  double pixels = 0;
  for (const RowPiece& piece : pieces) pixels += double{1} * piece.width * piece.height;
  for (auto _ : state) {
    for (const RowPiece& piece : pieces) {
      const Image picture{const_cast<std::uint32_t*>(piece.texels.data()), piece.width,
                          piece.height, piece.width};
      drawTriangles(frame.image(), &picture, piece.corners.data(), order.data(), 6, Blend::Blend,
                    Filter::Nearest, {0, 0, kWidth, kHeight}, simd);
    }
    benchmark::DoNotOptimize(frame.pixels.data());
  }
  state.counters["ns_per_pixel"] = benchmark::Counter(
      pixels * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK_CAPTURE(BlendTownRows, Clouds, TownRows::Clouds)->Apply(Args);
BENCHMARK_CAPTURE(BlendTownRows, Hud, TownRows::Hud)->Apply(Args);
BENCHMARK_CAPTURE(BlendTownRows, SmallTinted, TownRows::SmallTinted)->Apply(Args);

// The calls of a frame in which a drifting cloud steps in the still town: some 150 small boxes,
// one or two 16-pixel cells high and 16 to 200 pixels wide, each drawing the quads that meet it
// with the box as the clip. The clouds' and the lively building parts' copies at the size drawn
// are blended texel for pixel; the walkers' parts are filtered, shrunk or on the pixel grid.
// `shape` keeps the boxes whole (0), one pixel wide (1: what a call pays a row) or one row high
// (2: what it pays before its rows). Between two frames `cold` walks through 4 MB (1: more than a
// core's own caches hold, as the rest of a frame does) or 96 MB (2: more than the shared cache
// holds, as a machine busy elsewhere does) or a word of each page of 96 MB (3: the addresses'
// translations gone, the pixels kept), or none (0: the frames drawn back to back).
void DrawCloudStepBoxes(benchmark::State& state) {
  const Simd simd = chosen(state);
  const auto shape = state.range(1);
  const auto cold = state.range(2);
  Frame frame;
  struct Kind {
    int width, height;
    float drawnWidth, drawnHeight;
    Filter filter;
    int calls, widest;
  };
  const Kind kinds[] = {{563, 388, 563, 388, Filter::Linear, 24, 200},
                        {518, 365, 518, 365, Filter::Linear, 24, 200},
                        {320, 360, 320, 360, Filter::Linear, 30, 96},
                        {72, 72, 48, 48, Filter::Linear, 42, 64},
                        {36, 36, 36, 36, Filter::Linear, 30, 48}};
  std::vector<std::vector<std::uint32_t>> pictures;
  struct Call {
    std::size_t picture;
    SDL_Vertex corners[4];
    Clip box;
  };
  std::vector<Call> calls;
  std::uint32_t seed = 12345;
  auto next = [&seed](int below) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(below));
  };
  for (const Kind& kind : kinds) {
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(kind.width) * kind.height);
    for (int y = 0; y < kind.height; ++y) {
      for (int x = 0; x < kind.width; ++x) {
        const auto alpha =
            static_cast<std::uint32_t>((x * 7 + y * 3) % 5 == 0 ? 0 : 128 + (x + y) % 128);
        texels[static_cast<std::size_t>(y) * kind.width + x] =
            alpha << 24 | static_cast<std::uint32_t>(x & 255) << 16 |
            static_cast<std::uint32_t>(y & 255) << 8 | 0x30;
      }
    }
    pictures.push_back(std::move(texels));
    for (int n = 0; n < kind.calls; ++n) {
      // On the pixel grid, as the game places its copies, and its box within the picture.
      const float left = static_cast<float>(next(kWidth - static_cast<int>(kind.drawnWidth)));
      const float top = static_cast<float>(next(kHeight - static_cast<int>(kind.drawnHeight)));
      const int rows = 16 * (1 + next(2));
      const int width =
          std::min(16 * (1 + next(kind.widest / 16)), static_cast<int>(kind.drawnWidth));
      const int x = static_cast<int>(left) + next(static_cast<int>(kind.drawnWidth) - width + 1);
      const int y = static_cast<int>(top) + next(static_cast<int>(kind.drawnHeight) - rows + 1);
      Call call{pictures.size() - 1,
                {corner(left, top, 0, 0, kWhite), corner(left + kind.drawnWidth, top, 1, 0, kWhite),
                 corner(left + kind.drawnWidth, top + kind.drawnHeight, 1, 1, kWhite),
                 corner(left, top + kind.drawnHeight, 0, 1, kWhite)},
                {x, y, shape == 1 ? x + 1 : x + width, shape == 2 ? y + 1 : y + rows}};
      calls.push_back(call);
    }
  }
  // Interleaved as a frame's boxes are, not picture by picture.
  for (std::size_t i = calls.size(); i > 1; --i)
    std::swap(calls[i - 1], calls[next(static_cast<int>(i))]);
  std::vector<Image> images;
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    images.push_back({pictures[k].data(), kinds[k].width, kinds[k].height, kinds[k].width});
  }
  std::vector<std::uint32_t> elsewhere((cold == 0 ? 0 : cold == 1 ? 4 << 20 : 96 << 20) >> 2);
  // A word a page: the address translations' caches emptied, the data caches nearly kept.
  const std::size_t walkStep = cold == 3 ? 1024 : 16;
  if (cold == 3) elsewhere.resize(96 << 20 >> 2);
  long pixels = 0;
  for (const Call& call : calls) {
    pixels += static_cast<long>(call.box.right - call.box.left) * (call.box.bottom - call.box.top);
  }
  const int order[6] = {0, 1, 2, 0, 2, 3};
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      for (std::size_t i = 0; i < elsewhere.size(); i += walkStep) elsewhere[i] += 1;
      benchmark::DoNotOptimize(elsewhere.data());
      state.ResumeTiming();
    }
    for (const Call& call : calls) {
      drawTriangles(frame.image(), &images[call.picture], call.corners, order, 6, Blend::Blend,
                    kinds[call.picture].filter, call.box, simd);
    }
    benchmark::DoNotOptimize(frame.pixels.data());
  }
  state.counters["calls"] = static_cast<double>(calls.size());
  state.counters["pixels"] = static_cast<double>(pixels);
  state.counters["us_per_call"] = benchmark::Counter(
      static_cast<double>(calls.size()) * 1e-6,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(DrawCloudStepBoxes)
    ->ArgNames({"simd", "shape", "cold"})
    ->ArgsProduct({{static_cast<int>(Simd::Plain), static_cast<int>(Simd::Avx2),
                    static_cast<int>(Simd::Avx512)},
                   {0, 1, 2},
                   {0, 1, 2, 3}})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

// A whole-window fill, blended, as a dimming veil.
void FillWindowBlended(benchmark::State& state) {
  const Simd simd = chosen(state);
  Frame frame;
  for (auto _ : state) {
    fill(frame.image(), {0, 0, kWidth, kHeight}, {0, 0, 0, 128}, Blend::Blend, simd);
    benchmark::DoNotOptimize(frame.pixels.data());
  }
  perPixel(state);
}
BENCHMARK(FillWindowBlended)->Apply(Args);

// The whole window copied out of a larger kept map, as a dragged town is; back to back, and with
// the rest of a frame between two.
void CopyWindowFromMap(benchmark::State& state) {
  std::vector<std::uint32_t> map(2048 * 1536, 0xFF506070u);
  const Image kept{map.data(), 2048, 1536, 2048};
  Frame frame;
  int step = 0;
  for (auto _ : state) {
    const int x = step % 700, y = (step * 3) % 800;
    copy(frame.image(), 0, 0, kept, {x, y, x + kWidth, y + kHeight});
    ++step;
    benchmark::DoNotOptimize(frame.pixels.data());
    rest(state, static_cast<int>(state.range(0)));
  }
  perPixel(state);
}
BENCHMARK(CopyWindowFromMap)
    ->ArgName("rest_ms")
    ->Arg(0)
    ->Arg(14)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
