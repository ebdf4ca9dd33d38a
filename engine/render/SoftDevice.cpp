#include "engine/render/SoftDevice.h"

#include <SDL.h>
#include <immintrin.h>
#include <sys/mman.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

struct SoftDevice::Held final : Picture {
  // The pixels start as zeros that nothing fills: a large picture's are pages of the system's own,
  // touched only as its rows go up and given back whole when it goes, where filling them at its
  // making took the town's ground (17.5 MB) 27-106 ms within the frame that made it, and calloc
  // from the heap still filled a figure's 3-7 MB (6-12 ms).
  Held(Device& device, int width, int height, bool canBeTarget)
      : Picture(device),
        bytes(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
              sizeof(std::uint32_t)),
        width(width),
        height(height),
        canBeTarget(canBeTarget) {
    if (bytes >= kMappedFrom) {
      void* pages =
          mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      words = pages == MAP_FAILED ? nullptr : static_cast<std::uint32_t*>(pages);
    } else {
      words = static_cast<std::uint32_t*>(
          std::calloc(bytes / sizeof(std::uint32_t), sizeof(std::uint32_t)));
    }
  }
  ~Held() {
    if (!words || taken) return;
    if (bytes >= kMappedFrom) {
      munmap(words, bytes);
    } else {
      std::free(words);
    }
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  soft::Image image() { return {words, width, height, width}; }

  static constexpr std::size_t kMappedFrom = std::size_t{256} << 10;
  std::size_t bytes;
  std::uint32_t* words = nullptr;
  // Pixels taken over from the caller (takePixels), which words then points into.
  std::shared_ptr<void> taken;
  int width, height;
  // Made with SDL_TEXTUREACCESS_TARGET.
  bool canBeTarget;
  int blend = SDL_BLENDMODE_NONE;
  int filter = SDL_ScaleModeLinear;
};

namespace {

soft::Blend blendOf(int mode) {
  if (mode == overBlendMode()) return soft::Blend::Over;
  switch (mode) {
    case SDL_BLENDMODE_BLEND: return soft::Blend::Blend;
    case SDL_BLENDMODE_ADD: return soft::Blend::Add;
    default: return soft::Blend::None;
  }
}

bool knownBlend(int mode) {
  return mode == SDL_BLENDMODE_NONE || mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD ||
         mode == overBlendMode();
}

soft::Clip intersect(const soft::Clip& one, const soft::Clip& other) {
  return {std::max(one.left, other.left), std::max(one.top, other.top),
          std::min(one.right, other.right), std::min(one.bottom, other.bottom)};
}

bool emptyClip(const soft::Clip& clip) {
  return clip.right <= clip.left || clip.bottom <= clip.top;
}

// The pixels that the vertices named by indices first..first+count (in order where there are no
// indices) may reach: none where none of them is a vertex.
soft::Clip reachOf(const SDL_Vertex* vertices, int vertexCount, const int* indices, int first,
                   int count) {
  float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
  for (int i = first; i < first + count; ++i) {
    const int index = indices ? indices[i] : i;
    if (index < 0 || index >= vertexCount) continue;
    const SDL_FPoint& at = vertices[index].position;
    left = std::min(left, at.x);
    right = std::max(right, at.x);
    top = std::min(top, at.y);
    bottom = std::max(bottom, at.y);
  }
  if (right < left) return {0, 0, 0, 0};
  return {static_cast<int>(std::max(std::floor(left), -1.f)),
          static_cast<int>(std::max(std::floor(top), -1.f)),
          static_cast<int>(std::min(std::ceil(right), 1e6f)) + 1,
          static_cast<int>(std::min(std::ceil(bottom), 1e6f)) + 1};
}

// Red and blue change places in each word, as a picture's bytes of red, green, blue and alpha,
// read as a little-endian word (0xAABBGGRR), become 0xAARRGGBB; in place where the two are one.
// Four words at a time, so that a figure's sheet of several megabytes goes up in about the time it
// takes to read and write it.
void swapRedAndBlue(const void* from, std::uint32_t* to, std::size_t count) {
  const auto* in = static_cast<const std::uint8_t*>(from);
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i greenAndAlpha = _mm_set1_epi32(static_cast<int>(0xff00ff00u));
  const __m128i low = _mm_set1_epi32(0xff);
  for (; i + 4 <= count; i += 4) {
    const __m128i word = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4 * i));
    const __m128i swapped =
        _mm_or_si128(_mm_and_si128(word, greenAndAlpha),
                     _mm_or_si128(_mm_and_si128(_mm_srli_epi32(word, 16), low),
                                  _mm_slli_epi32(_mm_and_si128(word, low), 16)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), swapped);
  }
#endif
  for (; i < count; ++i) {
    std::uint32_t word;
    std::memcpy(&word, in + 4 * i, 4);
    if constexpr (std::endian::native != std::endian::little) word = __builtin_bswap32(word);
    to[i] = (word & 0xff00ff00u) | (word >> 16 & 0xffu) | (word & 0xffu) << 16;
  }
}

// The far edges in 64 bits, held to an int's range.
soft::Clip clipOf(const SDL_Rect& rect) {
  const auto end = [](int at, int size) {
    return static_cast<int>(std::min<std::int64_t>(std::int64_t{at} + size, INT32_MAX));
  };
  return {rect.x, rect.y, end(rect.x, rect.w), end(rect.y, rect.h)};
}

// Whether the rectangle lies within a picture of that size, its sums taken without overflow.
bool inside(const SDL_Rect& rect, int width, int height) {
  return rect.x >= 0 && rect.y >= 0 && rect.w >= 0 && rect.h >= 0 && rect.w <= width - rect.x &&
         rect.h <= height - rect.y;
}

// Whether the window's surface holds pixels the kernels can paint: 32 bits, 0xXXRRGGBB.
bool paintable(const SDL_Surface* surface) {
  return surface && surface->pixels && surface->format->BytesPerPixel == 4 &&
         surface->format->Rmask == 0x00ff0000u && surface->format->Gmask == 0x0000ff00u &&
         surface->format->Bmask == 0x000000ffu && surface->pitch % 4 == 0;
}

}  // namespace

SoftDevice::SoftDevice(SDL_Window* window) : window_(window) {
  surface_ = SDL_GetWindowSurface(window_);
  if (!paintable(surface_)) surface_ = nullptr;
}

SoftDevice::SoftDevice(int width, int height)
    : surfaceWidth_(width),
      surfaceHeight_(height),
      memory_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)),
      memoryWidth_(width),
      memoryHeight_(height) {}

// The painters beside the game's thread. Each large box is one job: its rows cut into bands,
// which the game's thread and the painters take in turn until none is left, so that a band slow
// to paint (the crowd's figures are not spread evenly down the window) holds up no one. They are
// woken only in a heavy frame (paintBanded), and there a painter spins a little after each job
// before it sleeps: the square's calls come a fraction of a millisecond apart, and waking a
// sleeping thread for each took longer than painting some of them. The spin counts pauses, timed
// once as the painters start, and reads no clock.
struct SoftDevice::Painters {
  using Paint = BandPaint;

  explicit Painters(int count) : spins(pausesIn(kSpinning)) {
    for (int i = 0; i < count; ++i) threads.emplace_back([this] { work(); });
  }
  ~Painters() {
    {
      std::lock_guard lock(mutex);
      stop = true;
      generation.fetch_add(1);
    }
    wake.notify_all();
    for (std::thread& thread : threads) thread.join();
  }
  Painters(const Painters&) = delete;
  Painters& operator=(const Painters&) = delete;

  // Paints the box in `count` bands, this thread taking its share, and returns once all are done.
  void run(const soft::Clip& box, int count, const Paint& paint) {
    {
      std::lock_guard lock(mutex);
      // A painter that took the last job as it ended may still hold it: the counts are its until
      // it lets go (it finds no band left, and paints nothing).
      for (int spins = 0; active.load() > 0; ++spins) pause(spins);
      job = {box, count, &paint};
      next.store(0);
      left.store(count);
      generation.fetch_add(1);
    }
    if (sleeping.load() > 0) wake.notify_all();
    paintBands(job);
    // The last bands may still be painting on the painters.
    for (int spins = 0; left.load() > 0; ++spins) pause(spins);
  }

 private:
  struct Job {
    soft::Clip box{};
    int bands = 0;
    const Paint* paint = nullptr;
  };

  static void pause(int spins) {
    if (spins < 4096) {
      _mm_pause();
    } else {
      std::this_thread::yield();
    }
  }

  // How many pauses take about that long on this processor.
  static long pausesIn(std::chrono::microseconds span) {
    constexpr int kTimed = 2048;
    const auto began = std::chrono::steady_clock::now();
    for (int i = 0; i < kTimed; ++i) _mm_pause();
    const auto took =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began).count();
    const double each = std::max(took / kTimed, 1e-3);
    return std::clamp(static_cast<long>(static_cast<double>(span.count()) / each), 64L, 1L << 20);
  }

  void paintBands(const Job& each) {
    const int rows = each.box.bottom - each.box.top;
    for (int band; (band = next.fetch_add(1)) < each.bands;) {
      const int top = each.box.top + static_cast<int>(static_cast<long>(rows) * band / each.bands);
      const int bottom =
          each.box.top + static_cast<int>(static_cast<long>(rows) * (band + 1) / each.bands);
      (*each.paint)({each.box.left, top, each.box.right, bottom});
      left.fetch_sub(1);
    }
  }

  void work() {
    // Not the count as the thread starts: a job, or the end, may have come before it did.
    unsigned seen = 0;
    for (;;) {
      // A little spinning, then asleep until the next job.
      for (long spun = 0; generation.load() == seen; ++spun) {
        if (spun < spins) {
          _mm_pause();
          continue;
        }
        std::unique_lock lock(mutex);
        sleeping.fetch_add(1);
        wake.wait(lock, [&] { return generation.load() != seen; });
        sleeping.fetch_sub(1);
        break;
      }
      Job mine;
      {
        std::lock_guard lock(mutex);
        if (stop) return;
        seen = generation.load();
        mine = job;
        active.fetch_add(1);
      }
      paintBands(mine);
      active.fetch_sub(1);
    }
  }

  static constexpr std::chrono::microseconds kSpinning{20};
  // The pauses a painter spins after a job.
  const long spins;
  std::vector<std::thread> threads;
  std::mutex mutex;
  std::condition_variable wake;
  bool stop = false;
  Job job;
  std::atomic<unsigned> generation{0};
  std::atomic<int> next{0}, left{0}, active{0}, sleeping{0};
};

SoftDevice::~SoftDevice() {
  Texture::releaseOn(*this);
  painters_.reset();
  for (Held* held : pictures_) delete held;
}

void SoftDevice::paintBanded(const soft::Clip& box, const BandPaint& paint) {
  const bool first = !paintingSince_;
  const long area = long{box.right - box.left} * (box.bottom - box.top);
  const int rows = box.bottom - box.top;
  const bool large = area >= kBandedFrom && rows >= 2 * kBandRows;
  if (!first && !large) {
    paint(box);
    return;
  }
  const auto now = std::chrono::steady_clock::now();
  if (first) paintingSince_ = now;
  // A light frame is painted on this thread alone: waking the painters costs them more than most
  // of its boxes take, where they were woken for every large box and spun after each, a fifth of
  // a dragged town's processor spent handing work on. A frame is heavy once it has painted for a
  // while, or where the frame before was and painted long even when shared.
  const std::chrono::microseconds alone = unhurried_ ? kUnhurriedAlone : aloneFor_;
  if (!sharing_ && large && now - *paintingSince_ >= alone) sharing_ = true;
  if (!large) {
    paint(box);
    return;
  }
  // Three bands for each thread that paints, each of at least kBandRows rows.
  const int bands = std::min(rows / kBandRows, 3 * (kPainters + 1));
  soft::Clip rest = box;
  if (!sharing_) {
    // Its first band alone, timed: a box long to paint, as a screen's first frame may begin
    // with, is shared from its second band on rather than painted alone whole.
    rest.top = box.top + rows / bands;
    paint({box.left, box.top, box.right, rest.top});
    const std::chrono::microseconds worth = unhurried_ ? kUnhurriedAlone : kWorthSharing;
    if ((std::chrono::steady_clock::now() - now) * (bands - 1) < worth) {
      paint(rest);
      return;
    }
    sharing_ = true;
  }
  if (!painters_) painters_ = std::make_unique<Painters>(kPainters);
  painters_->run(rest, rest.top == box.top ? bands : bands - 1, paint);
  ++bandedBoxes_;
}

void SoftDevice::endFrame() {
  if (paintingSince_) {
    const auto heavy = unhurried_ ? std::chrono::microseconds{kUnhurriedAlone} : kStillHeavy;
    const bool painting = std::chrono::steady_clock::now() - *paintingSince_ >= heavy;
    sharing_ = sharing_ && painting;
  } else {
    sharing_ = false;
  }
  paintingSince_.reset();
}

bool SoftDevice::held() const {
  return !window_ || surface_;
}

soft::Image SoftDevice::windowImage() const {
  if (!window_) {
    return {const_cast<std::uint32_t*>(memory_.data()), memoryWidth_, memoryHeight_, memoryWidth_};
  }
  // A window resized has a new surface, whose pixels are yet to be painted.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!paintable(surface)) {
    surface_ = nullptr;
    return {nullptr, 0, 0, 0};
  }
  if (surface != surface_ || surface->w != surfaceWidth_ || surface->h != surfaceHeight_) {
    surface_ = surface;
    surfaceWidth_ = surface->w;
    surfaceHeight_ = surface->h;
    wholeLost_ = true;
  }
  return {static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4};
}

soft::Image SoftDevice::targetImage() const {
  return target_ ? target_->image() : windowImage();
}

soft::Clip SoftDevice::clipWithin(const soft::Image& image) const {
  const soft::Clip whole{0, 0, image.width, image.height};
  if (!clip_.on) return whole;
  return intersect(whole, {clip_.x, clip_.y, clip_.x + clip_.w, clip_.y + clip_.h});
}

void SoftDevice::damage(const soft::Clip& box) {
  if (target_ || emptyClip(box)) return;
  const int columns = (surfaceWidth_ + kCell - 1) / kCell;
  const int rows = (surfaceHeight_ + kCell - 1) / kCell;
  if (columns != columns_ || rows != rows_) {
    columns_ = columns;
    rows_ = rows;
    cells_.assign(static_cast<std::size_t>(columns) * rows, 0);
    wholeLost_ = true;
  }
  if (wholeLost_) return;
  const int right = (box.right + kCell - 1) / kCell, bottom = (box.bottom + kCell - 1) / kCell;
  for (int row = box.top / kCell; row < bottom && row < rows_; ++row) {
    std::uint8_t* cell = cells_.data() + static_cast<std::size_t>(row) * columns_;
    std::fill(cell + box.left / kCell, cell + std::min(right, columns_), std::uint8_t{1});
  }
}

int SoftDevice::describe(SDL_RendererInfo* info) const {
  *info = {};
  info->name = "processor";
  info->flags = SDL_RENDERER_TARGETTEXTURE;
  info->num_texture_formats = 2;
  info->texture_formats[0] = SDL_PIXELFORMAT_ARGB8888;
  info->texture_formats[1] = SDL_PIXELFORMAT_ABGR8888;
  return 0;
}

int SoftDevice::outputSize(int* width, int* height) const {
  const soft::Image image = targetImage();
  if (!image.pixels) return SDL_SetError("the window has no surface to paint");
  if (width) *width = image.width;
  if (height) *height = image.height;
  return 0;
}

Picture* SoftDevice::makePicture(std::uint32_t format, int access, int width, int height) {
  if ((format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_ABGR8888) || width <= 0 ||
      height <= 0) {
    SDL_SetError("no such picture");
    return nullptr;
  }
  // Every picture is kept as 0xAARRGGBB words, whatever it is filled with.
  auto* held = new Held(*this, width, height, access == SDL_TEXTUREACCESS_TARGET);
  if (!held->words) {
    delete held;
    SDL_OutOfMemory();
    return nullptr;
  }
  pictures_.push_back(held);
  return held;
}

void SoftDevice::destroy(Picture* picture) {
  auto* held = static_cast<Held*>(picture);
  // As SDL does, the window is the target again once the picture painted into is gone.
  if (held == target_) setTarget(nullptr);
  std::erase(pictures_, held);
  delete held;
}

int SoftDevice::pictureSize(Picture* picture, int* width, int* height) const {
  if (!picture) return SDL_SetError("no picture");
  const auto* held = static_cast<const Held*>(picture);
  if (width) *width = held->width;
  if (height) *height = held->height;
  return 0;
}

int SoftDevice::setPictureBlend(Picture* picture, int mode) {
  if (!picture || !knownBlend(mode)) return SDL_Unsupported();
  static_cast<Held*>(picture)->blend = mode;
  return 0;
}

int SoftDevice::pictureBlend(Picture* picture, int* mode) const {
  if (!picture) return SDL_SetError("no picture");
  *mode = static_cast<const Held*>(picture)->blend;
  return 0;
}

int SoftDevice::setPictureFilter(Picture* picture, int scaleMode) {
  if (!picture) return SDL_SetError("no picture");
  static_cast<Held*>(picture)->filter =
      scaleMode == SDL_ScaleModeNearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
  return 0;
}

int SoftDevice::pictureFilter(Picture* picture, int* scaleMode) const {
  if (!picture) return SDL_SetError("no picture");
  *scaleMode = static_cast<const Held*>(picture)->filter;
  return 0;
}

int SoftDevice::updatePicture(Picture* picture, const SDL_Rect* rect, const void* pixels,
                              int pitch) {
  if (!picture) return SDL_SetError("no picture");
  auto* held = static_cast<Held*>(picture);
  const SDL_Rect whole{0, 0, held->width, held->height};
  SDL_Rect part = rect ? *rect : whole;
  if (!inside(part, held->width, held->height)) {
    return SDL_SetError("the rows lie outside the picture");
  }
  // The pictures' pixels come as bytes of red, green, blue and alpha.
  for (int y = 0; y < part.h; ++y) {
    swapRedAndBlue(static_cast<const std::uint8_t*>(pixels) + std::ptrdiff_t(y) * pitch,
                   held->words + std::size_t(part.y + y) * held->width + part.x,
                   static_cast<std::size_t>(part.w));
  }
  return 0;
}

// A picture that is drawn from, not painted into, may have its caller's pixels as its own: its
// file's sheet decoded is then put in order where it lies, and not copied into storage of the
// device's, which took the square's opening four frames of 16-22 ms (two thirds of it the first
// touch of that storage's pages), and held the decoded rows and their copy at once.
bool SoftDevice::takesPixels(Picture* picture) const {
  return picture && !static_cast<const Held*>(picture)->canBeTarget;
}

void SoftDevice::orderPixels(Picture*, void* pixels, std::size_t count) {
  swapRedAndBlue(pixels, static_cast<std::uint32_t*>(pixels), count);
}

// Red and blue changed back are as they were.
Device::PixelOrder SoftDevice::orderAhead() const {
  return [](void* pixels, std::size_t count) {
    swapRedAndBlue(pixels, static_cast<std::uint32_t*>(pixels), count);
  };
}

int SoftDevice::takePixels(Picture* picture, std::shared_ptr<void>&& pixels) {
  if (!takesPixels(picture) || !pixels) return SDL_SetError("no picture to take pixels into");
  auto* held = static_cast<Held*>(picture);
  // Its own storage, untouched or not, goes: a large picture's pages are given back whole.
  if (!held->taken) {
    if (held->bytes >= Held::kMappedFrom) {
      munmap(held->words, held->bytes);
    } else {
      std::free(held->words);
    }
  }
  held->words = static_cast<std::uint32_t*>(pixels.get());
  held->taken = std::move(pixels);
  return 0;
}

int SoftDevice::setTarget(Picture* picture) {
  auto* held = static_cast<Held*>(picture);
  if (held && !held->canBeTarget) return SDL_SetError("the picture is not one to paint into");
  // As SDL does: a picture is painted into unclipped, and the window takes its own clip back.
  if (!target_ && held) windowClip_ = clip_;
  if (held) {
    clip_ = {};
  } else if (target_) {
    clip_ = windowClip_;
  }
  target_ = held;
  return 0;
}

Picture* SoftDevice::target() const {
  return target_;
}

int SoftDevice::setDrawColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                             std::uint8_t alpha) {
  colour_[0] = red;
  colour_[1] = green;
  colour_[2] = blue;
  colour_[3] = alpha;
  return 0;
}

int SoftDevice::drawColor(std::uint8_t* red, std::uint8_t* green, std::uint8_t* blue,
                          std::uint8_t* alpha) const {
  if (red) *red = colour_[0];
  if (green) *green = colour_[1];
  if (blue) *blue = colour_[2];
  if (alpha) *alpha = colour_[3];
  return 0;
}

int SoftDevice::setDrawBlend(int mode) {
  if (!knownBlend(mode)) return SDL_Unsupported();
  blend_ = mode;
  return 0;
}

int SoftDevice::drawBlend(int* mode) const {
  *mode = blend_;
  return 0;
}

int SoftDevice::setClip(const SDL_Rect* rect) {
  if (rect && rect->w >= 0 && rect->h >= 0) {
    clip_ = {true, rect->x, rect->y, rect->w, rect->h};
  } else {
    clip_ = {};
  }
  return 0;
}

void SoftDevice::clip(SDL_Rect* rect) const {
  *rect = clip_.on ? SDL_Rect{clip_.x, clip_.y, clip_.w, clip_.h} : SDL_Rect{};
}

bool SoftDevice::clipped() const {
  return clip_.on;
}

int SoftDevice::clear() {
  const soft::Image image = targetImage();
  if (!image.pixels) return SDL_SetError("the window has no surface to paint");
  const soft::Clip whole{0, 0, image.width, image.height};
  const SDL_Color colour{colour_[0], colour_[1], colour_[2], colour_[3]};
  paintBanded(whole,
              [&](const soft::Clip& band) { soft::fill(image, band, colour, soft::Blend::None); });
  damage(whole);
  return 0;
}

int SoftDevice::fillRect(const SDL_Rect* rect) {
  const soft::Image image = targetImage();
  if (!image.pixels) return SDL_SetError("the window has no surface to paint");
  soft::Clip box = clipWithin(image);
  if (rect) box = intersect(box, clipOf(*rect));
  if (emptyClip(box)) return 0;
  const SDL_Color colour{colour_[0], colour_[1], colour_[2], colour_[3]};
  const soft::Blend blend = blendOf(blend_);
  paintBanded(box, [&](const soft::Clip& band) { soft::fill(image, band, colour, blend); });
  damage(box);
  return 0;
}

int SoftDevice::drawPoint(int x, int y) {
  const SDL_Rect point{x, y, 1, 1};
  return fillRect(&point);
}

int SoftDevice::copy(Picture* picture, const SDL_Rect* from, const SDL_Rect* to) {
  return drawCopy(picture, from, to, false);
}

int SoftDevice::copyFlipped(Picture* picture, const SDL_Rect* from, const SDL_Rect* to) {
  return drawCopy(picture, from, to, true);
}

int SoftDevice::drawCopy(Picture* picture, const SDL_Rect* from, const SDL_Rect* to, bool flipped) {
  if (!picture) return SDL_SetError("no picture");
  auto* held = static_cast<Held*>(picture);
  const soft::Image image = targetImage();
  if (!image.pixels) return SDL_SetError("the window has no surface to paint");
  // As SDL does, the part of the source within the picture is drawn over the whole place, and
  // none is nothing.
  const soft::Clip within =
      intersect({0, 0, held->width, held->height},
                from ? clipOf(*from) : soft::Clip{0, 0, held->width, held->height});
  if (emptyClip(within)) return 0;
  const SDL_Rect source{within.left, within.top, within.right - within.left,
                        within.bottom - within.top};
  const SDL_Rect place = to ? *to : SDL_Rect{0, 0, image.width, image.height};
  const soft::Clip clip = clipWithin(image);
  // Unblended, upright and texel for pixel: the pixels themselves.
  if (!flipped && held->blend == SDL_BLENDMODE_NONE && source.w == place.w && source.h == place.h) {
    const soft::Clip box = intersect(clip, clipOf(place));
    if (emptyClip(box)) return 0;
    const soft::Clip part{source.x + box.left - place.x, source.y + box.top - place.y,
                          source.x + box.right - place.x, source.y + box.bottom - place.y};
    const soft::Image pixels = held->image();
    paintBanded(box, [&](const soft::Clip& band) {
      soft::copy(
          image, band.left, band.top, pixels,
          {part.left, part.top + band.top - box.top, part.right, part.top + band.bottom - box.top});
    });
    damage(box);
    return 0;
  }
  const float across = 1.f / static_cast<float>(held->width);
  const float down = 1.f / static_cast<float>(held->height);
  const float left = static_cast<float>(source.x) * across;
  const float right = static_cast<float>(source.x + source.w) * across;
  float top = static_cast<float>(source.y) * down;
  float bottom = static_cast<float>(source.y + source.h) * down;
  if (flipped) std::swap(top, bottom);
  const SDL_Color white{255, 255, 255, 255};
  const auto x0 = static_cast<float>(place.x), y0 = static_cast<float>(place.y);
  const float x1 = x0 + static_cast<float>(place.w), y1 = y0 + static_cast<float>(place.h);
  const SDL_Vertex corners[4] = {{{x0, y1}, white, {left, bottom}},
                                 {{x1, y1}, white, {right, bottom}},
                                 {{x1, y0}, white, {right, top}},
                                 {{x0, y0}, white, {left, top}}};
  const int order[6] = {0, 1, 2, 0, 2, 3};
  const soft::Image pixels = held->image();
  const soft::Blend blend = blendOf(held->blend);
  const soft::Filter filter =
      held->filter == SDL_ScaleModeNearest ? soft::Filter::Nearest : soft::Filter::Linear;
  const soft::Clip box = intersect(clip, clipOf(place));
  if (emptyClip(box)) return 0;
  paintBanded(box, [&](const soft::Clip& band) {
    soft::drawTriangles(image, &pixels, corners, order, 6, blend, filter, band);
  });
  damage(box);
  return 0;
}

int SoftDevice::drawTriangles(Picture* picture, const SDL_Vertex* vertices, int vertexCount,
                              const int* indices, int indexCount) {
  // As SDL refuses them: the kernels would read the vertex an index names wherever it lies.
  for (int i = 0; indices && i < indexCount; ++i) {
    if (indices[i] < 0 || indices[i] >= vertexCount) {
      return SDL_SetError("Values of 'indices' out of bounds");
    }
  }
  const soft::Image image = targetImage();
  if (!image.pixels) return SDL_SetError("the window has no surface to paint");
  const soft::Clip clip = clipWithin(image);
  if (emptyClip(clip)) return 0;
  auto* held = static_cast<Held*>(picture);
  const int count = indices ? indexCount : vertexCount;
  // All the triangles lie within their vertices' bounds: a large batch is painted in bands. The
  // bounds are those of the triangles' reaches together, each worked out once for the bounds and
  // the damage, where they were worked out for each again: the same pixels, floor and ceiling
  // taken of the lowest and highest alike.
  reaches_.clear();
  std::optional<soft::Clip> reach;
  const auto join = [&reach](const soft::Clip& box) {
    // Only a reach of no vertex at all is all zeros.
    if (box.left == 0 && box.top == 0 && box.right == 0 && box.bottom == 0) return;
    reach =
        !reach ? box
               : soft::Clip{std::min(reach->left, box.left), std::min(reach->top, box.top),
                            std::max(reach->right, box.right), std::max(reach->bottom, box.bottom)};
  };
  const int whole = count - count % 3;
  for (int i = 0; i < whole; i += 3) {
    reaches_.push_back(reachOf(vertices, vertexCount, indices, i, 3));
    join(reaches_.back());
  }
  // Indices past the last whole triangle draw nothing, but the bounds took them in.
  if (whole < count) join(reachOf(vertices, vertexCount, indices, whole, count - whole));
  const soft::Clip bounds = intersect(clip, reach.value_or(soft::Clip{0, 0, 0, 0}));
  if (emptyClip(bounds)) return 0;
  const soft::Image pixels = held ? held->image() : soft::Image{};
  const soft::Blend blend = blendOf(held ? held->blend : blend_);
  const soft::Filter filter =
      held && held->filter != SDL_ScaleModeNearest ? soft::Filter::Linear : soft::Filter::Nearest;
  paintBanded(bounds, [&](const soft::Clip& band) {
    soft::drawTriangles(image, held ? &pixels : nullptr, vertices, indices, count, blend, filter,
                        band);
  });
  if (target_) return 0;
  // What the triangles may have changed, each within its bounds; a quad's second triangle, which
  // reaches what its first does where the quad is upright, once.
  const soft::Clip* last = nullptr;
  for (const soft::Clip& box : reaches_) {
    if (emptyClip(box)) continue;
    if (last && last->left == box.left && last->top == box.top && last->right == box.right &&
        last->bottom == box.bottom) {
      continue;
    }
    last = &box;
    damage(intersect(clip, box));
  }
  return 0;
}

int SoftDevice::readPixels(const SDL_Rect* rect, std::uint32_t format, void* pixels, int pitch) {
  const soft::Image image = targetImage();
  if (!image.pixels) return SDL_SetError("the window has no surface to paint");
  const SDL_Rect part = rect ? *rect : SDL_Rect{0, 0, image.width, image.height};
  if (part.w <= 0 || part.h <= 0) return 0;
  if (!inside(part, image.width, image.height)) {
    return SDL_SetError("the rectangle lies outside the target");
  }
  // The window has no alpha of its own: read as opaque, as OpenGL reads a window.
  const std::uint32_t opaque = target_ ? 0u : 0xff000000u;
  for (int y = 0; y < part.h; ++y) {
    const std::uint32_t* from =
        image.pixels + std::size_t(part.y + y) * image.stride + std::size_t(part.x);
    auto* row = static_cast<std::uint8_t*>(pixels) + std::ptrdiff_t(y) * pitch;
    for (int x = 0; x < part.w; ++x) {
      const std::uint32_t word = from[x] | opaque;
      const std::uint8_t red = word >> 16 & 0xff, green = word >> 8 & 0xff, blue = word & 0xff,
                         alpha = word >> 24;
      switch (format) {
        case SDL_PIXELFORMAT_ARGB8888: std::memcpy(row + 4 * x, &word, 4); break;
        case SDL_PIXELFORMAT_ABGR8888:
          row[4 * x] = red;
          row[4 * x + 1] = green;
          row[4 * x + 2] = blue;
          row[4 * x + 3] = alpha;
          break;
        case SDL_PIXELFORMAT_RGB24:
          row[3 * x] = red;
          row[3 * x + 1] = green;
          row[3 * x + 2] = blue;
          break;
        default: return SDL_Unsupported();
      }
    }
  }
  return 0;
}

void SoftDevice::present() {
  endFrame();
  presented_.clear();
  if (windowImage().pixels == nullptr) return;
  if (wholeLost_ || cells_.empty()) {
    presented_.push_back({0, 0, surfaceWidth_, surfaceHeight_});
    if (window_) SDL_UpdateWindowSurface(window_);
  } else {
    // Each row's runs of changed cells become boxes; a run under one of the row above that spans
    // the same columns makes that box taller instead. startingAbove[c] is the box whose run in the
    // row above started at column c, or -1.
    const auto columns = static_cast<std::size_t>(columns_);
    std::vector<int> startingAbove(columns, -1), starting(columns, -1);
    for (int row = 0; row < rows_; ++row) {
      const std::uint8_t* cell = cells_.data() + static_cast<std::size_t>(row) * columns;
      std::fill(starting.begin(), starting.end(), -1);
      for (int column = 0; column < columns_;) {
        if (!cell[column]) {
          ++column;
          continue;
        }
        int end = column;
        while (end < columns_ && cell[end]) ++end;
        const int x = column * kCell, y = row * kCell;
        const SDL_Rect run{x, y, std::min(end * kCell, surfaceWidth_) - x,
                           std::min(kCell, surfaceHeight_ - y)};
        const int above = startingAbove[static_cast<std::size_t>(column)];
        SDL_Rect* box = above >= 0 ? &presented_[static_cast<std::size_t>(above)] : nullptr;
        if (box && box->x == run.x && box->w == run.w) {
          box->h += run.h;
          starting[static_cast<std::size_t>(column)] = above;
        } else {
          starting[static_cast<std::size_t>(column)] = static_cast<int>(presented_.size());
          presented_.push_back(run);
        }
        column = end;
      }
      startingAbove.swap(starting);
    }
    if (window_ && !presented_.empty()) {
      SDL_UpdateWindowSurfaceRects(window_, presented_.data(), static_cast<int>(presented_.size()));
    }
  }
  std::fill(cells_.begin(), cells_.end(), std::uint8_t{0});
  wholeLost_ = false;
}

}  // namespace engine
