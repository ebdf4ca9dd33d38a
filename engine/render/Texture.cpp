#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <unordered_set>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/Forever.h"
#include "engine/base/Log.h"
#include "engine/render/BandedPng.h"

namespace engine {

// Row by row, the run of opaque texels up to each column makes a histogram, whose largest
// rectangle a stack of rising heights finds. Columns of no height start nothing and end everything
// on the stack, and a row whose tallest column over its longest run of columns makes no rectangle
// larger than the best found so far is passed over: a figure's transparent margins and the rows
// beneath its widest part cost next to nothing (a figure of 990 by 1050, 4.7 ms rather than 1.4).
TexelBox opaqueInterior(const Pixels& pixels) {
  TexelBox best;
  long bestArea = 0;
  const int width = pixels.width;
  std::vector<int> heights(static_cast<std::size_t>(width) + 1, 0);
  std::vector<std::pair<int, int>> rising(static_cast<std::size_t>(width) + 1);
  for (int y = 0; y < pixels.height; ++y) {
    const Color* row = pixels.colors.data() + static_cast<std::size_t>(y) * width;
    int tallest = 0, run = 0, longest = 0;
    for (int x = 0; x < width; ++x) {
      const int height = row[x].a == 255 ? heights[x] + 1 : 0;
      heights[x] = height;
      tallest = std::max(tallest, height);
      run = height ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    if (static_cast<long>(tallest) * longest <= bestArea) continue;
    int top = 0;
    for (int x = 0; x <= width; ++x) {
      const int height = heights[x];
      if (height == 0 && top == 0) continue;
      int start = x;
      while (top > 0 && rising[top - 1].second >= height) {
        const auto [from, risen] = rising[--top];
        if (const long area = static_cast<long>(risen) * (x - from); area > bestArea) {
          bestArea = area;
          best = {from, y + 1 - risen, x, y + 1};
        }
        start = from;
      }
      if (height > 0) rising[top++] = {start, height};
    }
  }
  return best;
}

TexelBox visibleBounds(const Pixels& pixels) {
  TexelBox box{pixels.width, pixels.height, 0, 0};
  for (int y = 0; y < pixels.height; ++y) {
    const Color* row = pixels.colors.data() + static_cast<std::size_t>(y) * pixels.width;
    int first = 0;
    while (first < pixels.width && row[first].a == 0) ++first;
    if (first == pixels.width) continue;
    int last = pixels.width;
    while (row[last - 1].a == 0) --last;
    box = {std::min(box.left, first), std::min(box.top, y), std::max(box.right, last), y + 1};
  }
  return box.empty() ? TexelBox{} : box;
}

SeeThroughBlocks::SeeThroughBlocks(const Pixels& pixels) {
  if (pixels.width <= 0 || pixels.height <= 0) return;
  columns_ = (pixels.width + kBlock - 1) / kBlock;
  rows_ = (pixels.height + kBlock - 1) / kBlock;
  std::vector<std::uint8_t> shows(static_cast<std::size_t>(columns_) * rows_, 0);
  for (int y = 0; y < pixels.height; ++y) {
    const Color* row = pixels.colors.data() + static_cast<std::size_t>(y) * pixels.width;
    std::uint8_t* blocks = shows.data() + static_cast<std::size_t>(y / kBlock) * columns_;
    for (int x = 0; x < pixels.width; ++x) blocks[x / kBlock] |= row[x].a != 0;
  }
  const auto stride = static_cast<std::size_t>(columns_) + 1;
  counts_.assign(stride * (static_cast<std::size_t>(rows_) + 1), 0);
  for (int row = 0; row < rows_; ++row) {
    std::uint32_t along = 0;
    for (int column = 0; column < columns_; ++column) {
      along += shows[static_cast<std::size_t>(row) * columns_ + column];
      counts_[(row + 1) * stride + column + 1] = counts_[row * stride + column + 1] + along;
    }
  }
}

bool SeeThroughBlocks::anyVisible(const TexelBox& texels) const {
  const int left = std::clamp(texels.left / kBlock, 0, columns_);
  const int top = std::clamp(texels.top / kBlock, 0, rows_);
  const int right = std::clamp((texels.right + kBlock - 1) / kBlock, 0, columns_);
  const int bottom = std::clamp((texels.bottom + kBlock - 1) / kBlock, 0, rows_);
  if (right <= left || bottom <= top) return false;
  const auto stride = static_cast<std::size_t>(columns_) + 1;
  const auto at = [&](int row, int column) { return counts_[row * stride + column]; };
  return at(bottom, right) - at(top, right) - at(bottom, left) + at(top, left) != 0;
}

namespace {

constexpr float kPixelsPerMetreAtDensityOne = 2835.f;
// What the pointer keeps up: a name no layout has.
const std::string kPointer = "\n pointer";
// What a press that became a drag keeps up, and for how long after the hand last moved. A drag of
// the town begun on the plaza's door decoded the room and its sixteen figure sheets again at every
// press, 1.5 s apart: they had been let go as idle between.
const std::string kDragged = "\n dragged";
constexpr std::uint32_t kKeptAfterDragMilliseconds = 5000;
// The plaza's room (6.7 MB) with its sixteen figure sheets (55 MB with their halved copies, so some
// 44 whole) is about 51 MB; more than this is not one screen's.
constexpr std::size_t kBytesKeptForADrag = 64u << 20;
constexpr float kUnusedPixelsWorthKeeping = 12e6f;
// How many of them go in one frame, once they are that many.
constexpr int kPurgedAFrame = 8;
// Decoded pixels waiting for their first drawing, at most.
constexpr std::size_t kBytesDecodedAhead = 128u << 20;
// Uploaded pictures kept however long they stay unused, and how long an unused one is kept beyond.
constexpr std::size_t kUploadedBytesWorthKeeping = 32u << 20;
constexpr std::uint32_t kIdleMilliseconds = Texture::kIdleMilliseconds;
// Pictures this large are screens' backdrops (the world map's ground 16 MB, the town's 17, a room's
// 7-10), and one that no frame has had for a second means its screen has closed: it is let go then,
// and the heap's holes it leaves are given back at once rather than at the decoders' pace. Kept the
// 3 s of a small one, the map's ground was still up 3 s after the map closed: 246-255 MB resident
// then, 228-231 once it was gone.
constexpr std::size_t kLetGoSoonFrom = 6u << 20;
constexpr std::uint32_t kLargeIdleMilliseconds = 1000;
// A picture that nothing but the cache holds any longer, no node showing it or about to, is a
// closed screen's as surely, and from this size it goes in the first frame that does not have it:
// the square's figure sheets (sixteen of 1.75-4 MB, 55 MB with their halved copies) were up 3 s
// after it closed, and 1.5 s after it the game held 304 MB resident, 245 once they were gone; let
// go a second after the close, they were still up as the town's pictures let go beneath it were
// decoded again, and the close took the game to 335-349 MB. The dialogs' window frame (1.5 MB),
// which the next dialog shows again, keeps its 3 s.
constexpr std::size_t kLetGoSoonUnheldFrom = 3u << 19;
// Pictures beneath an open screen are kept up to this, so that closing it shows at once what was
// there: the late town with the hero list over it holds 69 MB, with the world map 78 MB; a followed
// battle alone holds 88-110 MB, and what lies beneath it goes.
constexpr std::size_t kBytesKeptBeneath = 80u << 20;
// What moves on beneath a screen is made ahead up to this size, a figure's pose or a label, and
// up to this much in all until it is shown. Larger pictures beneath wait for the drawing: the
// town's and the map's, let go under a battle for room and made ahead again, held the room full
// and 13 MB more resident.
constexpr std::size_t kLargestMadeBeneath = 1u << 20;
constexpr std::size_t kBytesMadeBeneath = 2u << 20;
// Pictures with transparency of this many pixels and more that a press decodes ahead have their
// halved copy made with them: the figures of the square, 700 to 1000 pixels on a side, are drawn at
// both sizes. An opaque one, a room's or the world map's ground, is drawn whole.
constexpr float kHalvedAheadFrom = 512.f * 512.f;
// Small ones with transparency of at most this many pixels, marks, frames and icons that cells and
// pages draw at a fraction of their size, have their copies halved once and twice made with them:
// the hero list draws its class and state marks (108 pixels on a side) and its equipment frames
// (206) halved, its attribute icons halved twice, and its first frame was held back to decode them
// again. The copies cost a third more of very little.
constexpr float kReducedAheadUpTo = 256.f * 256.f;
// llvmpipe clears a texture's storage as it makes it, and on pages fresh from the kernel that costs
// a fault a page, on the machine measured some 3 us, 1 ms a MB: after an instant click the square
// made 62 MB of textures, 16,000 faults and 47 ms of the game's thread. Pixels are decoded on the
// decoders' threads and freed on the game's once up. With one heap for every thread and large
// buffers in it, rather than each mapped on its own and unmapped when freed, a texture made next
// takes the pages of pixels just uploaded: the square's then made 5,100 faults, 26 ms, the room's
// and the first figures' made before any pixels were freed. Buffers up to this size are taken from
// the heap, and its free top is given back beyond this size, the rest by the decoders' trim below.
constexpr int kMappedFrom = 64 << 20;
constexpr int kTrimmedFrom = 64 << 20;
// Pixels freed leave holes in the heap; a decoder with nothing to do gives them back at most this
// often.
constexpr std::uint32_t kTrimEveryMilliseconds = 2000;
// A trim waits for the window's frame under way to end (Texture::frameUnderWay) at most this long:
// frames held back for their pictures follow one another with no wait between them.
constexpr std::chrono::milliseconds kTrimWaitsForAFrame{100};
// A first frame that needs many pictures decodes them side by side on these and the game's own:
// three, and four on a machine of eight cores or more. On 15 cores, the square's first opening
// after an instant click took 157 ms with two, 135 with three, 106 with four, 109 with six and 110
// with eight (medians of three, the town painting beside them on the renderer's threads); the
// world map's 96-100 ms with any, its ground taking one decoder alone. A machine of fewer cores
// keeps the three it had. BRACKENHOLT_DECODERS sets how many, for measuring.
int decoderThreads() {
  if (const char* forced = std::getenv("BRACKENHOLT_DECODERS")) {
    return std::clamp(std::atoi(forced), 1, 16);
  }
  cpu_set_t usable;
  const int cores = sched_getaffinity(0, sizeof usable, &usable) == 0
                        ? CPU_COUNT(&usable)
                        : static_cast<int>(std::thread::hardware_concurrency());
  return cores >= 8 ? 4 : 3;
}
// What the decoders have in hand for screens still to open, at most, before they start on another:
// the pixels being made, and those made in the last 100 ms and not taken (what goes up between
// frames is taken within a frame or two; what waits for a screen's first drawing holds nothing
// up). Decoded all at once as the pointer came to the square's button, its sixteen figure sheets
// held 22-41 MB of pixels beside the textures made for them and the town's 70 MB: 324-335 MB
// resident.
constexpr std::size_t kPixelsInHandAtMost = 16u << 20;
constexpr std::uint32_t kPixelsInHandMilliseconds = 100;
// Pixels decoded ahead that no drawing took in this long are let go.
constexpr std::uint32_t kDecodedAheadKeptMilliseconds = 30000;

using UploadedTextures = std::unordered_set<Texture*>;

// What releaseIdle's last walk over the pictures up found. A frame walks them again only once
// something they hold has changed, the idle time of one runs out, time goes back, or a large one
// that a frame has not had comes to be held by the cache alone: the late town, with some hundreds
// up, walked them three times in every frame, and found nothing to let go in all but a few.
struct IdleWalk {
  bool walked = false;
  std::uint64_t changes = 0;
  std::uint32_t at = 0;
  // The first moment after it when a picture's idle time runs out.
  std::optional<std::uint32_t> due;
  // The pictures held more than is worth keeping, and of them those let go once unheld.
  bool overWorth = false;
  std::vector<const Texture*> unheld;
};

// Read ahead for a screen that is not to open after all, to be let go at the end of the next frame.
struct LettingGo {
  std::vector<TextureRef> textures;
};

// Pictures that a covered screen is to show, and how many frames had been painted when each was
// asked for: it goes to the decoder once another has been. Those made ahead for a screen still to
// open are kept, once up, as long as pixels decoded ahead would be, or until a frame shows them.
struct UploadsBehind {
  struct Wanted {
    TextureRef texture;
    std::uint64_t paintedBefore = 0;
    bool kept = false;
    bool handedOver = false;
    std::uint32_t since = 0;
    // When a kept one was last marked used here; a frame that showed it has marked it since.
    std::uint32_t keptUsed = 0;
    // Its texture has been made before the pixels came, or was to be.
    bool madeEarly = false;
  };
  std::uint64_t painted = 0;
  // How many had been painted at the last call between frames.
  std::uint64_t paintedAtLastCall = 0;
  std::vector<Wanted> wanted;
  // Texts to draw and upload, the first asked first (Texture::drawAhead).
  std::vector<TextureRef> texts;
};

// Storage for the textures of large pictures about to come back, its pages touched on a thread of
// its own and handed to the heap just before the renderer makes the texture, which then takes
// them: made on fresh pages, the town's ground and its bgitem took 13-20 ms each of the game's
// thread, most of it a fault a page. Held no longer than until the texture is made, or the
// pointer moves on.
class Warmer {
 public:
  void warm(const Texture* texture, std::size_t bytes) {
    std::lock_guard lock(mutex_);
    if (!blocks_.try_emplace(texture, nullptr).second) return;
    // Room for the renderer's alignment of rows and tiles besides the pixels.
    const std::size_t size = bytes + bytes / 8 + (1u << 20);
    std::thread([this, texture, size] {
      auto* block = static_cast<volatile char*>(std::malloc(size));
      constexpr std::size_t kPage = 4096;
      for (std::size_t at = 0; block && at < size; at += kPage) block[at] = 0;
      std::lock_guard lock(mutex_);
      const auto found = blocks_.find(texture);
      if (found == blocks_.end() || found->second) {
        std::free(const_cast<char*>(block));
      } else {
        found->second = const_cast<char*>(block);
      }
    }).detach();
  }
  bool ready(const Texture* texture) {
    std::lock_guard lock(mutex_);
    const auto found = blocks_.find(texture);
    return found != blocks_.end() && found->second;
  }
  // Frees the block warmed for the texture, if it is ready, for the texture about to be made; one
  // still being warmed is freed once it is.
  void take(const Texture* texture) {
    std::lock_guard lock(mutex_);
    const auto found = blocks_.find(texture);
    if (found == blocks_.end()) return;
    std::free(found->second);
    blocks_.erase(found);
  }
  void dropAll() {
    std::lock_guard lock(mutex_);
    for (const auto& [texture, block] : blocks_) std::free(block);
    blocks_.clear();
  }

 private:
  std::mutex mutex_;
  // Null while its pages are being touched.
  std::unordered_map<const Texture*, void*> blocks_;
};

// While the pointer rests on a button that closes the screen on top: the files handed to the
// decoders for what its closing would show, and not yet taken from them.
struct Revealing {
  bool wanted = false;
  std::vector<std::string> asked;
};

struct PngHeader {
  Size pixelSize;
  // Grey or colour with no alpha channel and no transparent colour.
  bool opaque = false;
  float density = 1.f;
  Insets insets;
};

std::uint32_t bigEndian(const char* bytes) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes, sizeof value);
  return SDL_SwapBE32(value);
}

// Reads the chunks that come before the pixels.
std::optional<PngHeader> readHeader(const std::string& path) {
  constexpr std::uint32_t kLongestHeaderChunk = 1 << 16;
  constexpr std::string_view kInsetsKeyword("insets\0", 7);
  std::ifstream file(path, std::ios::binary);
  char head[8];
  if (!file.read(head, 8) || std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) != 0) return std::nullopt;

  PngHeader header;
  while (file.read(head, 8)) {
    const std::uint32_t length = bigEndian(head);
    const std::string_view type(head + 4, 4);
    if (type == "IDAT" || length > kLongestHeaderChunk) break;
    std::string data(length, '\0');
    file.read(data.data(), length).ignore(4);
    if (type == "IHDR" && length >= 10) {
      header.pixelSize = {bigEndian(data.data()), bigEndian(data.data() + 4)};
      constexpr char kGrey = 0, kColour = 2;
      header.opaque = data[9] == kGrey || data[9] == kColour;
    } else if (type == "tRNS") {
      header.opaque = false;
    } else if (type == "pHYs" && length >= 4) {
      const float density =
          static_cast<float>(bigEndian(data.data())) / kPixelsPerMetreAtDensityOne;
      header.density = std::max(0.01f, std::round(density * 200.f) / 200.f);
    } else if (type == "tEXt" && data.starts_with(kInsetsKeyword)) {
      auto& [left, top, right, bottom] = header.insets;
      std::istringstream(data.substr(kInsetsKeyword.size())) >> left >> top >> right >> bottom;
    }
  }
  if (header.pixelSize.empty()) return std::nullopt;
  return header;
}

std::atomic<std::uint64_t> filesDecoded{0};
std::atomic<void (*)(const std::string&)> beforeReading{nullptr};
std::atomic<std::uint64_t> heapTrims{0};
std::atomic<std::uint64_t> pixelsOrderedGoingUp{0};
// The order of the device that took the last file's pixels staged, which the decoders put the
// pixels they make in: done on the game's thread as they went up, it held the frame in which the
// pointer came over a building's door 4-9 ms, for the 1.7 million pixels of the room's backdrop.
std::atomic<Device::PixelOrder> pixelOrderAhead{nullptr};

// Only the game's own thread makes textures.
struct TexturesMade {
  std::chrono::nanoseconds time{0};
  std::string largest;
  std::size_t largestBytes = 0;
  std::uint64_t count = 0;
};

// A texture for pixels of this size, timed for the frame log. Null when the renderer cannot make
// one.
Picture* makeTexture(Device* device, int width, int height, const std::string& path) {
  const auto making = std::chrono::steady_clock::now();
  Picture* texture =
      device->makePicture(SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  TexturesMade& made = forever<TexturesMade>();
  made.time += std::chrono::steady_clock::now() - making;
  ++made.count;
  if (const std::size_t size = std::size_t(width) * height * sizeof(Color);
      size > made.largestBytes) {
    made.largest = path.empty() ? "-" : path;
    made.largestBytes = size;
  }
  if (texture) device->setPictureFilter(texture, SDL_ScaleModeLinear);
  return texture;
}

bool sizeIs(Picture* texture, int width, int height) {
  int w = 0, h = 0;
  return texture->device().pictureSize(texture, &w, &h) == 0 && w == width && h == height;
}

// The loader gives a PNG with alpha as RGBA and one without as RGB: those two are taken straight
// into the pixels, in one pass over memory, rather than converted into another picture first and
// copied from there (for the world map, 3368 by 1280 without alpha, 16 ms past the loader rather
// than 26); anything else is converted.
Pixels rgbaOf(SDL_Surface* loaded) {
  const int width = loaded->w, height = loaded->h;
  const auto format = loaded->format->format;
  if (format == SDL_PIXELFORMAT_RGBA32 && loaded->pitch == width * int{sizeof(Color)}) {
    const auto* first = static_cast<const Color*>(loaded->pixels);
    return {width, height, {first, first + std::ptrdiff_t{width} * height}};
  }
  if (format == SDL_PIXELFORMAT_RGB24) {
    Pixels pixels{width, height, std::vector<Color>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
      const auto* in = static_cast<const std::uint8_t*>(loaded->pixels) +
                       static_cast<std::ptrdiff_t>(y) * loaded->pitch;
      Color* out = pixels.colors.data() + static_cast<std::ptrdiff_t>(y) * width;
      for (int x = 0; x < width; ++x, in += 3) out[x] = {in[0], in[1], in[2], 255};
    }
    return pixels;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  Pixels pixels;
  if (rgba) {
    const auto* first = static_cast<const Color*>(rgba->pixels);
    pixels = {rgba->w, rgba->h, {first, first + std::ptrdiff_t{rgba->w} * rgba->h}};
  }
  SDL_FreeSurface(rgba);
  return pixels;
}

// A disk that fails a read answers again soon, as a rule.
constexpr int kReadTries = 5;
constexpr auto kBetweenTries = std::chrono::milliseconds(20);

template <class Read>
auto readTryingAgain(const Read& read) {
  for (int tried = 1;; ++tried) {
    auto got = read();
    if (got || tried == kReadTries) return got;
    std::this_thread::sleep_for(kBetweenTries);
  }
}

// A picture's file is read whole before it is decoded, this long at most.
constexpr std::streamoff kLongestPictureFile = std::streamoff{1} << 30;

// A picture file's bytes; nothing where a read of it failed. A file longer than any picture gives
// no bytes, which decode to nothing.
std::optional<std::vector<unsigned char>> readPictureFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff length = in.tellg();
  if (length < 0) return std::nullopt;
  if (length > kLongestPictureFile) return std::vector<unsigned char>();
  std::vector<unsigned char> bytes(static_cast<std::size_t>(length));
  if (!in.seekg(0) || !in.read(reinterpret_cast<char*>(bytes.data()), length)) return std::nullopt;
  return bytes;
}

Pixels decode(const std::string& path) {
  ++filesDecoded;
  if (void (*told)(const std::string&) = beforeReading.load()) told(path);
  // Mends a read that failed for a moment within a picture's data being taken for a damaged
  // picture: the screen that showed it went without it for the run. The file is read whole, and
  // read again as a header is; bytes read whole that do not decode are a damaged file, not read
  // again.
  const std::optional<std::vector<unsigned char>> file =
      readTryingAgain([&path] { return readPictureFile(path); });
  if (!file) return {};
  // Large pictures are inflated in bands side by side, when the file says where they are.
  if (std::optional<BandedPixels> banded =
          decodeBanded(std::span<const unsigned char>(*file), bandThreads()))
    return {banded->width, banded->height, std::move(banded->colors)};
  SDL_RWops* bytes = SDL_RWFromConstMem(file->data(), static_cast<int>(file->size()));
  SDL_Surface* loaded = bytes ? IMG_Load_RW(bytes, 1) : nullptr;
  Pixels pixels;
  if (loaded) pixels = rgbaOf(loaded);
  SDL_FreeSurface(loaded);
  return pixels;
}

// Sums of four opacities, 1 to 1020, and the multipliers that divide by them: for any sum of
// colour times opacity, at most 255 times the divisor, (sum * multiplier) >> 32 is the quotient.
struct Reciprocals {
  Reciprocals() {
    for (std::size_t divisor = 1; divisor < of.size(); ++divisor) {
      of[divisor] = (std::uint64_t{1} << 32) / divisor + 1;
    }
  }
  std::array<std::uint64_t, 4 * 255 + 1> of{};
};

// The mean of four pixels, colour weighted by opacity so that edges do not darken. Four opaque
// ones, or four clear ones, as most of a figure's are, need no division.
Color meanOfFour(Color p, Color q, Color s, Color t) {
  static const Reciprocals reciprocals;
  const int a = p.a + q.a + s.a + t.a;
  if (a == 0) return {0, 0, 0, 0};
  if (a == 4 * 255) {
    const auto mean = [](int sum) { return static_cast<std::uint8_t>(sum >> 2); };
    return {mean(p.r + q.r + s.r + t.r), mean(p.g + q.g + s.g + t.g), mean(p.b + q.b + s.b + t.b),
            255};
  }
  const std::uint64_t multiplier = reciprocals.of[a];
  const auto mean = [multiplier](int sum) {
    return static_cast<std::uint8_t>((static_cast<std::uint64_t>(sum) * multiplier) >> 32);
  };
  return {mean(p.r * p.a + q.r * q.a + s.r * s.a + t.r * t.a),
          mean(p.g * p.a + q.g * q.a + s.g * s.a + t.g * t.a),
          mean(p.b * p.a + q.b * q.a + s.b * s.a + t.b * t.a), static_cast<std::uint8_t>(a >> 2)};
}

}  // namespace

Pixels halve(const Pixels& from) {
  const int width = (from.width + 1) / 2, height = (from.height + 1) / 2;
  Pixels to{width, height, std::vector<Color>(static_cast<std::size_t>(width) * height)};
  const int pairs = from.width / 2;
  for (int y = 0; y < height; ++y) {
    const Color* upper = from.colors.data() + static_cast<std::size_t>(2 * y) * from.width;
    const Color* lower = 2 * y + 1 < from.height ? upper + from.width : upper;
    Color* out = to.colors.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < pairs; ++x) {
      out[x] = meanOfFour(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
    }
    if (pairs < width) {
      const int last = from.width - 1;
      out[pairs] = meanOfFour(upper[last], upper[last], lower[last], lower[last]);
    }
  }
  return to;
}

namespace {

// Whether every pixel is opaque: their words anded together, a block at a time, which the compiler
// does many at once (a room of 1950 by 900, 0.6 ms rather than 1.5).
bool allOpaque(const Pixels& pixels) {
  constexpr std::size_t kBlock = 4096;
  static_assert(sizeof(Color) == sizeof(std::uint32_t));
  const std::size_t count = pixels.colors.size();
  const auto* bytes = reinterpret_cast<const unsigned char*>(pixels.colors.data());
  for (std::size_t i = 0; i < count;) {
    std::uint32_t all = ~0u;
    for (const std::size_t end = std::min(count, i + kBlock); i < end; ++i) {
      std::uint32_t word;
      std::memcpy(&word, bytes + sizeof word * i, sizeof word);
      all &= word;
    }
    unsigned char anded[sizeof all];
    std::memcpy(anded, &all, sizeof all);
    if (anded[offsetof(Color, a)] != 255) return false;
  }
  return true;
}

// Halving keeps pixels opaque or not as they were. A picture made when first painted (as yet only
// a label's text) has no opaque interior worth the search, which read every pixel of the
// chronicle's text, 440,000 of them, in the frame that opened it.
PreparedPixels prepare(Pixels pixels, int reduction, bool madeWhenPainted = false) {
  PreparedPixels prepared;
  prepared.opaque = allOpaque(pixels);
  for (int i = 0; i < reduction && !pixels.colors.empty(); ++i) pixels = halve(pixels);
  prepared.pixels = std::move(pixels);
  if (!prepared.opaque && !madeWhenPainted) {
    prepared.interior = opaqueInterior(prepared.pixels);
    prepared.visible = visibleBounds(prepared.pixels);
    if (!prepared.visible.empty()) prepared.blocks = SeeThroughBlocks(prepared.pixels);
  }
  return prepared;
}

// Pixels prepared at one reduction, halved `more` times further: the same as prepare() at the
// sum. The pixels given stay as they are.
PreparedPixels halvedFurther(const PreparedPixels& from, int more) {
  if (more == 0 || from.pixels.colors.empty()) return from;
  PreparedPixels prepared{halve(from.pixels), from.opaque, {}, {}, {}, from.orderedBy};
  for (int i = 1; i < more; ++i) prepared.pixels = halve(prepared.pixels);
  if (!prepared.opaque) {
    prepared.interior = opaqueInterior(prepared.pixels);
    prepared.visible = visibleBounds(prepared.pixels);
    if (!prepared.visible.empty()) prepared.blocks = SeeThroughBlocks(prepared.pixels);
  }
  return prepared;
}

// A file's pixels at one reduction.
std::string keyOf(const std::string& path, int reduction) {
  return path + '\n' + static_cast<char>('0' + reduction);
}

// Decodes and halves files on threads of its own, in the order asked, and holds the pixels until
// the drawing takes them.
class AheadDecoder {
 public:
  // False when it holds too much to take this one on. What a frame draws now goes before what is
  // decoded for a screen still to open, and takes the file's other sizes with it, so that a
  // screen's first frame does not wait behind the pictures of the next.
  bool want(const std::string& path, int reduction, std::size_t bytes, bool drawnNow) {
    const std::string key = keyOf(path, reduction);
    std::lock_guard lock(mutex_);
    forgotten_.erase(path);
    if (drawnNow) hurry(path);
    if (running_.contains(key) || done_.contains(key) ||
        std::ranges::any_of(queue_, [&](const Job& job) { return job.key == key; })) {
      return true;
    }
    if (held_ + bytes > kBytesDecodedAhead) return false;
    held_ += bytes;
    sizes_[key] = bytes;
    queue_.insert(drawnNow ? firstLater() : queue_.end(), {key, path, reduction, drawnNow});
    if (threads_.empty()) {
      // SDL starts its millisecond clock at the first call, unguarded: a decoder making that first
      // call beside the game's thread could read it started but not yet set, and the game's stamps
      // then lay days apart from the decoders', so that a picture made ahead was taken for long
      // idle. Started here, before any decoder runs.
      SDL_GetTicks();
      for (int i = 0, count = decoderThreads(); i < count; ++i) {
        threads_.emplace_back([this] { work(); });
      }
    }
    changed_.notify_all();
    return true;
  }

  void expire(std::uint32_t now) {
    std::lock_guard lock(mutex_);
    if (!oldest_ ||
        static_cast<std::int32_t>(now - *oldest_) <= std::int32_t{kDecodedAheadKeptMilliseconds}) {
      return;
    }
    oldest_.reset();
    for (auto entry = done_.begin(); entry != done_.end();) {
      // A decoder halving these pixels for another size reads them without the lock. Pixels a
      // decoder finished after the caller read the clock are younger than `now`: kept (counted
      // unsigned, they looked 49 days old and were let go, to be decoded again).
      const auto age = static_cast<std::int32_t>(now - entry->second.when);
      if (age <= std::int32_t{kDecodedAheadKeptMilliseconds} ||
          reading_.contains(entry->second.path)) {
        noteDecodedAt(entry->second.when);
        ++entry;
        continue;
      }
      release(entry->first);
      entry = done_.erase(entry);
    }
  }

  // The pixels when decoded ahead, waiting for them while they are being decoded, or another size
  // of the file is being made. When the file was not asked for at this size, or not started, they
  // are decoded here.
  PreparedPixels take(const std::string& path, int reduction) {
    const std::string key = keyOf(path, reduction);
    std::unique_lock lock(mutex_);
    const auto otherSizeQueued = [&] {
      return std::ranges::any_of(
          queue_, [&](const Job& job) { return job.path == path && job.key != key; });
    };
    // While other sizes of the file wait for a decoder, this one is left to it too, so that one
    // reading makes them all; else a size not started is decoded here rather than waited for.
    changed_.wait(lock, [&] {
      return !running_.contains(key) && !reading_.contains(path) && !otherSizeQueued();
    });
    if (std::optional<PreparedPixels> done = takeDone(key)) return std::move(*done);
    if (const auto queued =
            std::ranges::find_if(queue_, [&](const Job& job) { return job.key == key; });
        queued != queue_.end()) {
      queue_.erase(queued);
      release(key);
    }
    lock.unlock();
    return prepare(decode(path), reduction);
  }

  // For a screen that is not to open after all: what waits for a decoder for it, and what is made
  // and not taken, go now, and what a decoder is making of it goes as it is done, unless a frame or
  // another screen asks for it meanwhile. How many bytes of pixels that was.
  std::size_t forget(const std::string& path, bool whileRead = true) {
    std::lock_guard lock(mutex_);
    if (!whileRead && reading_.contains(path)) return 0;
    const std::size_t before = held_;
    for (auto job = queue_.begin(); job != queue_.end();) {
      if (job->path != path || job->drawnNow) {
        ++job;
        continue;
      }
      release(job->key);
      job = queue_.erase(job);
    }
    if (reading_.contains(path)) {
      forgotten_.insert(path);
    } else {
      std::erase_if(done_, [&](const auto& entry) {
        if (entry.second.path != path) return false;
        release(entry.first);
        return true;
      });
    }
    return before - held_;
  }

  // Everything waiting, made and not taken, and what a decoder is making as it is done.
  void forgetAll() {
    std::lock_guard lock(mutex_);
    for (const Job& job : queue_) release(job.key);
    queue_.clear();
    forgotten_.insert(reading_.begin(), reading_.end());
    for (const auto& entry : done_) release(entry.first);
    done_.clear();
  }

  // Pixels handed over have been freed: soon, and not too often, a decoder gives the holes back;
  // `now`, once a screen's large pictures have gone, at once.
  void trimSoon(bool now = false) {
    std::lock_guard lock(mutex_);
    trimNow_ = trimNow_ || now;
    if (threads_.empty() || (trimWanted_ && !now)) return;
    trimWanted_ = true;
    changed_.notify_one();
  }

  // The window's thread is working on a frame, or waits for the next. A trim holds the one heap
  // that every thread shares from its first hole to its last, so a frame that asked the heap for
  // anything meanwhile waited for all of it: the town's first frame after the square, whose closing
  // let go of the tour's most pictures, stood 10-16 ms in its paint while a decoder gave back
  // their holes. Trims wait for the frame's end, and a window that is only waiting is woken.
  void frameUnderWay(bool underWay) {
    frameUnderWay_.store(underWay);
    if (underWay || !trimWaiting_.load()) return;
    std::lock_guard lock(mutex_);
    changed_.notify_all();
  }

  // For the heap's log: the pixels made and not yet taken.
  std::size_t bytesDone() {
    std::lock_guard lock(mutex_);
    std::size_t bytes = 0;
    for (const auto& [key, decoded] : done_) bytes += decoded.prepared.pixels.colors.size() * 4;
    return bytes;
  }

  // Whether no file waits for a decoder or is being read.
  bool atRest() {
    std::lock_guard lock(mutex_);
    return queue_.empty() && reading_.empty();
  }

  // Whether the pixels at this reduction are waiting for a decoder, being made, or made and not
  // yet taken.
  bool asked(const std::string& path, int reduction) {
    const std::string key = keyOf(path, reduction);
    std::lock_guard lock(mutex_);
    return running_.contains(key) || done_.contains(key) ||
           std::ranges::any_of(queue_, [&](const Job& job) { return job.key == key; });
  }

  // The pixels if they are ready, without waiting. Not while a decoder makes another size from
  // them, nor while a smaller size still waits for a decoder to halve it from them: taken first,
  // the file was read a second time for that size, and a press's picture went up without it.
  std::optional<PreparedPixels> takeIfReady(const std::string& path, int reduction) {
    std::lock_guard lock(mutex_);
    if (reading_.contains(path) || std::ranges::any_of(queue_, [&](const Job& job) {
          return job.path == path && job.reduction > reduction;
        })) {
      return std::nullopt;
    }
    return takeDone(keyOf(path, reduction));
  }

 private:
  struct Job {
    std::string key;
    std::string path;
    int reduction = 0;
    // For a frame being drawn, not for a screen still to open.
    bool drawnNow = false;
  };

  // Under the lock. Where the jobs for screens still to open begin.
  std::deque<Job>::iterator firstLater() {
    return std::ranges::find_if(queue_, [](const Job& job) { return !job.drawnNow; });
  }

  // Under the lock. Moves the file's jobs for a later screen up among those for the frame.
  void hurry(const std::string& path) {
    const auto ofFile = [&](const Job& job) { return job.path == path; };
    const auto later = firstLater();
    if (std::none_of(later, queue_.end(), ofFile)) return;
    for (auto job = later; job != queue_.end(); ++job) {
      if (ofFile(*job)) job->drawnNow = true;
    }
    std::stable_partition(queue_.begin(), queue_.end(),
                          [](const Job& job) { return job.drawnNow; });
  }

  // A job whose file no other decoder is working on: one that is makes this size too.
  // One for a screen still to open waits while the pixels being made and those made in the last
  // moments and not yet taken add up to kPixelsInHandAtMost: they go up one by one between frames,
  // and the textures they go into are made as they come.
  std::deque<Job>::iterator runnable() {
    const bool room = pixelsInHand() < kPixelsInHandAtMost;
    return std::ranges::find_if(queue_, [&](const Job& job) {
      return !reading_.contains(job.path) && (room || job.drawnNow);
    });
  }

  // Under the lock.
  std::size_t pixelsInHand() const {
    std::size_t bytes = 0;
    const std::uint32_t now = SDL_GetTicks();
    for (const std::string& key : running_) {
      if (const auto size = sizes_.find(key); size != sizes_.end()) bytes += size->second;
    }
    for (const auto& [key, decoded] : done_) {
      if (static_cast<std::int32_t>(now - decoded.when) > std::int32_t{kPixelsInHandMilliseconds}) {
        continue;
      }
      if (const auto size = sizes_.find(key); size != sizes_.end()) bytes += size->second;
    }
    return bytes;
  }

  // Under the lock. The pixels of a finer size of the file than this, decoded and not yet taken,
  // and that size's reduction; or null.
  std::pair<const PreparedPixels*, int> decodedFiner(const std::string& path, int reduction) {
    for (int finer = reduction - 1; finer >= 0; --finer) {
      if (const auto found = done_.find(keyOf(path, finer)); found != done_.end()) {
        return {&found->second.prepared, finer};
      }
    }
    return {nullptr, 0};
  }

  std::optional<PreparedPixels> takeDone(const std::string& key) {
    const auto found = done_.find(key);
    if (found == done_.end()) return std::nullopt;
    PreparedPixels prepared = std::move(found->second.prepared);
    done_.erase(found);
    release(key);
    // A decoder waiting for room may go on.
    changed_.notify_all();
    return prepared;
  }

  void work() {
    std::unique_lock lock(mutex_);
    for (;;) {
      const auto workToDo = [&] { return runnable() != queue_.end() || trimWanted_; };
      // Jobs waiting for room are looked at again as the pixels in hand age.
      while (!workToDo()) {
        if (queue_.empty()) {
          changed_.wait(lock);
        } else {
          changed_.wait_for(lock, std::chrono::milliseconds(kPixelsInHandMilliseconds));
        }
      }
      if (runnable() == queue_.end()) {
        const std::uint32_t since = SDL_GetTicks() - trimmed_;
        if (!trimNow_ && since < kTrimEveryMilliseconds) {
          // Jobs waiting for room are looked at again as the pixels in hand age here too: waiting
          // for the trim's time alone, they waited up to 2 s with room long since made.
          const std::uint32_t wait =
              queue_.empty() ? kTrimEveryMilliseconds - since
                             : std::min(kTrimEveryMilliseconds - since, kPixelsInHandMilliseconds);
          changed_.wait_for(lock, std::chrono::milliseconds(wait),
                            [&] { return runnable() != queue_.end() || trimNow_; });
          if (!trimNow_ &&
              (runnable() != queue_.end() || SDL_GetTicks() - trimmed_ < kTrimEveryMilliseconds)) {
            continue;
          }
        }
        if (!trimWanted_) continue;
        if (!betweenFrames(lock)) continue;
        trimWanted_ = false;
        trimNow_ = false;
        trimmed_ = SDL_GetTicks();
        lock.unlock();
        malloc_trim(0);
        ++heapTrims;
        lock.lock();
        continue;
      }
      const std::string path = runnable()->path;
      reading_.insert(path);
      // Every size of the file that is asked for is made from one reading of it, or from a finer
      // size decoded ahead and not yet drawn: the finest first, then each coarser one halved from
      // the last. Sizes asked for meanwhile are made too before any is handed over.
      std::map<int, PreparedPixels> made;
      for (std::vector<Job> jobs; !(jobs = takeQueued(path, made)).empty();) {
        for (const Job& job : jobs) running_.insert(job.key);
        const auto [finer, finerReduction] = made.empty()
                                                 ? decodedFiner(path, jobs.front().reduction)
                                                 : std::pair<const PreparedPixels*, int>{};
        lock.unlock();
        for (const Job& job : jobs) {
          if (const auto next = made.lower_bound(job.reduction); next != made.begin()) {
            const auto& [reduction, pixels] = *std::prev(next);
            made[job.reduction] = halvedFurther(pixels, job.reduction - reduction);
          } else if (finer) {
            made[job.reduction] = halvedFurther(*finer, job.reduction - finerReduction);
          } else {
            made[job.reduction] = prepare(decode(path), job.reduction);
          }
          // Last, as what is made of them reads their colours in either order alike.
          PreparedPixels& prepared = made[job.reduction];
          const Device::PixelOrder order = pixelOrderAhead.load(std::memory_order_relaxed);
          if (order && !prepared.orderedBy && !prepared.pixels.colors.empty()) {
            order(prepared.pixels.colors.data(), prepared.pixels.colors.size());
            prepared.orderedBy = order;
          }
        }
        lock.lock();
      }
      const std::uint32_t now = SDL_GetTicks();
      const bool forgotten = forgotten_.erase(path) > 0;
      for (auto& [reduction, prepared] : made) {
        const std::string key = keyOf(path, reduction);
        if (forgotten) {
          release(key);
        } else {
          done_[key] = {std::move(prepared), now, path};
          noteDecodedAt(now);
        }
        running_.erase(key);
      }
      if (forgotten) {
        std::erase_if(done_, [&](const auto& entry) {
          if (entry.second.path != path) return false;
          release(entry.first);
          return true;
        });
      }
      reading_.erase(path);
      changed_.notify_all();
    }
  }

  // Under the lock. Takes the file's jobs off the queue, the finest size first; but none finer than
  // a size already made, which are left to another reading.
  std::vector<Job> takeQueued(const std::string& path, const std::map<int, PreparedPixels>& made) {
    std::vector<Job> jobs;
    for (auto job = queue_.begin(); job != queue_.end();) {
      if (job->path != path || (!made.empty() && job->reduction < made.begin()->first)) {
        ++job;
        continue;
      }
      jobs.push_back(std::move(*job));
      job = queue_.erase(job);
    }
    std::ranges::sort(jobs, {}, &Job::reduction);
    return jobs;
  }

  void release(const std::string& path) {
    const auto size = sizes_.find(path);
    if (size == sizes_.end()) return;
    held_ -= size->second;
    sizes_.erase(size);
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> queue_;
  std::unordered_set<std::string> running_;
  // The files that a decoder is making sizes of.
  std::unordered_set<std::string> reading_;
  // Being made for a screen that is not to open after all: let go once made.
  std::unordered_set<std::string> forgotten_;
  struct Decoded {
    PreparedPixels prepared;
    std::uint32_t when = 0;
    std::string path;
  };
  std::unordered_map<std::string, Decoded> done_;
  // When the oldest of done_ was decoded, or earlier: expire() looks them over only once that is
  // older than they are kept, where it walked them all in every frame.
  std::optional<std::uint32_t> oldest_;
  void noteDecodedAt(std::uint32_t when) {
    if (!oldest_ || static_cast<std::int32_t>(when - *oldest_) < 0) oldest_ = when;
  }
  std::unordered_map<std::string, std::size_t> sizes_;
  std::size_t held_ = 0;
  // Whether the trim may go on now, after waiting (under the lock) for a frame under way to end,
  // at most kTrimWaitsForAFrame; false where files came to be decoded meanwhile, which go first.
  bool betweenFrames(std::unique_lock<std::mutex>& lock) {
    if (!frameUnderWay_.load()) return true;
    trimWaiting_.store(true);
    changed_.wait_for(lock, kTrimWaitsForAFrame,
                      [&] { return !frameUnderWay_.load() || runnable() != queue_.end(); });
    trimWaiting_.store(false);
    return runnable() == queue_.end();
  }

  std::uint32_t trimmed_ = 0;
  std::atomic<bool> frameUnderWay_{false};
  std::atomic<bool> trimWaiting_{false};
  bool trimWanted_ = false;
  bool trimNow_ = false;
  // Never joined: the decoder lives as long as the process.
  std::vector<std::thread> threads_;
};

// What the pictures hold up, in KB, for the heap's log: at their whole sizes, those kept up with
// their smaller copies, and the copies of those let go so far.
std::atomic<std::size_t> loggedUp{0}, loggedKeptUp{0}, loggedCopiesGone{0}, loggedKeptUndrawn{0},
    loggedKeptWholeUndrawn{0};

// With BRACKENHOLT_HEAP_LOG set to a file, for measuring: every second (every
// BRACKENHOLT_HEAP_LOG_MS milliseconds, if set), the heap as glibc counts it (in use, free, the
// free top), the pictures up and kept up, the pixels decoded and not yet taken, and what is
// resident, in KB. A peak that lasts 20 ms needs the shorter period to be seen.
void logHeapEverySecond(const std::string& path) {
  const char* every = std::getenv("BRACKENHOLT_HEAP_LOG_MS");
  const int period = every ? std::clamp(std::atoi(every), 1, 60000) : 1000;
  std::thread([path, period] {
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(period));
      const struct mallinfo2 heap = mallinfo2();
      std::string resident;
      std::ifstream status("/proc/self/status");
      for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:") || line.starts_with("RssAnon:")) resident += " " + line;
      }
      if (FILE* file = std::fopen(path.c_str(), "a")) {
        std::fprintf(file,
                     "%u heap %zu in use %zu free %zu top %zu pictures up %zu kept %zu copies gone "
                     "%zu kept never drawn %zu whole not drawn %zu decoded %zu%s\n",
                     SDL_GetTicks(), heap.arena >> 10, heap.uordblks >> 10, heap.fordblks >> 10,
                     heap.keepcost >> 10, loggedUp.load(), loggedKeptUp.load(),
                     loggedCopiesGone.load(), loggedKeptUndrawn.load(),
                     loggedKeptWholeUndrawn.load(), forever<AheadDecoder>().bytesDone() >> 10,
                     resident.c_str());
        std::fclose(file);
      }
    }
  }).detach();
}

}  // namespace

void Texture::shareHeap() {
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
  mallopt(M_TRIM_THRESHOLD, kTrimmedFrom);
  if (const char* log = std::getenv("BRACKENHOLT_HEAP_LOG")) logHeapEverySecond(log);
}

namespace {
std::atomic<bool> decodingAhead{true};
}  // namespace

void Texture::decodeNothingAhead() {
  decodingAhead = false;
}

void Texture::giveBackHeapSoon(bool now) {
  forever<AheadDecoder>().trimSoon(now);
}

void Texture::frameUnderWay(bool underWay) {
  forever<AheadDecoder>().frameUnderWay(underWay);
}

std::uint64_t Texture::heapTrims() {
  return engine::heapTrims.load();
}

std::uint64_t Texture::filesDecoded() {
  return engine::filesDecoded.load();
}

void Texture::tellBeforeReading(void (*told)(const std::string& path)) {
  beforeReading.store(told);
}

std::uint64_t Texture::pixelsOrderedGoingUp() {
  return engine::pixelsOrderedGoingUp.load();
}

bool Texture::decodersAtRest() {
  return forever<AheadDecoder>().atRest();
}

std::chrono::nanoseconds Texture::timeMaking() {
  return forever<TexturesMade>().time;
}

std::uint64_t Texture::texturesMade() {
  return forever<TexturesMade>().count;
}

std::pair<std::string, float> Texture::takeLargestMade() {
  TexturesMade& made = forever<TexturesMade>();
  const float megabytes = static_cast<float>(std::exchange(made.largestBytes, 0)) / (1 << 20);
  return {std::exchange(made.largest, {}), megabytes};
}

void Texture::repaintedIn(std::vector<TexelBox> boxes) {
  // A window paints at most a frame or two behind its pictures.
  constexpr std::size_t kRepaintsKept = 4;
  const std::uint64_t from = serial_;
  serial_ = nextSerial();
  repaints_.push_back({from, serial_, std::move(boxes)});
  if (repaints_.size() > kRepaintsKept) repaints_.erase(repaints_.begin());
}

std::optional<std::vector<TexelBox>> Texture::repaintedSince(std::uint64_t serial) const {
  std::vector<TexelBox> boxes;
  // Only an unbroken line of repaints in part leads back to it: a refill or a repaint of the
  // whole since breaks it.
  std::uint64_t reached = serial_;
  for (auto repaint = repaints_.rbegin(); repaint != repaints_.rend() && reached != serial;
       ++repaint) {
    if (repaint->to != reached) return std::nullopt;
    boxes.insert(boxes.end(), repaint->boxes.begin(), repaint->boxes.end());
    reached = repaint->from;
  }
  if (reached != serial) return std::nullopt;
  return boxes;
}

std::uint64_t Texture::nextSerial() {
  static std::uint64_t last = 0;
  return ++last;
}

namespace {
std::atomic<std::uint64_t> texturesGone{0};
// The bytes of pictures on the renderer let go since the window last asked (takeBytesLetGo).
std::size_t bytesLetGo = 0;
}  // namespace

std::uint64_t Texture::texturesDestroyed() {
  return texturesGone.load(std::memory_order_relaxed);
}

Texture::Texture(Pixels pixels, float density)
    : pixels_(std::move(pixels)),
      pixelSize_(pixels_.width, pixels_.height),
      density_(density),
      opaque_(std::ranges::all_of(pixels_.colors, [](Color color) { return color.a == 255; })) {}

Texture::Texture(Size pixelSize, float density, std::function<Pixels()> make)
    : make_(std::move(make)), pixelSize_(pixelSize), density_(density) {}

Texture::Texture(Picture* painted, Size pixelSize, bool opaque)
    : pixelSize_(pixelSize), opaque_(opaque), keptUp_(true) {
  uploaded_[0] = painted;
  countUp();
  ++idleChanges_;
}

Pixels Texture::ownPixels() const {
  // Kept once drawn, every text a screen had shown stayed in memory after it closed: 11 MB after a
  // visit of every screen.
  return make_ ? make_() : pixels_;
}

Texture::~Texture() {
  // A picture from a file dropped while up, as a town save's purge drops the square's figure
  // sheets, nothing but the cache holding them, before their second is out: let go as releaseIdle
  // lets it go, so that the window turns the renderer's scenes and has the heap given back at once.
  // Left to the trim's pace, the 55 MB of sheets stayed resident up to 2 s: the game held 305-344
  // MB 1.5 s after the square closed, 243-258 when they had gone.
  if (!path_.empty() && forever<UploadedTextures>().contains(this)) bytesLetGo += bytes();
  release();
  texturesGone.fetch_add(1, std::memory_order_relaxed);
}

bool Texture::refill(const std::string& path) {
  if (path.empty()) return false;
  // Mends a read that failed for a moment being taken for a picture that no read gives: the sprite
  // that asked for it stayed bare.
  const auto header = readTryingAgain([&path] { return readHeader(path); });
  if (!header) return false;
  release();
  serial_ = nextSerial();
  make_ = nullptr;
  path_ = path;
  pixelSize_ = header->pixelSize;
  ++idleChanges_;
  density_ = header->density;
  insets_ = header->insets;
  opaque_ = header->opaque;
  undecodable_ = false;
  return true;
}

Picture* Texture::upload(Device* device, int reduction) {
  Picture*& texture = uploaded_[reduction];
  if (texture || undecodable_) return texture;
  if (!staged_[reduction]) {
    std::optional<PreparedPixels> prepared;
    if (path_.empty()) {
      prepared = prepare(ownPixels(), reduction, make_ != nullptr);
    } else {
      prepared = forever<AheadDecoder>().take(path_, reduction);
    }
    if (!stage(device, reduction, std::move(*prepared))) return nullptr;
  }
  uploadRows(reduction, std::chrono::steady_clock::time_point::max());
  return texture;
}

bool Texture::ready(Device* device, int reduction, std::chrono::steady_clock::time_point deadline) {
  if (uploaded_[reduction] || undecodable_) return true;
  if (!staged_[reduction]) {
    std::optional<PreparedPixels> prepared;
    if (path_.empty()) {
      prepared = prepare(ownPixels(), reduction, make_ != nullptr);
    } else if (auto& decoder = forever<AheadDecoder>();
               !(prepared = decoder.takeIfReady(path_, reduction))) {
      // Too much is waiting to be taken: decoded here rather than never.
      if (decoder.want(path_, reduction, bytes(), true)) {
        // The frame is held for the pixels; the time it has left makes their texture.
        makeEarly(device, reduction, deadline);
        return false;
      }
      prepared = prepare(decode(path_), reduction);
    }
    if (!stage(device, reduction, std::move(*prepared))) return true;
  }
  uploadRows(reduction, deadline);
  return uploaded_[reduction] != nullptr;
}

bool Texture::stage(Device* device, int reduction, PreparedPixels prepared) {
  Pixels& pixels = prepared.pixels;
  if (pixels.colors.empty()) {
    undecodable_ = true;
    Log::badAsset("unreadable picture {}", path_);
    return false;
  }
  opaque_ = prepared.opaque;
  interior_[reduction] = prepared.interior;
  visible_[reduction] = prepared.visible;
  blocks_[reduction] = std::move(prepared.blocks);
  Picture* texture = std::exchange(madeEarly_[reduction], nullptr);
  // Made from a header that does not match the pixels: made again at their size.
  if (texture && !sizeIs(texture, pixels.width, pixels.height)) {
    destroyPicture(std::exchange(texture, nullptr));
  }
  if (!texture) {
    forever<Warmer>().take(this);
    texture = makeTexture(device, pixels.width, pixels.height, path_);
  }
  undecodable_ = !texture;
  if (!texture) return false;
  if (!path_.empty()) {
    pixelOrderAhead.store(device && device->takesPixels(texture) ? device->orderAhead() : nullptr,
                          std::memory_order_relaxed);
  }
  staged_[reduction] =
      std::make_unique<Staged>(Staged{texture, std::move(pixels), 0, prepared.orderedBy});
  // On the renderer already, so that it goes before the renderer does.
  countUp();
  ++idleChanges_;
  return true;
}

void Texture::makeEarly(Device* device, int reduction,
                        std::chrono::steady_clock::time_point deadline) {
  if (path_.empty() || undecodable_ || uploaded_[reduction] || staged_[reduction] ||
      madeEarly_[reduction] || std::chrono::steady_clock::now() >= deadline) {
    return;
  }
  const Size size = reducedSize(reduction);
  forever<Warmer>().take(this);
  Picture* texture =
      makeTexture(device, static_cast<int>(size.width), static_cast<int>(size.height), path_);
  // The upload tries again.
  if (!texture) return;
  madeEarly_[reduction] = texture;
  // Counted with what is up, kept and let go as it is, and gone before the renderer.
  countUp();
  ++idleChanges_;
}

// In bands of rows, at least one, so that a large picture goes up over several frames.
void Texture::uploadRows(int reduction, std::chrono::steady_clock::time_point deadline) {
  constexpr std::size_t kBytesABand = 1u << 20;
  Staged& staged = *staged_[reduction];
  const int width = staged.pixels.width, height = staged.pixels.height;
  const int band = std::max(1, static_cast<int>(kBytesABand / (sizeof(Color) * width)));
  Device& device = staged.texture->device();
  // A device that keeps pictures in plain memory has the pixels put in its order where they lie,
  // and takes them over whole once they all are.
  const bool taken = device.takesPixels(staged.texture);
  const Device::PixelOrder order = taken ? device.orderAhead() : nullptr;
  // Put in another device's order by a decoder: back as decoded first.
  if (staged.orderedBy && staged.orderedBy != order) {
    staged.orderedBy(staged.pixels.colors.data(), staged.pixels.colors.size());
    staged.orderedBy = nullptr;
  }
  const bool ordered = taken && staged.orderedBy;
  while (staged.rows < height) {
    const SDL_Rect rows{0, staged.rows, width, std::min(band, height - staged.rows)};
    Color* first = &staged.pixels.colors[static_cast<std::size_t>(staged.rows) * width];
    if (taken) {
      if (!ordered) {
        device.orderPixels(staged.texture, first, static_cast<std::size_t>(rows.h) * width);
        engine::pixelsOrderedGoingUp += static_cast<std::uint64_t>(rows.h) * width;
      }
    } else {
      device.updatePicture(staged.texture, &rows, first, width * int{sizeof(Color)});
    }
    staged.rows += rows.h;
    if (staged.rows < height && std::chrono::steady_clock::now() >= deadline) return;
  }
  if (taken) {
    auto colors = std::make_shared<std::vector<Color>>(std::move(staged.pixels.colors));
    device.takePixels(staged.texture, std::shared_ptr<void>(colors, colors->data()));
  }
  uploaded_[reduction] = staged.texture;
  staged_[reduction].reset();
  // The pixels of a screen's opening, freed as they go up, are given back as soon as the decoders
  // are done once they add up to a backdrop's: left to the trim's pace of one in 2 s, the hotel
  // held some 30 MB of them resident for the 2 s it was open.
  static std::size_t freedSinceTrim = 0;
  if (!path_.empty() && !taken) {
    freedSinceTrim += static_cast<std::size_t>(width) * height * sizeof(Color);
    const bool now = freedSinceTrim >= kLetGoSoonFrom;
    if (now) freedSinceTrim = 0;
    forever<AheadDecoder>().trimSoon(now);
  }
  countUp();
  ++idleChanges_;
}

std::size_t Texture::bytes() const {
  return static_cast<std::size_t>(pixelSize_.width * pixelSize_.height) * sizeof(Color);
}

void Texture::countUp() {
  if (!forever<UploadedTextures>().insert(this).second) return;
  up_ = true;
  bytesUp_ += bytes();
  if (madeBeneath_) bytesMadeBeneath_ += bytes();
}

void Texture::countDown() {
  if (!forever<UploadedTextures>().erase(this)) return;
  ++idleChanges_;
  up_ = false;
  bytesUp_ -= bytes();
  if (madeBeneath_) bytesMadeBeneath_ -= bytes();
}

void Texture::madeBeneath() {
  if (madeBeneath_) return;
  madeBeneath_ = true;
  if (up_) bytesMadeBeneath_ += bytes();
}

void Texture::decodeSoon(int reduction) {
  if (path_.empty() || undecodable_ || uploaded_[reduction] || staged_[reduction]) return;
  forever<AheadDecoder>().want(path_, reduction, bytes(), true);
}

void Texture::decodeAhead(bool halvedToo) {
  if (path_.empty() || undecodable_ || !decodingAhead) return;
  auto& decoder = forever<AheadDecoder>();
  const float area = pixelSize_.width * pixelSize_.height;
  const bool reducedToo = halvedToo && !opaque_ && area <= kReducedAheadUpTo;
  // Until a frame has drawn a smaller copy, every copy its screen may draw (one drawn whole by
  // another screen may be drawn halved by this one); after, only those drawn.
  const auto drawnOrUnknown = [&](int reduction) {
    return !drawnSmaller() || (drawnSizes_ & (1u << reduction)) != 0;
  };
  // A small picture up at its whole size already, shown by another screen, still has its smaller
  // copies made, to be uploaded by the frame that draws them without decoding.
  if (reducedToo && uploaded_[0]) {
    for (int reduction = 1; reduction <= 2; ++reduction) {
      if (!uploaded_[reduction] && !staged_[reduction] && drawnOrUnknown(reduction)) {
        decoder.want(path_, reduction, bytes() >> (2 * reduction), false);
      }
    }
    return;
  }
  if (uploaded() ||
      std::ranges::any_of(staged_, [](const auto& staged) { return staged != nullptr; })) {
    return;
  }
  if (!decoder.want(path_, 0, bytes(), false)) return;
  if (halvedToo && !opaque_ && area >= kHalvedAheadFrom && drawnOrUnknown(1)) {
    decoder.want(path_, 1, bytes() / 4, false);
  }
  if (reducedToo) {
    if (drawnOrUnknown(1)) decoder.want(path_, 1, bytes() / 4, false);
    if (drawnOrUnknown(2)) decoder.want(path_, 2, bytes() / 16, false);
  }
}

bool Texture::uploadIfDecoded(Device* device, std::chrono::steady_clock::time_point deadline) {
  if (undecodable_ || path_.empty()) return true;
  if (!uploaded_[0]) {
    if (!staged_[0]) {
      std::optional<PreparedPixels> prepared = forever<AheadDecoder>().takeIfReady(path_, 0);
      if (!prepared) return false;
      if (!stage(device, 0, std::move(*prepared))) return true;
    }
    uploadRows(0, deadline);
    // Not shown yet, and not to be let go as idle before it is.
    markAhead(SDL_GetTicks());
    if (!uploaded_[0]) return false;
  }
  for (int reduction = 1; reduction <= kMaxReduction; ++reduction) {
    if (uploaded_[reduction]) continue;
    if (!staged_[reduction]) {
      std::optional<PreparedPixels> prepared =
          forever<AheadDecoder>().takeIfReady(path_, reduction);
      if (!prepared || !stage(device, reduction, std::move(*prepared))) continue;
    }
    if (std::chrono::steady_clock::now() >= deadline) return false;
    uploadRows(reduction, deadline);
    if (!uploaded_[reduction]) return false;
  }
  return true;
}

void Texture::framePainted() {
  ++forever<UploadsBehind>().painted;
}

std::uint64_t Texture::framesPainted() {
  return forever<UploadsBehind>().painted;
}

void Texture::drawAhead(const std::shared_ptr<Texture>& text) {
  if (!text || !text->make_ || text->uploaded_[0]) return;
  std::vector<TextureRef>& texts = forever<UploadsBehind>().texts;
  if (std::ranges::find(texts, text) == texts.end()) texts.push_back(text);
}

void Texture::uploadBehind(Device* device, std::chrono::steady_clock::time_point deadline) {
  UploadsBehind& behind = forever<UploadsBehind>();
  const std::uint32_t now = SDL_GetTicks();
  // The texts first: they are small, and the screen they are for may open with the next frame. A
  // few milliseconds of them a frame, as this comes before the frame is shown, or on the game's own
  // device before the next frame's input: the hero list's 48 at once held the frame in which the
  // pointer came over Heroes 3-4 ms.
  constexpr auto kDrawingTexts = std::chrono::milliseconds(2);
  const auto textsUntil = std::min(deadline, std::chrono::steady_clock::now() + kDrawingTexts);
  std::size_t drawn = 0;
  for (; drawn < behind.texts.size() && std::chrono::steady_clock::now() < textsUntil; ++drawn) {
    Texture& text = *behind.texts[drawn];
    if (behind.texts[drawn].use_count() == 1 || text.uploaded_[0]) continue;
    if (!text.staged_[0] && !text.stage(device, 0, prepare(text.ownPixels(), 0, true))) continue;
    text.uploadRows(0, deadline);
    // Idle from now, as one shown now would be: not kept up for a screen that never opens.
    text.markUsed(now);
    if (!text.uploaded_[0]) break;
  }
  behind.texts.erase(behind.texts.begin(),
                     behind.texts.begin() + static_cast<std::ptrdiff_t>(drawn));
  // Making a large texture takes as long as painting a frame: what is made ahead waits for a frame
  // that painted nothing.
  const bool painted = std::exchange(behind.paintedAtLastCall, behind.painted) != behind.painted;
  std::vector<UploadsBehind::Wanted> left;
  for (UploadsBehind::Wanted& wanted : behind.wanted) {
    Texture& texture = *wanted.texture;
    if ((wanted.paintedBefore == behind.painted && !wanted.handedOver) ||
        (wanted.kept && painted && !texture.uploaded() && !texture.staged_[0] &&
         now - wanted.since <= kDecodedAheadKeptMilliseconds)) {
      left.push_back(std::move(wanted));
      continue;
    }
    if (!std::exchange(wanted.handedOver, true)) {
      texture.decodeAhead();
      wanted.since = now;
    }
    // Shown meanwhile at a smaller size, or at this one already: the frames have it in hand. Rows
    // of the whole size still to go up go on here, whoever began them.
    const bool smallerStaged = std::any_of(texture.staged_.begin() + 1, texture.staged_.end(),
                                           [](const auto& staged) { return staged != nullptr; });
    // Up whole with a smaller copy still to go, as when the time ran out between them: that copy
    // goes on here (taken for drawn, it was never uploaded).
    const bool smallerLeft = texture.uploaded_[0] && smallerStaged;
    const bool drawn =
        !smallerLeft && (texture.uploaded() || texture.undecodable_ || smallerStaged);
    const bool up = drawn || (std::chrono::steady_clock::now() < deadline &&
                              texture.uploadIfDecoded(device, deadline));
    // Still with the decoder: the textures its pixels go into are made meanwhile, once, in the
    // time left.
    if (!up && !wanted.madeEarly && std::chrono::steady_clock::now() < deadline) {
      wanted.madeEarly = true;
      for (int reduction = 0; reduction <= kMaxReduction; ++reduction) {
        if (forever<AheadDecoder>().asked(texture.path_, reduction)) {
          texture.makeEarly(device, reduction, deadline);
        }
      }
      // Not idle before the pixels come.
      if (std::ranges::any_of(texture.madeEarly_, [](const Picture* made) { return made; })) {
        texture.markAhead(now);
      }
    }
    // What the decoder would not take on, or let go unused, is left to the drawing.
    if ((!up || wanted.kept) && now - wanted.since <= kDecodedAheadKeptMilliseconds) {
      if (up) {
        // Once shown, it is kept as any picture is: kept on, the town's ground and bgitem (36 MB)
        // stayed up under a battle begun within 30 s of entering the town, 250 MB resident.
        if (wanted.keptUsed != 0 && texture.lastUsed_ != wanted.keptUsed) continue;
        // Not idle while the screen it was made for has still to show it.
        texture.lastUsed_ = wanted.keptUsed = now;
      }
      left.push_back(std::move(wanted));
    }
  }
  behind.wanted = std::move(left);
}

void Texture::uploadBeneath(Device* device, const std::vector<std::pair<Texture*, int>>& pictures,
                            std::chrono::steady_clock::time_point deadline) {
  if (pictures.empty()) return;
  AheadDecoder& decoder = forever<AheadDecoder>();
  for (const auto& [texture, reduction] : pictures) {
    if (std::chrono::steady_clock::now() >= deadline) return;
    if (texture->uploaded_[reduction] || texture->undecodable_ ||
        texture->bytes() > kLargestMadeBeneath) {
      continue;
    }
    if (!texture->staged_[reduction]) {
      // A picture with a copy of another size on the renderer is counted already.
      const bool counted = forever<UploadedTextures>().contains(texture);
      if (!counted && (bytesUp_ + texture->bytes() > kBytesKeptBeneath ||
                       bytesMadeBeneath_ + texture->bytes() > kBytesMadeBeneath)) {
        continue;
      }
      std::optional<PreparedPixels> prepared;
      if (texture->path_.empty()) {
        prepared = prepare(texture->ownPixels(), reduction, texture->make_ != nullptr);
      } else if (!(prepared = decoder.takeIfReady(texture->path_, reduction))) {
        // Here, in the time left between frames, rather than on the decoders: handed to them, more
        // was decoded than the limits let up, and held there; 15 MB more resident under a battle.
        prepared = prepare(decode(texture->path_), reduction);
      }
      if (!texture->stage(device, reduction, std::move(*prepared))) continue;
      // Staged, it is counted up; made here, it counts as made beneath too.
      if (!counted) texture->madeBeneath();
    }
    texture->uploadRows(reduction, deadline);
  }
}

bool Texture::revealing() {
  const Revealing& revealing = forever<Revealing>();
  return revealing.wanted || !revealing.asked.empty();
}

void Texture::uploadRevealed(Device* device, const std::vector<std::pair<Texture*, int>>& pictures,
                             std::chrono::steady_clock::time_point deadline) {
  Revealing& revealing = forever<Revealing>();
  AheadDecoder& decoder = forever<AheadDecoder>();
  if (!revealing.wanted) {
    if (revealing.asked.empty()) return;
    // The pointer moved on, and the screen is still open: the pixels decoded for its close are let
    // go at once rather than held 30 s. Had it closed, the frames would be taking them.
    forever<Warmer>().dropAll();
    std::size_t lettingGo = 0;
    for (const auto& [texture, reduction] : pictures) {
      if (std::erase(revealing.asked, texture->path_) && !texture->staged_[reduction]) {
        lettingGo += decoder.forget(texture->path_);
      }
    }
    revealing.asked.clear();
    if (lettingGo) decoder.trimSoon(lettingGo >= kLetGoSoonFrom);
    return;
  }
  // Closed: what is on its way up goes on with the frames that show it, and what they did not
  // take, as a figure that moved on meanwhile, is let go now rather than held 30 s; but not what
  // a decoder is reading for them.
  if (pictures.empty()) {
    revealing.wanted = false;
    forever<Warmer>().dropAll();
    std::size_t lettingGo = 0;
    for (const std::string& path : std::exchange(revealing.asked, {})) {
      lettingGo += decoder.forget(path, false);
    }
    if (lettingGo) decoder.trimSoon(lettingGo >= kLetGoSoonFrom);
    return;
  }
  revealing.asked.clear();
  const std::uint32_t now = SDL_GetTicks();
  // All of them to the decoders first, side by side, then up as they come; the largest, the town's
  // ground and its bgitem (17.5 MB each), take 13-17 ms each to make their textures, one a frame.
  std::vector<std::pair<Texture*, int>> missing;
  for (const auto& [texture, reduction] : pictures) {
    if (texture->path_.empty() || texture->undecodable_) continue;
    // Not let go as idle while the pointer stays: they are what the tap shows next.
    if (forever<UploadedTextures>().contains(texture)) texture->lastUsed_ = now;
    if (texture->uploaded_[reduction] ||
        std::ranges::find(missing, std::pair{texture, reduction}) != missing.end()) {
      continue;
    }
    missing.emplace_back(texture, reduction);
    if (!texture->staged_[reduction]) {
      const std::size_t bytes = texture->bytes() >> (2 * reduction);
      // A large one's texture is made first, on its warmed storage, and only then are its pixels
      // decoded: handed over together, its pixels, the warmed block and then its texture were all
      // up at once while the screen on top still held its own, 57 MB for the town's bgitem beneath
      // the square, whose close took the game to 336 MB.
      if (bytes >= kLetGoSoonFrom && !texture->madeEarly_[reduction] &&
          !decoder.asked(texture->path_, reduction)) {
        forever<Warmer>().warm(texture, bytes);
        continue;
      }
      decoder.want(texture->path_, reduction, bytes, false);
      revealing.asked.push_back(texture->path_);
    }
  }
  for (const auto& [texture, reduction] : missing) {
    if (std::chrono::steady_clock::now() >= deadline) return;
    if (!texture->staged_[reduction]) {
      std::optional<PreparedPixels> prepared = decoder.takeIfReady(texture->path_, reduction);
      if (!prepared) {
        // A large one once its storage is warm: made on fresh pages, it would hold the screen's
        // next frame back as long as painting one.
        if ((texture->bytes() >> (2 * reduction)) >= kLetGoSoonFrom &&
            !forever<Warmer>().ready(texture)) {
          continue;
        }
        texture->makeEarly(device, reduction, deadline);
        if (texture->madeEarly_[reduction]) {
          texture->lastUsed_ = now;
          if (!decoder.asked(texture->path_, reduction)) {
            decoder.want(texture->path_, reduction, texture->bytes() >> (2 * reduction), false);
            revealing.asked.push_back(texture->path_);
          }
        }
        continue;
      }
      std::erase(revealing.asked, texture->path_);
      if (!texture->stage(device, reduction, std::move(*prepared))) continue;
      texture->lastUsed_ = now;
    }
    texture->uploadRows(reduction, deadline);
  }
}

Size Texture::reducedSize(int reduction) const {
  int width = static_cast<int>(pixelSize_.width), height = static_cast<int>(pixelSize_.height);
  for (int i = 0; i < reduction; ++i) width = (width + 1) / 2, height = (height + 1) / 2;
  return {static_cast<float>(width), static_cast<float>(height)};
}

namespace {
void (*toldOfLetGo)(Picture*) = nullptr;
}  // namespace

void Texture::onLetGo(void (*told)(Picture*)) {
  toldOfLetGo = told;
}

void Texture::release() {
  interior_ = {};
  visible_ = {};
  blocks_ = {};
  bool destroyed = false;
  const auto destroy = [&destroyed](Picture* texture) {
    if (!texture) return;
    if (toldOfLetGo) toldOfLetGo(texture);
    destroyPicture(texture);
    destroyed = true;
  };
  for (Picture*& texture : uploaded_) destroy(std::exchange(texture, nullptr));
  for (std::unique_ptr<Staged>& staged : staged_) {
    if (staged) destroy(staged->texture);
    staged.reset();
  }
  for (Picture*& texture : madeEarly_) destroy(std::exchange(texture, nullptr));
  countDown();
  // The renderer frees a texture's storage into the one heap, which keeps it until it is trimmed:
  // pictures let go while nothing was being decoded stayed resident.
  if (destroyed) forever<AheadDecoder>().trimSoon();
}

bool Texture::untouched() const {
  if (uploaded() ||
      std::ranges::any_of(staged_, [](const auto& staged) { return staged != nullptr; }) ||
      std::ranges::any_of(madeEarly_, [](const Picture* made) { return made; })) {
    return false;
  }
  for (int reduction = 0; reduction <= kMaxReduction; ++reduction) {
    if (forever<AheadDecoder>().asked(path_, reduction)) return false;
  }
  return true;
}

void Texture::letGoUnshown(std::vector<TextureRef> textures) {
  auto& letting = forever<LettingGo>().textures;
  letting.insert(letting.end(), std::make_move_iterator(textures.begin()),
                 std::make_move_iterator(textures.end()));
}

std::size_t Texture::takeBytesLetGo() {
  return std::exchange(bytesLetGo, 0);
}

void Texture::releaseIdle(std::uint32_t now) {
  TextureCache& cache = TextureCache::instance();
  cache.purgeSome();
  cache.endKeptForDrag(now);
  AheadDecoder& decoder = forever<AheadDecoder>();
  // Swept over by the pointer, every screen it passed read at once held 369 MB resident, and kept
  // it 3 s after: what no frame came to have is let go as soon as the pointer is elsewhere.
  std::size_t lettingGo = 0;
  for (const TextureRef& texture : std::exchange(forever<LettingGo>().textures, {})) {
    const bool beneath =
        texture->lastBeneath_ != 0 && now - texture->lastBeneath_ <= kIdleMilliseconds;
    if (texture->framed_ || texture->keptUp_ || beneath) {
      continue;
    }
    std::erase_if(forever<UploadsBehind>().wanted,
                  [&](const UploadsBehind::Wanted& wanted) { return wanted.texture == texture; });
    lettingGo += decoder.forget(texture->path_);
    if (forever<UploadedTextures>().contains(texture.get()) ||
        std::ranges::any_of(texture->staged_,
                            [](const auto& staged) { return staged != nullptr; })) {
      lettingGo += texture->bytes();
    }
    texture->release();
  }
  if (lettingGo) decoder.trimSoon(lettingGo >= kLetGoSoonFrom);
  decoder.expire(now);
  // A screen read ahead as the pointer comes to its button goes up while the one shown is still
  // up: the square's figure sheets (50 MB) beside the town's 70 took the game past 315 MB. What
  // that screen's frames copy from a still layer, as the town's ground and bgitem are, is not
  // needed to paint them, nor the screen on top when it closes, whose frame copies the layer set
  // aside for it: such large pictures go to make room, and come back once the layer stops holding
  // or the screen on top has closed. Not while the hand drags the map, though: let go as the
  // pointer came back to the door a drag began on, the ground and bgitem (17.5 MB each) were
  // decoded again at every stroke, 13-22 % of a core.
  if (cache.readingForPointer() && !cache.draggedLately(now)) {
    std::size_t layered = 0;
    for (Texture* texture :
         std::vector(forever<UploadedTextures>().begin(), forever<UploadedTextures>().end())) {
      if (texture->keptUp_ || texture->path_.empty() || texture->bytes() < kLetGoSoonFrom ||
          texture->lastUsed_ != now || texture->lastOutsideLayer_ == now ||
          std::ranges::any_of(texture->staged_,
                              [](const auto& staged) { return staged != nullptr; }) ||
          std::ranges::any_of(texture->madeEarly_, [](const Picture* made) { return made; })) {
        continue;
      }
      layered += texture->bytes();
      texture->release();
    }
    if (layered) decoder.trimSoon(true);
  }
  if (!idleWalkDue(now)) return;
  IdleWalk& walk = forever<IdleWalk>();
  walk.walked = true;
  walk.changes = idleChanges_;
  walk.at = now;
  walk.due.reset();
  walk.unheld.clear();
  const auto dueAt = [&](std::uint32_t at) {
    if (static_cast<std::int32_t>(at - now) <= 0) return;
    if (!walk.due || static_cast<std::int32_t>(at - *walk.due) < 0) walk.due = at;
  };
  std::size_t bytes = 0, keptUp = 0, keptCopies = 0, undrawn = 0, wholeUndrawn = 0;
  for (const Texture* texture : forever<UploadedTextures>()) {
    bytes += texture->bytes();
    // The moments at which what follows finds it otherwise, nothing else changing.
    dueAt(texture->lastUsed_ + kIdleMilliseconds + 1);
    dueAt(texture->lastBeneath_ + kIdleMilliseconds + 1);
    if (!texture->keptUp_ && texture->bytes() >= kLetGoSoonFrom) {
      dueAt(texture->lastUsed_ + kLargeIdleMilliseconds + 1);
    }
    if (!texture->keptUp_ && texture->bytes() >= kLetGoSoonUnheldFrom && texture->settled()) {
      walk.unheld.push_back(texture);
    }
    if (!texture->keptUp_) continue;
    keptUp += texture->bytes();
    std::size_t copies = 0;
    for (int reduction = 1; reduction <= kMaxReduction; ++reduction) {
      if (texture->uploaded_[reduction]) copies += texture->bytes() >> (2 * reduction);
    }
    keptCopies += copies;
    if (texture->drawnSizes_ == 0) undrawn += texture->bytes() + copies;
    if (texture->drawnSmaller() && (texture->drawnSizes_ & 1u) == 0) {
      wholeUndrawn += texture->bytes();
    }
  }
  loggedKeptUndrawn.store(undrawn >> 10);
  loggedKeptWholeUndrawn.store(wholeUndrawn >> 10);
  // The smaller copies of a picture kept up that no frame drew, made ahead for the first opening of
  // its screen, once a frame has drawn one of them: the hero list draws its marks and icons at one
  // or two sizes of the three made.
  bool copiesGone = false;
  for (Texture* texture : forever<UploadedTextures>()) {
    if (!texture->keptUp_ || !texture->drawnSmaller() ||
        now - texture->lastUsed_ <= kIdleMilliseconds) {
      continue;
    }
    for (int reduction = 1; reduction <= kMaxReduction; ++reduction) {
      if (!texture->uploaded_[reduction] || (texture->drawnSizes_ & (1u << reduction)) != 0) {
        continue;
      }
      if (toldOfLetGo) toldOfLetGo(texture->uploaded_[reduction]);
      destroyPicture(std::exchange(texture->uploaded_[reduction], nullptr));
      ++idleChanges_;
      texture->interior_[reduction] = {};
      texture->visible_[reduction] = {};
      texture->blocks_[reduction] = {};
      copiesGone = true;
      loggedCopiesGone += texture->bytes() >> (2 * reduction + 10);
    }
  }
  if (copiesGone) decoder.trimSoon();
  loggedUp.store(bytes >> 10);
  loggedKeptUp.store((keptUp + keptCopies) >> 10);
  walk.overWorth = bytes > kUploadedBytesWorthKeeping;
  if (bytes <= kUploadedBytesWorthKeeping) return;
  std::vector<Texture*> idle, beneath;
  for (Texture* texture : forever<UploadedTextures>()) {
    if (texture->keptUp_) continue;
    // Not one still on its way up, nor one up ahead of the screen that is to show it.
    const bool settled = texture->settled();
    const std::uint32_t unused = now - texture->lastUsed_;
    const bool idleASecond = unused > kLargeIdleMilliseconds && settled;
    // Its screen is gone: no frame has it any longer, beneath another screen or not.
    const bool unheld = settled && unused > 0 && texture->bytes() >= kLetGoSoonUnheldFrom &&
                        TextureCache::instance().holdsAlone(*texture);
    if (!unheld && now - texture->lastBeneath_ <= kIdleMilliseconds) {
      // Beneath an open screen, whatever its size. Those let go after a second as well, three runs
      // read 239-244 MB after the followed battle (main 232-247, median 235), and opening the
      // screens took up to 370 MB rather than 336.
      if (unused > kIdleMilliseconds) beneath.push_back(texture);
    } else if (unheld || unused > kIdleMilliseconds ||
               (idleASecond && texture->bytes() >= kLetGoSoonFrom)) {
      idle.push_back(texture);
    }
  }
  // A closed screen's pictures go together once idle, and the holes they leave are given back at
  // once as well when they add up to as much as a large one: the followed battle's, 32 MB in some
  // hundred pictures 3 s after it closed, stayed resident up to 2 s more for the decoders' trim.
  std::size_t gone = 0;
  for (Texture* texture : idle) {
    bytes -= texture->bytes();
    gone += texture->bytes();
    texture->release();
  }
  if (gone >= kLetGoSoonFrom) forever<AheadDecoder>().trimSoon(true);
  bytesLetGo += gone;
  // What is kept up for a tap takes no room from what lies beneath: the hero list's pictures, kept
  // up under the world map, had the town beneath let go and its return held six frames.
  bytes -= keptUp;
  if (bytes <= kBytesKeptBeneath) return;
  // The longest unused go first, backdrops last: the town's ground is made again in one piece
  // (17.5 MB, 19 ms), so that closing a followed battle that had it let go to make room for 10 MB
  // held its frame 50 ms, where the smaller pictures making the same room come up beside it.
  std::ranges::sort(beneath, {}, [now](const Texture* texture) {
    return std::pair{texture->bytes() < kLetGoSoonFrom, now - texture->lastUsed_};
  });
  for (; bytes > kBytesKeptBeneath && !beneath.empty(); beneath.pop_back()) {
    bytes -= beneath.back()->bytes();
    bytesLetGo += beneath.back()->bytes();
    beneath.back()->release();
    if (beneath.back()->bytes() >= kLetGoSoonFrom) forever<AheadDecoder>().trimSoon(true);
  }
}

void Texture::releaseAll() {
  ++idleChanges_;
  for (Texture* texture : std::exchange(forever<UploadedTextures>(), {})) {
    texture->up_ = false;
    texture->release();
  }
  bytesUp_ = bytesMadeBeneath_ = 0;
}

void Texture::releaseOn(const Device& device) {
  const auto madeOn = [&device](const Picture* picture) {
    return picture && &picture->device() == &device;
  };
  std::vector<Texture*> going;
  for (Texture* texture : forever<UploadedTextures>()) {
    if (std::ranges::any_of(texture->uploaded_, madeOn) ||
        std::ranges::any_of(texture->madeEarly_, madeOn) ||
        std::ranges::any_of(texture->staged_, [&](const auto& staged) {
          return staged && madeOn(staged->texture);
        })) {
      going.push_back(texture);
    }
  }
  for (Texture* texture : going) texture->release();
}

bool Texture::settled() const {
  return framed_ &&
         std::ranges::none_of(staged_, [](const auto& staged) { return staged != nullptr; }) &&
         std::ranges::none_of(madeEarly_, [](const Picture* made) { return made; });
}

bool Texture::idleWalkDue(std::uint32_t now) {
  const IdleWalk& walk = forever<IdleWalk>();
  if (!walk.walked || walk.changes != idleChanges_ ||
      static_cast<std::int32_t>(now - walk.at) < 0) {
    return true;
  }
  if (walk.due && static_cast<std::int32_t>(now - *walk.due) >= 0) return true;
  return walk.overWorth && std::ranges::any_of(walk.unheld, [now](const Texture* texture) {
           return texture->lastUsed_ != now && TextureCache::instance().holdsAlone(*texture);
         });
}

TextureCache& TextureCache::instance() {
  return forever<TextureCache>();
}

bool TextureCache::readingForPointer() const {
  const auto kept = keptAhead_.find(kPointer);
  return kept != keptAhead_.end() && !kept->second.empty();
}

void TextureCache::pressPointer() {
  pointerPressed_ = readingForPointer();
}

std::size_t TextureCache::bytesPressedForPointer() const {
  const auto kept = keptAhead_.find(kPointer);
  if (!pointerPressed_ || kept == keptAhead_.end()) return 0;
  std::size_t bytes = 0;
  for (const TextureRef& texture : kept->second) {
    const Size size = texture->pixelSize();
    bytes += static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
  }
  return bytes;
}

std::size_t TextureCache::bytesComingUpForPointer() const {
  const UploadsBehind& behind = forever<UploadsBehind>();
  std::size_t bytes = 0;
  for (const TextureRef& texture : pointerAlone_) {
    const bool staged =
        std::ranges::any_of(texture->staged_, [](const auto& rows) { return rows != nullptr; });
    if (texture->undecodable_ || (texture->uploaded() && !staged)) continue;
    // Left to the drawing, it is no longer on its way.
    if (std::ranges::find(behind.wanted, texture, &UploadsBehind::Wanted::texture) ==
        behind.wanted.end()) {
      continue;
    }
    const Size size = texture->pixelSize();
    bytes += static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
  }
  return bytes;
}

bool TextureCache::holdsAlone(const Texture& texture) const {
  if (texture.path_.empty()) return false;
  const auto found = byPath_.find(texture.path_);
  return found != byPath_.end() && found->second.get() == &texture &&
         found->second.use_count() == 1;
}

TextureRef TextureCache::find(const std::string& name) const {
  const auto found = byPath_.find(Files::instance().resolve(name));
  return found == byPath_.end() ? nullptr : found->second;
}

TextureRef TextureCache::load(const std::string& name) {
  if (TextureRef loaded = find(name)) return loaded;
  const std::string path = Files::instance().resolve(name);
  auto texture = std::make_shared<Texture>(path);
  if (!texture->refill(path)) {
    Log::badAsset("{} picture {}", path.empty() ? "missing" : "unreadable", name);
    return nullptr;
  }
  return byPath_[path] = std::move(texture);
}

void TextureCache::decodeAhead(const std::vector<std::string>& names) {
  claim(names);
  for (const std::string& name : names) {
    const TextureRef texture = load(name);
    if (texture) texture->decodeAhead();
  }
}

void TextureCache::uploadAhead(const std::vector<std::string>& names) {
  if (!forPointer_) {
    claim(names);
    for (const std::string& name : names) {
      TextureRef texture = load(name);
      if (texture && std::ranges::find(pressReadied_, texture) == pressReadied_.end()) {
        pressReadied_.push_back(std::move(texture));
      }
    }
    return readyAhead(names);
  }
  std::vector<TextureRef>& kept = keptAhead_[kPointer];
  for (const std::string& name : names) {
    TextureRef texture = load(name);
    if (!texture || std::ranges::find(kept, texture) != kept.end()) continue;
    // Let go as the pointer left another button that opens it too, and not gone yet: its again.
    const bool lettingGo = std::erase(forever<LettingGo>().textures, texture) > 0;
    if (lettingGo || (!texture->keptUp_ && texture->untouched())) {
      // Up ahead of any frame: only a frame that has it from now on keeps it once the pointer goes.
      texture->markAhead(SDL_GetTicks());
      pointerAlone_.push_back(texture);
    }
    texture->keepUp();
    kept.push_back(std::move(texture));
  }
  readyAhead(names);
}

void TextureCache::readyAhead(const std::vector<std::string>& names) {
  UploadsBehind& behind = forever<UploadsBehind>();
  const std::uint32_t now = SDL_GetTicks();
  for (const std::string& name : names) {
    TextureRef texture = load(name);
    if (!texture) continue;
    texture->decodeAhead(true);
    // Handed over already, and up as soon as decoded: the screen shown covers nothing of it.
    UploadsBehind::Wanted wanted{texture, behind.painted - 1, false, true, now};
    const auto known = std::ranges::find(behind.wanted, texture, &UploadsBehind::Wanted::texture);
    if (known != behind.wanted.end()) {
      *known = std::move(wanted);
    } else {
      behind.wanted.push_back(std::move(wanted));
    }
  }
}

void TextureCache::uploadBehind(const std::vector<std::string>& names) {
  upBetweenFrames(names, false);
}

void TextureCache::makeAhead(const std::vector<std::string>& names) {
  upBetweenFrames(names, true);
}

void TextureCache::upBehind(Texture& texture) {
  const auto found = byPath_.find(texture.path_);
  if (found == byPath_.end() || found->second.get() != &texture) return;
  UploadsBehind& behind = forever<UploadsBehind>();
  if (std::ranges::find(behind.wanted, found->second, &UploadsBehind::Wanted::texture) !=
      behind.wanted.end()) {
    return;
  }
  behind.wanted.push_back({found->second, behind.painted, false, false, SDL_GetTicks()});
}

void TextureCache::upBetweenFrames(const std::vector<std::string>& names, bool kept) {
  claim(names);
  UploadsBehind& behind = forever<UploadsBehind>();
  for (const std::string& name : names) {
    TextureRef texture = load(name);
    if (!texture) continue;
    // Asked for again, by a screen opening again: it waits for that screen's cover.
    const auto known = std::ranges::find(behind.wanted, texture, &UploadsBehind::Wanted::texture);
    // What is made ahead is decoded at once, ahead of what a cover hides.
    if (kept) texture->decodeAhead();
    UploadsBehind::Wanted wanted{texture, behind.painted, kept, kept, SDL_GetTicks()};
    if (known != behind.wanted.end()) {
      *known = std::move(wanted);
    } else {
      behind.wanted.push_back(std::move(wanted));
    }
  }
}

void TextureCache::keepUp(const std::string& name) {
  claim({name});
  if (TextureRef texture = load(name)) {
    texture->keepUp();
    keptUp_.insert(std::move(texture));
  }
}

void TextureCache::keepAhead(const std::string& owner, const std::vector<std::string>& names) {
  std::vector<TextureRef> kept;
  for (const std::string& name : names) {
    if (TextureRef texture = load(name)) kept.push_back(std::move(texture));
  }
  claim(names);
  readyAhead(names);
  for (const TextureRef& texture : kept) texture->keepUp();
  std::vector<TextureRef> before = std::exchange(keptAhead_[owner], kept);
  if (kept.empty()) keptAhead_.erase(owner);
  dropKept(before);
}

void TextureCache::readForPointer(const std::function<void()>& reading) {
  const bool before = std::exchange(forPointer_, true);
  reading();
  forPointer_ = before;
}

void TextureCache::readyRevealed() {
  forever<Revealing>().wanted = true;
}

void TextureCache::letPointerGo() {
  // What was decoded for a close is let go by the next frame that still has it beneath.
  forever<Revealing>().wanted = false;
  pointerPressed_ = false;
  const auto kept = keptAhead_.find(kPointer);
  if (kept == keptAhead_.end()) return;
  std::vector<TextureRef> before = std::move(kept->second);
  keptAhead_.erase(kept);
  dropKept(before);
  Texture::letGoUnshown(std::exchange(pointerAlone_, {}));
}

void TextureCache::pressBegins() {
  pressReadied_.clear();
}

void TextureCache::pressBecameDrag() {
  dragged_ = true;
  keptForDragUntil_ = SDL_GetTicks() + kKeptAfterDragMilliseconds;
  if (pressReadied_.empty()) return;
  std::size_t bytes = 0;
  for (const TextureRef& texture : pressReadied_) {
    const Size size = texture->pixelSize();
    bytes += static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
  }
  std::vector<TextureRef> kept = std::exchange(pressReadied_, {});
  if (bytes > kBytesKeptForADrag) kept.clear();
  for (const TextureRef& texture : kept) texture->keepUp();
  std::vector<TextureRef> before = std::exchange(keptAhead_[kDragged], std::move(kept));
  if (keptAhead_[kDragged].empty()) keptAhead_.erase(kDragged);
  dropKept(before);
}

bool TextureCache::draggedLately(std::uint32_t now) const {
  return dragged_ && static_cast<std::int32_t>(now - keptForDragUntil_) < 0;
}

void TextureCache::endKeptForDrag(std::uint32_t now) {
  const auto kept = keptAhead_.find(kDragged);
  if (kept == keptAhead_.end() || static_cast<std::int32_t>(now - keptForDragUntil_) < 0) return;
  std::vector<TextureRef> before = std::move(kept->second);
  keptAhead_.erase(kept);
  dropKept(before);
}

void TextureCache::forget() {
  forever<AheadDecoder>().forgetAll();
  forever<Revealing>() = {};
  forever<Warmer>().dropAll();
  forever<UploadsBehind>().wanted.clear();
  forever<UploadsBehind>().texts.clear();
  forever<LettingGo>().textures.clear();
  byPath_.clear();
  purgeAsked_ = false;
  purging_.clear();
  keptUp_.clear();
  keptAhead_.clear();
  forPointer_ = false;
  pointerAlone_.clear();
  pressReadied_.clear();
  keptForDragUntil_ = 0;
  dragged_ = false;
}

void TextureCache::claim(const std::vector<std::string>& names) {
  if (pointerAlone_.empty()) return;
  for (const std::string& name : names) {
    if (const TextureRef texture = find(name)) std::erase(pointerAlone_, texture);
  }
}

void TextureCache::dropKept(const std::vector<TextureRef>& before) {
  const auto keptStill = [&](const TextureRef& texture) {
    if (keptUp_.contains(texture)) return true;
    return std::ranges::any_of(keptAhead_, [&](const auto& entry) {
      return std::ranges::find(entry.second, texture) != entry.second.end();
    });
  };
  for (const TextureRef& texture : before) {
    if (!keptStill(texture)) texture->keepUp(false);
  }
}

void TextureCache::purgeUnused() {
  purgeAsked_ = true;
}

void TextureCache::purgeSome() {
  const auto isUnused = [](const TextureRef& texture) { return texture.use_count() == 1; };
  if (std::exchange(purgeAsked_, false)) {
    float unusedPixels = 0.f;
    for (const auto& [path, texture] : byPath_) {
      const Size size = texture->pixelSize();
      if (isUnused(texture)) unusedPixels += size.width * size.height;
    }
    if (unusedPixels > kUnusedPixelsWorthKeeping) {
      purging_.clear();
      for (const auto& [path, texture] : byPath_) {
        if (isUnused(texture)) purging_.push_back(path);
      }
    }
  }
  // Dropped all at once, the 62 pictures of a closed screen held the saving frame 0.45 ms.
  for (int dropped = 0; dropped < kPurgedAFrame && !purging_.empty(); purging_.pop_back()) {
    const auto found = byPath_.find(purging_.back());
    if (found == byPath_.end() || !isUnused(found->second)) continue;
    byPath_.erase(found);
    ++dropped;
  }
}

}  // namespace engine
