#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

// Straight RGBA, top row first, as the textures take them.
struct BandedPixels {
  int width = 0;
  int height = 0;
  std::vector<Color> colors;
};

// A large picture written by tools/pngpack has its rows deflated in bands, each ended with a full
// flush, and a private chunk "baND" before its pixels: for each band, its first row and where its
// data starts in the IDAT data (both 4 bytes, big-endian). Such a file, 8-bit RGB or RGBA with
// every row unfiltered, is inflated here band by band on `threads` threads side by side (the
// caller's among them), each band written straight into its rows of the pixels; RGB comes out
// opaque, as the loader gives it. Nothing when the file is not such a picture or anything in it
// does not add up (a chunk's CRC, the table, a band's rows, a filter, the stream's checksum): the
// caller then decodes it as any other PNG.
std::optional<BandedPixels> decodeBanded(std::span<const unsigned char> file, int threads);

// How many threads decode one banded picture: the decoder's own and a few more, fewer on a
// machine with fewer cores.
int bandThreads();

}  // namespace engine
