// brackenholt-pngpack: reads a PNG on stdin and writes the same picture on stdout with every row
// stored unfiltered and the pixels deflated at level 9. The game's loader decodes such a file in a
// third to a half of the time it takes when the rows are filtered by prediction, as rsvg writes
// them, and the file is usually smaller too. Every chunk but IDAT is kept as it was, in its place.
//
// A large picture's pixels are deflated in bands of rows, each band's blocks ended by a full flush,
// so that inflating may start at any band with nothing of the ones before; a private chunk "baND"
// before the pixels says where (see kBandedFrom), each band's first row and the offset of its data
// in the IDAT data, 4 bytes each, big-endian. Any reader decodes the file as before; the game
// inflates the bands side by side.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

struct Chunk {
  std::string kind;
  Bytes data;
};

struct Header {
  std::uint32_t width = 0, height = 0;
  int depth = 0, colour = 0, interlace = 0;
};

[[noreturn]] void fail(const std::string& why) {
  throw std::runtime_error(why);
}

std::uint32_t readBig(const unsigned char* at) {
  return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 |
         at[3];
}

void writeBig(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<unsigned char>(value >> shift));
}

std::vector<Chunk> readChunks(const Bytes& file) {
  if (file.size() < kSignature.size() ||
      !std::equal(kSignature.begin(), kSignature.end(), file.begin()))
    fail("not a PNG");
  std::vector<Chunk> chunks;
  std::size_t at = kSignature.size();
  while (chunks.empty() || chunks.back().kind != "IEND") {
    if (file.size() - at < 12) fail("the file ends inside a chunk");
    const std::uint32_t length = readBig(&file[at]);
    if (length > file.size() - at - 12) fail("the file ends inside a chunk");
    Chunk chunk{std::string(reinterpret_cast<const char*>(&file[at + 4]), 4),
                Bytes(file.begin() + at + 8, file.begin() + at + 8 + length)};
    const uLong crc = crc32(0, &file[at + 4], 4 + length);
    if (crc != readBig(&file[at + 8 + length])) fail("chunk " + chunk.kind + " is damaged");
    chunks.push_back(std::move(chunk));
    at += 12 + length;
  }
  return chunks;
}

Header readHeader(const Chunk& chunk) {
  if (chunk.kind != "IHDR" || chunk.data.size() != 13) fail("the first chunk is not IHDR");
  Header header{readBig(&chunk.data[0]), readBig(&chunk.data[4]), chunk.data[8], chunk.data[9],
                chunk.data[12]};
  static constexpr std::string_view kDepths[] = {"1 2 4 8 16", "", "8 16", "1 2 4 8",
                                                 "8 16",       "", "8 16"};
  const std::string depth = std::to_string(header.depth);
  if (header.colour > 6 || kDepths[header.colour].empty()) fail("unknown colour type");
  if ((" " + std::string(kDepths[header.colour]) + " ").find(" " + depth + " ") ==
      std::string::npos)
    fail("bit depth " + depth + " does not go with colour type " + std::to_string(header.colour));
  if (header.width == 0 || header.height == 0) fail("the picture is empty");
  if (header.interlace != 0) fail("interlaced pictures are not handled");
  return header;
}

Bytes inflateAll(const Bytes& packed, std::size_t expected) {
  Bytes out(expected);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) fail("zlib cannot start");
  stream.next_in = const_cast<unsigned char*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = inflate(&stream, Z_FINISH);
  const std::size_t made = stream.total_out;
  inflateEnd(&stream);
  if (result != Z_STREAM_END || made != expected)
    fail("the pixel data is damaged or of the wrong size");
  return out;
}

// Pictures of at least this many bytes of rows are deflated in bands of at least kSmallestBand,
// and in at most kMostBands. The game's banded reading on four threads against the loader
// (docs/performance.md): from 1 MB of rows (4 bands) it takes under half the time, the world map's
// ground (12.9 MB, 25 bands) a quarter; each flush costs a few hundred bytes of the file.
constexpr std::size_t kBandedFrom = 1u << 20;
constexpr std::size_t kSmallestBand = 256u << 10;
constexpr std::size_t kMostBands = 24;

// The rows deflated as one zlib stream, each band of `bandRows` rows ended with a full flush, and
// where each band's deflated data starts.
struct Banded {
  Bytes data;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> bands;  // first row, offset
};

Banded deflateBanded(const Bytes& raw, std::size_t stride, std::size_t height,
                     std::size_t bandRows) {
  Banded banded;
  banded.data.resize(compressBound(static_cast<uLong>(raw.size())) + 64 * (height / bandRows + 1));
  z_stream stream{};
  if (deflateInit(&stream, 9) != Z_OK) fail("zlib cannot compress");
  stream.next_out = banded.data.data();
  stream.avail_out = static_cast<uInt>(banded.data.size());
  constexpr std::size_t kZlibHeader = 2;
  for (std::size_t row = 0; row < height; row += bandRows) {
    const std::size_t rows = std::min(bandRows, height - row);
    const bool last = row + rows == height;
    banded.bands.emplace_back(static_cast<std::uint32_t>(row),
                              static_cast<std::uint32_t>(row ? stream.total_out : kZlibHeader));
    stream.next_in = const_cast<unsigned char*>(&raw[row * stride]);
    stream.avail_in = static_cast<uInt>(rows * stride);
    const int result = deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH);
    if (result != (last ? Z_STREAM_END : Z_OK) || stream.avail_in != 0 || stream.avail_out == 0) {
      deflateEnd(&stream);
      fail("zlib cannot compress");
    }
  }
  banded.data.resize(stream.total_out);
  deflateEnd(&stream);
  return banded;
}

Bytes deflateAll(const Bytes& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  Bytes out(size);
  if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
    fail("zlib cannot compress");
  out.resize(size);
  return out;
}

int paeth(int left, int up, int upLeft) {
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up),
            toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

// Undoes each row's filter in place, setting every filter byte to 0.
void unfilter(Bytes& rows, std::size_t rowBytes, std::size_t height, std::size_t step) {
  const std::size_t stride = rowBytes + 1;
  for (std::size_t y = 0; y < height; ++y) {
    unsigned char* row = &rows[y * stride + 1];
    const unsigned char* above = y ? &rows[(y - 1) * stride + 1] : nullptr;
    const int filter = row[-1];
    for (std::size_t x = 0; x < rowBytes; ++x) {
      const int left = x >= step ? row[x - step] : 0;
      const int up = above ? above[x] : 0;
      const int upLeft = above && x >= step ? above[x - step] : 0;
      switch (filter) {
        case 0: break;
        case 1: row[x] = static_cast<unsigned char>(row[x] + left); break;
        case 2: row[x] = static_cast<unsigned char>(row[x] + up); break;
        case 3: row[x] = static_cast<unsigned char>(row[x] + (left + up) / 2); break;
        case 4: row[x] = static_cast<unsigned char>(row[x] + paeth(left, up, upLeft)); break;
        default: fail("row " + std::to_string(y) + " has unknown filter " + std::to_string(filter));
      }
    }
    row[-1] = 0;
  }
}

Bytes repack(const Bytes& file) {
  const std::vector<Chunk> chunks = readChunks(file);
  const Header header = readHeader(chunks.front());
  static constexpr int kChannels[] = {1, 0, 3, 1, 2, 0, 4};
  const std::size_t bits = std::size_t(kChannels[header.colour]) * header.depth;
  const std::size_t rowBytes = (header.width * bits + 7) / 8;
  const std::size_t step = bits >= 8 ? bits / 8 : 1;

  Bytes packed;
  std::size_t firstData = 0;
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    if (chunks[i].kind != "IDAT") continue;
    if (packed.empty() && firstData == 0)
      firstData = i;
    else if (chunks[i - 1].kind != "IDAT")
      fail("the IDAT chunks are not together");
    packed.insert(packed.end(), chunks[i].data.begin(), chunks[i].data.end());
  }
  if (firstData == 0) fail("no pixel data");
  Bytes rows = inflateAll(packed, (rowBytes + 1) * header.height);
  unfilter(rows, rowBytes, header.height, step);

  Bytes out(kSignature.begin(), kSignature.end());
  auto put = [&out](std::string_view kind, const Bytes& data) {
    writeBig(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), kind.begin(), kind.end());
    out.insert(out.end(), data.begin(), data.end());
    writeBig(out, static_cast<std::uint32_t>(
                      crc32(0, &out[start], static_cast<uInt>(out.size() - start))));
  };
  const std::size_t stride = rowBytes + 1;
  const bool banded =
      rows.size() >= kBandedFrom && header.depth == 8 && (header.colour == 2 || header.colour == 6);
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    if (i == firstData && banded) {
      // Each band: its first row and where its data starts in the IDAT data, both 4 bytes,
      // big-endian.
      const std::size_t bandBytes = std::max(kSmallestBand, rows.size() / kMostBands + 1);
      const Banded packedBands =
          deflateBanded(rows, stride, header.height, std::max<std::size_t>(1, bandBytes / stride));
      Bytes table;
      for (const auto& [row, offset] : packedBands.bands) {
        writeBig(table, row);
        writeBig(table, offset);
      }
      put("baND", table);
      put("IDAT", packedBands.data);
    } else if (i == firstData) {
      put("IDAT", deflateAll(rows));
    }
    // A table of bands from an earlier packing no longer fits the data.
    if (chunks[i].kind != "IDAT" && chunks[i].kind != "baND") put(chunks[i].kind, chunks[i].data);
  }
  return out;
}

}  // namespace

int main() {
  Bytes file;
  std::array<unsigned char, 1 << 16> buffer;
  while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), stdin))
    file.insert(file.end(), buffer.begin(), buffer.begin() + got);
  try {
    const Bytes out = repack(file);
    if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
      std::fputs("brackenholt-pngpack: cannot write\n", stderr);
      return 1;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brackenholt-pngpack: %s\n", error.what());
    return 1;
  }
  return 0;
}
