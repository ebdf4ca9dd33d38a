#include <SDL.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/soft/Raster.h"
#include "tests/support/OffscreenOpenGL.h"

using namespace engine::soft;

namespace {

using Words = std::vector<std::uint32_t>;

// A picture of its own pixels, `stride` wider than it is so that a row's overrun shows.
struct Picture {
  Picture(int width, int height, int margin = 0)
      : width(width),
        height(height),
        stride(width + 2 * margin),
        margin(margin),
        words(static_cast<std::size_t>(stride) * (height + 2 * margin), 0x5A5A5A5Au) {}
  Image image() {
    return {&words[static_cast<std::size_t>(margin) * stride + margin], width, height, stride};
  }
  std::uint32_t& at(int x, int y) {
    return words[static_cast<std::size_t>(y + margin) * stride + x + margin];
  }
  // The pixels inside, without the margin.
  Words inside() {
    Words out;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) out.push_back(at(x, y));
    return out;
  }
  int width, height, stride, margin;
  Words words;
};

// Pixels of every kind a picture holds: opaque, clear, half see-through, and runs of each.
Words texels(int width, int height, unsigned seed, bool opaque) {
  std::mt19937 random(seed);
  Words out(static_cast<std::size_t>(width) * height);
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::uint32_t alpha = 255;
    if (!opaque) {
      switch ((i / 5 + random() % 2) % 4) {
        case 0: alpha = 0; break;
        case 1: alpha = 255; break;
        default: alpha = random() % 256;
      }
    }
    out[i] = alpha << 24 | (random() & 0xFFFFFF);
  }
  return out;
}

SDL_Vertex vertex(float x, float y, float u, float v, SDL_Color colour = {255, 255, 255, 255}) {
  return {{x, y}, colour, {u, v}};
}

// Four corners of a rectangle, clockwise from the top left, its texture coordinates given.
std::vector<SDL_Vertex> rectangle(float left, float top, float right, float bottom, float u0 = 0,
                                  float v0 = 0, float u1 = 1, float v1 = 1,
                                  SDL_Color colour = {255, 255, 255, 255}) {
  return {vertex(left, top, u0, v0, colour), vertex(right, top, u1, v0, colour),
          vertex(right, bottom, u1, v1, colour), vertex(left, bottom, u0, v1, colour)};
}

// The same rectangle turned by `degrees` about its centre.
std::vector<SDL_Vertex> turned(std::vector<SDL_Vertex> corners, float degrees) {
  float cx = 0, cy = 0;
  for (const auto& c : corners) cx += c.position.x / 4, cy += c.position.y / 4;
  const float a = degrees * 3.14159265f / 180, cs = std::cos(a), sn = std::sin(a);
  for (auto& c : corners) {
    const float x = c.position.x - cx, y = c.position.y - cy;
    c.position = {cx + x * cs - y * sn, cy + x * sn + y * cs};
  }
  return corners;
}

const std::vector<int> kQuad = {0, 1, 2, 0, 2, 3};

int channelDifference(std::uint32_t a, std::uint32_t b) {
  int most = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    most = std::max(most, std::abs(static_cast<int>((a >> shift) & 255) -
                                   static_cast<int>((b >> shift) & 255)));
  }
  return most;
}

// A window of SDL's offscreen driver drawn through its OpenGL renderer, with an alpha channel so
// that the alpha the blend modes leave can be read back.
struct OpenGLWindow {
  OpenGLWindow(int width, int height) : width(width), height(height) {
    started = startOffscreenVideo();
    if (!started) return;
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    window = SDL_CreateWindow("raster", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    renderer = rendererNamed(window, "opengl");
  }
  ~OpenGLWindow() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_GL_ResetAttributes();
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Texture* texture(int w, int h, const Words& pixels) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    return texture;
  }
  // Lays `background` down unblended, then lets `draw` draw over it, and reads the pixels back.
  Words paint(const Words& background, const std::function<void(SDL_Renderer*)>& draw) {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_Texture* under = texture(width, height, background);
    SDL_SetTextureBlendMode(under, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer, under, nullptr, nullptr);
    draw(renderer);
    Words pixels(static_cast<std::size_t>(width) * height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(under);
    return pixels;
  }
  int width, height;
  bool started = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

SDL_BlendMode sdlMode(Blend blend) {
  switch (blend) {
    case Blend::None: return SDL_BLENDMODE_NONE;
    case Blend::Blend: return SDL_BLENDMODE_BLEND;
    case Blend::Add: return SDL_BLENDMODE_ADD;
    case Blend::Over: return static_cast<SDL_BlendMode>(engine::overBlendMode());
  }
  return SDL_BLENDMODE_NONE;
}

}  // namespace

// Each case is drawn by SDL's OpenGL renderer and by ours over the same background, and compared
// pixel for pixel: the pixels covered (pixel centres, and edges on them given to one side only),
// the texel sampled, the tint and the blend. A step of a channel is allowed for rounding, except
// where an opaque picture is drawn texel for pixel untinted.
TEST(Raster, DrawsWhatOpenGLDraws) {
  constexpr int kSide = 96;
  OpenGLWindow gl(kSide, kSide);
  if (!gl.renderer) GTEST_SKIP() << "no OpenGL renderer here";

  constexpr int kTexW = 40, kTexH = 30;
  const Words opaque = texels(kTexW, kTexH, 1, true);
  const Words mixed = texels(kTexW, kTexH, 2, false);
  const Words background = texels(kSide, kSide, 3, false);
  // One colour: where every pixel centre falls on an edge between texels, which of the two OpenGL
  // takes varies with its rounding from row to row, so those cases look at the pixels covered.
  const Words flat(kTexW * kTexH, 0xC0804020u);
  // A gentle picture for filtered cases, where rounding in the filter is allowed a few steps.
  Words gentle(kTexW * kTexH);
  for (int y = 0; y < kTexH; ++y)
    for (int x = 0; x < kTexW; ++x)
      gentle[y * kTexW + x] = static_cast<std::uint32_t>((x * 6 + y * 3) % 256) << 24 |
                              (x * 6) << 16 | (y * 8) << 8 | ((x * y) % 256);

  enum Picture { Opaque, Mixed, Gentle, Flat, None };
  const SDL_Color tint{200, 120, 60, 255}, half{255, 255, 255, 128}, tintedHalf{90, 220, 160, 100};
  struct Case {
    const char* name;
    std::vector<SDL_Vertex> corners;
    std::vector<int> order;
    Picture picture;
    Blend blend;
    Filter filter;
    SDL_Rect clip;  // empty: none
    int bound;
  };
  const float w = kTexW, h = kTexH;
  const std::vector<int> triangles = {0, 1, 2,
                                      2, 3, 0};  // not the quad's order: drawn as any triangles
  // SDL refuses texture coordinates outside 0..1, so none of these has them.
  // clang-format off
  const Case cases[] = {
      {"opaque, texel for pixel, unblended", rectangle(7, 9, 7 + w, 9 + h), kQuad, Opaque, Blend::None, Filter::Nearest, {}, 0},
      {"opaque, texel for pixel, blended", rectangle(7, 9, 7 + w, 9 + h), kQuad, Opaque, Blend::Blend, Filter::Nearest, {}, 0},
      {"opaque, texel for pixel, linear", rectangle(50, 3, 50 + w, 3 + h), kQuad, Opaque, Blend::Blend, Filter::Linear, {}, 0},
      {"half see-through, texel for pixel", rectangle(7, 9, 7 + w, 9 + h), kQuad, Mixed, Blend::Blend, Filter::Nearest, {}, 1},
      {"half see-through, added", rectangle(7, 9, 7 + w, 9 + h), kQuad, Mixed, Blend::Add, Filter::Nearest, {}, 1},
      {"half see-through, laid over as multiplied by its alpha", rectangle(7, 9, 7 + w, 9 + h), kQuad, Mixed, Blend::Over, Filter::Nearest, {}, 1},
      {"tinted, laid over as multiplied by its alpha", rectangle(7, 9, 7 + w, 9 + h, 0, 0, 1, 1, tintedHalf), kQuad, Mixed, Blend::Over, Filter::Nearest, {}, 1},
      {"half see-through, unblended", rectangle(7, 9, 7 + w, 9 + h), kQuad, Mixed, Blend::None, Filter::Nearest, {}, 0},
      {"part of a picture, flipped", rectangle(20, 30, 40, 50, 0.75f, 0.5f, 0.25f, 0.f), kQuad, Mixed, Blend::Blend, Filter::Nearest, {}, 1},
      {"upside down, texel for pixel", rectangle(7, 9, 7 + w, 9 + h, 0, 1, 1, 0), kQuad, Mixed, Blend::Blend, Filter::Nearest, {}, 1},
      {"upside down, linear", rectangle(50, 3, 50 + w, 3 + h, 0, 1, 1, 0), kQuad, Opaque, Blend::None, Filter::Linear, {}, 0},
      {"stretched from top to bottom, linear", rectangle(7, 9, 7 + w, 9 + 1.7f * h), kQuad, Gentle, Blend::Blend, Filter::Linear, {}, 1},
      {"stretched from top to bottom, nearest", rectangle(7, 9, 7 + w, 9 + 0.77f * h), kQuad, Mixed, Blend::Blend, Filter::Nearest, {}, 1},
      {"edges on pixel centres", rectangle(10.5f, 20.5f, 10.5f + w, 20.5f + h), kQuad, Flat, Blend::Blend, Filter::Nearest, {}, 1},
      {"edges on pixel centres, any triangles", rectangle(10.5f, 20.5f, 10.5f + w, 20.5f + h), triangles, Flat, Blend::Blend, Filter::Nearest, {}, 1},
      {"edges on pixel centres, colour only", rectangle(30.5f, 2.5f, 60.5f, 13.5f, 0, 0, 0, 0, tintedHalf), triangles, None, Blend::Blend, Filter::Nearest, {}, 1},
      {"off pixel corners", rectangle(3.3f, 5.7f, 3.3f + w, 5.7f + h), kQuad, Mixed, Blend::Blend, Filter::Nearest, {}, 1},
      {"shrunk, nearest", rectangle(4.1f, 6.1f, 4.1f + 0.73f * w, 6.1f + 0.71f * h), kQuad, Mixed, Blend::Blend, Filter::Nearest, {}, 1},
      {"enlarged, nearest", rectangle(2.23f, 1.61f, 2.23f + 1.73f * w, 1.61f + 1.93f * h), kQuad, Mixed, Blend::Blend, Filter::Nearest, {}, 1},
      {"shrunk, linear", rectangle(4, 6, 4 + 0.7f * w, 6 + 0.65f * h), kQuad, Gentle, Blend::Blend, Filter::Linear, {}, 1},
      {"enlarged, linear", rectangle(2.2f, 1.6f, 2.2f + 2.1f * w, 1.6f + 1.9f * h), kQuad, Gentle, Blend::Blend, Filter::Linear, {}, 1},
      {"enlarged, linear, sharp", rectangle(2, 2, 2 + 2.1f * w, 2 + 1.9f * h), kQuad, Opaque, Blend::None, Filter::Linear, {}, 1},
      {"off pixel corners, linear", rectangle(3.3f, 5.7f, 3.3f + w, 5.7f + h), kQuad, Gentle, Blend::Blend, Filter::Linear, {}, 1},
      {"turned, nearest", turned(rectangle(20, 25, 20 + 1.3f * w, 25 + 1.3f * h), 23), kQuad, Mixed, Blend::Blend, Filter::Nearest, {}, 1},
      {"turned, linear", turned(rectangle(20, 25, 20 + 1.3f * w, 25 + 1.3f * h), -37), kQuad, Gentle, Blend::Blend, Filter::Linear, {}, 1},
      {"turned, added", turned(rectangle(20, 25, 20 + w, 25 + h), 61), kQuad, Mixed, Blend::Add, Filter::Linear, {}, 1},
      {"turned and shrunk to about half, as the square's figures", turned(rectangle(30, 20, 30 + 0.56f * w, 20 + 0.56f * h), 29), kQuad, Gentle, Blend::Blend, Filter::Linear, {}, 1},
      {"turned, shrunk and see-through", turned(rectangle(30, 20, 30 + 0.6f * w, 20 + 0.55f * h, 0, 0, 1, 1, half), -112), kQuad, Gentle, Blend::Blend, Filter::Linear, {}, 1},
      {"tinted", rectangle(7, 9, 7 + w, 9 + h, 0, 0, 1, 1, tint), kQuad, Opaque, Blend::Blend, Filter::Nearest, {}, 1},
      {"made half see-through", rectangle(7, 9, 7 + w, 9 + h, 0, 0, 1, 1, half), kQuad, Opaque, Blend::Blend, Filter::Nearest, {}, 1},
      {"tinted and see-through, added", rectangle(7, 9, 7 + w, 9 + h, 0, 0, 1, 1, tintedHalf), kQuad, Mixed, Blend::Add, Filter::Nearest, {}, 1},
      {"tinted, scaled, unblended", rectangle(7, 9, 7 + 1.5f * w, 9 + 1.5f * h, 0, 0, 1, 1, tintedHalf), kQuad, Gentle, Blend::None, Filter::Linear, {}, 1},
      {"clipped", rectangle(7, 9, 7 + 2 * w, 9 + 2 * h), kQuad, Mixed, Blend::Blend, Filter::Nearest, {13, 17, 17, 24}, 1},
      {"clipped, turned", turned(rectangle(10, 10, 80, 80), 15), kQuad, Gentle, Blend::Blend, Filter::Linear, {13, 17, 37, 24}, 1},
      {"colour only", rectangle(11.5f, 12.25f, 60.5f, 70.75f, 0, 0, 0, 0, tintedHalf), kQuad, None, Blend::Blend, Filter::Nearest, {}, 1},
      {"colour only, added", turned(rectangle(11.5f, 12.25f, 60.5f, 70.75f, 0, 0, 0, 0, tintedHalf), 40), kQuad, None, Blend::Add, Filter::Nearest, {}, 1},
      {"colour only, unblended", rectangle(11.5f, 12.5f, 60.5f, 70.5f, 0, 0, 0, 0, tintedHalf), kQuad, None, Blend::None, Filter::Nearest, {}, 0},
  };
  // clang-format on
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const Words* pixels = each.picture == Opaque  ? &opaque
                          : each.picture == Mixed ? &mixed
                          : each.picture == Flat  ? &flat
                                                  : &gentle;
    SDL_Texture* texture = nullptr;
    if (each.picture != None) {
      texture = gl.texture(kTexW, kTexH, *pixels);
      SDL_SetTextureBlendMode(texture, sdlMode(each.blend));
      SDL_SetTextureScaleMode(
          texture, each.filter == Filter::Nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }
    const bool clipped = each.clip.w > 0;
    const Words shown = gl.paint(background, [&](SDL_Renderer* renderer) {
      if (clipped) SDL_RenderSetClipRect(renderer, &each.clip);
      SDL_SetRenderDrawBlendMode(renderer, sdlMode(each.blend));
      SDL_RenderGeometry(renderer, texture, each.corners.data(),
                         static_cast<int>(each.corners.size()), each.order.data(),
                         static_cast<int>(each.order.size()));
    });
    if (texture) SDL_DestroyTexture(texture);

    Words ours = background;
    Words source = each.picture == None ? Words{} : *pixels;
    const Image target{ours.data(), kSide, kSide, kSide};
    const Image picture{source.data(), kTexW, kTexH, kTexW};
    const Clip clip = clipped ? Clip{each.clip.x, each.clip.y, each.clip.x + each.clip.w,
                                     each.clip.y + each.clip.h}
                              : Clip{0, 0, kSide, kSide};
    drawTriangles(target, each.picture == None ? nullptr : &picture, each.corners.data(),
                  each.order.data(), static_cast<int>(each.order.size()), each.blend, each.filter,
                  clip);
    int worst = 0, wrong = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const int difference = channelDifference(shown[y * kSide + x], ours[y * kSide + x]);
        if (difference > each.bound && wrong++ == 0) firstX = x, firstY = y;
        worst = std::max(worst, difference);
      }
    }
    EXPECT_EQ(wrong, 0) << "worst " << worst << ", first at " << firstX << "," << firstY
                        << ": OpenGL " << std::hex
                        << (firstX < 0 ? 0 : shown[firstY * kSide + firstX]) << ", ours "
                        << (firstX < 0 ? 0 : ours[firstY * kSide + firstX]);
  }

  // Rectangles filled as SDL_RenderFillRect and SDL_RenderClear fill them.
  struct FillCase {
    SDL_Rect box;
    SDL_Color colour;
    Blend blend;
  };
  const FillCase fills[] = {{{5, 7, 30, 20}, tintedHalf, Blend::Blend},
                            {{-10, 50, 200, 9}, tintedHalf, Blend::Add},
                            {{40, 40, 33, 44}, {9, 8, 7, 6}, Blend::None}};
  for (const FillCase& each : fills) {
    const Words shown = gl.paint(background, [&](SDL_Renderer* renderer) {
      SDL_SetRenderDrawBlendMode(renderer, sdlMode(each.blend));
      SDL_SetRenderDrawColor(renderer, each.colour.r, each.colour.g, each.colour.b, each.colour.a);
      SDL_RenderFillRect(renderer, &each.box);
    });
    Words ours = background;
    fill({ours.data(), kSide, kSide, kSide},
         {each.box.x, each.box.y, each.box.x + each.box.w, each.box.y + each.box.h}, each.colour,
         each.blend);
    int worst = 0;
    for (std::size_t i = 0; i < ours.size(); ++i)
      worst = std::max(worst, channelDifference(shown[i], ours[i]));
    EXPECT_LE(worst, 1) << "fill at " << each.box.x << "," << each.box.y;
  }
}

namespace {

// Every vector path this processor runs.
std::vector<Simd> vectorPaths() {
  std::vector<Simd> paths = {Simd::Sse2};
  if (bestSimd() >= Simd::Avx2) paths.push_back(Simd::Avx2);
  if (bestSimd() >= Simd::Avx512) paths.push_back(Simd::Avx512);
  return paths;
}

}  // namespace

// The vector paths give the plain path's bits, on every kind of quad and triangle, over runs of
// clear, opaque and see-through pixels and rows of every length.
TEST(Raster, EveryPathGivesTheSameBits) {
  const std::vector<Simd> paths = vectorPaths();
  constexpr int kSide = 77;
  const Words background = texels(kSide, kSide, 5, false);
  Words texture = texels(37, 23, 6, false);
  const Image picture{texture.data(), 37, 23, 37};
  std::mt19937 random(7);
  auto real = [&](float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(random);
  };
  for (int round = 0; round < 300; ++round) {
    const Blend blend = static_cast<Blend>(round % 3);
    const Filter filter = static_cast<Filter>(round / 3 % 2);
    const float left = real(-10, 60), top = real(-10, 60);
    // Every other quad texel for pixel, at whole pixels, where the straight copies and blends run.
    const bool whole = round % 4 < 2;
    const float width = whole ? 37 : real(1, 80), height = whole ? 23 : real(1, 80);
    const float x = whole ? std::round(left) : left, y = whole ? std::round(top) : top;
    const SDL_Color colour =
        round % 5 == 0
            ? SDL_Color{255, 255, 255, 255}
            : SDL_Color{static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
                        static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random())};
    auto corners = rectangle(x, y, x + width, y + height, 0, 0, 1, 1, colour);
    if (round % 7 == 6) corners = turned(corners, real(-90, 90));
    // Texture coordinates beyond the picture, clamped alike on every path.
    if (round % 13 == 12) {
      for (auto& c : corners) c.tex_coord = {c.tex_coord.x * 5 - 2, c.tex_coord.y * 7 - 3};
    }
    const Image* source = round % 11 == 10 ? nullptr : &picture;
    const Clip clip{static_cast<int>(random() % 20), static_cast<int>(random() % 20),
                    kSide - static_cast<int>(random() % 20), kSide};
    Words plain = background;
    drawTriangles({plain.data(), kSide, kSide, kSide}, source, corners.data(), kQuad.data(), 6,
                  blend, filter, clip, Simd::Plain);
    for (const Simd path : paths) {
      Words vector = background;
      drawTriangles({vector.data(), kSide, kSide, kSide}, source, corners.data(), kQuad.data(), 6,
                    blend, filter, clip, path);
      ASSERT_EQ(vector, plain) << "round " << round << ", path " << static_cast<int>(path);
    }
    Words filled = background, filledPlain = background;
    const SDL_Color paint{colour.r, colour.g, colour.b, static_cast<std::uint8_t>(round * 37)};
    fill({filledPlain.data(), kSide, kSide, kSide}, clip, paint, blend, Simd::Plain);
    fill({filled.data(), kSide, kSide, kSide}, clip, paint, blend, paths.back());
    ASSERT_EQ(filled, filledPlain) << "round " << round;
  }
}

// The upright kernels take a row eight or sixteen pixels at a time and its last ones through
// masks: rows of every length from one pixel to past two groups of sixteen, at several places,
// over pixels whose kind changes from one lane to the next and over runs of one kind, copied,
// mixed down, mixed across and down, and filled, give the plain path's bits, and leave the pixels
// past a row's end as they were.
TEST(Raster, RowsOfEveryLengthHaveThePlainPathsBits) {
  constexpr int kTexW = 48, kTexH = 6, kSide = 56, kRows = 12, kMargin = 4;
  // Row 0 of the picture changes kind lane by lane; 1 is opaque with a see-through texel in 17;
  // 2 is clear with an opaque texel in 19; 3 holds clear and opaque texels alone; 4 is opaque and
  // 5 clear throughout.
  Words texture = texels(kTexW, kTexH, 31, false);
  std::mt19937 random(32);
  for (int x = 0; x < kTexW; ++x) {
    auto set = [&](int y, std::uint32_t alpha) {
      std::uint32_t& texel = texture[y * kTexW + x];
      texel = alpha << 24 | (texel & 0xFFFFFFu);
    };
    set(1, x % 17 == 5 ? 140 : 255);
    set(2, x % 19 == 7 ? 255 : 0);
    set(3, random() % 2 ? 255 : 0);
    set(4, 255);
    set(5, 0);
  }
  const Image picture{texture.data(), kTexW, kTexH, kTexW};
  const Words background = texels(kSide + 2 * kMargin, kRows + 2 * kMargin, 33, false);
  struct Way {
    const char* name;
    Filter filter;
    float across, down;  // pixels a texel
  };
  const Way ways[] = {{"texel for pixel", Filter::Nearest, 1, 1},
                      {"texel for pixel, filtered", Filter::Linear, 1, 1},
                      {"stretched down, filtered", Filter::Linear, 1, 1.7f},
                      {"stretched both ways, filtered", Filter::Linear, 1.37f, 1.7f},
                      {"shrunk across, filtered", Filter::Linear, 0.83f, 1},
                      {"stretched both ways", Filter::Nearest, 1.37f, 1.3f}};
  // Untinted, a picture fading (its alpha alone tinted), and tinted in every channel.
  const SDL_Color colours[] = {{255, 255, 255, 255}, {255, 255, 255, 170}, {200, 150, 100, 170}};
  const std::vector<Simd> paths = vectorPaths();
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    for (int width = 1; width <= 40; ++width) {
      for (const int place : {0, 1, 3, 9}) {
        const int column = width % 8;
        const float u0 = static_cast<float>(column) / kTexW;
        const float u1 = std::min(1.f, (column + width / way.across) / kTexW);
        const float bottom = 0.5f + kTexH * way.down;
        for (const SDL_Color& colour : colours) {
          const auto corners =
              rectangle(static_cast<float>(place), 0.5f, static_cast<float>(place + width), bottom,
                        u0, 0, u1, 1, colour);
          for (const Blend blend : {Blend::None, Blend::Blend, Blend::Add, Blend::Over}) {
            auto drawn = [&](Simd path) {
              Picture target(kSide, kRows, kMargin);
              target.words = background;
              drawTriangles(target.image(), &picture, corners.data(), kQuad.data(), 6, blend,
                            way.filter, {0, 0, kSide, kRows}, path);
              fill(target.image(), {place + 1, 0, place + 1 + width, 2}, colour, blend, path);
              return target.words;
            };
            const Words plain = drawn(Simd::Plain);
            for (const Simd path : paths) {
              const Words vector = drawn(path);
              int wrong = 0, first = -1;
              for (std::size_t i = 0; i < plain.size(); ++i) {
                if (vector[i] != plain[i] && wrong++ == 0) first = static_cast<int>(i);
              }
              const int stride = kSide + 2 * kMargin;
              ASSERT_EQ(wrong, 0) << "path " << static_cast<int>(path) << ", width " << width
                                  << " at " << place << ", blend " << static_cast<int>(blend)
                                  << ", colour alpha " << int{colour.a} << ": first at "
                                  << first % stride - kMargin << "," << first / stride - kMargin;
            }
          }
        }
      }
    }
  }
}

// The row kernels hold each pixel's channels as words where the pixel lies and take a tint of the
// alpha alone apart from one of every channel: every source alpha over every target value of a
// channel, a source of white, of black and of mixed colours, under tints of each kind and none,
// blended, added and copied, in whole groups and with a row's last pixels masked, gives the plain
// path's bits.
TEST(Raster, EveryAlphaOverEveryTargetValueHasThePlainPathsBits) {
  constexpr int kSide = 256, kWide = kSide + 8;
  std::mt19937 random(71);
  // Target (x, y): blue y, green 255 - y, red and alpha at random.
  Words background(static_cast<std::size_t>(kWide) * kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kWide; ++x) {
      const std::uint32_t y8 = static_cast<std::uint32_t>(y);
      background[static_cast<std::size_t>(y) * kWide + x] =
          (random() & 0xFF00FF00u) | (255 - y8) << 8 | y8;
    }
  }
  // White, black, and (a word no colour is) colours at random.
  constexpr std::uint32_t kAtRandom = 0x1000000u;
  const std::uint32_t colours[] = {0xFFFFFFu, 0x000000u, kAtRandom};
  const SDL_Color tints[] = {{255, 255, 255, 255}, {255, 255, 255, 0},   {255, 255, 255, 1},
                             {255, 255, 255, 128}, {255, 255, 255, 254}, {0, 128, 255, 255},
                             {200, 150, 100, 170}, {255, 0, 255, 37}};
  // A whole row of sixteen-pixel groups from an odd place, and one cut short by the clip.
  const Clip clips[] = {{0, 0, kWide, kSide}, {0, 0, 250, kSide}};
  const float lefts[] = {3, 5};
  const std::vector<Simd> paths = vectorPaths();
  for (const std::uint32_t colour : colours) {
    // Source (x, y): alpha x.
    Words texture(static_cast<std::size_t>(kSide) * kSide);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const std::uint32_t rgb = colour == kAtRandom ? random() & 0xFFFFFFu : colour;
        texture[static_cast<std::size_t>(y) * kSide + x] =
            static_cast<std::uint32_t>(x) << 24 | rgb;
      }
    }
    const Image picture{texture.data(), kSide, kSide, kSide};
    for (const SDL_Color& tint : tints) {
      for (const Blend blend : {Blend::None, Blend::Blend, Blend::Add, Blend::Over}) {
        for (int place = 0; place < 2; ++place) {
          const auto corners =
              rectangle(lefts[place], 0, lefts[place] + kSide, kSide, 0, 0, 1, 1, tint);
          auto drawn = [&](Simd path) {
            Words out = background;
            drawTriangles({out.data(), kWide, kSide, kWide}, &picture, corners.data(), kQuad.data(),
                          6, blend, Filter::Nearest, clips[place], path);
            return out;
          };
          const Words plain = drawn(Simd::Plain);
          for (const Simd path : paths) {
            const Words vector = drawn(path);
            const auto wrong = std::mismatch(plain.begin(), plain.end(), vector.begin());
            ASSERT_TRUE(wrong.first == plain.end())
                << "path " << static_cast<int>(path) << ", colour " << colour << ", tint "
                << int{tint.r} << "," << int{tint.g} << "," << int{tint.b} << "," << int{tint.a}
                << ", blend " << static_cast<int>(blend) << ", place " << place << ": at "
                << (wrong.first - plain.begin()) % kWide << ","
                << (wrong.first - plain.begin()) / kWide << std::hex << " plain " << *wrong.first
                << " but " << *wrong.second;
          }
        }
      }
    }
  }
}

// Filtered pictures mixed across read each pixel's two columns as one pair where the picture is at
// least two texels wide: pictures from one texel wide up, in a margin of other texels, stretched
// and shrunk across with their texture coordinates past both edges, where the two columns are one
// edge column, give the plain path's bits and read nothing past a row.
TEST(Raster, PicturesOfEveryWidthAreMixedAcrossToThePlainPathsBits) {
  constexpr int kSide = 48, kTexH = 5;
  const Words background = texels(kSide, kSide, 41, false);
  const std::vector<Simd> paths = vectorPaths();
  for (const int width : {1, 2, 3, 5, 9, 17, 40}) {
    Picture picture(width, kTexH, 2);
    const Words inside = texels(width, kTexH, 42 + width, false);
    for (int y = 0; y < kTexH; ++y)
      for (int x = 0; x < width; ++x) picture.at(x, y) = inside[y * width + x];
    const Image source = picture.image();
    // Pixels a texel across; texture coordinates at the quad's left and right, the last so far
    // past the picture that where a pixel falls, in 256ths of a texel, is held before it is
    // counted in whole texels.
    const float scales[] = {0.45f, 0.83f, 1.37f, 4.3f};
    const float reaches[][2] = {{0, 1}, {-0.6f, 1.7f}, {0.2f, 0.9f}, {1.3f, -0.4f}, {-6e9f, 9e9f}};
    for (const float scale : scales) {
      for (const auto& reach : reaches) {
        const float across = std::abs(reach[1] - reach[0]) * width * scale;
        const auto corners = rectangle(1.3f, 0.7f, 1.3f + std::min(across, kSide - 3.f),
                                       0.7f + kTexH * 2.1f, reach[0], 0, reach[1], 1);
        for (const Blend blend : {Blend::None, Blend::Blend}) {
          auto drawn = [&](Simd path) {
            Words target = background;
            drawTriangles({target.data(), kSide, kSide, kSide}, &source, corners.data(),
                          kQuad.data(), 6, blend, Filter::Linear, {0, 0, kSide, kSide}, path);
            return target;
          };
          const Words plain = drawn(Simd::Plain);
          for (const Simd path : paths) {
            ASSERT_EQ(drawn(path), plain)
                << "path " << static_cast<int>(path) << ", " << width << " texels wide, " << scale
                << " pixels a texel, from " << reach[0] << " to " << reach[1] << ", blend "
                << static_cast<int>(blend);
          }
        }
      }
    }
  }
}

// A filtered upright box sets up only the columns its path's kernel reads; what it reads must be
// its own and never what the box before it left. Each box is drawn right after another of other
// columns drawn on the plain path, which sets up every column, and must have the bits it has
// drawn alone on the plain path: a picture one texel wide and pictures of two and more, shrunk
// and enlarged, over runs that end inside a group of eight.
TEST(Raster, AFilteredBoxReadsOnlyColumnsOfItsOwn) {
  constexpr int kSide = 64;
  const Words background = texels(kSide, kSide, 51, false);
  Words before = texels(29, 7, 52, false);
  const Image earlier{before.data(), 29, 7, 29};
  const auto earlierCorners = rectangle(0.4f, 0.6f, 63.1f, 20.2f, 0, 0, 1, 1);
  for (const int width : {1, 2, 3, 72}) {
    Words inside = texels(width, 9, 53 + width, false);
    const Image source{inside.data(), width, 9, width};
    for (const float drawn : {37.3f, 11.6f, 58.9f}) {
      const auto corners = rectangle(2.2f, 24.7f, 2.2f + drawn, 24.7f + 21.5f, 0, 0, 1, 1);
      auto draw = [&](Words& target, const Image& picture, const std::vector<SDL_Vertex>& quad,
                      Simd path) {
        drawTriangles({target.data(), kSide, kSide, kSide}, &picture, quad.data(), kQuad.data(), 6,
                      Blend::Blend, Filter::Linear, {0, 0, kSide, kSide}, path);
      };
      Words alone = background;
      draw(alone, source, corners, Simd::Plain);
      for (const Simd path : vectorPaths()) {
        Words scratch = background, after = background;
        draw(scratch, earlier, earlierCorners, Simd::Plain);
        draw(after, source, corners, path);
        ASSERT_EQ(after, alone) << "path " << static_cast<int>(path) << ", " << width
                                << " texels wide, drawn " << drawn << " pixels wide";
      }
    }
  }
}

// Turned pictures as the walkers' parts are drawn, each on the vector paths as on the plain one,
// pixel for pixel: at angles near and at the right ones, shrunk and enlarged, off the pixel grid,
// cut by the clip, and from an atlas whose parts have clear margins and lie against its edges, so
// that filtering reads past the part and past the picture. Each is drawn at four sub-pixel places,
// so rows of every length and every run's last pixels come up.
TEST(Raster, TurnedPicturesHaveThePlainPathsBits) {
  const std::vector<Simd> paths = vectorPaths();
  constexpr int kSide = 72;
  const Words background = texels(kSide, kSide, 21, false);
  // Two parts side by side, 3 clear texels round an opaque body with a see-through edge, and
  // texels that change from one to the next in every channel.
  constexpr int kAtlasW = 30, kAtlasH = 19;
  Words atlas(kAtlasW * kAtlasH);
  for (int y = 0; y < kAtlasH; ++y) {
    for (int x = 0; x < kAtlasW; ++x) {
      const int px = x % 15;
      const int edge = std::min({px - 3, y - 3, 11 - px, kAtlasH - 4 - y});
      const std::uint32_t alpha = edge < 0 ? 0 : edge == 0 ? 90 : edge == 1 ? 200 : 255;
      atlas[y * kAtlasW + x] = alpha << 24 | static_cast<std::uint32_t>(x * 37 % 256) << 16 |
                               static_cast<std::uint32_t>(y * 53 % 256) << 8 |
                               static_cast<std::uint32_t>((x * y * 11) % 256);
    }
  }
  Words narrow = texels(1, 5, 22, false), flat = texels(6, 1, 23, false),
        two = texels(2, 2, 24, false);
  // Large enough that its texels are fetched rows ahead, with a stride wider than its rows.
  Words sheet = texels(200, 190, 25, false);
  const Image pictures[] = {{atlas.data(), kAtlasW, kAtlasH, kAtlasW},
                            {narrow.data(), 1, 5, 1},
                            {flat.data(), 6, 1, 6},
                            {two.data(), 2, 2, 2},
                            {sheet.data(), 187, 190, 200}};
  enum Source { Atlas, Narrow, Flat, Two, Sheet };
  const SDL_Color white{255, 255, 255, 255}, tint{230, 140, 90, 170};
  struct Case {
    const char* name;
    Source source;
    float u0, v0, u1, v1;  // the part of the picture
    float width, height;   // pixels
    float degrees;
    Clip clip;
    Blend blend;
    SDL_Color colour;
  };
  const float half = 0.5f;
  const Clip all{0, 0, kSide, kSide}, cut{21, 17, 49, 44};
  // clang-format off
  const Case cases[] = {
      {"the left part, a little turned", Atlas, 0, 0, half, 1, 15, 19, 0.4f, all, Blend::Blend, white},
      {"the right part, a little turned back", Atlas, half, 0, 1, 1, 15, 19, -1.3f, all, Blend::Blend, white},
      {"turned, shrunk to half", Atlas, 0, 0, half, 1, 7.5f, 9.5f, 23, all, Blend::Blend, white},
      {"turned, shrunk further", Atlas, half, 0, 1, 1, 5.1f, 6.3f, -41, all, Blend::Blend, white},
      {"turned, enlarged", Atlas, 0, 0, half, 1, 31, 40, 67, all, Blend::Blend, white},
      {"a right angle", Atlas, half, 0, 1, 1, 15, 19, 90, all, Blend::Blend, white},
      {"a right angle, less a little", Atlas, 0, 0, half, 1, 15, 19, 89.8f, all, Blend::Blend, white},
      {"half a turn and a little", Atlas, 0, 0, half, 1, 12, 14, 180.3f, all, Blend::Blend, white},
      {"three right angles", Atlas, half, 0, 1, 1, 12, 14, 270, all, Blend::Blend, white},
      {"stretched one way, turned", Atlas, 0, 0, half, 1, 26, 8, 131, all, Blend::Blend, white},
      {"the whole atlas, turned", Atlas, 0, 0, 1, 1, 37, 22, -163, all, Blend::Blend, white},
      {"cut by the clip", Atlas, 0, 0, 1, 1, 50, 31, 33, cut, Blend::Blend, white},
      {"cut by the clip, shrunk", Atlas, half, 0, 1, 1, 20, 24, -17, cut, Blend::Blend, white},
      {"tinted and see-through", Atlas, 0, 0, half, 1, 11, 13, 52, all, Blend::Blend, tint},
      {"added", Atlas, half, 0, 1, 1, 13, 16, -74, all, Blend::Add, white},
      {"added, tinted", Atlas, 0, 0, half, 1, 13, 16, 12, cut, Blend::Add, tint},
      {"unblended", Atlas, 0, 0, half, 1, 14, 17, 28, all, Blend::None, white},
      {"unblended, tinted", Atlas, half, 0, 1, 1, 14, 17, -58, all, Blend::None, tint},
      {"coordinates past the picture", Atlas, -0.4f, -0.3f, 1.3f, 1.2f, 30, 24, 19, all, Blend::Blend, white},
      {"coordinates far past the picture, where only holding them keeps them whole", Sheet, -4e6f, -3e6f, 5e6f, 2e6f, 30, 24, 19, all, Blend::None, white},
      {"a picture one texel wide", Narrow, 0, 0, 1, 1, 9, 20, 31, all, Blend::Blend, white},
      {"a picture one texel high", Flat, 0, 0, 1, 1, 22, 7, -26, all, Blend::Blend, white},
      {"a picture of two texels each way", Two, 0, 0, 1, 1, 17, 15, 44, all, Blend::Blend, tint},
      {"a large picture, turned and shrunk", Sheet, 0, 0, 1, 1, 60, 64, -21, all, Blend::Blend, white},
      {"a large picture's corner, turned and enlarged", Sheet, 0.8f, 0.85f, 1, 1, 50, 46, 16, all, Blend::Add, tint},
  };
  // clang-format on
  const float places[][2] = {{36, 36}, {36.25f, 35.5f}, {35.73f, 36.125f}, {36.5f, 36.9f}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    for (const Filter filter : {Filter::Linear, Filter::Nearest}) {
      for (const auto& place : places) {
        const float x = place[0] - each.width / 2, y = place[1] - each.height / 2;
        const auto corners = turned(rectangle(x, y, x + each.width, y + each.height, each.u0,
                                              each.v0, each.u1, each.v1, each.colour),
                                    each.degrees);
        const Image& picture = pictures[each.source];
        Words plain = background;
        drawTriangles({plain.data(), kSide, kSide, kSide}, &picture, corners.data(), kQuad.data(),
                      6, each.blend, filter, each.clip, Simd::Plain);
        ASSERT_NE(plain, background);
        for (const Simd path : paths) {
          Words vector = background;
          drawTriangles({vector.data(), kSide, kSide, kSide}, &picture, corners.data(),
                        kQuad.data(), 6, each.blend, filter, each.clip, path);
          int wrong = 0, first = -1;
          for (std::size_t i = 0; i < plain.size(); ++i) {
            if (vector[i] != plain[i] && wrong++ == 0) first = static_cast<int>(i);
          }
          ASSERT_EQ(wrong, 0) << "path " << static_cast<int>(path) << ", filter "
                              << static_cast<int>(filter) << ", at " << place[0] << "," << place[1]
                              << ": first at " << first % kSide << "," << first / kSide;
        }
      }
    }
  }
}

// A frame split into bands drawn by two threads at once is the frame drawn whole: where a quad's
// pixels fall and what they sample does not hang on the clip.
TEST(Raster, BandsDrawnAtOnceMakeTheWholeFrame) {
  constexpr int kWidth = 101, kHeight = 67;
  Words texture = texels(23, 17, 11, false);
  const Image picture{texture.data(), 23, 17, 23};
  std::vector<SDL_Vertex> corners;
  std::vector<int> order;
  std::mt19937 random(12);
  auto real = [&](float from, float to) {
    return std::uniform_real_distribution<float>(from, to)(random);
  };
  for (int quad = 0; quad < 40; ++quad) {
    const float x = real(-20, 100), y = real(-20, 60), w = real(3, 60), h = real(3, 40);
    auto four = rectangle(x, y, x + w, y + h);
    if (quad % 5 == 4) four = turned(four, real(-60, 60));
    for (const int corner : kQuad) order.push_back(static_cast<int>(corners.size()) + corner);
    corners.insert(corners.end(), four.begin(), four.end());
  }
  const Words background = texels(kWidth, kHeight, 13, false);
  for (const Filter filter : {Filter::Nearest, Filter::Linear}) {
    Words whole = background, banded = background;
    auto draw = [&](Words& into, const Clip& clip) {
      drawTriangles({into.data(), kWidth, kHeight, kWidth}, &picture, corners.data(), order.data(),
                    static_cast<int>(order.size()), Blend::Blend, filter, clip);
    };
    draw(whole, {0, 0, kWidth, kHeight});
    for (const int split : {1, 30, 33, 66}) {
      banded = background;
      std::thread upper([&] { draw(banded, {0, 0, kWidth, split}); });
      std::thread lower([&] { draw(banded, {0, split, kWidth, kHeight}); });
      upper.join();
      lower.join();
      EXPECT_EQ(banded, whole) << "split at row " << split;
    }
  }
}

// The quick paths for upright quads cover and sample what the two triangles drawn one at a time do.
TEST(Raster, AnUprightQuadIsItsTwoTriangles) {
  constexpr int kSide = 64;
  Words texture = texels(16, 12, 8, false);
  const Image picture{texture.data(), 16, 12, 16};
  struct Case {
    std::vector<SDL_Vertex> corners;
    Filter filter;
  };
  const Case cases[] = {
      {rectangle(3, 4, 19, 16), Filter::Nearest},              // texel for pixel
      {rectangle(3.5f, 4.5f, 19.5f, 16.5f), Filter::Nearest},  // on pixel centres
      {rectangle(2.3f, 7.8f, 50.1f, 33.3f), Filter::Nearest},  // enlarged
      {rectangle(2.3f, 7.8f, 50.1f, 33.3f), Filter::Linear},
      {rectangle(40.2f, 3.1f, 3.7f, 60.6f, 0.1f, 0.9f, 0.8f, 0.2f),
       Filter::Linear},                                       // flipped both ways
      {rectangle(5, 5, 11.25f, 9.75f), Filter::Linear},       // shrunk
      {rectangle(3, 4, 19, 40, 0, 1, 1, 0), Filter::Linear},  // stretched and upside down
      {rectangle(3, 4, 19, 40, 0, 1, 1, 0), Filter::Nearest},
  };
  for (const Case& each : cases) {
    Words quick(kSide * kSide, 0xFF102030u), apart = quick;
    const Image target{quick.data(), kSide, kSide, kSide};
    const Clip all{0, 0, kSide, kSide};
    drawTriangles(target, &picture, each.corners.data(), kQuad.data(), 6, Blend::Blend, each.filter,
                  all);
    const Image other{apart.data(), kSide, kSide, kSide};
    const int first[] = {0, 1, 2}, second[] = {0, 2, 3};
    drawTriangles(other, &picture, each.corners.data(), first, 3, Blend::Blend, each.filter, all);
    drawTriangles(other, &picture, each.corners.data(), second, 3, Blend::Blend, each.filter, all);
    int worst = 0;
    for (std::size_t i = 0; i < quick.size(); ++i)
      worst = std::max(worst, channelDifference(quick[i], apart[i]));
    EXPECT_EQ(worst, 0) << each.corners[0].position.x << "," << each.corners[0].position.y;
  }
}

// A turned quad's rows are drawn as one run across both its triangles, each pixel sampled from its
// own triangle's planes: on every path it gives the bits of the two triangles drawn one call each.
// Small pictures at many angles, shrunk, tinted, added and unblended, cut by clips across the
// diagonal, hanging over each edge of the target, and quads whose triangles do not meet in a row
// (folded over, one of them flat) or that a triangle fan continues; and each with its two halves
// mapping the picture apart, where a pixel given the other triangle's texels shows.
TEST(Raster, ATurnedQuadIsItsTwoTriangles) {
  constexpr int kSide = 64;
  const Words background = texels(kSide, kSide, 31, false);
  Words small = texels(12, 12, 32, false), puff = texels(36, 36, 33, false),
        thin = texels(2, 9, 34, false);
  const Image pictures[] = {
      {small.data(), 12, 12, 12}, {puff.data(), 36, 36, 36}, {thin.data(), 2, 9, 2}};
  const SDL_Color white{255, 255, 255, 255}, tint{230, 225, 215, 170};
  struct Case {
    const char* name;
    int picture;
    float x, y, width, height, degrees;
    Clip clip;
    Blend blend;
    SDL_Color colour;
  };
  const Clip all{0, 0, kSide, kSide};
  // clang-format off
  const Case cases[] = {
      {"a little turned", 0, 20.3f, 18.6f, 12, 12, 3.5f, all, Blend::Blend, white},
      {"turned, tinted", 1, 14.2f, 15.7f, 19, 19, 37, all, Blend::Blend, tint},
      {"shrunk to half, turned back", 1, 22.6f, 20.1f, 18, 18, -61, all, Blend::Blend, tint},
      {"enlarged, near a right angle", 0, 8.1f, 9.9f, 41, 37, 89.7f, all, Blend::Blend, white},
      {"half a turn and more", 1, 12.5f, 10.5f, 30, 26, 203, all, Blend::Blend, white},
      {"a tiny one", 0, 30.4f, 30.2f, 3.3f, 2.7f, 48, all, Blend::Blend, white},
      {"added", 1, 16.3f, 18.8f, 25, 21, 122, all, Blend::Add, tint},
      {"unblended", 0, 17.7f, 12.3f, 22, 29, -15, all, Blend::None, white},
      {"two texels wide", 2, 19.1f, 13.4f, 8, 30, 27, all, Blend::Blend, tint},
      {"cut across its diagonal", 1, 10.2f, 11.3f, 40, 40, 31, {23, 19, 41, 47}, Blend::Blend, white},
      {"cut to a column", 1, 10.2f, 11.3f, 40, 40, -52, {30, 0, 33, kSide}, Blend::Blend, tint},
      {"over the left edge", 1, -9.6f, 20.2f, 26, 26, 19, all, Blend::Blend, white},
      {"over the right edge", 1, 49.3f, 14.8f, 26, 26, -33, all, Blend::Blend, tint},
      {"over the top", 0, 25.5f, -11.1f, 24, 24, 71, all, Blend::Blend, white},
      {"over the bottom and right", 1, 50.7f, 51.2f, 26, 26, 144, all, Blend::Blend, white},
      {"wider than the target", 1, -20.3f, -18.9f, 104, 100, 9, all, Blend::Blend, tint},
  };
  // clang-format on
  auto quadOf = [](const Case& each) {
    return turned(rectangle(each.x, each.y, each.x + each.width, each.y + each.height, 0, 0, 1, 1,
                            each.colour),
                  each.degrees);
  };
  struct Shape {
    std::string name;
    std::vector<SDL_Vertex> corners;
    std::vector<int> order;
    int picture;
    Clip clip;
    Blend blend;
  };
  std::vector<Shape> shapes;
  for (const Case& each : cases) {
    shapes.push_back({each.name, quadOf(each), kQuad, each.picture, each.clip, each.blend});
  }
  // The same quads with a corner's texture coordinate moved, so that the two triangles map the
  // picture differently and a pixel sampled from the wrong one shows.
  for (const Case& each : cases) {
    auto skewed = quadOf(each);
    skewed[3].tex_coord = {0.23f, 0.81f};
    skewed[1].tex_coord = {0.9f, 0.17f};
    shapes.push_back({std::string(each.name) + ", its halves mapped apart", skewed, kQuad,
                      each.picture, each.clip, each.blend});
  }
  // Its corners given out of turn, so that the triangles fold over each other.
  auto folded = quadOf(cases[1]);
  std::swap(folded[1], folded[2]);
  shapes.push_back({"folded over", folded, kQuad, 1, all, Blend::Blend});
  // One triangle flat, its corners on a line.
  auto flat = quadOf(cases[1]);
  flat[3].position = {(flat[0].position.x + flat[2].position.x) / 2,
                      (flat[0].position.y + flat[2].position.y) / 2};
  shapes.push_back({"one triangle flat", flat, kQuad, 1, all, Blend::Blend});
  // Corners of two colours: the tint differs across the quad.
  auto shaded = quadOf(cases[1]);
  shaded[2].color = {90, 160, 250, 200};
  shapes.push_back({"corners of two colours", shaded, kQuad, 1, all, Blend::Blend});
  // A fan of four triangles about the first corner, each quad's second triangle the next one's
  // first.
  auto fan = rectangle(12.4f, 10.2f, 40.6f, 30.8f, 0, 0, 1, 1, tint);
  fan.push_back(vertex(12.4f, 44.1f, 0, 1.5f, tint));
  fan.push_back(vertex(40.6f, 44.1f, 1, 1.5f, tint));
  fan[1].position.y -= 3.3f;
  shapes.push_back({"a fan", fan, {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5}, 1, all, Blend::Blend});
  std::vector<Simd> paths = vectorPaths();
  paths.insert(paths.begin(), Simd::Plain);
  const float shifts[][2] = {{0, 0}, {0.37f, 0.61f}, {0.5f, 0.5f}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    const Image& picture = pictures[shape.picture];
    for (const Filter filter : {Filter::Linear, Filter::Nearest}) {
      for (const auto& shift : shifts) {
        std::vector<SDL_Vertex> corners = shape.corners;
        for (SDL_Vertex& corner : corners) {
          corner.position.x += shift[0];
          corner.position.y += shift[1];
        }
        for (const Simd path : paths) {
          Words joined = background, apart = background;
          drawTriangles({joined.data(), kSide, kSide, kSide}, &picture, corners.data(),
                        shape.order.data(), static_cast<int>(shape.order.size()), shape.blend,
                        filter, shape.clip, path);
          for (std::size_t k = 0; k + 3 <= shape.order.size(); k += 3) {
            drawTriangles({apart.data(), kSide, kSide, kSide}, &picture, corners.data(),
                          &shape.order[k], 3, shape.blend, filter, shape.clip, path);
          }
          ASSERT_NE(apart, background);
          int wrong = 0, first = -1;
          for (std::size_t i = 0; i < apart.size(); ++i) {
            if (joined[i] != apart[i] && wrong++ == 0) first = static_cast<int>(i);
          }
          ASSERT_EQ(wrong, 0) << "path " << static_cast<int>(path) << ", filter "
                              << static_cast<int>(filter) << ", shifted " << shift[0] << ","
                              << shift[1] << ": first at " << first % kSide << "," << first / kSide;
        }
      }
    }
  }
}

// Whatever it is given, nothing is written outside the target's clip nor read outside the source
// (the sanitizers' build watches the reads), and nothing crashes.
TEST(Raster, HostileInputStaysInside) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  Words texture = texels(9, 7, 9, false);
  const Image picture{texture.data(), 9, 7, 9};
  const Image nothing{texture.data(), 0, -3, 9};
  struct Case {
    const char* name;
    std::vector<SDL_Vertex> corners;
    Clip clip;
  };
  const Case cases[] = {
      {"huge", rectangle(-1e30f, -1e30f, 1e30f, 1e30f), {-100, -100, 1000, 1000}},
      {"huge and turned", turned(rectangle(-3e9f, -1e9f, 2e9f, 4e9f), 17), {3, 4, 20, 21}},
      {"a sliver of a huge triangle",
       {vertex(-1e8f, 5, 0, 0), vertex(1e8f, 5.001f, 1, 0), vertex(0, 6e7f, 0, 1),
        vertex(0, 0, 0, 0)},
       {0, 0, 100, 100}},
      {"not a number", rectangle(kNaN, 3, 20, kNaN), {0, 0, 40, 30}},
      {"infinite", turned(rectangle(kInf, -kInf, 20, 20), 30), {0, 0, 40, 30}},
      {"texture coordinates far out",
       rectangle(2, 2, 30, 25, -1e9f, kNaN, 1e9f, kInf),
       {0, 0, 40, 30}},
      {"texture coordinates far out, turned",
       turned(rectangle(2, 2, 30, 25, -1e30f, 3, 1e30f, -kInf), 5),
       {0, 0, 40, 30}},
      {"a clip turned inside out", rectangle(0, 0, 40, 30), {30, 20, 5, 2}},
      {"a clip beyond every edge",
       rectangle(-5, -5, 45, 35),
       {-1000000, -1000000, 1000000, 1000000}},
      {"no area", rectangle(10, 10, 10, 20), {0, 0, 40, 30}},
      {"inside out", rectangle(30, 25, 3, 2), {0, 0, 40, 30}},
  };
  constexpr int kMargin = 8;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    for (const Simd path : {Simd::Plain, Simd::Sse2, bestSimd()}) {
      for (const Filter filter : {Filter::Nearest, Filter::Linear}) {
        for (const Blend blend : {Blend::None, Blend::Blend, Blend::Add, Blend::Over}) {
          Picture target(40, 30, kMargin);
          const Words before = target.words;
          for (const Image* source : {&picture, &nothing, static_cast<const Image*>(nullptr)}) {
            drawTriangles(target.image(), source, each.corners.data(), kQuad.data(), 6, blend,
                          filter, each.clip, path);
            const int turns[] = {0, 1, 2, 2, 3, 0, -1, 2, 3, 1};
            drawTriangles(target.image(), source, each.corners.data(), turns, 10, blend, filter,
                          each.clip, path);
            drawTriangles(target.image(), source, each.corners.data(), nullptr, 4, blend, filter,
                          each.clip, path);
          }
          fill(target.image(), each.clip, {1, 2, 3, 4}, blend, path);
          const Clip bounds{std::max(each.clip.left, 0), std::max(each.clip.top, 0),
                            std::min(each.clip.right, 40), std::min(each.clip.bottom, 30)};
          for (int y = -kMargin; y < 30 + kMargin; ++y) {
            for (int x = -kMargin; x < 40 + kMargin; ++x) {
              const bool allowed =
                  x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom;
              const std::size_t at =
                  static_cast<std::size_t>(y + kMargin) * target.stride + x + kMargin;
              if (!allowed) {
                ASSERT_EQ(target.words[at], before[at]) << "written at " << x << "," << y;
              }
            }
          }
        }
      }
    }
  }
  // Copies from and to any place, overlapping their own picture too.
  const Clip froms[] = {
      {-50, -50, 500, 500}, {3, 2, 1, 0}, {5, 5, 9, 9}, {-2147483647, 0, 2147483647, 10}};
  const int places[][2] = {{-30, -30}, {0, 0}, {35, 25}, {2147483000, -2147483000}, {3, 1}};
  for (const Clip& from : froms) {
    for (const auto& place : places) {
      Picture target(40, 30, kMargin), source(12, 9, kMargin);
      const Words before = target.words;
      copy(target.image(), place[0], place[1], source.image(), from);
      copy(target.image(), place[0], place[1], target.image(), from);
      for (int y = -kMargin; y < 30 + kMargin; ++y) {
        for (int x = -kMargin; x < 40 + kMargin; ++x) {
          if (x >= 0 && x < 40 && y >= 0 && y < 30) continue;
          const std::size_t at =
              static_cast<std::size_t>(y + kMargin) * target.stride + x + kMargin;
          ASSERT_EQ(target.words[at], before[at]) << "copy wrote at " << x << "," << y;
        }
      }
    }
  }
}

// A copy takes the part of its box inside both pictures, and within one picture reads each pixel
// before it is overwritten, whichever way it moves.
TEST(Raster, CopiesTheBoxInsideBothPictures) {
  Picture source(10, 8, 2);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x) source.at(x, y) = static_cast<std::uint32_t>(y * 100 + x);
  struct Case {
    Clip from;
    int x, y;
  };
  const Case cases[] = {{{0, 0, 10, 8}, 0, 0},
                        {{-3, -2, 4, 5}, 1, 1},
                        {{2, 3, 20, 20}, 5, -1},
                        {{0, 0, 10, 8}, 3, 2},
                        {{0, 0, 10, 8}, -3, -2}};
  for (const Case& each : cases) {
    for (const bool within : {false, true}) {
      Picture target(10, 8);
      if (within) target = source;
      Picture original = within ? source : target;
      copy(target.image(), each.x, each.y, within ? target.image() : source.image(), each.from);
      Picture expected = original;
      for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
          const int sx = x - each.x + each.from.left, sy = y - each.y + each.from.top;
          const bool inBox = sx >= each.from.left && sx < each.from.right && sy >= each.from.top &&
                             sy < each.from.bottom;
          if (inBox && sx >= 0 && sx < 10 && sy >= 0 && sy < 8)
            expected.at(x, y) = source.at(sx, sy);
        }
      }
      EXPECT_EQ(target.inside(), expected.inside())
          << each.x << "," << each.y << (within ? " within" : "");
    }
  }
}
