/*
 * Builds PNG files whose pixel data can be inflated in separate bands, and checks what
 * decodeBanded and the game's textures make of them against what SDL_image reads from the same
 * bytes. A BandedFile makes its rows and header first, deflateRows turns the rows into a zlib
 * stream and a table, and file() wraps these in chunks. The first test expects sound files to give
 * equal pixels at several thread counts. The second damages one thing at a time between those
 * steps, expects decodeBanded to refuse the file, and then draws it through Texture and SdlDevice
 * to compare the result with SDL_image's.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/render/BandedPng.h"
#include "engine/render/SdlDevice.h"
#include "engine/render/Texture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

using Bytes = std::vector<unsigned char>;

// Appends the value with its highest byte first, the order PNG uses for lengths, sizes and CRCs:
// 258 becomes 0, 0, 1, 2.
void putBig(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<unsigned char>(value >> shift));
}

// Overwrites four bytes in place, so the vector must already reach at + 4. The cases use it to
// change one number of a table or header and leave the length as it was.
void setBig(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// A PNG as tools/pngpack writes a large one, made of parts that a case may damage before they are
// put together: the rows (filter bytes and all), the bands they are deflated in, the table, and
// the chunks around them, each given its right CRC.
struct BandedFile {
  // Makes only the rows, the header and the bands' first rows. deflateRows must run before file(),
  // and whatever a case changes in the rows before that call ends up in a sound stream.
  BandedFile(int width, int height, int channels, int bandRows, unsigned seed = 7)
      : width(width), height(height), channels(channels) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(seed);
    // A row is one filter byte and then its pixels: 40 RGB pixels take 40 * 3 + 1 = 121 bytes.
    const std::size_t stride = std::size_t(width) * channels + 1;
    rows.resize(stride * height);
    for (int y = 0; y < height; ++y) {
      // Filter 0 leaves the row's bytes as they are, which is what lets pixels() read the colours
      // straight from the rows.
      rows[y * stride] = 0;
      // Runs of a colour and noise, so that deflate finds matches to make.
      for (std::size_t x = 1; x < stride; ++x)
        rows[y * stride + x] =
            x % 7 < 3 ? static_cast<unsigned char>(y * 3 + x / 7) : random() & 0xff;
    }
    header = {};
    putBig(header, width);
    putBig(header, height);
    // After width and height come the bit depth at byte 8, the colour type at 9 (6 for RGBA, 2 for
    // RGB), then compression, filter method and interlacing at 10 to 12. The cases below change
    // some of these by index.
    header.insert(header.end(), {8, static_cast<unsigned char>(channels == 4 ? 6 : 2), 0, 0, 0});
    // With 36 rows in bands of 8 this gives 0, 8, 16, 24 and 32, the last band having only 4 rows.
    for (int row = 0; row < height; row += bandRows) firstRows.push_back(row);
  }

  // Deflates the rows, a full flush after each band, and makes the table from where they begin.
  void deflateRows() {
    const std::size_t stride = std::size_t(width) * channels + 1;
    // Each band gets a single deflate call, so the buffer must have room for everything at once.
    // compressBound does not count the flush markers, hence the extra bytes for each band.
    stream.assign(compressBound(rows.size()) + 64 * firstRows.size(), 0);
    z_stream z{};
    deflateInit(&z, 9);
    z.next_out = stream.data();
    z.avail_out = static_cast<uInt>(stream.size());
    table.clear();
    for (std::size_t band = 0; band < firstRows.size(); ++band) {
      const bool last = band + 1 == firstRows.size();
      // One past the band's last row: the next band's first row, or the height for the last band.
      const int end = last ? height : firstRows[band + 1];
      putBig(table, firstRows[band]);
      // A full flush ends on a whole byte and forgets the earlier data, so the bytes written so
      // far are where the next band can be inflated by itself. Before the first call that count is
      // 0, but the zlib header fills the first two bytes, so the first band begins at 2.
      putBig(table, band ? static_cast<std::uint32_t>(z.total_out) : 2);
      z.next_in = &rows[firstRows[band] * stride];
      z.avail_in = static_cast<uInt>((end - firstRows[band]) * stride);
      deflate(&z, last ? Z_FINISH : Z_FULL_FLUSH);
    }
    // Drops the unused room, so that the stream ends with its four checksum bytes. The cases that
    // alter the last byte or count back from the end rely on this.
    stream.resize(z.total_out);
    deflateEnd(&z);
  }

  // Writes length, kind, data and CRC. The length counts the data alone, while the CRC covers kind
  // and data, which is why start is taken after the length.
  static void chunk(Bytes& out, const std::string& kind, const Bytes& data) {
    putBig(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), kind.begin(), kind.end());
    out.insert(out.end(), data.begin(), data.end());
    putBig(out, crc32(0, &out[start], static_cast<uInt>(out.size() - start)));
  }

  // The file, its pixels in `pieces` IDAT chunks.
  Bytes file(int pieces = 1) const {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    chunk(out, "IHDR", header);
    chunk(out, "pHYs", {0, 0, 0x0d, 0xd8, 0, 0, 0x0d, 0xd8, 1});
    for (const auto& [kind, data] : before) chunk(out, kind, data);
    chunk(out, "baND", table);
    for (int piece = 0; piece < pieces; ++piece) {
      // Computing both ends from the whole size makes neighbouring pieces meet without a gap: 100
      // bytes in 3 pieces split at 33 and 66, and the last piece takes the remaining 34.
      const std::size_t from = stream.size() * piece / pieces,
                        to = stream.size() * (piece + 1) / pieces;
      chunk(out, "IDAT", Bytes(stream.begin() + from, stream.begin() + to));
    }
    for (const auto& [kind, data] : after) chunk(out, kind, data);
    chunk(out, "IEND", {});
    return out;
  }

  // The pixels the rows hold, as the game has them: RGB made opaque.
  Pixels pixels() const {
    Pixels pixels{width, height, {}};
    const std::size_t stride = std::size_t(width) * channels + 1;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // The 1 steps over the row's filter byte.
        const unsigned char* in = &rows[y * stride + 1 + x * channels];
        pixels.colors.push_back({in[0], in[1], in[2], channels == 4 ? in[3] : std::uint8_t{255}});
      }
    }
    return pixels;
  }

  // The bytes of a pixel.
  int width, height, channels;
  // The rows include their filter bytes, the stream is whole zlib data with header and checksum,
  // and the table holds eight bytes a band: its first row, then its offset in the stream.
  Bytes header, rows, stream, table;
  std::vector<int> firstRows;
  // Extra chunks, by kind and data: the first list goes ahead of the table, the second after the
  // pixel data.
  std::vector<std::pair<std::string, Bytes>> before, after;
};

// The sizes count too, since 2 by 3 and 3 by 2 pixels could hold the same list of colours.
bool operator==(const Pixels& a, const Pixels& b) {
  return a.width == b.width && a.height == b.height && a.colors == b.colors;
}

bool operator==(const BandedPixels& a, const Pixels& b) {
  return a.width == b.width && a.height == b.height && a.colors == b.colors;
}

// What the loader makes of a file, taken as the game takes it (RGB made opaque); nothing when it
// cannot read it.
std::optional<Pixels> loaded(const Bytes& file) {
  // The 1 has SDL_image close the memory stream, whether or not the load succeeds. The surface is
  // the caller's to free.
  SDL_Surface* surface =
      IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
  if (!surface) return std::nullopt;
  const bool rgb = surface->format->format == SDL_PIXELFORMAT_RGB24;
  SDL_Surface* rgba = rgb ? surface : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  Pixels pixels{rgba->w, rgba->h, {}};
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are found by the pitch, as a surface may pad them beyond width times pixel size.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x, row += rgb ? 3 : 4)
      pixels.colors.push_back({row[0], row[1], row[2], rgb ? std::uint8_t{255} : row[3]});
  }
  // For RGB24 both names mean the same surface, which must be freed only once.
  if (rgba != surface) SDL_FreeSurface(rgba);
  SDL_FreeSurface(surface);
  return pixels;
}

}  // namespace

// A banded file has the loader's pixels, read in one thread or several, its bands splitting the
// rows evenly or not, its data in one IDAT chunk or several.
TEST(BandedPng, DecodesToTheLoadersPixels) {
  struct Case {
    const char* name;
    int width, height, channels, bandRows, pieces;
  };
  for (const Case& c : {Case{"RGB, the last band short", 37, 50, 3, 8, 1},
                        Case{"RGBA, the last band short", 29, 33, 4, 5, 1},
                        Case{"RGBA in one band", 16, 9, 4, 9, 1},
                        Case{"RGB, a band a row, the data in three IDATs", 40, 12, 3, 1, 3},
                        Case{"RGB, large rows", 3001, 20, 3, 7, 2}}) {
    SCOPED_TRACE(c.name);
    BandedFile banded(c.width, c.height, c.channels, c.bandRows);
    banded.deflateRows();
    const Bytes file = banded.file(c.pieces);
    const std::optional<Pixels> loader = loaded(file);
    ASSERT_TRUE(loader);
    // Checks the built file by itself first, so that a mistake in building it is not taken for one
    // in decodeBanded.
    EXPECT_TRUE(*loader == banded.pixels());
    // 64 is more threads than any of these files has bands; the most is 12.
    for (const int threads : {1, 3, 64}) {
      const std::optional<BandedPixels> decoded = decodeBanded(file, threads);
      ASSERT_TRUE(decoded) << threads << " threads";
      EXPECT_TRUE(*decoded == *loader) << threads << " threads";
    }
  }
}

// A file whose table or bands do not add up is not read in bands, and the game's decoding gives
// what the loader gives it: the same pixels from the stream, which is sound, or none at all.
TEST(BandedPng, WhatDoesNotAddUpIsLeftToTheLoader) {
  // Whether SDL_image should read the file. Either leaves that open, and the test then asks only
  // that the game agrees with it.
  enum class Loader { Reads, Fails, Either };
  struct Case {
    const char* name;
    // Where the damage is done decides what stays sound. Changes before deflating go into a valid
    // stream, changes after it touch the table, stream or header but still get right CRCs, and
    // changes in the finished file leave a CRC that no longer fits.
    std::function<void(BandedFile&)> beforeDeflating;
    std::function<void(BandedFile&)> afterDeflating;
    std::function<void(Bytes&)> inTheFile;
    Loader loader;
  };
  const auto noChange = [](auto&) {};
  // The offset is the second number of a band's entry: for band 2 it lies at byte 2 * 8 + 4 = 20
  // of the table.
  const auto offsetOf = [](int band) { return std::size_t(band) * 8 + 4; };
  const auto rowOf = [](int band) { return std::size_t(band) * 8; };
  const auto readBig = [](const Bytes& bytes, std::size_t at) {
    return std::uint32_t(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 |
           bytes[at + 3];
  };
  const Case cases[] = {
      {"an offset past the data", noChange,
       [&](BandedFile& f) {
         setBig(f.table, offsetOf(4), static_cast<std::uint32_t>(f.stream.size()));
       },
       noChange, Loader::Reads},
      {"an offset at the checksum", noChange,
       [&](BandedFile& f) {
         // The last four bytes of a zlib stream are its checksum, so this offset lies inside the
         // stream but past the compressed data.
         setBig(f.table, offsetOf(4), static_cast<std::uint32_t>(f.stream.size() - 4));
       },
       noChange, Loader::Reads},
      {"offsets not rising", noChange,
       [&](BandedFile& f) { setBig(f.table, offsetOf(2), readBig(f.table, offsetOf(1))); },
       noChange, Loader::Reads},
      {"an offset inside a band", noChange,
       [&](BandedFile& f) { setBig(f.table, offsetOf(2), readBig(f.table, offsetOf(2)) + 3); },
       noChange, Loader::Reads},
      {"an offset before the band's end", noChange,
       [&](BandedFile& f) { setBig(f.table, offsetOf(2), readBig(f.table, offsetOf(2)) - 5); },
       noChange, Loader::Reads},
      {"the first band past the zlib header", noChange,
       [&](BandedFile& f) { setBig(f.table, offsetOf(0), 3); }, noChange, Loader::Reads},
      {"the first band not at the first row", noChange,
       [&](BandedFile& f) { setBig(f.table, rowOf(0), 1); }, noChange, Loader::Reads},
      {"rows not rising", noChange,
       [&](BandedFile& f) { setBig(f.table, rowOf(3), readBig(f.table, rowOf(2))); }, noChange,
       Loader::Reads},
      {"a band a row short of its data", noChange,
       [&](BandedFile& f) { setBig(f.table, rowOf(3), readBig(f.table, rowOf(3)) - 1); }, noChange,
       Loader::Reads},
      {"a band a row beyond its data", noChange,
       [&](BandedFile& f) { setBig(f.table, rowOf(3), readBig(f.table, rowOf(3)) + 1); }, noChange,
       Loader::Reads},
      {"the last band's rows past the height", noChange,
       [&](BandedFile& f) { setBig(f.table, rowOf(4), 40); }, noChange, Loader::Reads},
      {"a table of an odd length", noChange,
       [](BandedFile& f) { f.table.resize(f.table.size() - 4); }, noChange, Loader::Reads},
      {"an empty table", noChange, [](BandedFile& f) { f.table.clear(); }, noChange, Loader::Reads},
      {"two tables", noChange, [](BandedFile& f) { f.before.emplace_back("baND", f.table); },
       noChange, Loader::Reads},
      {"a table after the pixels", noChange,
       [](BandedFile& f) { f.after.emplace_back("baND", f.table); }, noChange, Loader::Reads},
      {"bands that are not flushed", noChange,
       [](BandedFile& f) {
         const Bytes table = f.table;
         // Deflates all rows in one run without flushes. The pixels are the same, but the table
         // keeps the offsets of the flushed stream, where no band begins any more.
         f.stream.resize(compressBound(f.rows.size()));
         uLongf size = f.stream.size();
         compress2(f.stream.data(), &size, f.rows.data(), f.rows.size(), 9);
         f.stream.resize(size);
         f.table = table;
       },
       noChange, Loader::Reads},
      {"a row filtered", [](BandedFile& f) { f.rows[(f.width * 3 + 1) * 17] = 1; }, noChange,
       noChange, Loader::Reads},
      {"a filter the loader does not know",
       [](BandedFile& f) { f.rows[(f.width * 3 + 1) * 17] = 9; }, noChange, noChange,
       Loader::Fails},
      {"the stream's checksum wrong", noChange, [](BandedFile& f) { f.stream.back() ^= 1; },
       noChange, Loader::Either},
      {"the data cut short", noChange, [](BandedFile& f) { f.stream.resize(f.stream.size() - 40); },
       noChange, Loader::Fails},
      {"a byte of the data changed, its CRC not", noChange, noChange,
       [](Bytes& file) {
         const auto at =
             std::search(file.begin(), file.end(), std::begin("IDAT"), std::end("IDAT") - 1);
         // Counted from the chunk's kind, so this is byte 196 of its data.
         at[200] ^= 0x10;
       },
       Loader::Fails},
      {"the table's CRC wrong", noChange, noChange,
       [](Bytes& file) {
         const auto at =
             std::search(file.begin(), file.end(), std::begin("baND"), std::end("baND") - 1);
         // Changes the table's first byte and leaves the stored CRC. The small first letter marks
         // the chunk as one a reader may do without, so the loader still reads the picture.
         at[4] ^= 1;
       },
       Loader::Reads},
      {"grey pixels",
       [](BandedFile& f) {
         // Three times the width at one byte a pixel keeps the row at 120 * 1 + 1 = 121 bytes, so
         // the rows and bands still fit the header.
         f.header[9] = 0;
         f.width *= 3;
         f.channels = 1;
         setBig(f.header, 0, f.width);
       },
       noChange, noChange, Loader::Reads},
      {"16 bits a channel",
       [](BandedFile& f) {
         // Half the width at six bytes a pixel again gives rows of 20 * 6 + 1 = 121 bytes.
         f.header[8] = 16;
         f.width /= 2;
         f.channels = 6;
         setBig(f.header, 0, f.width);
       },
       noChange, noChange, Loader::Either},
      {"interlaced", [](BandedFile& f) { f.header[12] = 1; }, noChange, noChange, Loader::Either},
      {"a transparent colour",
       [](BandedFile& f) {
         f.before.emplace_back("tRNS", Bytes{0, 1, 0, 2, 0, 3});
       },
       noChange, noChange, Loader::Reads},
      {"far too many pixels", noChange, [](BandedFile& f) { setBig(f.header, 0, 1u << 30); },
       noChange, Loader::Fails},
      {"the file cut short", noChange, noChange, [](Bytes& file) { file.resize(file.size() / 2); },
       Loader::Fails},
  };
  TempFolder folder;
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  ASSERT_TRUE(renderer);
  auto device = std::make_unique<SdlDevice>(renderer);
  int named = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 40 by 36 in five bands of eight rows and a short one.
    BandedFile banded(40, 36, 3, 8);
    ASSERT_EQ(banded.firstRows.size(), 5u);
    c.beforeDeflating(banded);
    banded.deflateRows();
    c.afterDeflating(banded);
    Bytes file = banded.file();
    c.inTheFile(file);
    EXPECT_FALSE(decodeBanded(file, 3));
    const std::optional<Pixels> loader = loaded(file);
    if (c.loader != Loader::Either) {
      ASSERT_EQ(loader.has_value(), c.loader == Loader::Reads);
    }

    // The game's decoding, from the file, gives the loader's pixels: uploaded and copied back.
    const std::string path = folder / (std::to_string(named++) + ".png");
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), file.size());
    Texture texture(path);
    Picture* uploaded = texture.upload(device.get(), 0);
    // The texture must fail exactly where the loader does.
    ASSERT_EQ(uploaded != nullptr, loader.has_value());
    if (!loader) continue;
    // Without blending, the pixels replace the target's, so their alpha can be compared as well.
    uploaded->device().setPictureBlend(uploaded, SDL_BLENDMODE_NONE);
    device->clear();
    const SDL_Rect whole{0, 0, loader->width, loader->height};
    device->copy(uploaded, nullptr, &whole);
    device->flush();
    for (int y = 0; y < loader->height && y < 40; ++y) {
      // The target is 40 pixels of four bytes wide. Pictures may be wider, as the grey one is with
      // 120, and only the part that fits is compared.
      const auto* row = static_cast<const Color*>(target->pixels) + y * 40;
      for (int x = 0; x < loader->width && x < 40; ++x)
        ASSERT_EQ(row[x], loader->colors[y * loader->width + x]) << x << ", " << y;
    }
  }
  // Taken down in order of use: the textures were uploaded to the device, which draws through the
  // renderer, which draws on the surface.
  Texture::releaseAll();
  device.reset();
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
