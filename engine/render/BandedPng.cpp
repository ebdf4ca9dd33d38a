#include "engine/render/BandedPng.h"

#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

namespace {

using Byte = unsigned char;

constexpr Byte kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t kZlibHeader = 2, kZlibChecksum = 4;
// Larger pictures than these are left to the loader.
constexpr std::uint64_t kMostPixels = 1u << 26;
// Each band is inflated this much at a time into a buffer of its own, then spread into its rows.
constexpr std::size_t kInflatedAtOnce = 64u << 10;
// The world map's ground, 3368 by 1280 in 25 bands, took (median of 21, fresh pages each time, on
// a shared machine of 15 cores) 39.7 ms on one thread, 22.3 on two, 18.4 on three, 14.4 on four,
// 16.0 on six and 15.7 on eight: past four, more gain nothing (the filling of the picture stays
// on one thread) and take cores from the other decoders.
constexpr int kMostThreads = 4;

std::uint32_t readBig(const Byte* at) {
  return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 |
         at[3];
}

struct Band {
  std::uint32_t firstRow = 0;
  std::uint32_t offset = 0;
};

// A chunk's type and data, and the CRC the file gives for them.
struct Checked {
  std::span<const Byte> typeAndData;
  std::uint32_t crc = 0;
};

bool crcMatches(const Checked& chunk) {
  return crc32(0, chunk.typeAndData.data(), static_cast<uInt>(chunk.typeAndData.size())) ==
         chunk.crc;
}

struct Picture {
  std::uint32_t width = 0, height = 0;
  int channels = 0;
  std::vector<Band> bands;
  // The IDAT chunks, their CRCs checked while the bands inflate, and their data end to end (put
  // together only when there are several).
  std::vector<Checked> dataChunks;
  std::vector<Byte> joined;

  std::span<const Byte> data() const {
    return joined.empty() ? dataChunks.front().typeAndData.subspan(4)
                          : std::span<const Byte>(joined);
  }

  std::size_t rowBytes() const { return std::size_t{width} * channels; }
  std::uint32_t endRow(std::size_t band) const {
    return band + 1 < bands.size() ? bands[band + 1].firstRow : height;
  }
  std::size_t endOffset(std::size_t band) const {
    return band + 1 < bands.size() ? bands[band + 1].offset : data().size();
  }
};

bool readHeader(const Byte* data, Picture& picture) {
  picture.width = readBig(data);
  picture.height = readBig(data + 4);
  const Byte depth = data[8], colour = data[9], compression = data[10], filter = data[11],
             interlace = data[12];
  constexpr Byte kRgb = 2, kRgba = 6;
  picture.channels = colour == kRgb ? 3 : colour == kRgba ? 4 : 0;
  return picture.width > 0 && picture.height > 0 && picture.channels > 0 && depth == 8 &&
         compression == 0 && filter == 0 && interlace == 0 &&
         std::uint64_t{picture.width} * picture.height <= kMostPixels;
}

// The bands rise in both rows and offsets, the first at the first row and just past the zlib
// header, the last with its rows in the picture and at least a byte before the checksum.
bool readTable(const Byte* data, std::uint32_t length, Picture& picture) {
  if (length == 0 || length % 8 != 0) return false;
  for (std::uint32_t at = 0; at < length; at += 8) {
    const Band band{readBig(data + at), readBig(data + at + 4)};
    if (picture.bands.empty() ? band.firstRow != 0 || band.offset != kZlibHeader
                              : band.firstRow <= picture.bands.back().firstRow ||
                                    band.offset <= picture.bands.back().offset)
      return false;
    picture.bands.push_back(band);
  }
  return true;
}

// The chunks up to IEND: IHDR, then only those that cannot change the pixels the loader gives
// (the density, the background colour a viewer may show, text),
// the table before the pixels, and the IDAT chunks together.
std::optional<Picture> readPicture(std::span<const Byte> file) {
  if (file.size() < sizeof kSignature ||
      std::memcmp(file.data(), kSignature, sizeof kSignature) != 0)
    return std::nullopt;
  Picture picture;
  bool header = false, table = false, dataOver = false;
  for (std::size_t at = sizeof kSignature;;) {
    if (file.size() - at < 12) return std::nullopt;
    const std::uint32_t length = readBig(&file[at]);
    if (length > 0x7fffffffu || length > file.size() - at - 12) return std::nullopt;
    const std::string_view type(reinterpret_cast<const char*>(&file[at + 4]), 4);
    const Byte* data = &file[at + 8];
    const Checked chunk{file.subspan(at + 4, 4 + std::size_t{length}),
                        readBig(&file[at + 8 + length])};
    at += 12 + std::size_t{length};
    if (type == "IDAT") {
      if (!table || dataOver) return std::nullopt;
      picture.dataChunks.push_back(chunk);
      continue;
    }
    dataOver = !picture.dataChunks.empty();
    if (!crcMatches(chunk)) return std::nullopt;
    if (!header) {
      if (type != "IHDR" || length != 13 || !readHeader(data, picture)) return std::nullopt;
      header = true;
    } else if (type == "baND") {
      if (table || !readTable(data, length, picture)) return std::nullopt;
      table = true;
    } else if (type == "IEND") {
      break;
    } else if (type != "pHYs" && type != "bKGD" && type != "tEXt" && type != "zTXt" &&
               type != "iTXt" && type != "tIME") {
      return std::nullopt;
    }
  }
  if (picture.dataChunks.empty()) return std::nullopt;
  if (picture.dataChunks.size() > 1) {
    for (const Checked& chunk : picture.dataChunks)
      picture.joined.insert(picture.joined.end(), chunk.typeAndData.begin() + 4,
                            chunk.typeAndData.end());
  }
  const std::span<const Byte> data = picture.data();
  const bool zlibHeader = data.size() >= kZlibHeader && (data[0] & 0x0f) == Z_DEFLATED &&
                          (data[0] >> 4) <= 7 && (data[0] << 8 | data[1]) % 31 == 0 &&
                          (data[1] & 0x20) == 0;
  if (!zlibHeader || picture.bands.back().firstRow >= picture.height ||
      picture.bands.back().offset + kZlibChecksum >= data.size())
    return std::nullopt;
  return picture;
}

// Inflates one band into its rows, and its Adler-32 checksum of what it inflated. False unless
// the band's data makes exactly its rows, each unfiltered, and ends where the next band's starts
// at a block boundary (or, for the last, ends the stream just before the checksum).
bool inflateBand(const Picture& picture, std::size_t band, BandedPixels& pixels, uLong& adler) {
  const bool last = band + 1 == picture.bands.size();
  const std::size_t rowBytes = picture.rowBytes(), stride = rowBytes + 1;
  const std::size_t rowsAtOnce = std::max<std::size_t>(1, kInflatedAtOnce / stride);
  std::vector<Byte> inflated(rowsAtOnce * stride);

  z_stream stream{};
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  struct Ender {
    z_stream& stream;
    ~Ender() { inflateEnd(&stream); }
  } ender{stream};
  const std::size_t from = picture.bands[band].offset;
  stream.next_in = const_cast<Byte*>(picture.data().data() + from);
  stream.avail_in = static_cast<uInt>(picture.endOffset(band) - from);

  adler = adler32(0, nullptr, 0);
  bool ended = false;
  const std::uint32_t endRow = picture.endRow(band);
  for (std::uint32_t row = picture.bands[band].firstRow; row < endRow;) {
    const std::size_t rows = std::min<std::size_t>(rowsAtOnce, endRow - row);
    stream.next_out = inflated.data();
    stream.avail_out = static_cast<uInt>(rows * stride);
    while (stream.avail_out > 0) {
      if (ended) return false;
      const int result = inflate(&stream, Z_NO_FLUSH);
      if (result == Z_STREAM_END) {
        ended = true;
      } else if (result != Z_OK) {
        return false;
      }
    }
    adler = adler32(adler, inflated.data(), static_cast<uInt>(rows * stride));
    for (std::size_t i = 0; i < rows; ++i, ++row) {
      const Byte* in = &inflated[i * stride];
      if (*in++ != 0) return false;
      Color* out = pixels.colors.data() + std::size_t{row} * picture.width;
      if (picture.channels == 4) {
        std::memcpy(out, in, rowBytes);
      } else {
        for (std::uint32_t x = 0; x < picture.width; ++x, in += 3) out[x] = {in[0], in[1], in[2]};
      }
    }
  }
  // What is left of the band makes no more bytes: the end of the stream, or the end of a block
  // and the empty block of the flush, read a block at a time.
  Byte spare;
  stream.next_out = &spare;
  stream.avail_out = 1;
  while (!ended && stream.avail_in > 0) {
    const uInt before = stream.avail_in;
    const int result = inflate(&stream, Z_BLOCK);
    if (result == Z_STREAM_END) {
      ended = true;
    } else if (result != Z_OK || stream.avail_in == before) {
      return false;
    }
  }
  if (stream.avail_out != 1) return false;
  // Stopped at a block's end, zlib's data_type is 128, plus 64 in the last block, plus the bits
  // left over of the byte read last: none when the band ends at a byte, as a flush leaves it.
  constexpr int kAtBlockBoundary = 128;
  if (last) return ended && stream.avail_in == kZlibChecksum;
  return !ended && stream.data_type == kAtBlockBoundary;
}

// Runs the jobs on up to `threads` threads, the caller's among them, each taking the next job as
// it comes free. False once a job has failed; those not started then are not.
bool sideBySide(int threads, std::size_t jobs, const std::function<bool(std::size_t)>& job) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  const auto work = [&] {
    for (std::size_t taken; !failed && (taken = next++) < jobs;)
      if (!job(taken)) failed = true;
  };
  std::vector<std::thread> others;
  const std::size_t othersWanted = std::min<std::size_t>(std::max(threads, 1) - 1, jobs);
  try {
    while (others.size() < othersWanted) others.emplace_back(work);
  } catch (const std::system_error&) {
    // Fewer threads, then.
  }
  work();
  for (std::thread& other : others) other.join();
  return !failed;
}

}  // namespace

std::optional<BandedPixels> decodeBanded(std::span<const unsigned char> file, int threads) {
  const std::optional<Picture> read = readPicture(file);
  if (!read) return std::nullopt;
  const Picture& picture = *read;
  const std::size_t bands = picture.bands.size(),
                    count = std::size_t{picture.width} * picture.height;
  threads = static_cast<int>(std::min<std::size_t>(std::max(threads, 1), bands));
  BandedPixels pixels{static_cast<int>(picture.width), static_cast<int>(picture.height), {}};
  pixels.colors.reserve(count);
  // A fresh picture's pages are faulted in side by side before it is filled: one thread took
  // 10-11 ms of the world map's decoding for them, four 3-4.
  const long pageSize = sysconf(_SC_PAGESIZE);
  const std::size_t page = pageSize > 0 ? static_cast<std::size_t>(pageSize) : 4096;
  auto* const first = reinterpret_cast<Byte*>(pixels.colors.data());
  const std::size_t bytes = count * sizeof(Color);
  // The whole pages within the picture.
  const std::size_t skipped = (page - reinterpret_cast<std::uintptr_t>(first) % page) % page;
  Byte* const from = first + std::min(skipped, bytes);
  const std::size_t pages = (bytes - std::min(skipped, bytes)) / page;
  const std::size_t slices = std::min<std::size_t>(pages, threads);
  sideBySide(threads, slices, [&](std::size_t slice) {
    const std::size_t start = pages * slice / slices, end = pages * (slice + 1) / slices;
    // Where the kernel cannot, the filling faults them in.
    madvise(from + start * page, (end - start) * page, MADV_POPULATE_WRITE);
    return true;
  });
  pixels.colors.resize(count);

  // The bands, then the IDAT chunks' CRCs, shared out among the threads as each comes free.
  std::vector<uLong> adlers(bands);
  const bool inflated = sideBySide(threads, bands + 1, [&](std::size_t job) {
    return job < bands ? inflateBand(picture, job, pixels, adlers[job])
                       : std::ranges::all_of(picture.dataChunks, crcMatches);
  });
  if (!inflated) return std::nullopt;

  uLong adler = adlers.front();
  const std::size_t stride = picture.rowBytes() + 1;
  for (std::size_t band = 1; band < bands; ++band) {
    const std::size_t rows = picture.endRow(band) - picture.bands[band].firstRow;
    adler = adler32_combine(adler, adlers[band], static_cast<z_off_t>(rows * stride));
  }
  if (const std::span<const Byte> data = picture.data();
      adler != readBig(data.data() + data.size() - kZlibChecksum))
    return std::nullopt;
  return pixels;
}

int bandThreads() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores / 2, 1, kMostThreads);
}

}  // namespace engine
