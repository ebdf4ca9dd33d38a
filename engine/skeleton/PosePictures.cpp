#include "engine/skeleton/PosePictures.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

void mix(std::size_t& seed, std::size_t value) {
  seed ^= value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2);
}

// The device's blend of a picture into a clear target leaves each pixel's colour multiplied by
// its opacity; a picture is drawn over the window with its colour straight, so it is divided out
// again, rounded to the nearest. In: a word of SDL_PIXELFORMAT_ARGB8888; out: one of
// SDL_PIXELFORMAT_RGBA32, the bytes red, green, blue and alpha, as every device takes a sheet's.
std::uint32_t straight(std::uint32_t word) {
  const std::uint32_t a = word >> 24;
  if (a == 0) return 0;
  const auto divided = [a](std::uint32_t channel) {
    return std::min<std::uint32_t>(255, (channel * 255 + a / 2) / a);
  };
  const std::uint8_t bytes[] = {static_cast<std::uint8_t>(divided((word >> 16) & 0xff)),
                                static_cast<std::uint8_t>(divided((word >> 8) & 0xff)),
                                static_cast<std::uint8_t>(divided(word & 0xff)),
                                static_cast<std::uint8_t>(a)};
  std::uint32_t out = 0;
  std::memcpy(&out, bytes, sizeof out);
  return out;
}

// A shelf is this much taller than the poses it is opened for, so that poses a few pixels
// taller or shorter share it.
constexpr int kShelfStep = 4;
constexpr int kShelfSlack = 8;

}  // namespace

std::size_t PosePictures::KeyHash::operator()(const Key& key) const {
  std::size_t seed = std::hash<const void*>{}(key.data);
  mix(seed, std::hash<const void*>{}(key.skin));
  mix(seed, static_cast<std::size_t>(key.atlas));
  mix(seed, key.tint);
  mix(seed, static_cast<std::size_t>(key.blend));
  for (const float value : key.turn) mix(seed, std::bit_cast<std::uint32_t>(value));
  mix(seed, std::bit_cast<std::uint32_t>(key.pixelsPerPoint));
  for (const auto& [animation, step] : key.pose) {
    mix(seed, std::hash<const void*>{}(animation));
    mix(seed, static_cast<std::size_t>(step));
  }
  return seed;
}

PosePictures::PosePictures() {
  Canvas::onFrameEnd(&PosePictures::afterFrame);
}

PosePictures& PosePictures::instance() {
  static PosePictures pictures;
  return pictures;
}

int PosePictures::sheetSide() const {
  const std::size_t whole = std::size_t{kSheetSide} * kSheetSide * 4;
  if (mostBytes_ >= whole) return kSheetSide;
  return static_cast<int>(std::sqrt(static_cast<double>(mostBytes_) / 4));
}

int PosePictures::mostSheets() const {
  const std::size_t side = static_cast<std::size_t>(sheetSide());
  return std::max(1, static_cast<int>(mostBytes_ / (side * side * 4)));
}

std::size_t PosePictures::bytes() const {
  std::size_t total = 0;
  for (const Sheet& sheet : sheets_) {
    const Size size = sheet.texture->pixelSize();
    total += static_cast<std::size_t>(size.width * size.height) * 4;
  }
  return total;
}

void PosePictures::setMostBytes(std::size_t most) {
  clear();
  mostBytes_ = most;
}

void PosePictures::dropSheets() {
  byKey_.clear();
  order_.clear();
  unshown_ = 0;
  if (sheets_.empty()) return;
  sheets_.clear();
  // The screen that covers the town may be the tour's largest: its holes go back at once.
  Texture::giveBackHeapSoon(true);
}

void PosePictures::clear() {
  dropSheets();
  device_ = nullptr;
  resting_ = false;
  forPointer_ = false;
  beyondTheClip_ = false;
  watched_.clear();
}

void PosePictures::afterFrame(const Canvas& canvas) {
  PosePictures& self = instance();
  // The frames of the pictures' own canvas are no window's.
  if (self.painting_) return;
  const bool beyondTheClip = std::exchange(self.beyondTheClip_, false);
  const bool held = std::ranges::any_of(
      self.sheets_, [&](const Sheet& sheet) { return canvas.holds(*sheet.texture); });
  // A button is pressed whose screen, read ahead, holds more than the sheets may (not a button's
  // pressed face alone): its pictures come up while the town still shows, and the sheets make room
  // for them. With the square's, they had made the most the game held in a tour of its screens.
  const TextureCache& cache = TextureCache::instance();
  const std::size_t ahead = std::min(self.mostBytes_, kScreenAheadBytes);
  const bool pressedAhead = cache.bytesPressedForPointer() > ahead;
  // The pointer has come to rest on a button whose screen, read ahead, brings more new pictures
  // than the sheets may hold: they make room from the hover, as the climb begins, until all of it
  // is up (the town map's doors read theirs ahead too, and a pointer resting on one keeps its
  // walkers drawing their parts only while the door's pictures come up).
  const std::size_t comingUp = cache.bytesComingUpForPointer();
  self.forPointer_ = comingUp > 0 && (self.forPointer_ || comingUp > ahead);
  if (self.resting_) {
    // The frame just written down is painted yet: the sheets go once a frame holds none of them.
    if (!held) self.dropSheets();
    if (pressedAhead || self.forPointer_) return;
    // Awake again once a frame shows a figure that drew its parts for want of the sheets.
    for (const std::weak_ptr<Texture>& watched : self.watched_) {
      const TextureRef atlas = watched.lock();
      if (atlas && canvas.shows(*atlas)) {
        self.resting_ = false;
        self.watched_.clear();
        return;
      }
    }
    std::erase_if(self.watched_, [](const auto& watched) { return watched.expired(); });
    return;
  }
  if (self.forPointer_) {
    self.resting_ = true;
    if (!held) self.dropSheets();
    return;
  }
  if (self.sheets_.empty()) return;
  if (pressedAhead) {
    self.resting_ = true;
    if (!held) self.dropSheets();
    return;
  }
  // A screen that covers the whole stage came over the town in this frame, its own pictures
  // on their way: the sheets make room for them now, not a tenth of a second on.
  const bool covered =
      std::ranges::any_of(self.sheets_,
                          [&](const Sheet& sheet) { return canvas.covers(*sheet.texture); }) &&
      std::ranges::none_of(self.sheets_, [&](const Sheet& sheet) {
        return canvas.holds(*sheet.texture) && !canvas.covers(*sheet.texture);
      });
  if (covered) {
    self.resting_ = true;
    if (!held) self.dropSheets();
    return;
  }
  // Walkers just past the window's edge leave the sheets be where no screen lies over the town:
  // a dragged town with none in the view for six frames let every pose go, and drew them all
  // again as they came back.
  if ((beyondTheClip && !canvas.leavesOutBeneath()) ||
      std::ranges::any_of(self.sheets_,
                          [&](const Sheet& sheet) { return canvas.shows(*sheet.texture); })) {
    self.unshown_ = 0;
    return;
  }
  if (++self.unshown_ < kUnshownFrames) return;
  // Covered by a screen, or the town left: the figures draw their parts from the next frame, and
  // the sheets go once no frame holds them.
  self.resting_ = true;
  if (!held) self.dropSheets();
}

bool PosePictures::paint(Canvas& canvas, const Rect& area, int width, int height,
                         const std::function<void(Canvas&)>& parts,
                         std::vector<std::uint32_t>& words) {
  Device* device = canvas.device();
  Picture* picture =
      device->makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!picture) return false;
  Picture* target = device->target();
  int mode = SDL_BLENDMODE_NONE;
  device->drawBlend(&mode);
  Uint8 red = 0, green = 0, blue = 0, alpha = 0;
  device->drawColor(&red, &green, &blue, &alpha);
  bool painted = device->setTarget(picture) == 0;
  words.assign(static_cast<std::size_t>(width) * height, 0);
  if (painted) {
    // Over clear pixels, so that the window blends the picture as it blended the parts.
    device->setDrawColor(0, 0, 0, 0);
    painting_ = true;
    Canvas drawing(device);
    drawing.paintWithinAFrame();
    drawing.begin(area, {0.f, 0.f, static_cast<float>(width), static_cast<float>(height)});
    parts(drawing);
    drawing.end();
    const std::uint64_t before = Texture::framesPainted();
    drawing.paint();
    ownPaints_ += Texture::framesPainted() - before;
    painted = device->readPixels(nullptr, SDL_PIXELFORMAT_ARGB8888, words.data(), width * 4) == 0;
    drawing.letGoOfPictures();
    painting_ = false;
  }
  device->setTarget(target);
  device->setDrawColor(red, green, blue, alpha);
  device->setDrawBlend(mode);
  device->destroy(picture);
  return painted;
}

std::optional<PosePictures::Place> PosePictures::placeIn(int width, int height) {
  const int side = sheetSide();
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (int index = 0; index < static_cast<int>(sheets_.size()); ++index) {
    Sheet& sheet = sheets_[index];
    for (int row = 0; row < static_cast<int>(sheet.shelves.size()); ++row) {
      Shelf& shelf = sheet.shelves[row];
      const bool empty = shelf.free.size() == 1 && shelf.free.front().second == side;
      if (shelf.height < height || (!empty && shelf.height > shelfHeight + kShelfSlack)) continue;
      for (auto span = shelf.free.begin(); span != shelf.free.end(); ++span) {
        if (span->second < width) continue;
        const int x = span->first;
        span->first += width;
        span->second -= width;
        if (span->second == 0) shelf.free.erase(span);
        return Place{index, row, x};
      }
    }
    if (sheet.bottom + shelfHeight <= side && width <= side) {
      sheet.shelves.push_back({sheet.bottom, shelfHeight, {{width, side - width}}});
      if (width == side) sheet.shelves.back().free.clear();
      sheet.bottom += shelfHeight;
      return Place{index, static_cast<int>(sheet.shelves.size()) - 1, 0};
    }
  }
  return std::nullopt;
}

std::optional<PosePictures::Place> PosePictures::place(Device* device, int width, int height) {
  if (auto found = placeIn(width, height)) return found;
  if (static_cast<int>(sheets_.size()) < mostSheets()) {
    const int side = sheetSide();
    Picture* picture =
        device->makePicture(SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
    if (picture) {
      device->setPictureBlend(picture, SDL_BLENDMODE_BLEND);
      Sheet sheet;
      sheet.picture = picture;
      const auto sideSize = static_cast<float>(side);
      sheet.texture = std::make_unique<Texture>(picture, Size(sideSize, sideSize), false);
      sheets_.push_back(std::move(sheet));
      if (auto found = placeIn(width, height)) return found;
    }
  }
  return makeRoom(width, height);
}

std::optional<PosePictures::Place> PosePictures::makeRoom(int width, int height) {
  // Never a pose that the frame being written down or the one painted last shows, which the next
  // is matched with. The order is the poses' last showing, the latest first.
  const std::uint64_t now = frames();
  const auto mayGo = [now](const Entry& entry) { return entry.usedAt + 1 < now; };
  // Left: its figures have not come back to it within twice its animation's length (twice, as a
  // frame may be painted more than once in a step of the grid). Those go first, the least used
  // first, as a walker that turned or went indoors shows its poses no more.
  const auto left = [now](const Entry& entry) {
    return now - entry.usedAt > 2 * static_cast<std::uint64_t>(entry.cycle) + 2;
  };
  const std::uint64_t soonestLeft = 2 * static_cast<std::uint64_t>(shortestCycle_) + 2;
  for (auto next = order_.end(); next != order_.begin();) {
    const auto entry = std::prev(next);
    // Those shown since then are not left, whatever their animation.
    if (now - entry->usedAt <= soonestLeft) break;
    if (!left(*entry)) {
      next = entry;
      continue;
    }
    letGo(entry);
    if (auto found = placeIn(width, height)) return found;
  }
  // None left: the walks in view come round to more poses than the sheets hold. The least used is
  // then the next to come round, and letting it go had every walk's cycle painted whole again,
  // each pose let go just before its turn (in a crowded town, 2,359 of 3,968 poses painted in
  // 30 s). The latest shown go instead, from a shelf the pose fits, so that the rest are found
  // each time round.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (auto entry = order_.begin(); entry != order_.end();) {
    const auto following = std::next(entry);
    if (mayGo(*entry) && entry->sheet >= 0) {
      const Shelf& shelf = sheets_[entry->sheet].shelves[entry->shelf];
      if (shelf.height >= height && shelf.height <= shelfHeight + kShelfSlack) {
        letGo(entry);
        if (auto found = placeIn(width, height)) return found;
      }
    }
    entry = following;
  }
  // Else any, the least used first.
  while (!order_.empty() && mayGo(order_.back())) {
    letGo(std::prev(order_.end()));
    if (auto found = placeIn(width, height)) return found;
  }
  return std::nullopt;
}

void PosePictures::letGo(Order::iterator entry) {
  if (entry->sheet >= 0) {
    auto& free = sheets_[entry->sheet].shelves[entry->shelf].free;
    std::pair<int, int> span{entry->x, entry->width};
    auto after = std::ranges::lower_bound(free, span);
    // Joined with the free spans on either side.
    if (after != free.end() && after->first == span.first + span.second) {
      span.second += after->second;
      after = free.erase(after);
    }
    if (after != free.begin() && std::prev(after)->first + std::prev(after)->second == span.first) {
      std::prev(after)->second += span.second;
    } else {
      free.insert(after, span);
    }
  }
  byKey_.erase(entry->key);
  order_.erase(entry);
}

PosePictures::Found PosePictures::find(Canvas& canvas, const Key& key, const TextureRef& atlas) {
  Device* device = canvas.device();
  if (!device || painting_) return {};
  if (resting_) {
    const bool watched =
        std::ranges::any_of(watched_, [&](const auto& each) { return each.lock() == atlas; });
    if (!watched && atlas) watched_.emplace_back(atlas);
    return {};
  }
  // Another renderer, or this one's pictures let go before it went.
  if (device != device_ || std::ranges::any_of(sheets_, [](const Sheet& sheet) {
        return !sheet.texture->uploaded(0);
      })) {
    clear();
    device_ = device;
  }
  if (const auto held = byKey_.find(key); held != byKey_.end()) {
    order_.splice(order_.begin(), order_, held->second);
    held->second->usedAt = frames();
    ++found_;
    // The figure's own picture stays in use while its poses show from the sheets: let go after
    // 3 s idle, it was read, decoded and put up again for the figure's next new pose, 1.8-2.1 ms
    // of the dragged frame that wrote it down.
    if (atlas) atlas->markUsed(SDL_GetTicks());
    return {&held->second->shown, false};
  }
  return {nullptr, true};
}

const PosePictures::Shown* PosePictures::add(Canvas& canvas, const Key& key, const Rect& area,
                                             int left, int top, int cycle,
                                             const std::function<void(Canvas&)>& parts) {
  Device* device = canvas.device();
  const float perPoint = canvas.pixelsPerPoint();
  const int width = static_cast<int>(std::lround(area.size.width * perPoint));
  const int height = static_cast<int>(std::lround(area.size.height * perPoint));
  if (width <= 0 || height <= 0) return nullptr;
  std::vector<std::uint32_t> words;
  if (!paint(canvas, area, width, height, parts, words)) return nullptr;
  ++drawn_;
  // Cut to what shows.
  int fromX = width, toX = 0, fromY = height, toY = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (words[static_cast<std::size_t>(y) * width + x] >> 24 == 0) continue;
      fromX = std::min(fromX, x);
      toX = std::max(toX, x + 1);
      fromY = std::min(fromY, y);
      toY = std::max(toY, y + 1);
    }
  }
  Entry entry;
  entry.key = key;
  entry.usedAt = frames();
  entry.cycle = std::max(cycle, 1);
  if (toX > fromX) {
    // A clear texel all round, so that nothing of a neighbour is ever filtered in.
    const int cutWidth = toX - fromX, cutHeight = toY - fromY;
    const int placedWidth = cutWidth + 2, placedHeight = cutHeight + 2;
    const std::optional<Place> at = place(device, placedWidth, placedHeight);
    if (!at) return nullptr;
    std::vector<std::uint32_t> placed(static_cast<std::size_t>(placedWidth) * placedHeight, 0);
    for (int y = 0; y < cutHeight; ++y) {
      const std::uint32_t* from = &words[static_cast<std::size_t>(fromY + y) * width + fromX];
      std::uint32_t* to = &placed[static_cast<std::size_t>(y + 1) * placedWidth + 1];
      for (int x = 0; x < cutWidth; ++x) to[x] = straight(from[x]);
    }
    Sheet& sheet = sheets_[at->sheet];
    const int shelfTop = sheet.shelves[at->shelf].top;
    const SDL_Rect rect{at->x, shelfTop, placedWidth, placedHeight};
    device->updatePicture(sheet.picture, &rect, placed.data(), placedWidth * 4);
    const auto side = static_cast<float>(sheetSide());
    entry.sheet = at->sheet;
    entry.shelf = at->shelf;
    entry.x = at->x;
    entry.width = placedWidth;
    entry.shown = {sheet.texture.get(),
                   {static_cast<float>(at->x + 1) / side, static_cast<float>(shelfTop + 1) / side,
                    static_cast<float>(at->x + 1 + cutWidth) / side,
                    static_cast<float>(shelfTop + 1 + cutHeight) / side},
                   left + fromX,
                   top - fromY,
                   cutWidth,
                   cutHeight};
  }
  shortestCycle_ = order_.empty() ? entry.cycle : std::min(shortestCycle_, entry.cycle);
  order_.push_front(std::move(entry));
  byKey_.emplace(key, order_.begin());
  return &order_.front().shown;
}

}  // namespace engine
