#pragma once

#include <SDL_render.h>

#include <cstdint>

// The pixel work of drawing on the processor: triangles, fills and copies into a picture in memory,
// covering and sampling the pixels that SDL's OpenGL renderer covers and samples, so that a window
// drawn either way looks the same.
//
// Every function here reads only its arguments and writes only the target's pixels within the clip:
// two threads may draw at once into disjoint clips of one target.
namespace engine::soft {

// Pixels are SDL_PIXELFORMAT_ARGB8888 words (0xAARRGGBB), straight (not premultiplied) alpha, as
// SDL takes them. The stride is in pixels.
struct Image {
  std::uint32_t* pixels;
  int width;
  int height;
  int stride;
};

// In pixels; right and bottom excluded.
struct Clip {
  int left, top, right, bottom;
};

// SDL_BLENDMODE_NONE, _BLEND and _ADD, with SDL's formulas:
//   None:  the source as it is, alpha too
//   Blend: rgb = src.rgb * src.a + dst.rgb * (1 - src.a), a = src.a + dst.a * (1 - src.a)
//   Add:   rgb = src.rgb * src.a + dst.rgb, a = dst.a
// and one of a source whose colours are already multiplied by its alpha (SDL's custom mode of
// ONE, ONE_MINUS_SRC_ALPHA, added, for colours and alpha alike):
//   Over:  rgba = src.rgba + dst.rgba * (1 - src.a), each held to 255
enum class Blend { None, Blend, Add, Over };
// SDL_ScaleModeNearest and SDL_ScaleModeLinear; texture coordinates outside 0..1 take the edge's
// texels.
enum class Filter { Nearest, Linear };

// Triangles as SDL_RenderGeometry takes them: SDL_Vertex holds a position in pixels, a colour and
// texture coordinates in 0..1 of `source`. A null `source` fills with the vertices' colours; a
// colour modulates the texel, tint and alpha. Null `indices` takes the vertices in order, three to
// a triangle; otherwise every index must name a vertex of `vertices` (a negative one is skipped).
// A pixel is covered when its centre is inside the triangle; one on an edge belongs to the triangle
// to its right, or, on a level edge, to the one above it, as in the game's OpenGL window.
void drawTriangles(const Image& target, const Image* source, const SDL_Vertex* vertices,
                   const int* indices, int indexCount, Blend blend, Filter filter,
                   const Clip& clip);
// SDL_RenderFillRect (in the draw colour and blend mode) and SDL_RenderClear (Blend::None).
void fill(const Image& target, const Clip& box, SDL_Color colour, Blend blend);
// Copies the pixels of `from` in `source` to the target with their top left at (x, y), unblended.
void copy(const Image& target, int x, int y, const Image& source, const Clip& from);

// The instruction sets the kernels may use. The functions above take the best the processor has;
// every choice gives the same bits, which the tests and the benchmarks compare.
enum class Simd { Plain, Sse2, Avx2, Avx512 };
Simd bestSimd();
void drawTriangles(const Image& target, const Image* source, const SDL_Vertex* vertices,
                   const int* indices, int indexCount, Blend blend, Filter filter, const Clip& clip,
                   Simd simd);
void fill(const Image& target, const Clip& box, SDL_Color colour, Blend blend, Simd simd);

}  // namespace engine::soft
