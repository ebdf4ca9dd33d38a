#include "engine/render/soft/Raster.h"

#include <immintrin.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace engine::soft {
namespace {

using u32 = std::uint32_t;
using i64 = std::int64_t;

constexpr u32 kWhite = 0xFFFFFFFFu;
constexpr u32 kAlpha = 0xFF000000u;
// Rows are drawn this many pixels at a time through buffers on the stack.
constexpr int kChunk = 256;
// OpenGL's rasterizer places vertices on a grid of 1/256 of a pixel.
constexpr int kSubpixel = 256;
// Coordinates beyond this many pixels are held to it, so that the edge arithmetic below stays in
// 64 bits; nothing that far out reaches a picture.
constexpr float kFar = 2097152.f;

// ---------------------------------------------------------------------------------------------
// One pixel at a time: the plain path, and the reference the vector paths give the bits of.

// round(x / 255) for x in 0..255*255, exactly.
inline u32 div255(u32 x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

inline u32 channel(u32 pixel, int shift) {
  return (pixel >> shift) & 255;
}

inline u32 modulate(u32 pixel, u32 tint) {
  u32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    out |= div255(channel(pixel, shift) * channel(tint, shift)) << shift;
  }
  return out;
}

// The source's own alpha stands in for 255 in the alpha channel's sum, which gives SDL's
// a = src.a + dst.a * (1 - src.a) from the same formula as the colours.
inline u32 blendPixel(u32 source, u32 target) {
  const u32 alpha = source >> 24;
  const u32 rest = 255 - alpha;
  const u32 opaque = source | kAlpha;
  u32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    out |= div255(channel(opaque, shift) * alpha + channel(target, shift) * rest) << shift;
  }
  return out;
}

inline u32 addPixel(u32 source, u32 target) {
  const u32 alpha = source >> 24;
  u32 out = target & kAlpha;
  for (int shift = 0; shift < 24; shift += 8) {
    out |= std::min<u32>(255, div255(channel(source, shift) * alpha) + channel(target, shift))
           << shift;
  }
  return out;
}

inline u32 overPixel(u32 source, u32 target) {
  const u32 rest = 255 - (source >> 24);
  u32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    out |= std::min<u32>(255, channel(source, shift) + div255(channel(target, shift) * rest))
           << shift;
  }
  return out;
}

void rowPlain(u32* target, const u32* source, int count, Blend blend, u32 tint) {
  const bool tinted = tint != kWhite;
  switch (blend) {
    case Blend::None:
      if (!tinted) {
        std::memcpy(target, source, static_cast<std::size_t>(count) * sizeof(u32));
        return;
      }
      for (int i = 0; i < count; ++i) target[i] = modulate(source[i], tint);
      return;
    case Blend::Blend:
      for (int i = 0; i < count; ++i) {
        const u32 pixel = tinted ? modulate(source[i], tint) : source[i];
        const u32 alpha = pixel >> 24;
        if (alpha == 255) {
          target[i] = pixel;
        } else if (alpha != 0) {
          target[i] = blendPixel(pixel, target[i]);
        }
      }
      return;
    case Blend::Add:
      for (int i = 0; i < count; ++i) {
        const u32 pixel = tinted ? modulate(source[i], tint) : source[i];
        if (pixel >> 24) target[i] = addPixel(pixel, target[i]);
      }
      return;
    case Blend::Over:
      for (int i = 0; i < count; ++i) {
        const u32 pixel = tinted ? modulate(source[i], tint) : source[i];
        if (pixel >> 24 == 255) {
          target[i] = pixel;
        } else if (pixel != 0) {
          target[i] = overPixel(pixel, target[i]);
        }
      }
      return;
  }
}

// ---------------------------------------------------------------------------------------------
// The vector paths hold each pixel's channels where the pixel lies, as two 16-bit words of its own
// 32-bit lane: blue and red masked out of the word's low bytes, green and alpha shifted down one
// byte. Every sum then takes masks, shifts and multiplies on whole registers, where unpacking the
// pixels to words and packing them back took as many shuffles as the blend took multiplies, on
// the fewer units that shuffle. The sums are the plain path's to the bit:
//   - div255(x) is ((x + 128) * 257) >> 16, one multiply: for every x up to 255 * 255 it is
//     (x + 128 + ((x + 128) >> 8)) >> 8, as the second's inner sum is the first's less a fraction
//     below one;
//   - a tint's channel of 255 leaves the channel as it is (div255(c * 255) is c), so a tint in
//     white, a picture fading, multiplies the alpha words alone.

constexpr u32 kLowBytes = 0x00FF00FFu;   // blue and red in a lane, as words
constexpr u32 kWordAlpha = 0x00FF0000u;  // the alpha word of the green and alpha pair
constexpr u32 kAlphaHalf = 0x00800000u;  // 128 in the alpha word alone

// A row's tint: none; its alpha alone (the colour white); or any other.
enum class Tint { None, Alpha, Any };

Tint tintOf(u32 tint) {
  if (tint == kWhite) return Tint::None;
  return (tint & 0xFFFFFFu) == 0xFFFFFFu ? Tint::Alpha : Tint::Any;
}

// The words a tint multiplies the blue and red, and the green and alpha, of a pixel by. A tint of
// its alpha alone multiplies green by one.
struct TintWords {
  u32 blueRed, greenAlpha;
};

template <Tint kTint>
TintWords tintWords(u32 tint) {
  if (kTint == Tint::Alpha) return {0, (tint >> 24) << 16 | 1};
  return {tint & kLowBytes, (tint >> 8) & kLowBytes};
}

// A row's kernel for one blend and kind of tint: the choice made once a row, not once a group.
using RowKernel = void (*)(u32*, const u32*, int, u32);

void copyRow(u32* target, const u32* source, int count, u32) {
  std::memcpy(target, source, static_cast<std::size_t>(count) * sizeof(u32));
}

// The table of a path's row kernels by blend and tint, from its kernel template.
// A kept picture laid over what is beneath it is one row of it a row of the window, a few times a
// frame at most: one pixel at a time on every path.
void overRow(u32* target, const u32* source, int count, u32 tint);

template <template <Blend, Tint> typename Rows>
constexpr std::array<std::array<RowKernel, 3>, 4> rowTable() {
  return {{{copyRow, Rows<Blend::None, Tint::Alpha>::run, Rows<Blend::None, Tint::Any>::run},
           {Rows<Blend::Blend, Tint::None>::run, Rows<Blend::Blend, Tint::Alpha>::run,
            Rows<Blend::Blend, Tint::Any>::run},
           {Rows<Blend::Add, Tint::None>::run, Rows<Blend::Add, Tint::Alpha>::run,
            Rows<Blend::Add, Tint::Any>::run},
           {overRow, overRow, overRow}}};
}

void overRow(u32* target, const u32* source, int count, u32 tint) {
  rowPlain(target, source, count, Blend::Over, tint);
}

template <Blend kBlend, Tint kTint>
struct PlainRows {
  static void run(u32* target, const u32* source, int count, u32 tint) {
    rowPlain(target, source, count, kBlend, tint);
  }
};

// ---------------------------------------------------------------------------------------------
// SSE2, four pixels at a time.

inline __m128i div255x8(__m128i x) {
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

inline __m128i set4(u32 word) {
  return _mm_set1_epi32(static_cast<int>(word));
}

// The tinted words of four pixels.
template <Tint kTint>
[[gnu::always_inline]] inline void wordsSse2(__m128i pixels, __m128i tintBR, __m128i tintGA,
                                             __m128i& blueRed, __m128i& greenAlpha) {
  blueRed = _mm_and_si128(pixels, set4(kLowBytes));
  greenAlpha = _mm_srli_epi16(pixels, 8);
  if constexpr (kTint == Tint::Any) {
    blueRed = div255x8(_mm_mullo_epi16(blueRed, tintBR));
    greenAlpha = div255x8(_mm_mullo_epi16(greenAlpha, tintGA));
  } else if constexpr (kTint == Tint::Alpha) {
    const __m128i times = _mm_mullo_epi16(greenAlpha, tintGA);
    // The alpha word divided, the green one (times one) kept.
    const __m128i alpha = _mm_mulhi_epu16(_mm_add_epi16(times, set4(kAlphaHalf)), set4(257u << 16));
    greenAlpha = _mm_or_si128(_mm_and_si128(times, set4(0xFFFFu)), alpha);
  }
}

inline __m128i joinedSse2(__m128i blueRed, __m128i greenAlpha) {
  return _mm_or_si128(blueRed, _mm_slli_epi16(greenAlpha, 8));
}

// Each pixel's alpha in both its words.
inline __m128i alphasSse2(__m128i greenAlpha) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(greenAlpha, 0xF5), 0xF5);
}

// The source's alpha word taken as 255 gives SDL's a = src.a + dst.a * (1 - src.a) from the
// colours' formula.
inline __m128i blendSse2(__m128i blueRed, __m128i greenAlpha, __m128i target) {
  const __m128i alpha = alphasSse2(greenAlpha);
  const __m128i rest = _mm_xor_si128(alpha, _mm_set1_epi16(255));
  const __m128i br =
      div255x8(_mm_add_epi16(_mm_mullo_epi16(blueRed, alpha),
                             _mm_mullo_epi16(_mm_and_si128(target, set4(kLowBytes)), rest)));
  const __m128i ga =
      div255x8(_mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(greenAlpha, set4(kWordAlpha)), alpha),
                             _mm_mullo_epi16(_mm_srli_epi16(target, 8), rest)));
  return joinedSse2(br, ga);
}

// The alpha lane adds nothing: the target's alpha stays.
inline __m128i addSse2(__m128i blueRed, __m128i greenAlpha, __m128i target) {
  const __m128i alpha = alphasSse2(greenAlpha);
  const __m128i br = div255x8(_mm_mullo_epi16(blueRed, alpha));
  const __m128i g = _mm_and_si128(div255x8(_mm_mullo_epi16(greenAlpha, alpha)), set4(0xFFu));
  return _mm_adds_epu8(target, joinedSse2(br, g));
}

template <Blend kBlend, Tint kTint>
struct Sse2Rows {
  static void run(u32* target, const u32* source, int count, u32 tint) {
    const TintWords words = tintWords<kTint>(tint);
    const __m128i tintBR = set4(words.blueRed), tintGA = set4(words.greenAlpha);
    // The alpha bits of a pixel as it is, or of its tinted green and alpha words.
    const __m128i alphaBits = set4(kTint == Tint::None ? kAlpha : kWordAlpha);
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= count; i += 4) {
      const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
      auto* out = reinterpret_cast<__m128i*>(target + i);
      __m128i blueRed, greenAlpha;
      if constexpr (kTint != Tint::None) {
        wordsSse2<kTint>(pixels, tintBR, tintGA, blueRed, greenAlpha);
      }
      if constexpr (kBlend == Blend::None) {
        _mm_storeu_si128(out, joinedSse2(blueRed, greenAlpha));
        continue;
      }
      const __m128i alpha = _mm_and_si128(kTint == Tint::None ? pixels : greenAlpha, alphaBits);
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
      if constexpr (kTint == Tint::None) {
        wordsSse2<kTint>(pixels, tintBR, tintGA, blueRed, greenAlpha);
      }
      if constexpr (kBlend == Blend::Add) {
        _mm_storeu_si128(out, addSse2(blueRed, greenAlpha, _mm_loadu_si128(out)));
      } else if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBits)) == 0xFFFF) {
        _mm_storeu_si128(out, kTint == Tint::None ? pixels : joinedSse2(blueRed, greenAlpha));
      } else {
        _mm_storeu_si128(out, blendSse2(blueRed, greenAlpha, _mm_loadu_si128(out)));
      }
    }
    rowPlain(target + i, source + i, count - i, kBlend, tint);
  }
};

// ---------------------------------------------------------------------------------------------
// AVX2, eight pixels at a time.

#define RASTER_AVX2 __attribute__((target("avx2")))
#define RASTER_AVX512 __attribute__((target("avx512f,avx512bw,avx512vl")))

RASTER_AVX2 inline __m256i div255x16(__m256i x) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

RASTER_AVX2 inline __m256i set8(u32 word) {
  return _mm256_set1_epi32(static_cast<int>(word));
}

template <Tint kTint>
[[gnu::always_inline]] RASTER_AVX2 inline void wordsAvx2(__m256i pixels, __m256i tintBR,
                                                         __m256i tintGA, __m256i& blueRed,
                                                         __m256i& greenAlpha) {
  blueRed = _mm256_and_si256(pixels, set8(kLowBytes));
  greenAlpha = _mm256_srli_epi16(pixels, 8);
  if constexpr (kTint == Tint::Any) {
    blueRed = div255x16(_mm256_mullo_epi16(blueRed, tintBR));
    greenAlpha = div255x16(_mm256_mullo_epi16(greenAlpha, tintGA));
  } else if constexpr (kTint == Tint::Alpha) {
    const __m256i times = _mm256_mullo_epi16(greenAlpha, tintGA);
    const __m256i divided =
        _mm256_mulhi_epu16(_mm256_add_epi16(times, set8(kAlphaHalf)), _mm256_set1_epi16(257));
    greenAlpha = _mm256_blend_epi16(times, divided, 0xAA);
  }
}

RASTER_AVX2 inline __m256i joinedAvx2(__m256i blueRed, __m256i greenAlpha) {
  return _mm256_or_si256(blueRed, _mm256_slli_epi16(greenAlpha, 8));
}

// Each pixel's alpha in both its words, one shuffle within each 128-bit half.
RASTER_AVX2 inline __m256i alphasAvx2(__m256i greenAlpha) {
  return _mm256_shuffle_epi8(
      greenAlpha, _mm256_broadcastsi128_si256(
                      _mm_setr_epi8(2, -1, 2, -1, 6, -1, 6, -1, 10, -1, 10, -1, 14, -1, 14, -1)));
}

RASTER_AVX2 inline __m256i blendAvx2(__m256i blueRed, __m256i greenAlpha, __m256i target) {
  const __m256i alpha = alphasAvx2(greenAlpha);
  const __m256i rest = _mm256_xor_si256(alpha, _mm256_set1_epi16(255));
  const __m256i br = div255x16(
      _mm256_add_epi16(_mm256_mullo_epi16(blueRed, alpha),
                       _mm256_mullo_epi16(_mm256_and_si256(target, set8(kLowBytes)), rest)));
  const __m256i ga = div255x16(
      _mm256_add_epi16(_mm256_mullo_epi16(_mm256_or_si256(greenAlpha, set8(kWordAlpha)), alpha),
                       _mm256_mullo_epi16(_mm256_srli_epi16(target, 8), rest)));
  return joinedAvx2(br, ga);
}

RASTER_AVX2 inline __m256i addAvx2(__m256i blueRed, __m256i greenAlpha, __m256i target) {
  const __m256i alpha = alphasAvx2(greenAlpha);
  const __m256i br = div255x16(_mm256_mullo_epi16(blueRed, alpha));
  const __m256i g = _mm256_and_si256(div255x16(_mm256_mullo_epi16(greenAlpha, alpha)), set8(0xFFu));
  return _mm256_adds_epu8(target, joinedAvx2(br, g));
}

// Eight pixels of a row; or, `kMasked`, the lanes of `mask` alone (the first of the eight), the
// others neither read nor written.
template <Blend kBlend, Tint kTint, bool kMasked>
[[gnu::always_inline]] RASTER_AVX2 inline void groupAvx2(int* to, const int* from, __m256i mask,
                                                         __m256i tintBR, __m256i tintGA) {
  auto load = [mask](const int* at) __attribute__((always_inline, target("avx2"))) {
    return kMasked ? _mm256_maskload_epi32(at, mask)
                   : _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  };
  auto put = [ to, mask ](__m256i value) __attribute__((always_inline, target("avx2"))) {
    if (kMasked) {
      // Through the stack, not a masked store, which the processor takes far more slowly.
      alignas(32) int lanes[8];
      _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), value);
      std::copy_n(
          lanes,
          std::popcount(static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(mask)))), to);
    } else {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), value);
    }
  };
  const __m256i pixels = load(from);
  __m256i blueRed, greenAlpha;
  if constexpr (kTint != Tint::None) wordsAvx2<kTint>(pixels, tintBR, tintGA, blueRed, greenAlpha);
  if constexpr (kBlend == Blend::None) {
    put(joinedAvx2(blueRed, greenAlpha));
    return;
  }
  // A masked lane loads as zero: it counts as clear, and is taken as opaque for the test below.
  const __m256i alphaBits = set8(kTint == Tint::None ? kAlpha : kWordAlpha);
  const __m256i alpha = _mm256_and_si256(kTint == Tint::None ? pixels : greenAlpha, alphaBits);
  if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, _mm256_setzero_si256())) == -1) return;
  if constexpr (kTint == Tint::None) wordsAvx2<kTint>(pixels, tintBR, tintGA, blueRed, greenAlpha);
  const __m256i opaque =
      kMasked ? _mm256_or_si256(alpha, _mm256_andnot_si256(mask, alphaBits)) : alpha;
  if constexpr (kBlend == Blend::Add) {
    put(addAvx2(blueRed, greenAlpha, load(to)));
  } else if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(opaque, alphaBits)) == -1) {
    put(kTint == Tint::None ? pixels : joinedAvx2(blueRed, greenAlpha));
  } else {
    put(blendAvx2(blueRed, greenAlpha, load(to)));
  }
}

// A picture already multiplied by its alpha laid over the row, untinted, eight pixels at a time:
// what is clear is left, what is opaque copied, and the rest is the plain path's sum, the adds
// held to 255 by a saturating add of the bytes.
RASTER_AVX2 void overRowAvx2(u32* target, const u32* source, int count, u32 tint) {
  if (tint != kWhite) {
    rowPlain(target, source, count, Blend::Over, tint);
    return;
  }
  const __m256i alphaBits = set8(kAlpha);
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + i));
    if (_mm256_testz_si256(pixels, pixels)) continue;
    auto* to = reinterpret_cast<__m256i*>(target + i);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(pixels, alphaBits), alphaBits)) ==
        -1) {
      _mm256_storeu_si256(to, pixels);
      continue;
    }
    const __m256i under = _mm256_loadu_si256(to);
    const __m256i rest =
        _mm256_xor_si256(alphasAvx2(_mm256_srli_epi16(pixels, 8)), _mm256_set1_epi16(255));
    const __m256i br =
        div255x16(_mm256_mullo_epi16(_mm256_and_si256(under, set8(kLowBytes)), rest));
    const __m256i ga = div255x16(_mm256_mullo_epi16(_mm256_srli_epi16(under, 8), rest));
    _mm256_storeu_si256(to, _mm256_adds_epu8(pixels, joinedAvx2(br, ga)));
  }
  if (i < count) rowPlain(target + i, source + i, count - i, Blend::Over, tint);
}

template <Blend kBlend, Tint kTint>
struct Avx2Rows {
  RASTER_AVX2 static void run(u32* target, const u32* source, int count, u32 tint) {
    const TintWords words = tintWords<kTint>(tint);
    const __m256i tintBR = set8(words.blueRed), tintGA = set8(words.greenAlpha);
    auto* to = reinterpret_cast<int*>(target);
    const auto* from = reinterpret_cast<const int*>(source);
    const __m256i all = _mm256_set1_epi32(-1);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
      groupAvx2<kBlend, kTint, false>(to + i, from + i, all, tintBR, tintGA);
    }
    // The last one to seven pixels as eight with the lanes past the row's end masked off, where
    // the short rows of small turned pictures spent much of their time one pixel at a time.
    if (i < count) {
      const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i),
                                              _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
      groupAvx2<kBlend, kTint, true>(to + i, from + i, mask, tintBR, tintGA);
    }
  }
};

// ---------------------------------------------------------------------------------------------
// AVX-512, sixteen pixels at a time, a row's last ones through the mask registers: the lanes past
// its end neither read nor written.

RASTER_AVX512 inline __m512i div255x32(__m512i x) {
  return _mm512_mulhi_epu16(_mm512_add_epi16(x, _mm512_set1_epi16(128)), _mm512_set1_epi16(257));
}

RASTER_AVX512 inline __m512i set16(u32 word) {
  return _mm512_set1_epi32(static_cast<int>(word));
}

template <Tint kTint>
[[gnu::always_inline]] RASTER_AVX512 inline void wordsAvx512(__m512i pixels, __m512i tintBR,
                                                             __m512i tintGA, __m512i& blueRed,
                                                             __m512i& greenAlpha) {
  blueRed = _mm512_and_si512(pixels, set16(kLowBytes));
  greenAlpha = _mm512_srli_epi16(pixels, 8);
  if constexpr (kTint == Tint::Any) {
    blueRed = div255x32(_mm512_mullo_epi16(blueRed, tintBR));
    greenAlpha = div255x32(_mm512_mullo_epi16(greenAlpha, tintGA));
  } else if constexpr (kTint == Tint::Alpha) {
    // The alpha words divided, the green ones (times one) kept.
    const __m512i times = _mm512_mullo_epi16(greenAlpha, tintGA);
    greenAlpha = _mm512_mask_mulhi_epu16(
        times, 0xAAAAAAAAu, _mm512_add_epi16(times, set16(kAlphaHalf)), _mm512_set1_epi16(257));
  }
}

RASTER_AVX512 inline __m512i joinedAvx512(__m512i blueRed, __m512i greenAlpha) {
  return _mm512_or_si512(blueRed, _mm512_slli_epi16(greenAlpha, 8));
}

RASTER_AVX512 inline __m512i alphasAvx512(__m512i greenAlpha) {
  // Byte 2 of each lane (its alpha) to bytes 0 and 2, zeros to 1 and 3, in each 128-bit quarter.
  const auto low = static_cast<long long>(0xFF06FF06FF02FF02u);
  const auto high = static_cast<long long>(0xFF0EFF0EFF0AFF0Au);
  return _mm512_shuffle_epi8(greenAlpha,
                             _mm512_set_epi64(high, low, high, low, high, low, high, low));
}

RASTER_AVX512 inline __m512i blendAvx512(__m512i blueRed, __m512i greenAlpha, __m512i target) {
  const __m512i alpha = alphasAvx512(greenAlpha);
  const __m512i rest = _mm512_xor_si512(alpha, _mm512_set1_epi16(255));
  const __m512i br = div255x32(
      _mm512_add_epi16(_mm512_mullo_epi16(blueRed, alpha),
                       _mm512_mullo_epi16(_mm512_and_si512(target, set16(kLowBytes)), rest)));
  const __m512i ga = div255x32(
      _mm512_add_epi16(_mm512_mullo_epi16(_mm512_or_si512(greenAlpha, set16(kWordAlpha)), alpha),
                       _mm512_mullo_epi16(_mm512_srli_epi16(target, 8), rest)));
  return joinedAvx512(br, ga);
}

RASTER_AVX512 inline __m512i addAvx512(__m512i blueRed, __m512i greenAlpha, __m512i target) {
  const __m512i alpha = alphasAvx512(greenAlpha);
  const __m512i br = div255x32(_mm512_mullo_epi16(blueRed, alpha));
  // The green words alone: the alpha adds nothing.
  const __m512i g =
      _mm512_maskz_mov_epi16(0x55555555u, div255x32(_mm512_mullo_epi16(greenAlpha, alpha)));
  return _mm512_adds_epu8(target, joinedAvx512(br, g));
}

// Sixteen pixels of a row, or the lanes of `lanes` alone. A clear source pixel leaves its target as
// it is and an opaque one replaces it, on every path: so a group of clear and opaque pixels alone
// is stored through the mask of its opaque ones, and one of clear pixels alone not at all.
template <Blend kBlend, Tint kTint>
[[gnu::always_inline]] RASTER_AVX512 inline void groupAvx512(u32* to, const u32* from,
                                                             __mmask16 lanes, __m512i tintBR,
                                                             __m512i tintGA) {
  const __m512i pixels = _mm512_maskz_loadu_epi32(lanes, from);
  __m512i blueRed, greenAlpha;
  if constexpr (kTint != Tint::None) {
    wordsAvx512<kTint>(pixels, tintBR, tintGA, blueRed, greenAlpha);
  }
  if constexpr (kBlend == Blend::None) {
    _mm512_mask_storeu_epi32(to, lanes, joinedAvx512(blueRed, greenAlpha));
    return;
  }
  // A lane past the row's end loads as zero: clear. The alpha of the pixel as it is, or of its
  // tinted words, whose green word is below the alpha's: either is opaque when at least its
  // alpha bits.
  const __m512i alphaOf = kTint == Tint::None ? pixels : greenAlpha;
  const __m512i alphaBits = set16(kTint == Tint::None ? kAlpha : kWordAlpha);
  const __mmask16 shown = _mm512_test_epi32_mask(alphaOf, alphaBits);
  if (shown == 0) return;
  if constexpr (kTint == Tint::None) {
    wordsAvx512<kTint>(pixels, tintBR, tintGA, blueRed, greenAlpha);
  }
  if constexpr (kBlend == Blend::Add) {
    _mm512_mask_storeu_epi32(to, shown,
                             addAvx512(blueRed, greenAlpha, _mm512_maskz_loadu_epi32(shown, to)));
    return;
  }
  if (_mm512_cmpge_epu32_mask(alphaOf, alphaBits) == shown) {
    _mm512_mask_storeu_epi32(to, shown,
                             kTint == Tint::None ? pixels : joinedAvx512(blueRed, greenAlpha));
  } else {
    _mm512_mask_storeu_epi32(to, shown,
                             blendAvx512(blueRed, greenAlpha, _mm512_maskz_loadu_epi32(shown, to)));
  }
}

template <Blend kBlend, Tint kTint>
struct Avx512Rows {
  RASTER_AVX512 static void run(u32* target, const u32* source, int count, u32 tint) {
    const TintWords words = tintWords<kTint>(tint);
    const __m512i tintBR = set16(words.blueRed), tintGA = set16(words.greenAlpha);
    int i = 0;
    for (; i + 16 <= count; i += 16) {
      groupAvx512<kBlend, kTint>(target + i, source + i, 0xFFFF, tintBR, tintGA);
    }
    if (i < count) {
      groupAvx512<kBlend, kTint>(target + i, source + i,
                                 static_cast<__mmask16>((1u << (count - i)) - 1), tintBR, tintGA);
    }
  }
};

// ---------------------------------------------------------------------------------------------
// Linear filtering of a run of pixels between two rows of texels, as OpenGL's rasterizer does it:
// where a sample falls is rounded to 256ths of a texel, each row mixed across with the rounded
// lerp(a, b, w) = (a * (256 - w) + b * w + 128) >> 8, and the two rows then mixed down.

// Where each pixel of a run falls between two columns of texels; each weight four times over,
// once for each channel's lane. Filled to the next multiple of eight past the run, the last column
// repeated, so that the AVX2 and AVX-512 paths take the run's last pixels four or eight at a time
// too, into an `out` with room for as many.
struct Columns {
  int left[kChunk];
  int right[kChunk];
  alignas(64) std::uint16_t weight[kChunk * 4];
  // The same as two texels side by side, for pictures at least two texels wide: the first of the
  // pair, at most the last column but one, and (256 - w) | w << 16, the second texel's weight w 0
  // or 256 where the two columns are one, which mixes to that texel alone as lerp(a, a, w) does.
  int pair[kChunk];
  alignas(64) std::uint32_t pairWeight[kChunk];
};

inline u32 lerpPixel(u32 a, u32 b, u32 weight) {
  u32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    out |= ((channel(a, shift) * (256 - weight) + channel(b, shift) * weight + 128) >> 8) << shift;
  }
  return out;
}

inline u32 linearTexel(u32 topLeft, u32 topRight, u32 bottomLeft, u32 bottomRight, u32 across,
                       u32 down) {
  return lerpPixel(lerpPixel(topLeft, topRight, across), lerpPixel(bottomLeft, bottomRight, across),
                   down);
}

// One row of texels mixed across at the run's columns.
void acrossPlain(u32* out, const u32* texels, const Columns& columns, int first, int count) {
  for (int i = first; i < count; ++i) {
    out[i] = lerpPixel(texels[columns.left[i]], texels[columns.right[i]], columns.weight[4 * i]);
  }
}

// Two mixed rows mixed down.
void downPlain(u32* out, const u32* above, const u32* below, u32 weight, int count) {
  for (int i = 0; i < count; ++i) out[i] = lerpPixel(above[i], below[i], weight);
}

inline __m128i twoTexels(u32 a, u32 b) {
  return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(a)),
                            _mm_cvtsi32_si128(static_cast<int>(b)));
}

// (first * firstWeight + second * secondWeight + 128) >> 8 in 16-bit lanes.
inline __m128i mix8(__m128i first, __m128i firstWeight, __m128i second, __m128i secondWeight) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(first, firstWeight),
                                                    _mm_mullo_epi16(second, secondWeight)),
                                      _mm_set1_epi16(128)),
                        8);
}

void acrossSse2(u32* out, const u32* texels, const Columns& columns, int first, int count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i whole = _mm_set1_epi16(256);
  int i = first;
  for (; i + 2 <= count; i += 2) {
    const __m128i lefts =
        _mm_unpacklo_epi8(twoTexels(texels[columns.left[i]], texels[columns.left[i + 1]]), zero);
    const __m128i rights =
        _mm_unpacklo_epi8(twoTexels(texels[columns.right[i]], texels[columns.right[i + 1]]), zero);
    const __m128i weight = _mm_load_si128(reinterpret_cast<const __m128i*>(columns.weight + 4 * i));
    const __m128i mixed = mix8(lefts, _mm_sub_epi16(whole, weight), rights, weight);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(mixed, mixed));
  }
  for (; i < count; ++i) {
    out[i] = lerpPixel(texels[columns.left[i]], texels[columns.right[i]], columns.weight[4 * i]);
  }
}

void downSse2(u32* out, const u32* above, const u32* below, u32 weight, int count) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lower = _mm_set1_epi16(static_cast<short>(weight));
  const __m128i upper = _mm_set1_epi16(static_cast<short>(256 - weight));
  int i = 0;
  for (; i + 4 <= count; i += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below + i));
    const __m128i low = mix8(_mm_unpacklo_epi8(a, zero), upper, _mm_unpacklo_epi8(b, zero), lower);
    const __m128i high = mix8(_mm_unpackhi_epi8(a, zero), upper, _mm_unpackhi_epi8(b, zero), lower);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(low, high));
  }
  downPlain(out + i, above + i, below + i, weight, count - i);
}

// One pixel sampled between four texels, for triangles at any angle.
inline u32 bilinearSse2(u32 topLeft, u32 topRight, u32 bottomLeft, u32 bottomRight, u32 across,
                        u32 down) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lefts = _mm_unpacklo_epi8(twoTexels(topLeft, bottomLeft), zero);
  const __m128i rights = _mm_unpacklo_epi8(twoTexels(topRight, bottomRight), zero);
  const __m128i weight = _mm_set1_epi16(static_cast<short>(across));
  // Lanes 0-3 the row above, 4-7 the row below: both mixed across at once, then down.
  const __m128i rows = mix8(lefts, _mm_sub_epi16(_mm_set1_epi16(256), weight), rights, weight);
  const short d = static_cast<short>(down), u = static_cast<short>(256 - down);
  const __m128i weighted = _mm_mullo_epi16(rows, _mm_set_epi16(d, d, d, d, u, u, u, u));
  const __m128i sum = _mm_srli_epi16(
      _mm_add_epi16(_mm_add_epi16(weighted, _mm_srli_si128(weighted, 8)), _mm_set1_epi16(128)), 8);
  return static_cast<u32>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, zero)));
}

RASTER_AVX2 inline __m256i mix16(__m256i first, __m256i firstWeight, __m256i second,
                                 __m256i secondWeight) {
  return _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(first, firstWeight),
                                        _mm256_mullo_epi16(second, secondWeight)),
                       _mm256_set1_epi16(128)),
      8);
}

RASTER_AVX2 void acrossAvx2(u32* out, const u32* texels, const Columns& columns, int first,
                            int count) {
  const __m256i whole = _mm256_set1_epi16(256);
  for (int i = first; i < count; i += 4) {
    const int* left = columns.left + i;
    const int* right = columns.right + i;
    const __m256i lefts = _mm256_cvtepu8_epi16(
        _mm_setr_epi32(static_cast<int>(texels[left[0]]), static_cast<int>(texels[left[1]]),
                       static_cast<int>(texels[left[2]]), static_cast<int>(texels[left[3]])));
    const __m256i rights = _mm256_cvtepu8_epi16(
        _mm_setr_epi32(static_cast<int>(texels[right[0]]), static_cast<int>(texels[right[1]]),
                       static_cast<int>(texels[right[2]]), static_cast<int>(texels[right[3]])));
    const __m256i weight =
        _mm256_load_si256(reinterpret_cast<const __m256i*>(columns.weight + 4 * i));
    const __m256i mixed = mix16(lefts, _mm256_sub_epi16(whole, weight), rights, weight);
    // Packing works within each half: pixels 0-1 in the low one, 2-3 in the high one.
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(mixed, mixed), 0x08);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(packed));
  }
}

RASTER_AVX2 void downAvx2(u32* out, const u32* above, const u32* below, u32 weight, int count) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i lower = _mm256_set1_epi16(static_cast<short>(weight));
  const __m256i upper = _mm256_set1_epi16(static_cast<short>(256 - weight));
  auto mixed = [&](__m256i a, __m256i b) __attribute__((always_inline, target("avx2"))) {
    const __m256i low =
        mix16(_mm256_unpacklo_epi8(a, zero), upper, _mm256_unpacklo_epi8(b, zero), lower);
    const __m256i high =
        mix16(_mm256_unpackhi_epi8(a, zero), upper, _mm256_unpackhi_epi8(b, zero), lower);
    return _mm256_packus_epi16(low, high);
  };
  int i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(above + i));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(below + i));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), mixed(a, b));
  }
  // The last one to seven pixels with the lanes past the run masked off, not read: the rows above
  // and below may be a picture's own.
  if (i < count) {
    const __m256i mask =
        _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    const __m256i a = _mm256_maskload_epi32(reinterpret_cast<const int*>(above + i), mask);
    const __m256i b = _mm256_maskload_epi32(reinterpret_cast<const int*>(below + i), mask);
    alignas(32) u32 lanes[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), mixed(a, b));
    std::copy_n(lanes, count - i, out + i);
  }
}

RASTER_AVX512 inline __m512i mix32(__m512i first, __m512i firstWeight, __m512i second,
                                   __m512i secondWeight) {
  return _mm512_srli_epi16(
      _mm512_add_epi16(_mm512_add_epi16(_mm512_mullo_epi16(first, firstWeight),
                                        _mm512_mullo_epi16(second, secondWeight)),
                       _mm512_set1_epi16(128)),
      8);
}

// g++ 12's AVX-512 header warns of lanes it leaves undefined wherever its functions are inlined, as
// with the turned sampler below.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// Eight pixels at a time from a row at least two texels wide, each pixel's two texels read as one
// pair: eight loads where there were sixteen and their inserts. Each channel of the pair is mixed
// in one multiply-add, as mixEightAvx512() mixes a turned picture's, to lerpPixel()'s sums; a
// mixed channel is at most 255, so that narrowing the lanes to bytes keeps it whole (through the
// zeroing form, which g++ 12 does not take for reading a register left undefined).
RASTER_AVX512 void acrossAvx512(u32* out, const u32* texels, const Columns& columns, int first,
                                int count) {
  // Each channel of the pair side by side: the first pixel of each quarter, then the second.
  const __m512i firsts =
      _mm512_broadcast_i32x4(_mm_setr_epi8(0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1));
  const __m512i seconds = _mm512_broadcast_i32x4(
      _mm_setr_epi8(8, -1, 12, -1, 9, -1, 13, -1, 10, -1, 14, -1, 11, -1, 15, -1));
  // The weights of pixels 2k and 2k + 1 in the four lanes of the k-th quarter.
  const __m512i evens = _mm512_setr_epi32(0, 0, 0, 0, 2, 2, 2, 2, 4, 4, 4, 4, 6, 6, 6, 6);
  const __m512i odds = _mm512_add_epi32(evens, _mm512_set1_epi32(1));
  const __m512i half = _mm512_set1_epi32(128);
  for (int i = first; i < count; i += 8) {
    const int* at = columns.pair + i;
    auto two = [&](int k) __attribute__((always_inline, target("avx512f,avx512bw,avx512vl"))) {
      return _mm_unpacklo_epi64(
          _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + at[k])),
          _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + at[k + 1])));
    };
    const __m256i low = _mm256_inserti128_si256(_mm256_castsi128_si256(two(0)), two(2), 1);
    const __m256i high = _mm256_inserti128_si256(_mm256_castsi128_si256(two(4)), two(6), 1);
    const __m512i pairs = _mm512_inserti64x4(_mm512_castsi256_si512(low), high, 1);
    const __m512i weights = _mm512_maskz_loadu_epi32(0xFF, columns.pairWeight + i);
    auto mixed = [&](__m512i order, __m512i lanes)
        __attribute__((always_inline, target("avx512f,avx512bw,avx512vl"))) {
      const __m512i by = _mm512_permutexvar_epi32(lanes, weights);
      return _mm512_srli_epi32(
          _mm512_add_epi32(_mm512_madd_epi16(_mm512_shuffle_epi8(pairs, order), by), half), 8);
    };
    const __m512i words = _mm512_packus_epi32(mixed(firsts, evens), mixed(seconds, odds));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                        _mm512_maskz_cvtepi16_epi8(~__mmask32{0}, words));
  }
}

#pragma GCC diagnostic pop

RASTER_AVX512 void downAvx512(u32* out, const u32* above, const u32* below, u32 weight, int count) {
  const __m512i zero = _mm512_setzero_si512();
  const __m512i lower = _mm512_set1_epi16(static_cast<short>(weight));
  const __m512i upper = _mm512_set1_epi16(static_cast<short>(256 - weight));
  auto mixed = [&](__mmask16 lanes, int i)
      __attribute__((always_inline, target("avx512f,avx512bw,avx512vl"))) {
    const __m512i a = _mm512_maskz_loadu_epi32(lanes, above + i);
    const __m512i b = _mm512_maskz_loadu_epi32(lanes, below + i);
    const __m512i low =
        mix32(_mm512_unpacklo_epi8(a, zero), upper, _mm512_unpacklo_epi8(b, zero), lower);
    const __m512i high =
        mix32(_mm512_unpackhi_epi8(a, zero), upper, _mm512_unpackhi_epi8(b, zero), lower);
    _mm512_mask_storeu_epi32(out + i, lanes, _mm512_packus_epi16(low, high));
  };
  int i = 0;
  for (; i + 16 <= count; i += 16) mixed(0xFFFF, i);
  // The lanes past the run are neither read nor written: the rows above and below may be a
  // picture's own.
  if (i < count) mixed(static_cast<__mmask16>((1u << (count - i)) - 1), i);
}

// ---------------------------------------------------------------------------------------------

using RowTable = std::array<std::array<RowKernel, 3>, 4>;

constexpr RowTable kPlainRows = rowTable<PlainRows>();
constexpr RowTable kSse2Rows = rowTable<Sse2Rows>();
// A table whose rows of pictures laid over take `over`.
constexpr RowTable overBy(RowTable table, RowKernel over) {
  table[static_cast<std::size_t>(Blend::Over)] = {over, over, over};
  return table;
}

constexpr RowTable kAvx2Rows = overBy(rowTable<Avx2Rows>(), overRowAvx2);
constexpr RowTable kAvx512Rows = overBy(rowTable<Avx512Rows>(), overRowAvx2);

struct Kernels {
  const RowTable* rows;
  // Blends a row of `count` pixels of `source`, tinted, into `target`.
  void row(u32* target, const u32* source, int count, Blend blend, u32 tint) const {
    (*rows)[static_cast<std::size_t>(blend)][static_cast<std::size_t>(tintOf(tint))](target, source,
                                                                                     count, tint);
  }
  void (*across)(u32*, const u32*, const Columns&, int, int);
  // For a picture one texel wide, which has no pair of columns to read.
  void (*acrossOne)(u32*, const u32*, const Columns&, int, int);
  void (*down)(u32*, const u32*, const u32*, u32, int);
  bool vector;  // one pixel's filtering in SSE2
  bool avx2;    // a triangle's pixels sampled four at a time
  bool avx512;  // and filtered ones eight at a time
  // Whether `across` reads a run's columns as pairs (Columns::pair and pairWeight), placed eight
  // at a time by placePairsAvx512, and nothing else; `acrossOne` never does.
  bool acrossInPairs;
};

Kernels kernelsFor(Simd simd) {
  switch (simd) {
    case Simd::Avx512:
      return {&kAvx512Rows, acrossAvx512, acrossAvx2, downAvx512, true, true, true, true};
    case Simd::Avx2:
      return {&kAvx2Rows, acrossAvx2, acrossAvx2, downAvx2, true, true, false, false};
    case Simd::Sse2:
      return {&kSse2Rows, acrossSse2, acrossSse2, downSse2, true, false, false, false};
    case Simd::Plain: break;
  }
  return {&kPlainRows, acrossPlain, acrossPlain, downPlain, false, false, false, false};
}

u32 packed(SDL_Color colour) {
  return u32{colour.a} << 24 | u32{colour.r} << 16 | u32{colour.g} << 8 | colour.b;
}

bool sound(const Image& image) {
  return image.pixels && image.width > 0 && image.height > 0 && image.stride >= image.width;
}

u32* rowOf(const Image& image, int y) {
  return image.pixels + static_cast<std::ptrdiff_t>(y) * image.stride;
}

// The clip within the target's bounds; empty when nothing may be drawn.
Clip within(const Image& target, const Clip& clip) {
  return {std::max(clip.left, 0), std::max(clip.top, 0), std::min(clip.right, target.width),
          std::min(clip.bottom, target.height)};
}

bool empty(const Clip& clip) {
  return clip.right <= clip.left || clip.bottom <= clip.top;
}

// A texel coordinate (in texels, not 0..1) held to where it can be turned into an index.
[[gnu::always_inline]] inline double held(double texels, int size) {
  if (!(texels > -2.0)) return -2.0;  // NaN too
  return std::min(texels, size + 2.0);
}

// floor() for the held coordinates above, without a call into the maths library.
[[gnu::always_inline]] inline i64 floorOf(double value) {
  const auto whole = static_cast<i64>(value);
  return whole - (value < static_cast<double>(whole) ? 1 : 0);
}

[[gnu::always_inline]] inline int nearestIndex(double texels, int size) {
  return std::clamp(static_cast<int>(floorOf(held(texels, size))), 0, size - 1);
}

// Where a linear sample falls, in 256ths of a texel from the first texel's centre, rounded.
[[gnu::always_inline]] inline i64 linearFixed(double texels, int size) {
  return floorOf((held(texels, size) - 0.5) * 256.0 + 0.5);
}

// The two texels a linear sample mixes and the weight of the second, in 256ths.
struct Between {
  int first, second;
  u32 weight;
};

[[gnu::always_inline]] inline Between linearIndex(double texels, int size) {
  const i64 fixed = linearFixed(texels, size);
  const int whole = static_cast<int>(fixed >> 8);
  return {std::clamp(whole, 0, size - 1), std::clamp(whole + 1, 0, size - 1),
          static_cast<u32>(fixed & 255)};
}

[[gnu::always_inline]] inline u32 sampleNearest(const Image& source, double s, double t) {
  return rowOf(source, nearestIndex(t, source.height))[nearestIndex(s, source.width)];
}

template <bool kVector>
[[gnu::always_inline]] inline u32 sampleLinear(const Image& source, double s, double t) {
  const Between across = linearIndex(s, source.width), down = linearIndex(t, source.height);
  const u32* top = rowOf(source, down.first);
  const u32* bottom = rowOf(source, down.second);
  const u32 a = top[across.first], b = top[across.second];
  const u32 c = bottom[across.first], d = bottom[across.second];
  return kVector ? bilinearSse2(a, b, c, d, across.weight, down.weight)
                 : linearTexel(a, b, c, d, across.weight, down.weight);
}

// Fills whole rows of a box with one colour.
void fillBox(const Image& target, const Clip& box, u32 colour, Blend blend,
             const Kernels& kernels) {
  if (blend == Blend::None) {
    for (int y = box.top; y < box.bottom; ++y)
      std::fill(rowOf(target, y) + box.left, rowOf(target, y) + box.right, colour);
    return;
  }
  if (blend == Blend::Add && (colour >> 24) == 0) return;
  u32 run[kChunk];
  std::fill(std::begin(run), std::end(run), colour);
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; x += kChunk) {
      kernels.row(rowOf(target, y) + x, run, std::min(kChunk, box.right - x), blend, kWhite);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Where a vertex falls on the rasterizer's grid: 256ths of a pixel, measured from the centre of
// pixel (0, 0), so that pixel (i, j) is tested at (256 i, 256 j).

float near(float coordinate) {
  return std::clamp(coordinate, -kFar, kFar);
}

i64 onGrid(float coordinate) {
  return std::lrint((near(coordinate) - 0.5f) * float{kSubpixel});
}

i64 floorDiv(i64 a, i64 b) {
  i64 q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

i64 ceilDiv(i64 a, i64 b) {
  return -floorDiv(-a, b);
}

bool finite(const SDL_Vertex& v) {
  return std::isfinite(v.position.x) && std::isfinite(v.position.y);
}

// An upright rectangle drawn as the two triangles of a quad, its texture coordinates following
// its edges.
struct Upright {
  float left, top, right, bottom;  // pixels
  float u0, v0, u1, v1;            // at the left and top, at the right and bottom
  SDL_Color colour;
};

bool sameColour(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Corners p0..p3 in order around the rectangle, whichever corner comes first.
bool upright(const SDL_Vertex* p, Upright& out) {
  for (int i = 0; i < 4; ++i) {
    if (!finite(p[i]) || !sameColour(p[i].color, p[0].color)) return false;
  }
  // Corners 0 and 2 are opposite; 1 and 3 share one coordinate with each.
  const SDL_Vertex &a = p[0], &c = p[2];
  const SDL_Vertex* level;  // the corner on a's row
  const SDL_Vertex* plumb;  // the corner on a's column
  if (p[1].position.y == a.position.y && p[3].position.x == a.position.x) {
    level = &p[1], plumb = &p[3];
  } else if (p[1].position.x == a.position.x && p[3].position.y == a.position.y) {
    level = &p[3], plumb = &p[1];
  } else {
    return false;
  }
  if (level->position.x != c.position.x || plumb->position.y != c.position.y) return false;
  // u follows x and v follows y.
  if (plumb->tex_coord.x != a.tex_coord.x || level->tex_coord.x != c.tex_coord.x ||
      level->tex_coord.y != a.tex_coord.y || plumb->tex_coord.y != c.tex_coord.y) {
    return false;
  }
  const bool aLeft = a.position.x <= c.position.x, aTop = a.position.y <= c.position.y;
  const SDL_Vertex& l = aLeft ? a : c;
  const SDL_Vertex& r = aLeft ? c : a;
  const SDL_Vertex& t = aTop ? a : c;
  const SDL_Vertex& b = aTop ? c : a;
  out = {l.position.x,  t.position.y,  r.position.x,  b.position.y, l.tex_coord.x,
         t.tex_coord.y, r.tex_coord.x, b.tex_coord.y, a.color};
  return true;
}

// The texel coordinate (in texels) of pixel centres along one axis: start + step * index.
struct Axis {
  double start, step;
  double at(int index) const { return start + step * index; }
};

Axis axisOf(float from, float to, float texFrom, float texTo, int size) {
  const double span = double{to} - from;
  const double step = (double{texTo} - texFrom) * size / span;
  return {(texFrom + (0.5 - from) / span * (double{texTo} - texFrom)) * size, step};
}

// Whether nearest sampling along the axis takes texel index + shift for every index in
// [first, last], with every texel inside the picture; the shift when it does.
bool texelForPixel(const Axis& axis, int first, int last, int size, Filter filter, int& shift) {
  if (std::abs(axis.step - 1.0) > 1e-6) return false;
  if (filter == Filter::Linear) {
    // A linear sample on a texel's centre is that texel.
    const i64 a = linearFixed(axis.at(first), size), b = linearFixed(axis.at(last), size);
    if ((a & 255) != 0 || (b & 255) != 0 || a < 0 || (b >> 8) > size - 1) return false;
    shift = static_cast<int>(a >> 8) - first;
    return static_cast<int>(b >> 8) - last == shift;
  }
  const double a = axis.at(first), b = axis.at(last);
  if (!(a >= 0) || !(b < size)) return false;
  shift = static_cast<int>(std::floor(a)) - first;
  return static_cast<int>(std::floor(b)) - last == shift;
}

// Where the pixels x .. x + count - 1 fall as pairs of columns (Columns::pair and pairWeight), in
// a row of `size` texels, two or more: for each, what linearIndex(axis.at(x + i), size) gives
// and the pair placed from it as placePair places it, the same sums in the same order eight
// pixels at a time; the lanes past the run to the next multiple of eight take its last pixel.
// g++ 12 takes the conversions' unused upper lanes for values read before they are set.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
RASTER_AVX512 __attribute__((target("avx512dq"))) void placePairsAvx512(Columns& columns,
                                                                        const Axis& axis, int x,
                                                                        int count, int size) {
  const __m512d start = _mm512_set1_pd(axis.start), step = _mm512_set1_pd(axis.step);
  const __m512d low = _mm512_set1_pd(-2.0), high = _mm512_set1_pd(size + 2.0);
  const __m512d half = _mm512_set1_pd(0.5), subpixels = _mm512_set1_pd(256.0);
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i last = _mm256_set1_epi32(x + count - 1);
  const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi32(1);
  const __m256i lastColumn = _mm256_set1_epi32(size - 1), lastPair = _mm256_set1_epi32(size - 2);
  const __m256i whole = _mm256_set1_epi32(256), fraction = _mm256_set1_epi32(255);
  for (int i = 0; i < count; i += 8) {
    const __m256i index = _mm256_min_epi32(_mm256_add_epi32(_mm256_set1_epi32(x + i), lanes), last);
    // held(): below -2 or NaN is -2, and nothing past size + 2.
    __m512d texels = _mm512_add_pd(start, _mm512_mul_pd(step, _mm512_cvtepi32_pd(index)));
    texels = _mm512_mask_blend_pd(_mm512_cmp_pd_mask(texels, low, _CMP_GT_OQ), low, texels);
    texels = _mm512_min_pd(texels, high);
    // linearFixed(): floored, in 256ths of a texel from the first texel's centre.
    const __m512d at = _mm512_add_pd(_mm512_mul_pd(_mm512_sub_pd(texels, half), subpixels), half);
    const __m512i fixed =
        _mm512_cvttpd_epi64(_mm512_roundscale_pd(at, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC));
    const __m256i texel = _mm512_cvtepi64_epi32(_mm512_srai_epi64(fixed, 8));
    __m256i weight = _mm256_and_si256(_mm512_cvtepi64_epi32(fixed), fraction);
    const __m256i first = _mm256_min_epi32(_mm256_max_epi32(texel, zero), lastColumn);
    const __m256i second =
        _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(texel, one), zero), lastColumn);
    // Where the two columns are one, the pair that reads it with the weight 0 or 256.
    const __m256i same = _mm256_cmpeq_epi32(first, second);
    const __m256i onLast = _mm256_cmpgt_epi32(first, lastPair);
    weight = _mm256_blendv_epi8(weight, _mm256_and_si256(onLast, whole), same);
    const __m256i place = _mm256_blendv_epi8(first, _mm256_min_epi32(first, lastPair), same);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(columns.pair + i), place);
    _mm256_storeu_si256(
        reinterpret_cast<__m256i*>(columns.pairWeight + i),
        _mm256_or_si256(_mm256_sub_epi32(whole, weight), _mm256_slli_epi32(weight, 16)));
  }
}
#pragma GCC diagnostic pop

void drawUpright(const Image& target, const Image* source, const Upright& quad, Blend blend,
                 Filter filter, const Clip& clip, const Kernels& kernels) {
  // Columns whose centres lie from the left edge up to, not on, the right; rows whose centres lie
  // below the top edge down to the bottom one, on it included.
  const i64 left = onGrid(quad.left), right = onGrid(quad.right);
  const i64 top = onGrid(quad.top), bottom = onGrid(quad.bottom);
  const Clip box{static_cast<int>(std::max<i64>(clip.left, ceilDiv(left, kSubpixel))),
                 static_cast<int>(std::max<i64>(clip.top, floorDiv(top, kSubpixel) + 1)),
                 static_cast<int>(std::min<i64>(clip.right, ceilDiv(right, kSubpixel))),
                 static_cast<int>(std::min<i64>(clip.bottom, floorDiv(bottom, kSubpixel) + 1))};
  if (empty(box)) return;
  const u32 colour = packed(quad.colour);
  if (!source) {
    fillBox(target, box, colour, blend, kernels);
    return;
  }
  if (blend != Blend::None && (colour >> 24) == 0) return;
  const Axis across = axisOf(quad.left, quad.right, quad.u0, quad.u1, source->width);
  const Axis down = axisOf(quad.top, quad.bottom, quad.v0, quad.v1, source->height);
  u32 run[kChunk];
  int dx = 0, dy = 0;
  if (texelForPixel(across, box.left, box.right - 1, source->width, filter, dx)) {
    // Each row of pixels is a run of one row of texels, or, filtered, of two mixed down: a picture
    // drawn texel for pixel, or stretched or turned upside down only from top to bottom.
    const int width = box.right - box.left;
    const bool rowForRow = texelForPixel(down, box.top, box.bottom - 1, source->height, filter, dy);
    for (int y = box.top; y < box.bottom; ++y) {
      u32* out = rowOf(target, y) + box.left;
      if (rowForRow || filter == Filter::Nearest) {
        const int row = rowForRow ? y + dy : nearestIndex(down.at(y), source->height);
        kernels.row(out, rowOf(*source, row) + box.left + dx, width, blend, colour);
        continue;
      }
      const Between rows = linearIndex(down.at(y), source->height);
      const u32* upper = rowOf(*source, rows.first) + box.left + dx;
      if (rows.weight == 0 || rows.first == rows.second) {
        kernels.row(out, upper, width, blend, colour);
        continue;
      }
      const u32* lower = rowOf(*source, rows.second) + box.left + dx;
      for (int x = 0; x < width; x += kChunk) {
        const int count = std::min(kChunk, width - x);
        kernels.down(run, upper + x, lower + x, rows.weight, count);
        kernels.row(out + x, run, count, blend, colour);
      }
    }
    return;
  }
  if (filter == Filter::Nearest) {
    int columns[kChunk];
    for (int x = box.left; x < box.right; x += kChunk) {
      const int count = std::min(kChunk, box.right - x);
      for (int i = 0; i < count; ++i) columns[i] = nearestIndex(across.at(x + i), source->width);
      for (int y = box.top; y < box.bottom; ++y) {
        const u32* texels = rowOf(*source, nearestIndex(down.at(y), source->height));
        for (int i = 0; i < count; ++i) run[i] = texels[columns[i]];
        kernels.row(rowOf(target, y) + x, run, count, blend, colour);
      }
    }
    return;
  }
  // Each row of texels is mixed across once for the run's columns and kept while the pixels below
  // still sample it; two such rows mixed down make a row of pixels. The columns are set up as the
  // kernel that mixes them reads them, as pairs or apart, and not the other way too: for a box a
  // cell or two high that setting up is a good part of what the call pays before its pixels.
  Columns columns;
  const bool paired = source->width >= 2;
  const auto acrossKernel = paired ? kernels.across : kernels.acrossOne;
  const bool inPairs = paired && kernels.acrossInPairs;
  u32 mixed[2][kChunk];
  for (int x = box.left; x < box.right; x += kChunk) {
    const int count = std::min(kChunk, box.right - x);
    if (inPairs) {
      placePairsAvx512(columns, across, x, count, source->width);
    } else {
      for (int i = 0; i < count; ++i) {
        const Between at = linearIndex(across.at(x + i), source->width);
        columns.left[i] = at.first, columns.right[i] = at.second;
        std::fill_n(columns.weight + 4 * i, 4, static_cast<std::uint16_t>(at.weight));
      }
      for (int i = count; i % 8 != 0; ++i) {
        columns.left[i] = columns.left[count - 1], columns.right[i] = columns.right[count - 1];
        std::copy_n(columns.weight + 4 * (count - 1), 4, columns.weight + 4 * i);
      }
    }
    int held[2] = {-1, -1};
    auto mixedRow = [&](int texelRow, int other) {
      if (held[0] == texelRow) return 0;
      if (held[1] == texelRow) return 1;
      const int slot = held[0] == other ? 1 : 0;
      acrossKernel(mixed[slot], rowOf(*source, texelRow), columns, 0, count);
      held[slot] = texelRow;
      return slot;
    };
    for (int y = box.top; y < box.bottom; ++y) {
      const Between rows = linearIndex(down.at(y), source->height);
      const bool both = rows.weight != 0 && rows.second != rows.first;
      const int upper = mixedRow(rows.first, both ? rows.second : -1);
      const u32* pixels = mixed[upper];
      if (both) {
        const int lower = mixedRow(rows.second, rows.first);
        kernels.down(run, mixed[upper], mixed[lower], rows.weight, count);
        pixels = run;
      }
      kernels.row(rowOf(target, y) + x, pixels, count, blend, colour);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Any triangle: edges on the rasterizer's grid, the texture coordinates and colours interpolated
// as planes through the pixel centres.

struct Plane {
  double at0, perX, perY;
  double at(double x, double y) const { return at0 + perX * x + perY * y; }
};

Plane planeOf(const SDL_Vertex* const v[3], double a0, double a1, double a2) {
  const double x0 = near(v[0]->position.x), y0 = near(v[0]->position.y);
  const double x1 = double{near(v[1]->position.x)} - x0, y1 = double{near(v[1]->position.y)} - y0;
  const double x2 = double{near(v[2]->position.x)} - x0, y2 = double{near(v[2]->position.y)} - y0;
  const double det = x1 * y2 - x2 * y1;
  if (det == 0) return {a0, 0, 0};
  const double perX = ((a1 - a0) * y2 - (a2 - a0) * y1) / det;
  const double perY = ((a2 - a0) * x1 - (a1 - a0) * x2) / det;
  return {a0 - perX * x0 - perY * y0, perX, perY};
}

// A plane along one row of pixels, in 256ths of a texel: what the vector paths place a filtered
// pixel's texels from. Times 256 is exact, and each product and sum of the scaled plane rounds to
// 256 times what the same one of the plane in texels rounds to, as the planes' figures lie far from
// a double's limits (vertices are held within kFar and texture coordinates are floats): so a
// pixel's coordinate is 256 times the one Plane::at() gives, to the bit, and linearFixed() of it
// the floor of (held - 128) + 0.5, the coordinate held 256 times as far out, as (x - 0.5) * 256 is
// x * 256 - 128 rounded. The multiply that took a coordinate to 256ths is spared every group of
// pixels.
struct RowPlane {
  double at0, perX, down;
};

RowPlane rowPlaneOf(const Plane& plane, double cy) {
  return {plane.at0 * 256, plane.perX * 256, plane.perY * cy * 256};
}

// Four texel indices along one axis of a picture of `size` texels, from coordinates in texels: the
// vector form of nearestIndex() and linearFixed(), to the bit.
RASTER_AVX2 inline __m256d heldAvx2(__m256d texels, int size) {
  // max_pd gives its second operand for NaN, as held() gives -2.
  return _mm256_min_pd(_mm256_max_pd(texels, _mm256_set1_pd(-2.0)), _mm256_set1_pd(size + 2.0));
}

RASTER_AVX2 inline __m128i clampedAvx2(__m128i index, int size) {
  return _mm_max_epi32(_mm_min_epi32(index, _mm_set1_epi32(size - 1)), _mm_setzero_si128());
}

// linearFixed() of four coordinates in 256ths of a texel, as RowPlane gives them.
RASTER_AVX2 inline __m128i fixedAvx2(__m256d fixed, int size) {
  // max_pd gives its second operand for NaN, as held() gives -2.
  const __m256d held = _mm256_min_pd(_mm256_max_pd(fixed, _mm256_set1_pd(-2.0 * 256)),
                                     _mm256_set1_pd((size + 2.0) * 256));
  const __m256d from =
      _mm256_add_pd(_mm256_add_pd(held, _mm256_set1_pd(-128.0)), _mm256_set1_pd(0.5));
  return _mm256_cvtpd_epi32(_mm256_floor_pd(from));
}

// How many rows of pixels ahead a turned picture's texels are fetched.
constexpr double kAhead = 4;
// Pictures up to this many texels stay in the processor's nearer caches from one row of pixels to
// the next, and are not fetched ahead: for them the fetching costs more than it saves.
constexpr int kFetchedFrom = 32768;

bool fetchedAhead(const Image& source) {
  return static_cast<i64>(source.stride) * source.height > kFetchedFrom;
}

// Asks for the texels of four pixels a few rows further down, as `at`, their places in texels,
// give them: the first and last pixels' two rows.
RASTER_AVX2 inline void fetchAhead(const int* texels, __m128i at, int stride) {
  const int first = _mm_cvtsi128_si32(at), last = _mm_extract_epi32(at, 3);
  _mm_prefetch(reinterpret_cast<const char*>(texels + first), _MM_HINT_T0);
  _mm_prefetch(reinterpret_cast<const char*>(texels + first + stride), _MM_HINT_T0);
  _mm_prefetch(reinterpret_cast<const char*>(texels + last), _MM_HINT_T0);
  _mm_prefetch(reinterpret_cast<const char*>(texels + last + stride), _MM_HINT_T0);
}

// Linear sampling of four pixels from a picture at least two texels each way, in two steps: where
// and how much, from their linearFixed() coordinates, s in the low four lanes and t in the high
// four; then the texels read and mixed. Each pixel's two texels of a row read as one: a pair that
// starts at the picture's last column but one at most, the weight of its second texel 0 or 256
// where the sample lies past the first or last column, which mixes to that edge's texel alone as
// the clamp does.
struct Pairs {
  __m256i weights;  // (256 - w, w) in each lane's two 16-bit halves: across, then down
  __m128i at;       // each pixel's first texel
};

RASTER_AVX2 inline Pairs placePairsAvx2(__m256i fixed, __m256i lastPair, __m128i stride) {
  const __m256i byte = _mm256_set1_epi32(255), whole = _mm256_set1_epi32(256);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i index = _mm256_srai_epi32(fixed, 8);
  const __m256i place = _mm256_max_epi32(_mm256_min_epi32(index, lastPair), zero);
  const __m256i weight =
      _mm256_blendv_epi8(_mm256_and_si256(fixed, byte), whole, _mm256_cmpgt_epi32(index, lastPair));
  const __m256i held = _mm256_andnot_si256(_mm256_cmpgt_epi32(zero, index), weight);
  return {_mm256_or_si256(_mm256_slli_epi32(held, 16), _mm256_sub_epi32(whole, held)),
          _mm_add_epi32(_mm_mullo_epi32(_mm256_extracti128_si256(place, 1), stride),
                        _mm256_castsi256_si128(place))};
}

RASTER_AVX2 inline __m128i mixPairsAvx2(const Image& source, __m128i at, __m256i weights) {
  // Pixels 0 and 1 in the low half, 2 and 3 in the high one, each its texel pair, read one pair
  // at a time: eight loads and their inserts cost less than two gathers on the processors the
  // game meets, whose gathers are slow.
  const auto low = static_cast<unsigned long long>(_mm_cvtsi128_si64(at));
  const auto high = static_cast<unsigned long long>(_mm_extract_epi64(at, 1));
  const u32* const corner[4] = {source.pixels + static_cast<u32>(low), source.pixels + (low >> 32),
                                source.pixels + static_cast<u32>(high),
                                source.pixels + (high >> 32)};
  auto rowPairs = [&](int below) __attribute__((always_inline, target("avx2"))) {
    auto pair = [&](int k) __attribute__((always_inline, target("avx2"))) {
      return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(corner[k] + below));
    };
    return _mm256_inserti128_si256(_mm256_castsi128_si256(_mm_unpacklo_epi64(pair(0), pair(1))),
                                   _mm_unpacklo_epi64(pair(2), pair(3)), 1);
  };
  const __m256i upper = rowPairs(0);
  const __m256i lower = rowPairs(source.stride);
  // Each channel of the pair side by side: the first pixel of each half, then the second.
  const __m256i firsts = _mm256_setr_epi8(0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1, 0,
                                          -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1);
  const __m256i seconds =
      _mm256_setr_epi8(8, -1, 12, -1, 9, -1, 13, -1, 10, -1, 14, -1, 11, -1, 15, -1, 8, -1, 12, -1,
                       9, -1, 13, -1, 10, -1, 14, -1, 11, -1, 15, -1);
  // Each pixel's weights in the four lanes of its channels: across, from s, and down, from t.
  auto spread = [&](int a, int b) __attribute__((always_inline, target("avx2"))) {
    return _mm256_permutevar8x32_epi32(weights, _mm256_setr_epi32(a, a, a, a, b, b, b, b));
  };
  const __m256i half = _mm256_set1_epi32(128);
  auto across = [&](__m256i texelPairs, __m256i order, __m256i by)
      __attribute__((always_inline, target("avx2"))) {
    return _mm256_srli_epi32(
        _mm256_add_epi32(_mm256_madd_epi16(_mm256_shuffle_epi8(texelPairs, order), by), half), 8);
  };
  auto down = [&](__m256i above, __m256i below, __m256i by)
      __attribute__((always_inline, target("avx2"))) {
    return _mm256_srli_epi32(
        _mm256_add_epi32(
            _mm256_madd_epi16(_mm256_or_si256(above, _mm256_slli_epi32(below, 16)), by), half),
        8);
  };
  const __m256i acrossEven = spread(0, 2), acrossOdd = spread(1, 3);
  const __m256i even =
      down(across(upper, firsts, acrossEven), across(lower, firsts, acrossEven), spread(4, 6));
  const __m256i odd =
      down(across(upper, seconds, acrossOdd), across(lower, seconds, acrossOdd), spread(5, 7));
  const __m256i words16 = _mm256_packus_epi32(even, odd);
  const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(words16, words16), 0x08);
  return _mm256_castsi256_si128(packed);
}

// A run of pixels of a triangle sampled four at a time, the last one to three as well: the lanes
// past the run's end sample texels held within the picture and are not stored.
RASTER_AVX2 void sampleRunAvx2(u32* run, int count, int start, double cy, const Image& source,
                               const Plane& s, const Plane& t, Filter filter) {
  const __m256d steps = _mm256_setr_pd(0.5, 1.5, 2.5, 3.5);
  const __m256d sAt0 = _mm256_set1_pd(s.at0), sPerX = _mm256_set1_pd(s.perX);
  const __m256d tAt0 = _mm256_set1_pd(t.at0), tPerX = _mm256_set1_pd(t.perX);
  const __m256d sDown = _mm256_set1_pd(s.perY * cy), tDown = _mm256_set1_pd(t.perY * cy);
  const __m128i stride = _mm_set1_epi32(source.stride);
  const int* texels = reinterpret_cast<const int*>(source.pixels);
  // Where the same pixels fall kAhead rows further down, held within the picture.
  const __m256d sAhead = _mm256_set1_pd(s.perY * kAhead), tAhead = _mm256_set1_pd(t.perY * kAhead);
  const __m256d lowest = _mm256_setzero_pd();
  const __m256d widest = _mm256_set1_pd(source.width - 1.0);
  const __m256d highest = _mm256_set1_pd(std::max(source.height - 2, 0));
  const bool ahead = fetchedAhead(source);
  const bool pairs = source.width >= 2 && source.height >= 2;
  const __m256i lastPair =
      _mm256_setr_epi32(source.width - 2, source.width - 2, source.width - 2, source.width - 2,
                        source.height - 2, source.height - 2, source.height - 2, source.height - 2);
  // The texels that a row further down will read are asked for now: a picture turned and shrunk
  // (the square's figures) reads new lines of memory at every row of pixels, and the processor's
  // own fetching ahead only follows rows of texels.
  auto fetchFor = [&](__m256d sv, __m256d tv) __attribute__((always_inline, target("avx2"))) {
    const __m128i across = _mm256_cvttpd_epi32(
        _mm256_min_pd(_mm256_max_pd(_mm256_add_pd(sv, sAhead), lowest), widest));
    const __m128i down = _mm256_cvttpd_epi32(
        _mm256_min_pd(_mm256_max_pd(_mm256_add_pd(tv, tAhead), lowest), highest));
    fetchAhead(texels, _mm_add_epi32(_mm_mullo_epi32(down, stride), across), source.stride);
  };
  // Where the four pixels from the run's i-th on sample, in the picture's texels.
  auto sampledAt = [&](int i, __m256d& sv, __m256d& tv)
      __attribute__((always_inline, target("avx2"))) {
    const __m256d cx = _mm256_add_pd(_mm256_set1_pd(start + i), steps);
    sv = _mm256_add_pd(_mm256_add_pd(sAt0, _mm256_mul_pd(sPerX, cx)), sDown);
    tv = _mm256_add_pd(_mm256_add_pd(tAt0, _mm256_mul_pd(tPerX, cx)), tDown);
    if (ahead) fetchFor(sv, tv);
  };
  if (pairs && filter == Filter::Linear) {
    // Where each four pixels sample first, for the whole run, then the texels: each step alone is
    // short enough that the processor overlaps many fours of it, where the two as one chain kept
    // it waiting on the first step's results. The places are reckoned in 256ths of a texel, which
    // spares each four a multiply.
    const RowPlane sRow = rowPlaneOf(s, cy), tRow = rowPlaneOf(t, cy);
    const __m256d sAt0s = _mm256_set1_pd(sRow.at0), sPerXs = _mm256_set1_pd(sRow.perX);
    const __m256d sDowns = _mm256_set1_pd(sRow.down);
    const __m256d tAt0s = _mm256_set1_pd(tRow.at0), tPerXs = _mm256_set1_pd(tRow.perX);
    const __m256d tDowns = _mm256_set1_pd(tRow.down);
    const __m256d texel = _mm256_set1_pd(1.0 / 256);
    Pairs placed[kChunk / 4];
    const int fours = (count + 3) / 4;
    for (int n = 0; n < fours; ++n) {
      const __m256d cx = _mm256_add_pd(_mm256_set1_pd(start + 4 * n), steps);
      const __m256d sv = _mm256_add_pd(_mm256_add_pd(sAt0s, _mm256_mul_pd(sPerXs, cx)), sDowns);
      const __m256d tv = _mm256_add_pd(_mm256_add_pd(tAt0s, _mm256_mul_pd(tPerXs, cx)), tDowns);
      if (ahead) fetchFor(_mm256_mul_pd(sv, texel), _mm256_mul_pd(tv, texel));
      placed[n] = placePairsAvx2(
          _mm256_set_m128i(fixedAvx2(tv, source.height), fixedAvx2(sv, source.width)), lastPair,
          stride);
    }
    int n = 0;
    for (; 4 * n + 4 <= count; ++n) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(run + 4 * n),
                       mixPairsAvx2(source, placed[n].at, placed[n].weights));
    }
    if (4 * n < count) {
      alignas(16) u32 last[4];
      _mm_store_si128(reinterpret_cast<__m128i*>(last),
                      mixPairsAvx2(source, placed[n].at, placed[n].weights));
      std::copy_n(last, count - 4 * n, run + 4 * n);
    }
    return;
  }
  auto four = [&](int i) __attribute__((always_inline, target("avx2"))) {
    __m256d sv, tv;
    sampledAt(i, sv, tv);
    if (filter == Filter::Nearest) {
      const __m128i across = clampedAvx2(
          _mm256_cvtpd_epi32(_mm256_floor_pd(heldAvx2(sv, source.width))), source.width);
      const __m128i down = clampedAvx2(
          _mm256_cvtpd_epi32(_mm256_floor_pd(heldAvx2(tv, source.height))), source.height);
      const __m128i at = _mm_add_epi32(_mm_mullo_epi32(down, stride), across);
      return _mm_i32gather_epi32(texels, at, 4);
    }
    const __m256d times = _mm256_set1_pd(256.0);
    const __m128i sFixed = fixedAvx2(_mm256_mul_pd(sv, times), source.width);
    const __m128i tFixed = fixedAvx2(_mm256_mul_pd(tv, times), source.height);
    const __m128i left = clampedAvx2(_mm_srai_epi32(sFixed, 8), source.width);
    const __m128i right =
        clampedAvx2(_mm_add_epi32(_mm_srai_epi32(sFixed, 8), _mm_set1_epi32(1)), source.width);
    const __m128i top =
        _mm_mullo_epi32(clampedAvx2(_mm_srai_epi32(tFixed, 8), source.height), stride);
    const __m128i bottom = _mm_mullo_epi32(
        clampedAvx2(_mm_add_epi32(_mm_srai_epi32(tFixed, 8), _mm_set1_epi32(1)), source.height),
        stride);
    const __m256i topLeft =
        _mm256_cvtepu8_epi16(_mm_i32gather_epi32(texels, _mm_add_epi32(top, left), 4));
    const __m256i topRight =
        _mm256_cvtepu8_epi16(_mm_i32gather_epi32(texels, _mm_add_epi32(top, right), 4));
    const __m256i bottomLeft =
        _mm256_cvtepu8_epi16(_mm_i32gather_epi32(texels, _mm_add_epi32(bottom, left), 4));
    const __m256i bottomRight =
        _mm256_cvtepu8_epi16(_mm_i32gather_epi32(texels, _mm_add_epi32(bottom, right), 4));
    // Each pixel's weight in its four lanes: pixels 0-1 in the low half, 2-3 in the high one.
    const __m256i spread = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 8, 9, 8,
                                            9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13);
    const __m128i byte = _mm_set1_epi32(255);
    const __m256i across =
        _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(_mm_and_si128(sFixed, byte)), spread);
    const __m256i down =
        _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(_mm_and_si128(tFixed, byte)), spread);
    const __m256i whole = _mm256_set1_epi16(256);
    const __m256i back = _mm256_sub_epi16(whole, across);
    const __m256i mixed =
        mix16(mix16(topLeft, back, topRight, across), _mm256_sub_epi16(whole, down),
              mix16(bottomLeft, back, bottomRight, across), down);
    const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(mixed, mixed), 0x08);
    return _mm256_castsi256_si128(packed);
  };
  int i = 0;
  for (; i + 4 <= count; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(run + i), four(i));
  if (i < count) {
    alignas(16) u32 last[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(last), four(i));
    std::copy_n(last, count - i, run + i);
  }
}

// ---------------------------------------------------------------------------------------------
// g++ 12's AVX-512 header seeds the lanes it leaves undefined with themselves, which it then warns
// of wherever its functions are inlined (fixed in g++ 13).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
// AVX-512: a turned picture's filtered pixels eight at a time, in the same two passes and to the
// same bits as sampleRunAvx2(). Unpacking and mixing work within each 128-bit quarter, two pixels
// to a quarter.

// Where and how much for eight pixels: each one's first texel, and its weights (256 - w, w) in
// each lane's two 16-bit halves, across in the low eight lanes and down in the high eight.
struct Eight {
  __m512i weights;
  alignas(32) int at[8];
};

// linearFixed() of eight coordinates in 256ths of a texel, as RowPlane gives them.
RASTER_AVX512 inline __m256i fixedAvx512(__m512d fixed, int size) {
  // max_pd gives its second operand for NaN, as held() gives -2.
  const __m512d held = _mm512_min_pd(_mm512_max_pd(fixed, _mm512_set1_pd(-2.0 * 256)),
                                     _mm512_set1_pd((size + 2.0) * 256));
  const __m512d from =
      _mm512_add_pd(_mm512_add_pd(held, _mm512_set1_pd(-128.0)), _mm512_set1_pd(0.5));
  // Rounded down as it is converted: floor() and the conversion in one.
  return _mm512_cvt_roundpd_epi32(from, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
}

RASTER_AVX512 inline void placeEightAvx512(Eight& out, __m512i fixed, __m512i lastPair,
                                           __m256i stride) {
  const __m512i whole = _mm512_set1_epi32(256), zero = _mm512_setzero_si512();
  const __m512i index = _mm512_srai_epi32(fixed, 8);
  const __m512i place = _mm512_max_epi32(_mm512_min_epi32(index, lastPair), zero);
  // Past the last column or row the second texel takes it all; before the first, the first.
  const __m512i weight =
      _mm512_mask_blend_epi32(_mm512_cmpgt_epi32_mask(index, lastPair),
                              _mm512_and_si512(fixed, _mm512_set1_epi32(255)), whole);
  const __m512i held = _mm512_maskz_mov_epi32(_mm512_cmpge_epi32_mask(index, zero), weight);
  out.weights = _mm512_or_si512(_mm512_slli_epi32(held, 16), _mm512_sub_epi32(whole, held));
  _mm256_store_si256(
      reinterpret_cast<__m256i*>(out.at),
      _mm256_add_epi32(_mm256_mullo_epi32(_mm512_extracti64x4_epi64(place, 1), stride),
                       _mm512_castsi512_si256(place)));
}

// The eight pixels' texel pairs of one row, pixels 2k and 2k + 1 in the k-th quarter, read one pair
// at a time: sixteen loads and their inserts cost less than two gathers of eight here.
[[gnu::always_inline]] RASTER_AVX512 inline __m512i rowPairsAvx512(const u32* texels,
                                                                   const Eight& eight) {
  auto two = [&](int k) __attribute__((always_inline, target("avx512f,avx512bw,avx512vl"))) {
    return _mm_unpacklo_epi64(
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + eight.at[k])),
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + eight.at[k + 1])));
  };
  const __m256i low = _mm256_inserti128_si256(_mm256_castsi128_si256(two(0)), two(2), 1);
  const __m256i high = _mm256_inserti128_si256(_mm256_castsi128_si256(two(4)), two(6), 1);
  return _mm512_inserti64x4(_mm512_castsi256_si512(low), high, 1);
}

[[gnu::always_inline]] RASTER_AVX512 inline __m256i mixEightAvx512(const Image& source,
                                                                   const Eight& eight) {
  const __m512i upper = rowPairsAvx512(source.pixels, eight);
  const __m512i lower = rowPairsAvx512(source.pixels + source.stride, eight);
  // Each channel of the pair side by side: the first pixel of each quarter, then the second.
  const __m512i firsts =
      _mm512_broadcast_i32x4(_mm_setr_epi8(0, -1, 4, -1, 1, -1, 5, -1, 2, -1, 6, -1, 3, -1, 7, -1));
  const __m512i seconds = _mm512_broadcast_i32x4(
      _mm_setr_epi8(8, -1, 12, -1, 9, -1, 13, -1, 10, -1, 14, -1, 11, -1, 15, -1));
  // Each pixel's weights in the four lanes of its channels.
  auto spread = [&](int a) __attribute__((always_inline, target("avx512f,avx512bw,avx512vl"))) {
    return _mm512_permutexvar_epi32(
        _mm512_setr_epi32(a, a, a, a, a + 2, a + 2, a + 2, a + 2, a + 4, a + 4, a + 4, a + 4, a + 6,
                          a + 6, a + 6, a + 6),
        eight.weights);
  };
  const __m512i half = _mm512_set1_epi32(128);
  auto across = [&](__m512i texelPairs, __m512i order, __m512i by)
      __attribute__((always_inline, target("avx512f,avx512bw,avx512vl"))) {
    return _mm512_srli_epi32(
        _mm512_add_epi32(_mm512_madd_epi16(_mm512_shuffle_epi8(texelPairs, order), by), half), 8);
  };
  auto down = [&](__m512i above, __m512i below, __m512i by)
      __attribute__((always_inline, target("avx512f,avx512bw,avx512vl"))) {
    return _mm512_srli_epi32(
        _mm512_add_epi32(
            _mm512_madd_epi16(_mm512_or_si512(above, _mm512_slli_epi32(below, 16)), by), half),
        8);
  };
  const __m512i acrossEven = spread(0), acrossOdd = spread(1);
  const __m512i even =
      down(across(upper, firsts, acrossEven), across(lower, firsts, acrossEven), spread(8));
  const __m512i odd =
      down(across(upper, seconds, acrossOdd), across(lower, seconds, acrossOdd), spread(9));
  // Each quarter's two pixels as eight words, in the pixels' order once narrowed to bytes.
  return _mm512_cvtepi16_epi8(_mm512_packus_epi32(even, odd));
}

// A run of a triangle's pixels, filtered from a picture at least two texels each way, eight at a
// time: where each eight sample for the whole run first, then the texels read and mixed. The last
// one to seven pixels are stored under a mask; their lanes past the run sample texels held within
// the picture.
//
// `kTwo`: the pixels from `split` on are another triangle's, sampled from its own planes s2 and t2,
// each lane's sums the same as that triangle's run alone would give it.
template <bool kTwo>
RASTER_AVX512 void sampleRunAvx512(u32* run, int count, int start, double cy, const Image& source,
                                   const Plane& s, const Plane& t, int split, const Plane& s2,
                                   const Plane& t2) {
  // A triangle's planes along the row in 256ths of a texel, each figure in every lane.
  struct Lanes {
    __m512d sAt0, sPerX, sDown, tAt0, tPerX, tDown;
  };
  auto lanesOf = [](const RowPlane& sRow, const RowPlane& tRow)
      __attribute__((always_inline, target("avx512f,avx512bw,avx512vl"))) {
    return Lanes{_mm512_set1_pd(sRow.at0), _mm512_set1_pd(sRow.perX), _mm512_set1_pd(sRow.down),
                 _mm512_set1_pd(tRow.at0), _mm512_set1_pd(tRow.perX), _mm512_set1_pd(tRow.down)};
  };
  const RowPlane sRow = rowPlaneOf(s, cy), tRow = rowPlaneOf(t, cy);
  const Lanes first = lanesOf(sRow, tRow);
  Lanes second = first, across = first;
  if (kTwo) {
    const RowPlane sRow2 = rowPlaneOf(s2, cy), tRow2 = rowPlaneOf(t2, cy);
    second = lanesOf(sRow2, tRow2);
    // The eight the split falls in, its lanes from the split on the second triangle's; the eights
    // before it are the first's alone and those after the second's.
    const auto theirs = static_cast<__mmask8>(~((1u << (split % 8)) - 1));
    across = {_mm512_mask_blend_pd(theirs, first.sAt0, second.sAt0),
              _mm512_mask_blend_pd(theirs, first.sPerX, second.sPerX),
              _mm512_mask_blend_pd(theirs, first.sDown, second.sDown),
              _mm512_mask_blend_pd(theirs, first.tAt0, second.tAt0),
              _mm512_mask_blend_pd(theirs, first.tPerX, second.tPerX),
              _mm512_mask_blend_pd(theirs, first.tDown, second.tDown)};
  }
  const __m512d steps = _mm512_setr_pd(0.5, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5);
  const __m256i stride = _mm256_set1_epi32(source.stride);
  const __m512i lastPair = _mm512_inserti64x4(_mm512_set1_epi32(source.width - 2),
                                              _mm256_set1_epi32(source.height - 2), 1);
  const bool ahead = fetchedAhead(source);
  const int* texels = reinterpret_cast<const int*>(source.pixels);
  const __m512d sAhead = _mm512_set1_pd(s.perY * kAhead), tAhead = _mm512_set1_pd(t.perY * kAhead);
  const __m512d lowest = _mm512_setzero_pd();
  const __m512d widest = _mm512_set1_pd(source.width - 1.0);
  const __m512d highest = _mm512_set1_pd(std::max(source.height - 2, 0));
  const __m512d texel = _mm512_set1_pd(1.0 / 256);
  Eight placed[kChunk / 8];
  const int eights = (count + 7) / 8;
  for (int n = 0; n < eights; ++n) {
    const Lanes& p = !kTwo || 8 * n + 8 <= split ? first : 8 * n >= split ? second : across;
    const __m512d cx = _mm512_add_pd(_mm512_set1_pd(start + 8 * n), steps);
    const __m512d sv = _mm512_add_pd(_mm512_add_pd(p.sAt0, _mm512_mul_pd(p.sPerX, cx)), p.sDown);
    const __m512d tv = _mm512_add_pd(_mm512_add_pd(p.tAt0, _mm512_mul_pd(p.tPerX, cx)), p.tDown);
    if (ahead) {
      // As sampleRunAvx2() asks for them: each four's first and last pixels, kAhead rows down.
      const __m256i down = _mm512_cvttpd_epi32(_mm512_min_pd(
          _mm512_max_pd(_mm512_add_pd(_mm512_mul_pd(tv, texel), tAhead), lowest), highest));
      const __m256i acrossTo = _mm512_cvttpd_epi32(_mm512_min_pd(
          _mm512_max_pd(_mm512_add_pd(_mm512_mul_pd(sv, texel), sAhead), lowest), widest));
      const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(down, stride), acrossTo);
      fetchAhead(texels, _mm256_castsi256_si128(at), source.stride);
      fetchAhead(texels, _mm256_extracti128_si256(at, 1), source.stride);
    }
    const __m256i sFixed = fixedAvx512(sv, source.width), tFixed = fixedAvx512(tv, source.height);
    placeEightAvx512(placed[n], _mm512_inserti64x4(_mm512_castsi256_si512(sFixed), tFixed, 1),
                     lastPair, stride);
  }
  int n = 0;
  for (; 8 * n + 8 <= count; ++n) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(run + 8 * n), mixEightAvx512(source, placed[n]));
  }
  if (8 * n < count) {
    const auto lanes = static_cast<__mmask8>((1u << (count - 8 * n)) - 1);
    _mm256_mask_storeu_epi32(run + 8 * n, lanes, mixEightAvx512(source, placed[n]));
  }
}

#pragma GCC diagnostic pop

// One edge as a function of pixel (i, j): value = perI * i + perJ * j + at0, inside where it is at
// least `least` (0 on the edges a pixel centre on them belongs to, 1 on the others).
struct Edge {
  i64 perI, perJ, at0, least;
};

Edge edgeOf(i64 xa, i64 ya, i64 xb, i64 yb) {
  const i64 dx = xb - xa, dy = yb - ya;
  // value = dx * (256 j - ya) - dy * (256 i - xa): positive inside when the corners turn one way,
  // which the caller sees to.
  // A pixel centre on the edge is inside on a left edge, or on a level one with the inside above.
  const bool owns = dy < 0 || (dy == 0 && dx < 0);
  return {-dy * kSubpixel, dx * kSubpixel, dy * xa - dx * ya, owns ? 0 : 1};
}

// A triangle made ready to draw: its edges, the rows it may cover within the clip, and its texture
// coordinates and colours as planes.
struct Triangle {
  Edge edges[3];
  int firstRow, endRow;
  bool oneColour;
  u32 colour;
  Plane colours[4];
  Plane s, t;

  // The pixels of row j inside all three edges, from..to; none where to < from.
  void span(int j, const Clip& clip, i64& from, i64& to) const {
    from = clip.left, to = i64{clip.right} - 1;
    for (const Edge& e : edges) {
      const i64 rest = e.least - (e.perJ * j + e.at0);  // perI * i >= rest
      if (e.perI > 0) {
        from = std::max(from, ceilDiv(rest, e.perI));
      } else if (e.perI < 0) {
        to = std::min(to, floorDiv(rest, e.perI));
      } else if (rest > 0) {
        to = from - 1;
      }
    }
  }
};

// False where the triangle draws nothing within the clip.
bool setUp(Triangle& out, const Image* source, const SDL_Vertex& p0, const SDL_Vertex& p1,
           const SDL_Vertex& p2, Blend blend, const Clip& clip) {
  if (!finite(p0) || !finite(p1) || !finite(p2)) return false;
  const SDL_Vertex* v[3] = {&p0, &p1, &p2};
  i64 x[3], y[3];
  for (int k = 0; k < 3; ++k) x[k] = onGrid(v[k]->position.x), y[k] = onGrid(v[k]->position.y);
  const i64 area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
  if (area == 0) return false;
  if (area < 0) std::swap(v[1], v[2]), std::swap(x[1], x[2]), std::swap(y[1], y[2]);
  out.edges[0] = edgeOf(x[0], y[0], x[1], y[1]);
  out.edges[1] = edgeOf(x[1], y[1], x[2], y[2]);
  out.edges[2] = edgeOf(x[2], y[2], x[0], y[0]);
  const i64 minY = std::min({y[0], y[1], y[2]}), maxY = std::max({y[0], y[1], y[2]});
  out.firstRow = static_cast<int>(std::max<i64>(clip.top, ceilDiv(minY, kSubpixel)));
  out.endRow = static_cast<int>(std::min<i64>(clip.bottom, floorDiv(maxY, kSubpixel) + 1));
  if (out.firstRow >= out.endRow) return false;

  out.oneColour = sameColour(v[0]->color, v[1]->color) && sameColour(v[0]->color, v[2]->color);
  out.colour = packed(v[0]->color);
  if (out.oneColour && blend != Blend::None && (out.colour >> 24) == 0) return false;
  if (!out.oneColour) {
    for (int c = 0; c < 4; ++c) {
      auto part = [c](const SDL_Vertex* each) {
        const SDL_Color k = each->color;
        return static_cast<double>(c == 0 ? k.b : c == 1 ? k.g : c == 2 ? k.r : k.a);
      };
      out.colours[c] = planeOf(v, part(v[0]), part(v[1]), part(v[2]));
    }
  }
  out.s = out.t = Plane{};
  if (source) {
    out.s = planeOf(v, double{v[0]->tex_coord.x} * source->width,
                    double{v[1]->tex_coord.x} * source->width,
                    double{v[2]->tex_coord.x} * source->width);
    out.t = planeOf(v, double{v[0]->tex_coord.y} * source->height,
                    double{v[1]->tex_coord.y} * source->height,
                    double{v[2]->tex_coord.y} * source->height);
  }
  return true;
}

// Whether a run of the picture is sampled eight pixels at a time.
bool inEights(const Image* source, Filter filter, const Kernels& kernels) {
  return source && kernels.avx512 && filter == Filter::Linear && source->width >= 2 &&
         source->height >= 2;
}

// The triangle's pixels start..start + count - 1 of row j (cy its centre), before its colour
// modulates them as one.
void sampleRun(u32* run, int count, int start, double cy, const Image* source,
               const Triangle& triangle, Filter filter, const Kernels& kernels) {
  const Plane &s = triangle.s, &t = triangle.t;
  if (!source) {
    std::fill_n(run, count, kWhite);
  } else if (inEights(source, filter, kernels)) {
    sampleRunAvx512<false>(run, count, start, cy, *source, s, t, count, s, t);
  } else if (kernels.avx2) {
    sampleRunAvx2(run, count, start, cy, *source, s, t, filter);
  } else if (filter == Filter::Nearest) {
    for (int i = 0; i < count; ++i) {
      const double cx = start + i + 0.5;
      run[i] = sampleNearest(*source, s.at(cx, cy), t.at(cx, cy));
    }
  } else if (kernels.vector) {
    for (int i = 0; i < count; ++i) {
      const double cx = start + i + 0.5;
      run[i] = sampleLinear<true>(*source, s.at(cx, cy), t.at(cx, cy));
    }
  } else {
    for (int i = 0; i < count; ++i) {
      const double cx = start + i + 0.5;
      run[i] = sampleLinear<false>(*source, s.at(cx, cy), t.at(cx, cy));
    }
  }
  if (!triangle.oneColour) {
    for (int i = 0; i < count; ++i) {
      const double cx = start + i + 0.5;
      u32 tint = 0;
      for (int c = 0; c < 4; ++c) {
        const double value = std::clamp(triangle.colours[c].at(cx, cy), 0.0, 255.0);
        tint |= static_cast<u32>(std::lround(value)) << (8 * c);
      }
      run[i] = modulate(run[i], tint);
    }
  }
}

// The triangle's pixels of row j from..to, a chunk at a time.
void drawSpan(const Image& target, const Image* source, const Triangle& triangle, int j, i64 from,
              i64 to, Blend blend, Filter filter, const Kernels& kernels) {
  u32 run[kChunk];
  const double cy = j + 0.5;
  for (i64 x0 = from; x0 <= to; x0 += kChunk) {
    const int start = static_cast<int>(x0);
    const int count = static_cast<int>(std::min<i64>(kChunk, to - x0 + 1));
    sampleRun(run, count, start, cy, source, triangle, filter, kernels);
    kernels.row(rowOf(target, j) + start, run, count, blend,
                triangle.oneColour ? triangle.colour : kWhite);
  }
}

void drawRows(const Image& target, const Image* source, const Triangle& triangle, Blend blend,
              Filter filter, const Clip& clip, const Kernels& kernels) {
  for (int j = triangle.firstRow; j < triangle.endRow; ++j) {
    i64 from, to;
    triangle.span(j, clip, from, to);
    drawSpan(target, source, triangle, j, from, to, blend, filter, kernels);
  }
}

void drawTriangle(const Image& target, const Image* source, const SDL_Vertex& p0,
                  const SDL_Vertex& p1, const SDL_Vertex& p2, Blend blend, Filter filter,
                  const Clip& clip, const Kernels& kernels) {
  Triangle triangle;
  if (setUp(triangle, source, p0, p1, p2, blend, clip)) {
    drawRows(target, source, triangle, blend, filter, clip, kernels);
  }
}

// A quad that is not upright, as its two triangles a b c and a c d. Each row of pixels is apart
// from every other, so drawing the first triangle's part of a row and then the second's, row by
// row, gives what drawing the first whole and then the second does. Where the two parts of a row
// meet, as they do across the diagonal of a turned picture, they are one run: sampled in one pass
// (each pixel from its own triangle's planes) and blended in one, where a small picture's rows,
// each cut in two short runs, paid for each run's setting up and its last group's unused lanes
// twice.
void drawQuad(const Image& target, const Image* source, const SDL_Vertex& a, const SDL_Vertex& b,
              const SDL_Vertex& c, const SDL_Vertex& d, Blend blend, Filter filter,
              const Clip& clip, const Kernels& kernels) {
  Triangle first, second;
  const bool firstDrawn = setUp(first, source, a, b, c, blend, clip);
  const bool secondDrawn = setUp(second, source, a, c, d, blend, clip);
  if (!firstDrawn || !secondDrawn) {
    if (firstDrawn) drawRows(target, source, first, blend, filter, clip, kernels);
    if (secondDrawn) drawRows(target, source, second, blend, filter, clip, kernels);
    return;
  }
  // Runs are joined only where one colour modulates the whole of both, and where drawing a row
  // cannot change the texels another reads.
  if (!first.oneColour || !second.oneColour || first.colour != second.colour ||
      (source && source->pixels == target.pixels)) {
    drawRows(target, source, first, blend, filter, clip, kernels);
    drawRows(target, source, second, blend, filter, clip, kernels);
    return;
  }
  const bool eights = inEights(source, filter, kernels);
  u32 run[kChunk];
  const int top = std::min(first.firstRow, second.firstRow);
  const int bottom = std::max(first.endRow, second.endRow);
  for (int j = top; j < bottom; ++j) {
    i64 from1 = 0, to1 = -1, from2 = 0, to2 = -1;
    if (j >= first.firstRow && j < first.endRow) first.span(j, clip, from1, to1);
    if (j >= second.firstRow && j < second.endRow) second.span(j, clip, from2, to2);
    const bool both = from1 <= to1 && from2 <= to2;
    const Triangle* left = &first;
    const Triangle* right = &second;
    i64 leftFrom = from1, leftTo = to1, rightFrom = from2, rightTo = to2;
    if (both && from2 < from1) {
      std::swap(left, right);
      leftFrom = from2, leftTo = to2, rightFrom = from1, rightTo = to1;
    }
    if (!both || leftTo + 1 != rightFrom || rightTo - leftFrom + 1 > kChunk) {
      drawSpan(target, source, first, j, from1, to1, blend, filter, kernels);
      drawSpan(target, source, second, j, from2, to2, blend, filter, kernels);
      continue;
    }
    const int start = static_cast<int>(leftFrom);
    const int split = static_cast<int>(rightFrom - leftFrom);
    const int count = static_cast<int>(rightTo - leftFrom + 1);
    const double cy = j + 0.5;
    if (eights) {
      sampleRunAvx512<true>(run, count, start, cy, *source, left->s, left->t, split, right->s,
                            right->t);
    } else {
      sampleRun(run, split, start, cy, source, *left, filter, kernels);
      sampleRun(run + split, count - split, start + split, cy, source, *right, filter, kernels);
    }
    kernels.row(rowOf(target, j) + start, run, count, blend, first.colour);
  }
}

}  // namespace

Simd bestSimd() {
  static const Simd best = __builtin_cpu_supports("avx512f") &&
                                   __builtin_cpu_supports("avx512bw") &&
                                   __builtin_cpu_supports("avx512vl")
                               ? Simd::Avx512
                           : __builtin_cpu_supports("avx2") ? Simd::Avx2
                                                            : Simd::Sse2;
  return best;
}

void drawTriangles(const Image& target, const Image* source, const SDL_Vertex* vertices,
                   const int* indices, int indexCount, Blend blend, Filter filter, const Clip& clip,
                   Simd simd) {
  if (!sound(target) || !vertices || indexCount < 3) return;
  if (source && !sound(*source)) return;
  const Clip inside = within(target, clip);
  if (empty(inside)) return;
  const Kernels kernels = kernelsFor(simd);
  auto index = [&](int k) { return indices ? indices[k] : k; };
  for (int k = 0; k + 3 <= indexCount;) {
    const int a = index(k), b = index(k + 1), c = index(k + 2);
    // Two triangles a b c, a c d are a quad.
    if (k + 6 <= indexCount && index(k + 3) == a && index(k + 4) == c && a >= 0 && b >= 0 &&
        c >= 0 && index(k + 5) >= 0) {
      const SDL_Vertex corners[4] = {vertices[a], vertices[b], vertices[c], vertices[index(k + 5)]};
      Upright quad;
      if (upright(corners, quad)) {
        drawUpright(target, source, quad, blend, filter, inside, kernels);
        k += 6;
        continue;
      }
      // Unless a c d begins an upright quad of its own with the triangle after it.
      if (!(k + 9 <= indexCount && index(k + 6) == a && index(k + 7) == index(k + 5))) {
        drawQuad(target, source, corners[0], corners[1], corners[2], corners[3], blend, filter,
                 inside, kernels);
        k += 6;
        continue;
      }
    }
    if (a >= 0 && b >= 0 && c >= 0) {
      drawTriangle(target, source, vertices[a], vertices[b], vertices[c], blend, filter, inside,
                   kernels);
    }
    k += 3;
  }
}

void drawTriangles(const Image& target, const Image* source, const SDL_Vertex* vertices,
                   const int* indices, int indexCount, Blend blend, Filter filter,
                   const Clip& clip) {
  drawTriangles(target, source, vertices, indices, indexCount, blend, filter, clip, bestSimd());
}

void fill(const Image& target, const Clip& box, SDL_Color colour, Blend blend, Simd simd) {
  if (!sound(target)) return;
  const Clip inside = within(target, box);
  if (!empty(inside)) fillBox(target, inside, packed(colour), blend, kernelsFor(simd));
}

void fill(const Image& target, const Clip& box, SDL_Color colour, Blend blend) {
  fill(target, box, colour, blend, bestSimd());
}

void copy(const Image& target, int x, int y, const Image& source, const Clip& from) {
  if (!sound(target) || !sound(source)) return;
  // The part of `from` inside the source, then the part of that which lands inside the target.
  Clip part = within(source, from);
  const i64 shiftX = i64{x} - from.left, shiftY = i64{y} - from.top;
  part.left = static_cast<int>(std::max<i64>(part.left, -shiftX));
  part.top = static_cast<int>(std::max<i64>(part.top, -shiftY));
  part.right = static_cast<int>(std::min<i64>(part.right, target.width - shiftX));
  part.bottom = static_cast<int>(std::min<i64>(part.bottom, target.height - shiftY));
  if (empty(part)) return;
  const auto width = static_cast<std::size_t>(part.right - part.left) * sizeof(u32);
  const int rows = part.bottom - part.top;
  // A copy within one picture may overlap itself: rows are taken in the order that reads each
  // before it is written.
  const bool upward = target.pixels == source.pixels && shiftY > 0;
  for (int n = 0; n < rows; ++n) {
    const int row = upward ? part.bottom - 1 - n : part.top + n;
    std::memmove(rowOf(target, static_cast<int>(row + shiftY)) + (part.left + shiftX),
                 rowOf(source, row) + part.left, width);
  }
}

}  // namespace engine::soft
