#include "engine/render/Canvas.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <xxhash.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace engine {
namespace {

// The cells of a grid of `cell` pixels that a box takes in, with a pixel either side for what its
// edge's filtering reaches: columns [left, right) and rows [top, bottom).
struct CellSpan {
  int left, right, top, bottom;
};
CellSpan cellsTakenBy(float left, float top, float right, float bottom, int cell, int columns,
                      int rows) {
  const auto at = [cell](float place, int most) {
    return std::clamp(static_cast<int>(place) / cell, 0, most);
  };
  return {at(std::floor(left) - 1.f, columns),
          at(std::ceil(right) + static_cast<float>(cell), columns), at(std::floor(top) - 1.f, rows),
          at(std::ceil(bottom) + static_cast<float>(cell), rows)};
}

std::array<Vec2, 4> cornersOf(const Transform& to, const Rect& rect) {
  return {to.apply(rect.origin), to.apply(Vec2{rect.right(), rect.bottom()}),
          to.apply(Vec2{rect.right(), rect.top()}), to.apply(Vec2{rect.left(), rect.top()})};
}

bool overlaps(const std::array<Vec2, 4>& corners, const Rect& rect) {
  const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
  const auto [low, high] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
  return left < rect.right() && right > rect.left() && low < rect.top() && high > rect.bottom();
}

// How often to halve a texture so that at most about two texels fall on a pixel either way.
int reductionFor(const Texture& texture, const TextureRegion& region, Vec2 across, Vec2 up) {
  constexpr float kSquaredTexelsPerPixel = 5.f;
  const auto squaredRatio = [](float texels, Vec2 edge) {
    return texels * texels / std::max(edge.x * edge.x + edge.y * edge.y, 1e-3f);
  };
  const Size pixels = texture.pixelSize();
  float ratio = std::min(squaredRatio((region.right - region.left) * pixels.width, across),
                         squaredRatio((region.bottom - region.top) * pixels.height, up));
  int reduction = 0;
  for (; ratio > kSquaredTexelsPerPixel && reduction < Texture::kMaxReduction; ratio /= 4) {
    ++reduction;
  }
  return reduction;
}

// Copies of pictures made at the size a window draws them, shared by the canvases of a renderer:
// each is the quad's picture painted filtered into a target of its own at the origin, so that
// drawing it texel for pixel where the quad lies samples each pixel's texels as the quad would.
// A copy is known by the picture's texture and serial, and by the quad's shape from its top left
// corner: where its corners lie and which texels they take, bit for bit.
struct SizedKey {
  bool operator==(const SizedKey&) const = default;

  Device* device = nullptr;
  Picture* source = nullptr;
  std::uint64_t serial = 0;
  std::array<std::uint32_t, 16> shape{};
};
struct SizedKeyHash {
  std::size_t operator()(const SizedKey& key) const noexcept {
    std::size_t hash = std::hash<const void*>()(key.source) ^ (key.serial * 0x9e3779b97f4a7c15ull);
    for (const std::uint32_t bits : key.shape) hash = hash * 1099511628211ull ^ bits;
    return hash;
  }
};
struct SizedCopy {
  Picture* texture = nullptr;
  std::size_t bytes = 0;
  std::uint32_t lastUsed = 0;
  std::uint64_t paint = 0;
};
// When a quad of that shape was last painted, and in how many paints in a row, each within a
// second of the one before: a copy is made for one painted so in a few paints, at a steady size,
// not for one that grows or shrinks from frame to frame, nor for one painted once or twice.
// Seen again within this, a shape counts one paint more towards a copy; after it, it counts anew.
constexpr std::uint32_t kSteadyWithin = 1000;
struct SizedSeen {
  std::uint64_t paint = 0;
  std::uint32_t time = 0;
  int paints = 1;
};
struct SizedCopies {
  std::unordered_map<SizedKey, SizedCopy, SizedKeyHash> made;
  std::unordered_map<SizedKey, SizedSeen, SizedKeyHash> seen;
  std::size_t bytes = 0;
  // Counts the times any copy was let go: a copy held by a canvas from its last paint (heldCopies_)
  // is its own while this stays as it was.
  std::uint64_t letGo = 0;
  // Let go since the heap was last given back.
  std::size_t bytesLetGo = 0;
  std::uint64_t sought = 0;
  // Pictures made to be filtered that are sampled nearest for now, being drawn texel for pixel.
  std::unordered_set<Picture*> nearestNow;
};
SizedCopies& sizedCopies() {
  static auto* copies = new SizedCopies;
  return *copies;
}
using SizedMade = std::unordered_map<SizedKey, SizedCopy, SizedKeyHash>;
void destroyCopy(const SizedCopy& copy) {
  SizedCopies& copies = sizedCopies();
  copies.bytes -= copy.bytes;
  copies.bytesLetGo += copy.bytes;
  destroyPicture(copy.texture);
}
void letGoOfCopy(SizedMade::iterator copy) {
  destroyCopy(copy->second);
  sizedCopies().made.erase(copy);
  ++sizedCopies().letGo;
}
// The renderer's pixels of the copies let go come from the heap: a few megabytes of them are
// given back to the system at once, as pictures' are.
void giveBackLetGo() {
  constexpr std::size_t kGivenBackFrom = std::size_t{4} << 20;
  if (sizedCopies().bytesLetGo < kGivenBackFrom) return;
  sizedCopies().bytesLetGo = 0;
  Texture::giveBackHeapSoon();
}
// The copies made from a picture go with it.
void letGoOfCopiesOf(Picture* source) {
  SizedCopies& copies = sizedCopies();
  copies.nearestNow.erase(source);
  if (std::erase_if(copies.made, [&](const auto& entry) {
        if (entry.first.source != source) return false;
        destroyCopy(entry.second);
        return true;
      }) != 0) {
    ++copies.letGo;
  }
  std::erase_if(copies.seen, [&](const auto& entry) { return entry.first.source == source; });
}

// SDL's OpenGL renderer paints into a target texture through a framebuffer kept for every size
// of target it has had, which holds the last texture painted into at that size, destroyed or not:
// a copy painted is taken out of it again, so that its pixels go once it is destroyed (without it,
// the game held 40 MB more after a followed battle). Looked up each time: the library behind it
// goes with the video, which the tests start again.
PFNGLFRAMEBUFFERTEXTURE2DPROC targetDetach(const Device& device) {
  return reinterpret_cast<PFNGLFRAMEBUFFERTEXTURE2DPROC>(
      device.glFunction("glFramebufferTexture2D"));
}

constexpr float kOnCorner = 1.f / 1024.f;
bool onPixelCorner(float place) {
  return std::abs(place - std::round(place)) <= kOnCorner;
}
// The pixel's corner at or before a copy's first edge.
float copyOrigin(float edge) {
  return onPixelCorner(edge) ? std::round(edge) : std::floor(edge);
}

}  // namespace

Canvas::Canvas(Device* device) : device_(device) {
  SDL_RendererInfo info{};
  const bool known = device && device->describe(&info) == 0;
  softwareRenderer_ = known && (info.flags & SDL_RENDERER_SOFTWARE);
  picturesUpsideDown_ = known && info.name && std::string_view(info.name).starts_with("opengl");
  // Off until a window asks for them (setSizedCopies): the driver's screenshots, drawn offscreen
  // with the same renderer, keep each quad filtered as drawn, to the byte. The processor's own
  // device makes them too: a filtered pixel costs its kernels several times one copied.
  const std::string_view name = known && info.name ? info.name : "";
  sizedCopiesPossible_ = known && (info.flags & SDL_RENDERER_TARGETTEXTURE) &&
                         ((name == "opengl" && targetDetach(*device)) || name == "processor");
  if (sizedCopiesPossible_) Texture::onLetGo(letGoOfCopiesOf);
}

namespace {
// How often a canvas has let go of its pictures: a kept picture's canvas does so before it goes.
std::uint64_t picturesLetGo = 0;
}  // namespace

void Canvas::letGoOfPictures() {
  ++picturesLetGo;
  for (Picture** picture : {&layer_, &asideLayer_, &whole_, &under_}) {
    if (*picture) destroyPicture(std::exchange(*picture, nullptr));
  }
  layerFrame_ = {};
  layerCameIn_.clear();
  asideFrame_ = {};
  wholeHolds_ = false;
  underTo_ = -1;
  forgetGlBeneath();
}

// The OpenGL renderers draw into a texture upside down to the window, and the rasteriser breaks
// the tie of a level edge lying exactly on pixel centres (a gauge's, at rows 41.5 and 46.5)
// towards the other row there. Turning the picture over does not help: the quads' points then
// come out a rounding apart, and filtered colours a step apart. So the first command with such an
// edge ends what a picture of the target may hold.
int Canvas::firstLevelEdgeOnCentres(int to, const std::vector<bool>* hidden) const {
  if (!picturesUpsideDown_) return to;
  // Well within a step of the rasteriser's grid of a pixel's 256ths.
  constexpr float kNear = 1.f / 1024.f;
  const auto onCentre = [](float y) { return std::abs(y - std::floor(y) - 0.5f) < kNear; };
  for (int index = 0; index < to; ++index) {
    const Command& command = frame_.commands[index];
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      // Left out, it is not painted at all.
      if (hidden && (*hidden)[vertex / 4]) continue;
      const Vertex* corners = &frame_.vertices[vertex];
      for (int corner = 0; corner < 4; ++corner) {
        const float y = corners[corner].position.y, next = corners[(corner + 1) % 4].position.y;
        if (std::abs(y - next) < kNear && onCentre(y)) return index;
      }
    }
  }
  return to;
}

// The same to the bit, which is what a picture left as it was needs: compared as numbers, -0 and 0
// would be alike.
bool Canvas::sameBits(const Vertex* one, const Vertex* other, int count) {
  // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): bit for bit is what is meant.
  return std::memcmp(one, other, sizeof(Vertex) * static_cast<std::size_t>(count)) == 0;
}

// Where a box of the picture's texels lies in the pixels of an upright quad that shows it, cut to
// the quad.
Canvas::Box Canvas::placeOfTexels(const Command& command, const Vertex* corners,
                                  const TexelBox& texels) {
  const Size size = command.batch.texture->pixelSize();
  const Vertex &bl = corners[0], &br = corners[1], &tl = corners[3];
  // Along x the picture runs from the bottom left to the bottom right corner, along y from the
  // top left to the bottom left one; a quad turned a quarter runs them the other way, and a copy
  // made smaller holds the texels of a wider part.
  if (!upright(corners) || command.batch.reduction != 0 || bl.position.y != br.position.y ||
      bl.uv.x == br.uv.x || tl.uv.y == bl.uv.y) {
    return boxOf(corners);
  }
  // A texel more each way: filtering reads the neighbours of each pixel's texel.
  const auto along = [](float texel, float count, float from, float to, float fromUv, float toUv) {
    return from + (texel / count - fromUv) / (toUv - fromUv) * (to - from);
  };
  const float one = along(static_cast<float>(texels.left - 1), size.width, bl.position.x,
                          br.position.x, bl.uv.x, br.uv.x);
  const float other = along(static_cast<float>(texels.right + 1), size.width, bl.position.x,
                            br.position.x, bl.uv.x, br.uv.x);
  const float high = along(static_cast<float>(texels.top - 1), size.height, tl.position.y,
                           bl.position.y, tl.uv.y, bl.uv.y);
  const float low = along(static_cast<float>(texels.bottom + 1), size.height, tl.position.y,
                          bl.position.y, tl.uv.y, bl.uv.y);
  return Box{std::min(one, other), std::min(high, low), std::max(one, other), std::max(high, low)}
      .intersection(boxOf(corners));
}

// Its edges run along the pixels' rows and columns, so its box is what it covers.
bool Canvas::upright(const Vertex* corners) {
  const Vec2 bl = corners[0].position, br = corners[1].position, tr = corners[2].position,
             tl = corners[3].position;
  return (bl.y == br.y && tr.y == tl.y && bl.x == tl.x && br.x == tr.x) ||
         (bl.x == br.x && tr.x == tl.x && bl.y == tl.y && br.y == tr.y);
}

// Whether painting the quad `at` in place of `was`, of the same command, changes no pixel by more
// than a rounding: neither moved by half a pixel or more, no colour by more than one step, no
// picture slid by half a texel.
bool Canvas::nearlyAlike(const Command& command, const Vertex* at, const Vertex* was) {
  constexpr float kUnseenShift = 0.5f;
  const auto near = [](float a, float b, float within) { return std::abs(a - b) < within; };
  Size texels{1, 1};
  if (command.batch.texture) texels = command.batch.texture->pixelSize();
  const float scale = 1.f / static_cast<float>(1 << command.batch.reduction);
  const float acrossU = kUnseenShift / std::max(texels.width * scale, 1.f);
  const float acrossV = kUnseenShift / std::max(texels.height * scale, 1.f);
  for (int i = 0; i < 4; ++i) {
    const Vertex& a = at[i];
    const Vertex& b = was[i];
    if (!near(a.position.x, b.position.x, kUnseenShift) ||
        !near(a.position.y, b.position.y, kUnseenShift) || !near(a.uv.x, b.uv.x, acrossU) ||
        !near(a.uv.y, b.uv.y, acrossV)) {
      return false;
    }
    const auto step = [](std::uint8_t x, std::uint8_t y) { return std::abs(int{x} - int{y}); };
    if (std::max({step(a.color.r, b.color.r), step(a.color.g, b.color.g),
                  step(a.color.b, b.color.b), step(a.color.a, b.color.a)}) > 1) {
      return false;
    }
  }
  return true;
}

// Close enough that painting one in place of the other changes no pixel by more than a rounding:
// the same quads of the same pictures in the same clips, each nearly alike. Slow motion is then
// painted as often as it moves by a visible amount, not every frame.
bool Canvas::Frame::closeTo(const Frame& other) const {
  static_assert(std::is_trivially_copyable_v<Vertex> && sizeof(Vertex) == 5 * sizeof(float));
  if (commands != other.commands) return false;
  for (const Command& command : commands) {
    if (command.vertexCount == 0) continue;
    const int first = command.firstVertex, last = first + command.vertexCount;
    if (sameBits(&vertices[first], &other.vertices[first], command.vertexCount)) continue;
    if (command.batch.everyFrame) return false;
    for (int quad = first; quad < last; quad += 4) {
      if (!nearlyAlike(command, &vertices[quad], &other.vertices[quad])) return false;
    }
  }
  return true;
}

// Each quad of a command that the frame painted last has alike (its picture, clip and number of
// quads) and that lies nearly where it was there takes its place there to the bit: a cloud
// drifting a tenth of a pixel a frame is then painted again only once it has moved by half a
// pixel, not in every frame that a walker somewhere else is painted in, with all that lies under
// it. So a quad lags its place by less than half a pixel, as a frame not painted does. The
// commands are paired in order, a few ahead at most: a walker that comes or goes, or whose count
// of parts shown changes, moves every command after it in the frame, which held none of them in
// about a third of the crowded town's frames.
void Canvas::holdStillQuads() {
  constexpr std::size_t kLookAhead = 8;
  const auto alike = [](const Command& one, const Command& other) {
    return one.batch == other.batch && one.vertexCount == other.vertexCount &&
           one.clip == other.clip;
  };
  std::size_t next = 0;
  for (const Command& command : frame_.commands) {
    if (command.vertexCount == 0 || command.batch.everyFrame) continue;
    const std::size_t end = std::min(painted_.commands.size(), next + kLookAhead);
    std::size_t found = next;
    while (found < end && !alike(command, painted_.commands[found])) ++found;
    if (found == end) continue;
    next = found + 1;
    const Command& was = painted_.commands[found];
    for (int quad = 0; quad < command.vertexCount; quad += 4) {
      Vertex* at = &frame_.vertices[command.firstVertex + quad];
      const Vertex* before = &painted_.vertices[was.firstVertex + quad];
      if (!sameBits(at, before, 4) && nearlyAlike(command, at, before)) std::copy_n(before, 4, at);
    }
  }
}

// Opaque pictures and colours at full strength hide what is behind them, and are copied rather
// than blended, which leaves the same pixels for less work.
int overBlendMode() {
  static const int mode = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  return mode;
}

bool Canvas::coversWhatIsBehind(const Command& command, const Vertex* vertices,
                                std::size_t count) const {
  if (command.batch.texture && !command.batch.texture->opaque()) return false;
  return std::all_of(vertices, vertices + count,
                     [](const Vertex& vertex) { return vertex.color.a == 255; });
}

void Canvas::begin(const Rect& stage, const Rect& viewport) {
  const float scale = viewport.size.height / stage.size.height;
  toPixels_ = Transform::place(
      {viewport.left() - stage.left() * scale, viewport.origin.y + stage.top() * scale}, 0.f,
      {scale, -scale});
  clips_ = {stage};
  paintOnWhole_ = false;
  drawCalls_ = 0;
  callsPainted_ = 0;
  pixelsGiven_ = 0.f;
  cellsAsked_ = 0;
  pixelsBlended_ = 0.f;
  pixelsCleared_ = 0.f;
  handedEarly_ = 0;
  pixelsPainted_ = 0.f;
  layerPatched_ = false;
  showsLifted_ = false;
  frame_.commands.clear();
  frame_.vertices.clear();
  frameQuads_.valid = false;
  frameBoxes_.valid = false;
  readied_.reset();
  beneathMissing_.clear();
  revealed_.clear();
  paintingOn_ = false;
  layStillTo_ = -1;
  layStillFrom_ = nullptr;
  batch_ = {};
  batchStart_ = 0;
  applyClip();
}

Canvas::Motion Canvas::motion() const {
  Motion motion;
  // Measured only between frames whose quads are alike, those left out beneath a backdrop too.
  if (frame_.commands != painted_.commands || beneath_ != paintedBeneath_) return motion;
  motion.alike = true;
  const auto step = [](std::uint8_t x, std::uint8_t y) { return std::abs(int{x} - int{y}); };
  const std::size_t count = std::min(frame_.vertices.size(), painted_.vertices.size());
  for (std::size_t i = 0; i < count; ++i) {
    const Vertex& a = frame_.vertices[i];
    const Vertex& b = painted_.vertices[i];
    motion.shift = std::max({motion.shift, std::abs(a.position.x - b.position.x),
                             std::abs(a.position.y - b.position.y)});
    motion.colourStep =
        std::max({motion.colourStep, step(a.color.r, b.color.r), step(a.color.g, b.color.g),
                  step(a.color.b, b.color.b), step(a.color.a, b.color.a)});
  }
  return motion;
}

namespace {
void (*toldOfFrameEnd)(const Canvas&) = nullptr;
}  // namespace

void Canvas::onFrameEnd(void (*told)(const Canvas& canvas)) {
  toldOfFrameEnd = told;
}

bool Canvas::holds(const Texture& texture) const {
  const auto from = [&](const Command& command) { return command.batch.texture == &texture; };
  return std::ranges::any_of(frame_.commands, from) || std::ranges::any_of(beneath_, from);
}

bool Canvas::covers(const Texture& texture) const {
  const auto from = [&](const Command& command) { return command.batch.texture == &texture; };
  return std::ranges::any_of(beneath_, from) && std::ranges::none_of(frame_.commands, from);
}

bool Canvas::shows(const Texture& texture) const {
  return std::ranges::any_of(frame_.commands, [&](const Command& command) {
    return command.batch.texture == &texture && shownSerials_.contains(command.batch.serial);
  });
}

bool Canvas::end() {
  flush();
  readied_.reset();
  // A picture stays in use while the frame shows it as the last painting did, painted again or
  // not; what opaque art covers is beneath, kept for longer only while there is room.
  const std::uint32_t now = SDL_GetTicks();
  const int layered = commandsALayerPaints();
  for (int index = 0; index < static_cast<int>(frame_.commands.size()); ++index) {
    const Command& command = frame_.commands[index];
    if (!command.batch.texture) continue;
    if (index >= layered) command.batch.texture->markOutsideLayer(now);
    command.batch.texture->markDrawn(command.batch.reduction);
    if (keptPicture_ || shownSerials_.contains(command.batch.serial)) {
      command.batch.texture->markUsed(now);
    } else {
      command.batch.texture->markBeneath(now);
      if (!command.batch.texture->uploaded(command.batch.reduction)) {
        beneathMissing_.emplace_back(command.batch.texture, command.batch.reduction);
      }
    }
  }
  // A kept picture's frame is written down within its window's, whose end lets go of what is idle
  // for both: each dragged frame of the town swept every picture twice.
  if (!keptPicture_ && !withinAFrame_) Texture::releaseIdle(now);
  leaveOutBeneathBackdrop();
  // Told with what a screen's backdrop hides already left out, so that it knows what is covered.
  if (!keptPicture_ && toldOfFrameEnd) toldOfFrameEnd(*this);
  texturesGoneAtEnd_ = Texture::texturesDestroyed();
  if (holdStill_) holdStillQuads();
  frameQuads_.valid = false;
  frameBoxes_.valid = false;
  return !frame_.closeTo(painted_);
}

// Opaque art that fills the whole stage, as the backdrop of a screen that hides the town does,
// hides all that was drawn before it. That is left out of the frame, so that what moves beneath
// neither has the frame painted again nor keeps the still layer from holding.
void Canvas::leaveOutBeneathBackdrop() {
  const Rect pixels = toPixels_.apply(clips_.front());
  const auto whole = [](float value) { return static_cast<float>(std::lround(value)); };
  const Box stage{whole(pixels.left()), whole(pixels.bottom()), whole(pixels.right()),
                  whole(pixels.top())};
  // The backdrop on top may be of several commands in a row, a fill and a room's picture: the
  // first of them, and the last backdrop before them, the one beneath's.
  int backdrop = -1, from = 0, topFirst = -1, below = -1;
  forEachClip(0, static_cast<int>(frame_.commands.size()), [&](int index, const Box& clip) {
    const Command& command = frame_.commands[index];
    if (command.batch.blend != Blend::Normal ||
        (command.batch.texture && !command.batch.texture->opaque())) {
      return;
    }
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      const Vertex* corners = &frame_.vertices[vertex];
      if (upright(corners) && stage.within(boxOf(corners).intersection(clip)) &&
          std::all_of(corners, corners + 4, [](const Vertex& v) { return v.color.a == 255; })) {
        // Backdrops with nothing but clips between them are one screen's.
        if (index != backdrop) {
          const auto between = frame_.commands.begin() + std::max(backdrop, 0);
          const bool adjoins =
              backdrop >= 0 && std::all_of(between + 1, frame_.commands.begin() + index,
                                           [](const Command& c) { return c.vertexCount == 0; });
          if (!adjoins) {
            below = backdrop;
            topFirst = index;
          }
        }
        backdrop = index;
        from = vertex;
      }
    }
  });
  beneath_.clear();
  if (backdrop < 0 || from == 0) return;
  // What the screen on top covers, down to the backdrop of the one beneath it, and not hidden
  // there: what its closing shows. Only while it is wanted.
  if (Texture::revealing()) {
    const int first = std::max(below, 0);
    const std::vector<bool> hidden = findHidden(first, topFirst);
    // What the layer set aside for the screen beneath paints, where it holds, is copied from it as
    // that screen comes back, and needs no readying.
    int from = first, width = 0, height = 0;
    if (asideLayer_ && device_->outputSize(&width, &height) == 0 &&
        asideSize_ == std::array{width, height} && holdsFor(asideFrame_, asideHidden_)) {
      from = std::clamp(static_cast<int>(asideFrame_.commands.size()), first, topFirst);
    }
    for (int index = from; index < topFirst; ++index) {
      const Command& command = frame_.commands[index];
      if (!command.batch.texture || command.batch.texture->madeOnPaint()) continue;
      for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
           vertex += 4) {
        if (hidden[vertex / 4]) continue;
        revealed_.emplace_back(command.batch.texture, command.batch.reduction);
        break;
      }
    }
  }
  beneath_.assign(frame_.commands.begin(), frame_.commands.begin() + backdrop + 1);
  Frame kept;
  // The clip in force at the backdrop.
  for (int index = backdrop - 1; index >= 0; --index) {
    if (frame_.commands[index].vertexCount == 0) {
      kept.commands.push_back(frame_.commands[index]);
      break;
    }
  }
  const Command& first = frame_.commands[backdrop];
  kept.commands.push_back({first.batch, 0, first.firstVertex + first.vertexCount - from, {}});
  for (std::size_t index = backdrop + 1; index < frame_.commands.size(); ++index) {
    Command command = frame_.commands[index];
    if (command.vertexCount > 0) command.firstVertex -= from;
    kept.commands.push_back(command);
  }
  kept.vertices.assign(frame_.vertices.begin() + from, frame_.vertices.end());
  std::swap(frame_, kept);
}

bool Canvas::ready(std::chrono::steady_clock::time_point deadline) {
  if (!device_) return true;
  const auto missing = [](const Command& command) {
    return command.batch.texture && !command.batch.texture->uploaded(command.batch.reduction) &&
           !command.batch.texture->madeOnPaint();
  };
  readied_.reset();
  if (std::ranges::none_of(frame_.commands, missing)) return true;
  const int count = static_cast<int>(frame_.commands.size());
  const std::uint32_t now = SDL_GetTicks();
  // What a still layer that holds paints is copied from it, its pictures up or not: as a screen
  // over the town closes, its ground and bgitem (36 MB), let go beneath it, came up again while the
  // screen's own pictures were still up, and took the game past 330 MB.
  const int layered = commandsALayerPaints();
  // Which quads after the layer are hidden, found only for a missing picture there: the crowded
  // town has a walker's emoji missing beneath the houses in most frames.
  std::optional<std::vector<bool>> hidden;
  bool all = true, readied = false;
  for (int index = 0; index < count; ++index) {
    const Command& command = frame_.commands[index];
    if (!missing(command)) continue;
    if (index < layered) {
      // Not while a screen read ahead for the pointer wants the room.
      if (!TextureCache::instance().readingForPointer()) {
        TextureCache::instance().upBehind(*command.batch.texture);
      }
      continue;
    }
    if (!hidden) hidden = findHidden(layered, count);
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      if ((*hidden)[vertex / 4]) continue;
      Texture& texture = *command.batch.texture;
      texture.markUsed(now);
      // Once the time is up, what is left is only handed to the decoder, and goes up in a later
      // frame: a frame that shows many pictures at once is not also held up by all their uploads.
      // One picture at least has its turn in each frame.
      if (readied && std::chrono::steady_clock::now() >= deadline) {
        texture.decodeSoon(command.batch.reduction);
        all = false;
      } else {
        all = texture.ready(device_, command.batch.reduction, deadline) && all;
        readied = true;
      }
      break;
    }
  }
  // With no picture put up, which quads are hidden is still what the paint after would find.
  if (hidden && !readied && !keptPicture_) {
    readied_ = Readied{layered, Texture::texturesDestroyed(), std::move(*hidden)};
  }
  return all;
}

void Canvas::uploadBehind(std::chrono::steady_clock::time_point deadline) {
  readied_.reset();
  if (!device_) return;
  Texture::uploadBehind(device_, deadline);
  // Written down with the last frame recorded, and good while no picture has gone since.
  if (Texture::texturesDestroyed() == texturesGoneAtEnd_) {
    Texture::uploadRevealed(device_, revealed_, deadline);
  }
  Texture::uploadBeneath(device_, beneathMissing_, deadline);
  beneathMissing_.clear();
}

void Canvas::paint() {
  paintWith(nullptr);
}

std::pair<std::uintptr_t, std::uint64_t> Canvas::heldByPicture(const HeldCopy& held) {
  return {reinterpret_cast<std::uintptr_t>(held.source), held.serial};
}

void Canvas::paintWith(Found* found) {
  static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
  // Good for this paint alone: what it paints may put pictures up.
  std::optional<Readied> readied = std::exchange(readied_, std::nullopt);
  paintingOn_ = false;
  ++paints_;
  paintTicks_.reset();
  // What the last paint found, to be looked up by picture.
  std::swap(heldCopies_, holdingCopies_);
  holdingCopies_.clear();
  std::ranges::sort(heldCopies_, std::less{}, heldByPicture);
  copiedThisPaint_ = 0.f;
  if (sizedCopies_ && paints_ % 30 == 0) forgetIdleCopies();
  // A kept picture is painted within the window's frame, which counts itself.
  if (!keptPicture_) Texture::framePainted();
  // The picture beneath the top holds only while every frame is painted over it.
  const int underWas = std::exchange(underTo_, -1);
  paintedWhere_.reset();
  int width = 0, height = 0;
  const bool sized = device_ && device_->outputSize(&width, &height) == 0;
  if (sized && !layerCameIn_.empty()) takeMovedLayer(width, height);
  if (sized && keptPicture_) layKeptLayer(width, height);
  // A target moved on is painted where its pixels came in from the bottom up, with what changed.
  if (sized &&
      ((cameIn_.empty() &&
        paintOverLayer(width, height, underWas,
                       found && found->layerAsked
                           ? std::move(found->layer)
                           : findLayerDamage(width, height, readied ? &*readied : nullptr))) ||
       paintDamage(width, height, found ? &found->damage : nullptr))) {
    paintedOverLayer_ = layerHolds();
    std::swap(painted_, frame_);
    std::swap(paintedQuads_, frameQuads_);
    frameBoxes_.valid = false;
    std::swap(paintedBeneath_, beneath_);
    if (probing_) beforePresent_ = readTarget();
    return;
  }
  wholeHolds_ = false;
  paintedInPart_ = false;
  if (device_) {
    const int from = startWhole(false, false);
    if (!sized || !laidAfterKept_ || !paintWholeBeneathTop(width, height, from)) {
      copyLayerOver(from);
      paintCommands(from, static_cast<int>(frame_.commands.size()));
    }
    finishWhole(width, height);
  }
  paintedOverLayer_ = layerHolds();
  std::swap(painted_, frame_);
  std::swap(paintedQuads_, frameQuads_);
  frameBoxes_.valid = false;
  std::swap(paintedBeneath_, beneath_);
}

// Clears the target and copies the still layer over it, made first if it is worth it, as a frame
// painted whole begins. Returns the first command left to paint; with `onlyIfUp`, -1 with nothing
// painted when a layer would be made of pictures not all on the renderer yet.
int Canvas::startWhole(bool onlyIfUp, bool copyLayer) {
  underTo_ = -1;
  laidAfterKept_ = false;
  paintedWhere_.reset();
  const bool holds = layerHolds() || setAsideHolds() || patchLayer();
  int still = holds ? 0 : stillCommands();
  // A kept picture painted whole where it was placed anew has nothing alike in the frame before,
  // painted at its last place: its layer holds what has not changed within the last second.
  if (!holds && keptPicture_ && !changedAt_.empty()) {
    still = firstLevelEdgeOnCentres(beforeLively(static_cast<int>(frame_.commands.size())));
  }
  // A window back to drawing as ever what it drew through a kept picture: what did not change
  // there within the last second is laid at once. The town's map at rest after each stroke of a
  // drag painted its ground and fields, sampled filtered, three times in as many frames: whole with
  // no layer, then a layer of what stayed since, then again one without the smoke and glints that
  // had stood still for that frame.
  if (!holds && layStillTo_ > still) {
    int to = std::min(layStillTo_, static_cast<int>(frame_.commands.size()));
    for (int index = 0; index < to; ++index) {
      const Command& command = frame_.commands[index];
      if (command.vertexCount > 0 && command.batch.texture &&
          std::ranges::find(layStillLively_, command.batch.serial) != layStillLively_.end()) {
        to = index;
        break;
      }
    }
    to = firstLevelEdgeOnCentres(to);
    if (to > still && firstMissing(0, to, findHidden(0, to)) == to) {
      still = to;
      laidAfterKept_ = true;
    }
  }
  layStillTo_ = -1;
  // Only for the layer made in this paint, from a kept picture still there.
  const Canvas* keptLayer = std::exchange(layStillFrom_, nullptr);
  if (keptLayer && layStillLetGo_ != picturesLetGo) keptLayer = nullptr;
  if (onlyIfUp && still > 0 && firstMissing(0, still, findHidden(0, still)) < still) return -1;
  int from = 0;
  shownSerials_.clear();
  if (holds) {
    from = static_cast<int>(layerFrame_.commands.size());
    shownSerials_ = layerSerials_;
  } else {
    // A layer that no backdrop covered goes aside, in place of the one there, and the screens
    // that cover it make theirs in the other texture.
    if (!layerFrame_.commands.empty() && !layerCovered_ && !keptPicture_) swapLayers();
    layerFrame_ = {};
    layStillFrom_ = keptLayer;
    if (still > 0 && makeLayer(still)) from = still;
    layStillFrom_ = nullptr;
  }
  if (from == 0) laidAfterKept_ = false;
  if (from > 0) {
    if (copyLayer) copyLayerOver(from);
  } else if (int width = 0, height = 0;
             device_->outputSize(&width, &height) != 0 ||
             !firstPaintsOver(0, {0.f, 0.f, static_cast<float>(width), static_cast<float>(height)},
                              nullptr)) {
    // The copy of the layer paints over every pixel, and so may the frame's first quad.
    device_->clear();
    pixelsCleared_ += static_cast<float>(width) * static_cast<float>(height);
  }
  return from;
}

void Canvas::copyLayerOver(int from) {
  if (from == 0) return;
  device_->setClip(nullptr);
  device_->setPictureBlend(layer_, SDL_BLENDMODE_NONE);
  device_->copy(layer_, nullptr, nullptr);
  pixelsGiven_ += static_cast<float>(layerSize_[0]) * static_cast<float>(layerSize_[1]);
}

// The picture kept beneath the frame's top, made at the window's size where it is not yet.
bool Canvas::readyUnder(int width, int height) {
  if (under_ && underSize_ != std::array{width, height}) {
    destroyPicture(std::exchange(under_, nullptr));
  }
  if (!under_) {
    under_ =
        device_->makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!under_) return false;
    device_->setPictureFilter(under_, SDL_ScaleModeNearest);
  }
  return true;
}

// The first frame at rest after a drag is painted whole over the layer it lays at once, and left
// the picture beneath the clouds not holding: the frame after it painted that picture whole again,
// the layer and everything up to the clouds, 0.3-0.9 ms. Where the frame's top is known, this one
// paints what lies beneath it into that picture, copies the picture whole into the target and
// paints the top and what follows over it, as the frame after paints where they changed: each pixel
// takes the same quads in the same order, those that opaque art after the top covers painted
// beneath it and then over. Where pictures lie as the target does, as on the processor's device; on
// OpenGL the frame after still paints it whole.
bool Canvas::paintWholeBeneathTop(int width, int height, int from) {
  const int top = topCommand(from);
  if (from == 0 || top <= from || picturesUpsideDown_) return false;
  const std::vector<bool> hidden = findHidden(from, top);
  if (firstMissing(from, top, hidden) < top || firstLevelEdgeOnCentres(top, &hidden) < top) {
    return false;
  }
  if (!readyUnder(width, height)) return false;
  Picture* target = device_->target();
  if (device_->setTarget(under_) != 0) return false;
  const std::vector<Box> whole{
      Box{0.f, 0.f, static_cast<float>(width), static_cast<float>(height)}};
  paintBoxesOver(layer_, whole, from, top, hidden);
  device_->setTarget(target);
  const int count = static_cast<int>(frame_.commands.size());
  paintBoxesOver(under_, whole, top, count, findHidden(top, count));
  constexpr int kCell = 16;
  underSize_ = {width, height};
  underBehind_.assign(static_cast<std::size_t>((width + kCell - 1) / kCell) *
                          static_cast<std::size_t>((height + kCell - 1) / kCell),
                      0);
  underTo_ = top;
  return true;
}

// Whether the first quad painted from `from` on that meets the area, of those not left out,
// paints every pixel of it over whatever the target held there: upright, opaque, unblended, up on
// the renderer, and the area within it and its clip. A kept picture of the map under the town's
// walkers so leaves the window nothing to clear while it is dragged.
bool Canvas::firstPaintsOver(int from, const Box& area, const std::vector<bool>* left) const {
  Box clip{-1e9f, -1e9f, 1e9f, 1e9f};
  for (int index = 0; index < static_cast<int>(frame_.commands.size()); ++index) {
    const Command& command = frame_.commands[index];
    if (command.vertexCount == 0) {
      const auto& [x, y, width, height] = command.clip;
      clip = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width),
              static_cast<float>(y + height)};
      continue;
    }
    if (index < from) continue;
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      if (left && (*left)[vertex / 4]) continue;
      const Vertex* corners = &frame_.vertices[vertex];
      const Box seen = boxOf(corners).intersection(clip).intersection(area);
      if (seen.empty()) continue;
      const Texture* texture = command.batch.texture;
      return command.batch.blend == Blend::Normal && upright(corners) &&
             coversWhatIsBehind(command, corners, 4) &&
             (!texture || texture->uploaded(command.batch.reduction)) && area.within(seen);
    }
  }
  return false;
}

// Whether every pixel of the area is painted over by the opaque part of a quad painted there, of
// those not left out, whatever the target held: what each pixel then shows depends only on the last
// such quad and those drawn after it. A battle's road box began with its backdrop's fill, hidden
// under the sky and the ground, and so was cleared first though those two paint over every pixel
// of it: 0.5-0.8 of a screen cleared in each frame of the road.
bool Canvas::paintedOverWhole(const Box& area, const std::vector<bool>& left) const {
  std::vector<Box>& parts = paintedOver_;
  parts.clear();
  Box clip{-1e9f, -1e9f, 1e9f, 1e9f};
  for (const Command& command : frame_.commands) {
    if (command.vertexCount == 0) {
      const auto& [x, y, width, height] = command.clip;
      clip = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width),
              static_cast<float>(y + height)};
      continue;
    }
    const Texture* texture = command.batch.texture;
    if (command.batch.blend != Blend::Normal ||
        (texture && !texture->uploaded(command.batch.reduction))) {
      continue;
    }
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      if (left[vertex / 4]) continue;
      const Vertex* corners = &frame_.vertices[vertex];
      const Box seen = boxOf(corners).intersection(clip).intersection(area);
      if (seen.empty() || !upright(corners) ||
          !std::all_of(corners, corners + 4, [](const Vertex& v) { return v.color.a == 255; })) {
        continue;
      }
      const Box part = !texture || texture->opaque() ? seen : interiorCover(command, corners, seen);
      if (!part.empty()) parts.push_back(part);
    }
  }
  return coveredBy(area, parts);
}

void Canvas::finishWhole(int width, int height) {
  device_->setClip(nullptr);
  targetHolds_ = true;
  targetSize_ = {width, height};
  if (probing_) beforePresent_ = readTarget();
}

// Whether the command shows a quad of a picture not on the renderer at its size.
bool Canvas::missingAt(int index, const std::vector<bool>& hidden) const {
  const Command& command = frame_.commands[index];
  if (!command.batch.texture || command.batch.texture->uploaded(command.batch.reduction) ||
      command.batch.texture->madeOnPaint()) {
    return false;
  }
  for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
       vertex += 4) {
    if (!hidden[vertex / 4]) return true;
  }
  return false;
}

// The first command from `from` that shows a quad of a picture not on the renderer at its size.
int Canvas::firstMissing(int from, int to, const std::vector<bool>& hidden) const {
  for (int index = from; index < to; ++index) {
    if (missingAt(index, hidden)) return index;
  }
  return to;
}

// The pixels a command may touch: its quads not hidden, each box widened to whole pixels and cut
// to the command's clip. The rasteriser paints a pixel only where its centre lies within a
// triangle, and snaps corners by far less than the half pixel from a centre to a pixel's edge, so
// nothing it paints lies outside; two commands whose reaches do not meet share no pixel, and may
// be painted in either order.
Canvas::Box Canvas::reachOf(int index, const Box& clip, const std::vector<bool>& hidden) const {
  const Command& command = frame_.commands[index];
  Box reach;
  for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
       vertex += 4) {
    if (hidden[vertex / 4]) continue;
    Box box = boxOf(&frame_.vertices[vertex]);
    box =
        Box{std::floor(box.left), std::floor(box.top), std::ceil(box.right), std::ceil(box.bottom)}
            .intersection(clip);
    if (box.empty()) continue;
    reach = reach.empty()
                ? box
                : Box{std::min(reach.left, box.left), std::min(reach.top, box.top),
                      std::max(reach.right, box.right), std::max(reach.bottom, box.bottom)};
  }
  return reach;
}

// Paints the commands from `from` to `to` that the frame being painted on has not painted yet, in
// order, and counts them painted.
void Canvas::paintLeft(int from, int to) {
  for (int index = from; index < to;) {
    if (paintOnDone_[index]) {
      ++index;
      continue;
    }
    int end = index;
    while (end < to && !paintOnDone_[end]) paintOnDone_[end++] = true;
    paintCommands(index, end, paintOnHidden_);
    index = end;
  }
}

// Past the first command whose picture is missing, paints those whose pictures are up and which
// meet no command before them that is left unpainted: a missing one, or one that meets a missing
// one. Each pixel then takes its commands in the frame's order, as painting in order would.
void Canvas::paintPast(int from) {
  const int count = static_cast<int>(frame_.commands.size());
  // What may be painted changes only as pictures go up, and a held frame waiting for its decoders
  // is tried many times between two that do.
  int missing = 0;
  for (int index = from; index < count; ++index) {
    if (missingAt(index, paintOnHidden_)) ++missing;
  }
  const bool asBefore = pastFrom_ == from && pastMissing_ == missing;
  pastFrom_ = from;
  pastMissing_ = missing;
  if (asBefore) return;
  std::vector<Box> left;
  std::vector<int> now;
  forEachClip(from, count, [&](int index, const Box& clip) {
    if (paintOnDone_[index]) return;
    const Box reach = reachOf(index, clip, paintOnHidden_);
    const bool meets = !reach.empty() && std::ranges::any_of(left, [&](const Box& other) {
      return !reach.intersection(other).empty();
    });
    if (meets || missingAt(index, paintOnHidden_)) {
      if (!reach.empty()) left.push_back(reach);
    } else {
      now.push_back(index);
    }
  });
  // In runs of neighbours, each run in the clip in force where it begins.
  for (std::size_t first = 0; first < now.size();) {
    std::size_t last = first + 1;
    while (last < now.size() && now[last] == now[last - 1] + 1) ++last;
    for (std::size_t each = first; each < last; ++each) paintOnDone_[now[each]] = true;
    paintCommands(now[first], now[last - 1] + 1, paintOnHidden_);
    first = last;
  }
}

float Canvas::screensLeft() const {
  int width = 0, height = 0;
  if (!device_ || device_->outputSize(&width, &height) != 0 || width <= 0 || height <= 0) {
    return 0.f;
  }
  const int count = static_cast<int>(frame_.commands.size());
  const bool on = paintingOn_ && paintOnStarted_;
  const int from = on ? paintOnTo_ : 0;
  const std::vector<bool> hidden = on ? paintOnHidden_ : findHidden(0, count);
  float pixels = 0.f;
  forEachClip(from, count, [&](int index, const Box& clip) {
    if (on && paintOnDone_[index]) return;
    const Command& command = frame_.commands[index];
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      const Box seen = boxOf(&frame_.vertices[vertex]).intersection(clip);
      if (!hidden[vertex / 4] && !seen.empty()) pixels += seen.area();
    }
  });
  return pixels / (static_cast<float>(width) * static_cast<float>(height));
}

std::uint32_t Canvas::paintTicks() {
  if (!paintTicks_) paintTicks_ = SDL_GetTicks();
  return *paintTicks_;
}

Canvas::PaintOn Canvas::paintOn(bool finish) {
  paintTicks_.reset();
  const bool began = std::exchange(paintingOn_, true);
  if (!began) {
    paintOnStarted_ = false;
    onLost_ = false;
  }
  // The frame's pictures are pointed at, not held: one destroyed since may have left its address
  // to another, and one refilled shows other pixels.
  if (Texture::texturesDestroyed() != texturesGoneAtEnd_ ||
      std::ranges::any_of(frame_.commands, [](const Command& command) {
        return command.batch.texture && command.batch.texture->serial() != command.batch.serial;
      })) {
    paintingOn_ = false;
    return PaintOn::Stale;
  }
  int width = 0, height = 0;
  if (!device_ || device_->outputSize(&width, &height) != 0) {
    if (!finish) return PaintOn::Held;
    paint();
    return PaintOn::Painted;
  }
  Picture* target = device_->target();
  if (paintOnStarted_ &&
      (onLost_ || paintOnTarget_ != target || paintOnSize_ != std::array{width, height})) {
    paintOnStarted_ = false;
  }
  readied_.reset();
  if (!paintOnStarted_) {
    // A frame that differs from the last in a little of the target is painted there at once, by
    // a paint that takes what is found here rather than finding it again.
    Found found;
    if (!paintOnWhole_ && targetHolds_ && targetSize_ == std::array{width, height}) {
      found.layerAsked = true;
      found.layer = findLayerDamage(width, height);
    }
    if (!found.layer && !paintOnWhole_) {
      found.damage = findDamage(width, height);
      if (found.damage.empty()) found.damage = findMatchedDamage(width, height);
    }
    if (found.layer || !found.damage.empty()) {
      if (!finish) return PaintOn::Held;
      // A kept picture's paint lays its layer first, which changes what is found.
      paintWith(keptPicture_ ? nullptr : &found);
      return PaintOn::Painted;
    }
    onLost_ = false;
    wholeHolds_ = false;
    paintedInPart_ = false;
    const int from = startWhole(!finish);
    if (from < 0) return PaintOn::Held;
    // The target no longer holds the last frame painted.
    targetHolds_ = false;
    paintOnStarted_ = true;
    paintOnFrom_ = paintOnTo_ = from;
    paintOnHidden_ = findHidden(from, static_cast<int>(frame_.commands.size()));
    paintOnDone_.assign(frame_.commands.size(), false);
    pastFrom_ = -1;
    paintOnTarget_ = target;
    paintOnSize_ = {width, height};
  }
  const int count = static_cast<int>(frame_.commands.size());
  int to = count;
  if (!finish) {
    to = paintOnTo_;
    while (to < count && (paintOnDone_[to] || !missingAt(to, paintOnHidden_))) ++to;
  }
  paintLeft(paintOnTo_, to);
  paintOnTo_ = to;
  if (!finish) {
    if (to < count) paintPast(to);
    device_->setClip(nullptr);
    return PaintOn::Held;
  }
  Texture::framePainted();
  finishWhole(width, height);
  paintingOn_ = false;
  paintedOverLayer_ = layerHolds();
  std::swap(painted_, frame_);
  std::swap(paintedQuads_, frameQuads_);
  frameBoxes_.valid = false;
  std::swap(paintedBeneath_, beneath_);
  return PaintOn::Painted;
}

std::vector<std::uint32_t> Canvas::readTarget() const {
  int width = 0, height = 0;
  if (device_->outputSize(&width, &height) != 0) return {};
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  if (device_->readPixels(nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) != 0) {
    return {};
  }
  return pixels;
}

void Canvas::presented() {
  constexpr int kPresentsToTrust = 3;
  if (!device_ || kept_ == Kept::Yes) return;
  targetHolds_ = false;
  if (kept_ == Kept::No) return;
  // Read back only once painting in part is wanted, from the next present on.
  if (!probing_) {
    probing_ = inPartWanted_;
    return;
  }
  if (beforePresent_.empty()) {
    presentsProbed_ = presentsKept_ = 0;
    return;
  }
  const std::vector<std::uint32_t> after = readTarget();
  if (after != beforePresent_) {
    kept_ = Kept::No;
    probing_ = false;
    beforePresent_ = {};
    return;
  }
  // A target swapped with one or two others would show a frame presented before, so a frame that
  // looks like one of those proves nothing.
  const std::size_t hash = std::hash<std::string_view>{}(
      {reinterpret_cast<const char*>(after.data()), after.size() * sizeof(std::uint32_t)});
  const bool unlike =
      presentsProbed_ >= 2 && hash != presentedHashes_[0] && hash != presentedHashes_[1];
  presentsKept_ = unlike ? presentsKept_ + 1 : 0;
  ++presentsProbed_;
  presentedHashes_ = {presentedHashes_[1], hash};
  beforePresent_.clear();
  // This present kept it, as read.
  targetHolds_ = true;
  if (presentsKept_ < kPresentsToTrust) return;
  kept_ = Kept::Yes;
  probing_ = false;
  beforePresent_ = {};
}

// How many commands from the first are the same in both frames, to the bit.
int Canvas::commandsAlike(const Frame& one, const Frame& other) {
  const std::size_t most = std::min(one.commands.size(), other.commands.size());
  std::size_t alike = 0;
  for (; alike < most; ++alike) {
    const Command& command = one.commands[alike];
    if (!(command == other.commands[alike]) ||
        (command.vertexCount > 0 &&
         !sameBits(&one.vertices[command.firstVertex], &other.vertices[command.firstVertex],
                   command.vertexCount))) {
      break;
    }
  }
  return static_cast<int>(alike);
}

// Whether the command paints the same pixels in this frame as in the other: the same picture,
// blend and clip, and its quads the same to the bit but for those left out as hidden here (and,
// with `otherHidden`, there). A command that lies wholly hidden in both may have other quads, as
// a count beneath opaque art that goes from 9 to 10 does.
bool Canvas::paintsAlike(const Frame& other, int index, const std::vector<bool>& hidden,
                         const std::vector<bool>* otherHidden) const {
  const Command& here = frame_.commands[index];
  const Command& there = other.commands[index];
  if (!(here.batch == there.batch) || here.clip != there.clip ||
      (here.vertexCount == 0) != (there.vertexCount == 0)) {
    return false;
  }
  if (here.vertexCount == there.vertexCount &&
      sameBits(&frame_.vertices[here.firstVertex], &other.vertices[there.firstVertex],
               here.vertexCount)) {
    return true;
  }
  const auto allHidden = [](const Command& command, const std::vector<bool>& left) {
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      if (!left[vertex / 4]) return false;
    }
    return true;
  };
  if (here.vertexCount != there.vertexCount) {
    return allHidden(here, hidden) && (!otherHidden || allHidden(there, *otherHidden));
  }
  for (int offset = 0; offset < here.vertexCount; offset += 4) {
    const int mine = here.firstVertex + offset, theirs = there.firstVertex + offset;
    if (sameBits(&frame_.vertices[mine], &other.vertices[theirs], 4)) continue;
    if (!hidden[mine / 4] || (otherHidden && !(*otherHidden)[theirs / 4])) return false;
  }
  return true;
}

// How many commands from the first paint the same pixels as in the last frame painted, and can
// make the still layer: commands that paint alike but for what opaque art among them, drawn
// after, hides in this frame; and no quad painted with a level edge on pixel centres. What moves
// beneath opaque art, as the world map's walkers and counts do beneath a battle's scenery, so
// leaves the scenery still.
int Canvas::stillCommands() const {
  const int most = static_cast<int>(std::min(frame_.commands.size(), painted_.commands.size()));
  const int alike = commandsAlike(frame_, painted_);
  if (alike == most) return firstLevelEdgeOnCentres(alike);
  // As far as what is hidden by anything drawn later allows...
  std::vector<bool> hidden = findHidden(0, static_cast<int>(frame_.commands.size()));
  int still = alike;
  while (still < most && paintsAlike(painted_, still, hidden, nullptr)) ++still;
  // ...and then back to where what is hidden is hidden by these commands alone.
  for (;;) {
    if (still <= alike) return firstLevelEdgeOnCentres(still);
    hidden = findHidden(0, still);
    int first = alike;
    while (first < still && paintsAlike(painted_, first, hidden, nullptr)) ++first;
    first = std::min(first, firstLevelEdgeOnCentres(still, &hidden));
    if (first == still) return still;
    still = first;
  }
}

void Canvas::layStillAfter(const Canvas& kept) {
  layStillTo_ = commandsSoFar();
  layStillFrom_ = &kept;
  layStillLetGo_ = picturesLetGo;
  layStillLively_.clear();
  for (const auto& [serial, at] : kept.changedAt_) layStillLively_.push_back(serial);
}

// The town's map at rest after a stroke of a drag made its layer by painting the ground and the
// fields again, sampled filtered, 1.3-1.5 ms of the 3 ms frame in which it went back to being
// drawn as ever, while the kept picture's own layer held those very pixels, moved by whole pixels.
// They are copied from there where every command of that layer either paints as one of the
// window's first commands does, in the same order, its quads moved by the same whole pixels, or
// lies wholly outside the window; the window's commands after those are painted over the copy.
// Only on a renderer whose pictures lie as the window does, and for a layer cleared alike.
int Canvas::layFromKept(int commands, int width, int height) {
  if (!layStillFrom_ || picturesUpsideDown_ || keptPicture_) return 0;
  const Canvas& kept = *layStillFrom_;
  const Frame& theirs = kept.layerFrame_;
  if (kept.device_ != device_ || !kept.layer_ || theirs.commands.empty()) return 0;
  Uint8 red = 0, green = 0, blue = 0, alpha = 0;
  device_->drawColor(&red, &green, &blue, &alpha);
  if (kept.layerClear_ != std::array<std::uint8_t, 3>{red, green, blue}) return 0;
  const int keptWidth = kept.layerSize_[0], keptHeight = kept.layerSize_[1];
  const std::array<int, 4> whole{0, 0, width, height}, keptWhole{0, 0, keptWidth, keptHeight};
  // Where the window's pixels lie in the kept layer: found at the first quad alike.
  std::optional<Vec2> shift;
  const auto alike = [&](const Command& ours, const Command& keptCommand) {
    if (!(ours.batch == keptCommand.batch) || ours.vertexCount != keptCommand.vertexCount) {
      return false;
    }
    for (int vertex = 0; vertex < ours.vertexCount; ++vertex) {
      const Vertex& one = frame_.vertices[ours.firstVertex + vertex];
      const Vertex& other = theirs.vertices[keptCommand.firstVertex + vertex];
      if (!shift) {
        const Vec2 by{one.position.x - other.position.x, one.position.y - other.position.y};
        if (by.x != std::floor(by.x) || by.y != std::floor(by.y)) return false;
        shift = by;
      }
      if (one.position.x != other.position.x + shift->x ||
          one.position.y != other.position.y + shift->y ||
          std::memcmp(&one.color, &other.color, sizeof one.color) != 0 ||
          // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): bit for bit is what is meant.
          std::memcmp(&one.uv, &other.uv, sizeof one.uv) != 0) {
        return false;
      }
    }
    return true;
  };
  int at = 0;
  std::vector<const Command*> apart;
  for (const Command& command : theirs.commands) {
    if (command.vertexCount == 0) {
      if (command.clip != keptWhole) return 0;
      continue;
    }
    for (; at < commands && frame_.commands[at].vertexCount == 0; ++at) {
      if (frame_.commands[at].clip != whole) return 0;
    }
    if (at < commands && alike(frame_.commands[at], command)) {
      ++at;
    } else {
      apart.push_back(&command);
    }
  }
  if (!shift || at == 0) return 0;
  const Box seen{-shift->x, -shift->y, -shift->x + static_cast<float>(width),
                 -shift->y + static_cast<float>(height)};
  if (seen.left < 0.f || seen.top < 0.f || seen.right > static_cast<float>(keptWidth) ||
      seen.bottom > static_cast<float>(keptHeight)) {
    return 0;
  }
  for (const Command* command : apart) {
    for (int vertex = command->firstVertex; vertex < command->firstVertex + command->vertexCount;
         vertex += 4) {
      if (!boxOf(&theirs.vertices[static_cast<std::size_t>(vertex)]).intersection(seen).empty()) {
        return 0;
      }
    }
  }
  const SDL_Rect from{static_cast<int>(seen.left), static_cast<int>(seen.top), width, height};
  device_->setClip(nullptr);
  device_->setPictureBlend(kept.layer_, SDL_BLENDMODE_NONE);
  device_->copy(kept.layer_, &from, nullptr);
  pixelsGiven_ += static_cast<float>(width) * static_cast<float>(height);
  // In use as if painted.
  const std::uint32_t now = SDL_GetTicks();
  for (int index = 0; index < at; ++index) {
    const Command& command = frame_.commands[index];
    if (!command.batch.texture) continue;
    command.batch.texture->markUsed(now);
    shownSerials_.insert(command.batch.serial);
  }
  return at;
}

int Canvas::beforeLively(int count) const {
  for (int index = 0; index < count; ++index) {
    const Command& command = frame_.commands[index];
    if (command.vertexCount > 0 && command.batch.texture &&
        changedAt_.contains(command.batch.serial)) {
      return index;
    }
  }
  return count;
}

bool Canvas::targetMoved(int right, int down, const std::vector<TexelBox>& cameIn, Picture*& spare,
                         const Texture* shifted) {
  if (!keptPicture_ || !targetHolds_ || paintingOn_) return false;
  const Vec2 by{static_cast<float>(right), static_cast<float>(down)};
  // A clip was cut to the target where it was; moved with it, it is cut to the target again. The
  // target's own stays the target's. A picture that was itself moved on as this target was, as
  // the front's is drawn over the map's, stays where it lies: what it shows moved within it.
  const std::array<int, 4> whole{0, 0, targetSize_[0], targetSize_[1]};
  const auto move = [&](Frame& frame) {
    for (Command& command : frame.commands) {
      if (command.vertexCount > 0) {
        if (shifted && command.batch.texture == shifted) {
          command.batch.serial = shifted->serial();
          continue;
        }
        for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
             ++vertex) {
          frame.vertices[vertex].position = frame.vertices[vertex].position + by;
        }
        continue;
      }
      if (command.clip == whole) continue;
      const auto& [x, y, w, h] = command.clip;
      const int left = std::clamp(x + right, 0, targetSize_[0]);
      const int top = std::clamp(y + down, 0, targetSize_[1]);
      const int rightEdge = std::clamp(x + w + right, 0, targetSize_[0]);
      const int bottom = std::clamp(y + h + down, 0, targetSize_[1]);
      command.clip = {left, top, std::max(rightEdge - left, 0), std::max(bottom - top, 0)};
    }
  };
  move(painted_);
  paintedQuads_ = {};
  frameQuads_ = {};
  frameBoxes_.valid = false;
  std::vector<Box> boxes;
  for (const TexelBox& box : cameIn) {
    if (box.empty()) continue;
    boxes.push_back({static_cast<float>(box.left), static_cast<float>(box.top),
                     static_cast<float>(box.right), static_cast<float>(box.bottom)});
  }
  // The still layer moves on as the target does: its pixels that stay shifted into the spare,
  // which becomes the layer, and what came in painted of its own commands. Over a picture moved
  // on, the layer holds the picture as it was, and is let go.
  const bool layerMoves = spare && !shifted && layer_ && !layerFrame_.commands.empty() &&
                          layerSize_ == targetSize_ && !layerPatched_;
  bool layerMoved = false;
  if (layerMoves) {
    const int width = targetSize_[0], height = targetSize_[1];
    const SDL_Rect from{std::max(-right, 0), std::max(-down, 0), width - std::abs(right),
                        height - std::abs(down)};
    const SDL_Rect to{std::max(right, 0), std::max(down, 0), from.w, from.h};
    Picture* target = device_->target();
    Uint8 red = 0, green = 0, blue = 0, alpha = 0;
    device_->drawColor(&red, &green, &blue, &alpha);
    device_->setPictureBlend(layer_, SDL_BLENDMODE_NONE);
    device_->setPictureBlend(spare, SDL_BLENDMODE_NONE);
    layerMoved = layerCameIn_.empty() && device_->setTarget(spare) == 0 &&
                 device_->copy(layer_, &from, &to) == 0;
    if (layerMoved) {
      std::swap(layer_, spare);
      move(layerFrame_);
      // Painted where it came in by the next paint, of the commands its frame has there.
      layerCameIn_ = boxes;
      layerStays_ = {static_cast<float>(to.x), static_cast<float>(to.y),
                     static_cast<float>(to.x + to.w), static_cast<float>(to.y + to.h)};
    }
    device_->setTarget(target);
    device_->setDrawColor(red, green, blue, alpha);
  }
  if (!layerMoved) letGoOfMovedLayer();
  layerPatched_ = false;
  underTo_ = -1;
  cameIn_.insert(cameIn_.end(), boxes.begin(), boxes.end());
  return true;
}

void Canvas::letGoOfMovedLayer() {
  layerCameIn_.clear();
  layerFrame_ = {};
  layerHidden_.clear();
  paintedOverLayer_ = false;
}

// A still layer moved on with its target holds the commands it held, moved, where its pixels
// stayed; the frame painted there has more of them where quads came in with the view, and fewer
// where they went out of the target. Those are told apart from what changed by where they lie:
// one that came in lies wholly outside what stayed, one that went out wholly outside the target.
// Where the rest match, quad for quad, the layer takes this frame's commands as its own and is
// painted of them where it came in; otherwise it is let go, as one that stopped holding.
bool Canvas::takeMovedLayer(int width, int height) {
  const std::vector<Box> band = std::exchange(layerCameIn_, {});
  const Box target{0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
  const auto apart = [](const Vertex* corners, const Box& from) {
    return boxOf(corners).intersection(from).empty();
  };
  const auto allApart = [&](const Frame& frame, const Command& command, const Box& from) {
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      if (!apart(&frame.vertices[vertex], from)) return false;
    }
    return true;
  };
  const Frame& was = layerFrame_;
  std::size_t i = 0, j = 0;
  bool alike = layerSize_ == std::array{width, height} && !band.empty();
  while (alike && i < was.commands.size()) {
    if (j >= frame_.commands.size()) {
      alike = false;
      break;
    }
    const Command& before = was.commands[i];
    const Command& now = frame_.commands[j];
    const bool clips = before.vertexCount == 0 && now.vertexCount == 0;
    if (clips ? before.clip == now.clip
              : before.vertexCount > 0 && now.vertexCount > 0 && before.batch == now.batch &&
                    before.clip == now.clip) {
      int one = before.firstVertex, other = now.firstVertex;
      const int oneEnd = one + before.vertexCount, otherEnd = other + now.vertexCount;
      while (one < oneEnd || other < otherEnd) {
        if (one < oneEnd && other < otherEnd &&
            sameBits(&was.vertices[one], &frame_.vertices[other], 4)) {
          one += 4;
          other += 4;
        } else if (other < otherEnd && apart(&frame_.vertices[other], layerStays_)) {
          other += 4;
        } else if (one < oneEnd && apart(&was.vertices[one], target)) {
          one += 4;
        } else {
          alike = false;
          break;
        }
      }
      ++i;
      ++j;
    } else if (now.vertexCount > 0 && allApart(frame_, now, layerStays_)) {
      ++j;
    } else if (before.vertexCount > 0 && allApart(was, before, target)) {
      ++i;
    } else {
      alike = false;
    }
  }
  const int count = static_cast<int>(j);
  if (!alike || count == 0 || firstLevelEdgeOnCentres(count) < count) {
    letGoOfMovedLayer();
    return false;
  }
  const std::vector<bool> hidden = findHidden(0, count);
  if (firstMissing(0, count, hidden) < count) {
    letGoOfMovedLayer();
    return false;
  }
  holdInLayer(count, hidden);
  Uint8 red = 0, green = 0, blue = 0, alpha = 0;
  device_->drawColor(&red, &green, &blue, &alpha);
  // Back to the target after, which is not the window's own where a KeptPicture paints.
  Picture* painting = device_->target();
  if (device_->setTarget(layer_) != 0) {
    letGoOfMovedLayer();
    return false;
  }
  device_->setDrawColor(layerClear_[0], layerClear_[1], layerClear_[2], 255);
  frameBoxes_.valid = false;
  frameQuads_ = {};
  std::swap(frame_, layerFrame_);
  const SerialSet shown = shownSerials_;
  paintBoxes(band);
  shownSerials_ = shown;
  std::swap(frame_, layerFrame_);
  frameBoxes_.valid = false;
  frameQuads_ = {};
  device_->setTarget(painting);
  device_->setDrawColor(red, green, blue, alpha);
  // The pictures that the layer shows, those that came in with it among them.
  for (int index = 0; index < count; ++index) {
    const Command& command = frame_.commands[index];
    if (command.batch.texture) layerSerials_.insert(command.batch.serial);
  }
  return true;
}

// A kept picture is painted whole only where it is placed anew, and in part for as long as it is
// shown there, so a layer made only as a frame is painted whole held nothing: with no frame before
// it at that place, nothing in it was found to stay. Each box painted again, under a puff of smoke
// drifting beneath a roof, then sampled the ground and the fields over it afresh. So while the
// picture holds its last frame and no layer holds, one is made of the commands that stayed since
// that frame, up to the first picture that changed within the last second; at most once a second,
// as one that stops holding at once is made again from the ground up.
void Canvas::layKeptLayer(int width, int height) {
  constexpr std::uint32_t kLaidAgainAfter = 1000;
  // The target holds nothing yet where it came in as it moved.
  if (!cameIn_.empty()) return;
  if (!targetHolds_ || targetSize_ != std::array{width, height} || layerHolds()) return;
  const std::uint32_t now = SDL_GetTicks();
  if (keptLayerLaidAt_ && now - *keptLayerLaidAt_ < kLaidAgainAfter) return;
  const int still = beforeLively(stillCommands());
  if (still <= 0 || firstMissing(0, still, findHidden(0, still)) < still) return;
  keptLayerLaidAt_ = now;
  // The target holds the frame before, whose first commands paint as the layer's do.
  if (makeLayer(still)) paintedOverLayer_ = true;
}

// Whether the frame begins with the still layer's commands, painting its pixels: commands that
// paint alike but for what is hidden both in the layer and now.
bool Canvas::layerHolds() const {
  return holdsFor(layerFrame_, layerHidden_);
}

bool Canvas::holdsFor(const Frame& layer, const std::vector<bool>& layerHidden) const {
  const int count = static_cast<int>(layer.commands.size());
  if (count == 0 || count > static_cast<int>(frame_.commands.size())) return false;
  std::optional<std::vector<bool>> hidden;
  for (int index = 0; index < count; ++index) {
    const Command& command = frame_.commands[index];
    if (command == layer.commands[index] &&
        sameBits(&frame_.vertices[command.firstVertex], &layer.vertices[command.firstVertex],
                 command.vertexCount)) {
      continue;
    }
    if (!hidden) hidden = findHidden(0, count);
    if (!paintsAlike(layer, index, *hidden, &layerHidden)) return false;
  }
  return true;
}

int Canvas::commandsALayerPaints() const {
  int width = 0, height = 0;
  if (!device_ || keptPicture_ || device_->outputSize(&width, &height) != 0) {
    return 0;
  }
  const std::array size{width, height};
  if (layer_ && layerSize_ == size && layerHolds()) {
    return static_cast<int>(layerFrame_.commands.size());
  }
  if (asideLayer_ && asideSize_ == size && holdsFor(asideFrame_, asideHidden_)) {
    return static_cast<int>(asideFrame_.commands.size());
  }
  return 0;
}

void Canvas::swapLayers() {
  std::swap(layerPatchedAt_, asidePatchedAt_);
  std::swap(layer_, asideLayer_);
  std::swap(layerSize_, asideSize_);
  std::swap(layerFrame_, asideFrame_);
  std::swap(layerHidden_, asideHidden_);
  std::swap(layerSerials_, asideSerials_);
  std::swap(layerCovered_, asideCovered_);
}

// Whether the layer set aside holds for the frame, in the target's size; if so, it is the layer
// again, and the one that stopped holding goes aside in its place.
bool Canvas::setAsideHolds() {
  int width = 0, height = 0;
  if (asideFrame_.commands.empty() || !asideLayer_ || device_->outputSize(&width, &height) != 0 ||
      asideSize_ != std::array{width, height}) {
    return false;
  }
  swapLayers();
  if (layerHolds()) return true;
  swapLayers();
  return false;
}

// What stayed still since the last frame is drawn once into a picture of the whole target, and
// copied from there while it stays still. Worth it only where it covers more than the copy does:
// counted without what the rest of the frame hides, which the frame would not paint without the
// layer either. A battle's backdrop and sky, under a landscape that moves, would otherwise be
// copied whole each frame, a screen of pixels for the half of one that shows.
bool Canvas::makeLayer(int commands) {
  constexpr float kLeastScreens = 1.5f;
  int width = 0, height = 0;
  if (device_->outputSize(&width, &height) != 0) return false;
  const std::vector<bool> hidden = findHidden(0, commands);
  Covers covers;
  const std::vector<bool> hiddenLater =
      findHidden(0, static_cast<int>(frame_.commands.size()), &covers);
  float pixels = 0.f;
  forEachClip(0, commands, [&](int index, const Box& clip) {
    const Command& command = frame_.commands[index];
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      const Vertex* corners = &frame_.vertices[vertex];
      Box seen = boxOf(corners).intersection(clip);
      // Nor where its picture is see-through, nor in the rows that opaque art drawn after it
      // paints over whole: a hillside counts its own band, a battle's backdrop nothing.
      if (const std::optional<Box> shown = shownBox(command, corners)) {
        seen = seen.intersection(*shown);
      }
      if (!seen.empty()) seen = uncoveredRows(seen, covers, vertex / 4);
      if (!hiddenLater[vertex / 4] && !seen.empty()) pixels += seen.area();
    }
  });
  if (pixels < kLeastScreens * static_cast<float>(width) * static_cast<float>(height)) {
    noLayerSince_ = SDL_GetTicks();
    return false;
  }
  noLayerSince_.reset();

  if (layer_ && (layerSize_[0] != width || layerSize_[1] != height)) {
    destroyPicture(std::exchange(layer_, nullptr));
  }
  if (!layer_) {
    layer_ =
        device_->makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!layer_) return false;
    device_->setPictureFilter(layer_, SDL_ScaleModeNearest);
    layerSize_ = {width, height};
  }
  // Begun as the target was: cleared to the colour it was cleared to.
  Uint8 red = 0, green = 0, blue = 0, alpha = 0;
  device_->drawColor(&red, &green, &blue, &alpha);
  // Back to the target after, which is not the window's own where a KeptPicture paints.
  Picture* target = device_->target();
  if (device_->setTarget(layer_) != 0) return false;
  device_->setDrawColor(red, green, blue, clearSeeThrough_ ? 0 : 255);
  device_->setDrawBlend(SDL_BLENDMODE_NONE);
  const int copied = layFromKept(commands, width, height);
  layerCopiedFromKept_ = copied > 0;
  if (copied == 0) device_->clear();
  layerClear_ = {red, green, blue};
  paintCommands(copied, commands);
  layerSerials_ = shownSerials_;
  device_->setTarget(target);
  device_->setDrawColor(red, green, blue, alpha);

  holdInLayer(commands, hidden);
  layerCovered_ = !beneath_.empty();
  layerPatchedAt_.reset();
  return true;
}

// A still layer that stopped holding only because a few of its quads changed, as a countdown's
// text does every second, is painted again where they were and are, in the layer itself, rather
// than made afresh: the first frame of an item's details over the market, whose selection brings
// its stalls' countdowns up to date and marks one stall, waited 16-23 ms for the renderer to paint
// a new layer of 3.4 screens before it could copy it. Only where the layer's quads are found in
// order among the frame's first commands but for a few, its last one among them ending a command,
// their pictures are on the renderer, and what changed takes in little of the target. Each pixel
// of a box is painted by the same commands, in order, as the frame painted whole paints it; every
// other pixel has the same quads in the same order as before.
//
// A layer that changes again soon after it was painted again is let go instead: a layer made in a
// frame where the chimneys' smoke held still took the smoke in, and was then painted again, and the
// whole frame over it painted, in every other frame of the crowded town for as long as it lived.
// Made afresh, the layer keeps to what stayed still since the frame before, and the smoke is
// painted over it where it drifts.
bool Canvas::patchLayer() {
  constexpr float kMostOfTheTarget = 0.25f;
  // A countdown's text changes once a second; smoke and walkers in a few frames.
  constexpr std::uint32_t kPatchedLatelyMs = 500;
  // Boxes this near are painted as one.
  constexpr float kNear = 16.f;
  int width = 0, height = 0;
  if (layerFrame_.commands.empty() || !layer_ || layerCovered_ == beneath_.empty() ||
      device_->outputSize(&width, &height) != 0 || layerSize_ != std::array{width, height}) {
    return false;
  }
  const std::uint32_t ticks = SDL_GetTicks();
  if (layerPatchedAt_ && ticks - *layerPatchedAt_ < kPatchedLatelyMs) return false;
  // The layer's quads are matched in order with the frame's, as findLayerDamage matches those
  // after it; the layer's last quad, matched, ends the commands that the layer is to hold.
  Quads layerQuads;
  listQuads(layerFrame_, layerQuads);
  const QuadSpan was = spanOf(layerQuads, 0), now = spanOf(quadsOf(frame_), 0);
  if (was.empty()) return false;
  const Box target{0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
  const float most = kMostOfTheTarget * target.area();
  std::vector<Box> boxes;
  float area = 0.f;
  // The quad's box in whole pixels within its clip, and a pixel more for what filtering reaches.
  const auto damage = [&](const Frame& frame, const Quad& quad) {
    const auto& [x, y, w, h] = quad.clip;
    const Box clip{static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w),
                   static_cast<float>(y + h)};
    Box box = boxOf(&frame.vertices[quad.vertex]).intersection(clip);
    if (box.empty()) return;
    box = Box{std::floor(box.left) - 1.f, std::floor(box.top) - 1.f, std::ceil(box.right) + 1.f,
              std::ceil(box.bottom) + 1.f}
              .intersection(target);
    area += box.area();
    boxes.push_back(box);
  };
  std::optional<std::size_t> last;
  matchQuads(
      layerFrame_, was, now,
      [&](std::size_t i, std::size_t j) {
        if (i + 1 == was.size()) last = j;
      },
      damage, [&] { return area <= most; });
  if (!last || area > most) return false;
  // The matched quad ends its command, and the clips that the layer ends in follow it alike.
  const Command& ending = frame_.commands[now[*last].command];
  if (now[*last].vertex + 4 != ending.firstVertex + ending.vertexCount) return false;
  int count = now[*last].command + 1;
  for (int index = was[was.size() - 1].command + 1;
       index < static_cast<int>(layerFrame_.commands.size()); ++index, ++count) {
    if (count >= static_cast<int>(frame_.commands.size()) ||
        !(frame_.commands[count] == layerFrame_.commands[index])) {
      return false;
    }
  }
  if (boxes.empty() || firstLevelEdgeOnCentres(count) < count) return false;
  const std::vector<bool> hidden = findHidden(0, count);
  if (firstMissing(0, count, hidden) < count) return false;
  const auto near = [&](const Box& one, const Box& other) {
    return one.left <= other.right + kNear && other.left <= one.right + kNear &&
           one.top <= other.bottom + kNear && other.top <= one.bottom + kNear;
  };
  for (std::size_t one = 0; one < boxes.size(); ++one) {
    for (std::size_t other = one + 1; other < boxes.size();) {
      if (!near(boxes[one], boxes[other])) {
        ++other;
        continue;
      }
      boxes[one] = {std::min(boxes[one].left, boxes[other].left),
                    std::min(boxes[one].top, boxes[other].top),
                    std::max(boxes[one].right, boxes[other].right),
                    std::max(boxes[one].bottom, boxes[other].bottom)};
      boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(other));
      // What the box took in may now reach those passed over.
      other = one + 1;
    }
  }

  Uint8 red = 0, green = 0, blue = 0, alpha = 0;
  device_->drawColor(&red, &green, &blue, &alpha);
  // Back to the target after, which is not the window's own where a KeptPicture paints.
  Picture* painting = device_->target();
  if (device_->setTarget(layer_) != 0) return false;
  for (const Box& box : boxes) {
    // Only the quads that reach into the box are given to the renderer: each call costs it a copy
    // of its state, and painting every command in each of ten boxes, as the market's countdowns
    // are, took 25 ms.
    std::vector<bool> outside = hidden;
    forEachClip(0, count, [&](int index, const Box& clip) {
      const Command& command = frame_.commands[index];
      for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
           vertex += 4) {
        const Box seen = boxOf(&frame_.vertices[vertex]).intersection(clip);
        const Box reach{std::floor(seen.left) - 1.f, std::floor(seen.top) - 1.f,
                        std::ceil(seen.right) + 1.f, std::ceil(seen.bottom) + 1.f};
        if (seen.empty() || reach.intersection(box).empty()) outside[vertex / 4] = true;
      }
    });
    // Begun as the layer was: cleared to the colour the target is cleared to.
    clearFor(box, red, green, blue);
    paintCommands(0, count, outside);
  }
  limit_.reset();
  clippedOut_ = false;
  device_->setClip(nullptr);
  // The pictures that the layer shows, painted again or not.
  layerSerials_.clear();
  for (int index = 0; index < count; ++index) {
    const Command& command = frame_.commands[index];
    if (!command.batch.texture) continue;
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      if (hidden[vertex / 4]) continue;
      layerSerials_.insert(command.batch.serial);
      break;
    }
  }
  device_->setTarget(painting);
  device_->setDrawColor(red, green, blue, alpha);

  holdInLayer(count, hidden);
  layerPatched_ = true;
  layerPatchedAt_ = ticks;
  return true;
}

void Canvas::holdInLayer(int commands, const std::vector<bool>& hidden) {
  // The commands may end in a change of clip, which has no vertices.
  int vertices = 0;
  for (int index = 0; index < commands; ++index) {
    const Command& command = frame_.commands[index];
    vertices = std::max(vertices, command.firstVertex + command.vertexCount);
  }
  layerFrame_.commands.assign(frame_.commands.begin(), frame_.commands.begin() + commands);
  layerFrame_.vertices.assign(frame_.vertices.begin(), frame_.vertices.begin() + vertices);
  layerHidden_.assign(hidden.begin(), hidden.begin() + vertices / 4);
}

template <class Matched, class Damaged, class Going>
std::pair<std::size_t, std::size_t> Canvas::matchQuads(const Frame& before, const QuadSpan& was,
                                                       const QuadSpan& now, const Matched& matched,
                                                       const Damaged& damaged,
                                                       const Going& going) const {
  std::size_t i = 0, j = 0;
  while (i < was.size() && j < now.size() && going()) {
    if (sameQuad(before, was[i], frame_, now[j])) {
      matched(i++, j++);
      continue;
    }
    // Skip, as damage, the quad whose like lies farther on in the other frame, or nowhere.
    const int wasAhead = was.ahead(now[j].hash, i);
    const int nowAhead = now.ahead(was[i].hash, j);
    if (wasAhead < 0 || (nowAhead >= 0 && nowAhead < wasAhead)) {
      damaged(frame_, now[j++]);
    } else {
      damaged(before, was[i++]);
    }
  }
  return {i, j};
}

template <class Function>
void Canvas::forEachClip(int from, int to, const Function& function) const {
  Box clip{-1e9f, -1e9f, 1e9f, 1e9f};
  for (int index = 0; index < to; ++index) {
    const Command& command = frame_.commands[index];
    if (command.vertexCount == 0) {
      const auto& [x, y, width, height] = command.clip;
      clip = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width),
              static_cast<float>(y + height)};
    } else if (index >= from) {
      function(index, clip);
    }
  }
}

void Canvas::paintCommands(int from, int to) {
  Covers covers;
  const std::vector<bool> hidden = findHidden(from, to, &covers);
  paintCommands(from, to, hidden, &covers);
}

// Paints the commands from `from` to `to`, leaving out the quads marked hidden, and with `covers`
// the parts of large quads that opaque art drawn after them paints over.
void Canvas::paintCommands(int from, int to, const std::vector<bool>& hidden,
                           const Covers* covers) {
  const std::uint32_t now = paintTicks();
  // A frame that shows pictures for the first time has them decoded side by side, while this
  // thread uploads them in order.
  for (int index = from; index < to; ++index) {
    const Command& command = frame_.commands[index];
    if (!command.batch.texture) continue;
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      if (hidden[vertex / 4]) continue;
      command.batch.texture->decodeSoon(command.batch.reduction);
      command.batch.texture->markUsed(now);
      shownSerials_.insert(command.batch.serial);
      break;
    }
  }
  // The clip in force where the commands begin.
  for (int index = from - 1; index >= 0; --index) {
    if (frame_.commands[index].vertexCount == 0) {
      setClip(frame_.commands[index].clip);
      break;
    }
  }
  int runs = 0;
  for (int index = from; index < to; ++index) {
    const Command& command = frame_.commands[index];
    if (command.vertexCount == 0) {
      drawRuns(runs);
      runs = 0;
      setClip(command.clip);
      continue;
    }
    if (clippedOut_) continue;
    // Only the quads that something opaque drawn later does not cover.
    shown_.clear();
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      if (hidden[vertex / 4]) continue;
      shown_.insert(shown_.end(), frame_.vertices.begin() + vertex,
                    frame_.vertices.begin() + vertex + 4);
    }
    if (shown_.empty()) continue;
    const Batch& batch = command.batch;
    if (batch.texture && !batch.texture->uploaded(batch.reduction)) handOnEarly(runs);
    for (std::size_t quad = 0; quad < shown_.size(); quad += 4) {
      pixelsPainted_ += boxOf(&shown_[quad]).area();
    }
    Picture* texture = batch.texture ? batch.texture->upload(device_, batch.reduction) : nullptr;
    if (!texture && batch.texture) continue;
    const auto mode = batch.blend == Blend::Over  ? static_cast<SDL_BlendMode>(overBlendMode())
                      : batch.blend == Blend::Add ? SDL_BLENDMODE_ADD
                      : coversWhatIsBehind(command, shown_.data(), shown_.size())
                          ? SDL_BLENDMODE_NONE
                          : SDL_BLENDMODE_BLEND;
    if (covers) {
      // A large quad that opaque art above covers much of is painted alone, only around that art,
      // after what comes before it; the others of the command as ever. So is one of which much
      // would paint nothing, being see-through there or painted over whole.
      shown_.clear();
      for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
           vertex += 4) {
        if (hidden[vertex / 4]) continue;
        const Vertex* corners = &frame_.vertices[vertex];
        const std::optional<Box> trim = trimOf(command, corners, *covers, vertex / 4);
        if (trim && trim->empty()) continue;
        std::optional<Box> cover, inside;
        if (!trim) {
          cover = coverOver(corners, *covers, vertex / 4);
          if (!cover) inside = opaqueInside(command, corners, static_cast<int>(mode));
          if (!cover && !inside) {
            shown_.insert(shown_.end(), corners, corners + 4);
            continue;
          }
        }
        // What comes before it goes first, under the clip it was meant for.
        if (!shown_.empty()) {
          runs = gatherSized(runs, texture, static_cast<int>(mode), batch.serial);
        }
        drawRuns(runs);
        runs = 0;
        SDL_Rect clip{};
        const bool clipped = device_->clipped();
        if (trim) {
          device_->clip(&clip);
          const SDL_Rect rect{static_cast<int>(trim->left), static_cast<int>(trim->top),
                              static_cast<int>(trim->right - trim->left),
                              static_cast<int>(trim->bottom - trim->top)};
          device_->setClip(&rect);
          cover = coverOver(corners, *covers, vertex / 4);
          if (!cover) inside = opaqueInside(command, corners, static_cast<int>(mode));
        }
        if (cover) {
          paintAround(corners, *cover, texture, static_cast<int>(mode), batch.serial);
        } else if (inside) {
          // Where every texel it reads is opaque, blending changes nothing: painted there without,
          // which the renderer does for less, and blended around it.
          SDL_Rect within{};
          const bool limited = device_->clipped();
          device_->clip(&within);
          const SDL_Rect rect{static_cast<int>(inside->left), static_cast<int>(inside->top),
                              static_cast<int>(inside->right - inside->left),
                              static_cast<int>(inside->bottom - inside->top)};
          device_->setClip(&rect);
          shown_.assign(corners, corners + 4);
          drawRuns(gatherSized(0, texture, SDL_BLENDMODE_NONE, batch.serial));
          device_->setClip(limited ? &within : nullptr);
          paintAround(corners, *inside, texture, static_cast<int>(mode), batch.serial);
        } else {
          shown_.assign(corners, corners + 4);
          drawRuns(gatherSized(0, texture, static_cast<int>(mode), batch.serial));
        }
        if (trim) device_->setClip(clipped ? &clip : nullptr);
        shown_.clear();
      }
      if (shown_.empty()) continue;
    }
    runs = gatherSized(runs, texture, static_cast<int>(mode), batch.serial);
  }
  drawRuns(runs);
}

// The opaque part drawn above a quad that a large share of its box lies under, if there is one
// worth painting around: a few more calls, each limited to a band around it, in place of
// pixels that would be painted over. The dialogs' dim and the town beneath them, four screens of
// pixels in the chronicle's first frame where two were seen, are mostly so.
std::optional<Canvas::Box> Canvas::coverOver(const Vertex* corners, const Covers& covers,
                                             int quad) const {
  constexpr float kLeastCut = 128.f * 128.f;
  Box box = boxOf(corners);
  if (box.area() < kLeastCut) return std::nullopt;
  // What of it the clip in force lets be painted.
  SDL_Rect clip{};
  device_->clip(&clip);
  if (device_->clipped()) {
    box = box.intersection({static_cast<float>(clip.x), static_cast<float>(clip.y),
                            static_cast<float>(clip.x + clip.w),
                            static_cast<float>(clip.y + clip.h)});
  }
  if (box.area() < kLeastCut) return std::nullopt;
  std::optional<Box> best;
  float most = 0.f;
  for (int index = 0; index < covers.above[quad]; ++index) {
    // Only the pixels wholly within the cover: their centres lie within the opaque art.
    const Box& cover = covers.boxes[index];
    const Box inner{std::ceil(cover.left), std::ceil(cover.top), std::floor(cover.right),
                    std::floor(cover.bottom)};
    // An inverted intersection has an area too: a cover beyond the quad on both sides met nothing.
    const Box over = inner.intersection(box);
    if (over.empty()) continue;
    const float area = over.area();
    if (area > most) {
      most = area;
      best = inner;
    }
  }
  if (!best || most < box.area() / 3) return std::nullopt;
  return best;
}

// Where an upright quad's picture is not wholly see-through, in pixels, a texel and a pixel more
// for what filtering and rounding reach: nowhere else can the quad change a pixel. Nothing where
// that is not known: a picture not on its way to the renderer yet, or opaque throughout, or a
// quad turned or flipped.
std::optional<Canvas::Box> Canvas::shownBox(const Command& command, const Vertex* corners) {
  constexpr float kTexelMargin = 1.5f;
  constexpr float kPixelMargin = 1.f;
  if (!command.batch.texture || !upright(corners)) return std::nullopt;
  const Texture& texture = *command.batch.texture;
  const int reduction = command.batch.reduction;
  const TexelBox& visible = texture.visible(reduction);
  const Vertex &bl = corners[0], &br = corners[1], &tl = corners[3];
  if (visible.empty() || bl.position.y != br.position.y || bl.uv.x == br.uv.x ||
      tl.uv.y == bl.uv.y) {
    return std::nullopt;
  }
  const Size texels = texture.reducedSize(reduction);
  // Where a texel edge lies in pixels along one axis; an edge of the picture itself lies beyond
  // the quad, whatever part of the picture it shows.
  const auto at = [](int texel, int last, float outwards, float count, float from, float to,
                     float fromUv, float toUv) {
    constexpr float kBeyond = 1e5f;
    const float edge = texel == 0 || texel == last ? kBeyond : kTexelMargin;
    const float uv = (static_cast<float>(texel) + outwards * edge) / count;
    return from + (uv - fromUv) / (toUv - fromUv) * (to - from);
  };
  const int columns = static_cast<int>(texels.width), rows = static_cast<int>(texels.height);
  const float one =
      at(visible.left, columns, -1.f, texels.width, bl.position.x, br.position.x, bl.uv.x, br.uv.x);
  const float other =
      at(visible.right, columns, 1.f, texels.width, bl.position.x, br.position.x, bl.uv.x, br.uv.x);
  const float high =
      at(visible.top, rows, -1.f, texels.height, tl.position.y, bl.position.y, tl.uv.y, bl.uv.y);
  const float low =
      at(visible.bottom, rows, 1.f, texels.height, tl.position.y, bl.position.y, tl.uv.y, bl.uv.y);
  return Box{std::floor(std::min(one, other) - kPixelMargin),
             std::floor(std::min(high, low) - kPixelMargin),
             std::ceil(std::max(one, other) + kPixelMargin),
             std::ceil(std::max(high, low) + kPixelMargin)};
}

// Where an upright quad that lies over much of the target can change any pixel, within the clip in
// force: where its picture is not wholly see-through, a texel and a pixel more for what filtering
// and rounding reach, less the rows at its top and bottom that opaque art drawn after it paints
// over whole (the covers above it, together). A landscape's layers so paint their own band, not the
// sky above them nor the road in front. Nothing when that saves too little to be worth a call of
// its own; an empty rectangle when the quad changes no pixel at all.
std::optional<Canvas::Box> Canvas::trimOf(const Command& command, const Vertex* corners,
                                          const Covers& covers, int quad) const {
  constexpr float kLeastCut = 128.f * 128.f;
  if (!command.batch.texture || !upright(corners)) return std::nullopt;
  const Box whole = boxOf(corners);
  SDL_Rect clip{};
  if (device_->clipped()) {
    device_->clip(&clip);
  } else {
    device_->outputSize(&clip.w, &clip.h);
  }
  const Box limit{static_cast<float>(clip.x), static_cast<float>(clip.y),
                  static_cast<float>(clip.x + clip.w), static_cast<float>(clip.y + clip.h)};
  // The pixels that the quad meets within the clip.
  const Box reach = Box{std::floor(whole.left), std::floor(whole.top), std::ceil(whole.right),
                        std::ceil(whole.bottom)}
                        .intersection(limit);
  if (reach.empty() || reach.area() < kLeastCut) return std::nullopt;
  Box box = reach;
  if (const std::optional<Box> shown = shownBox(command, corners)) {
    box = box.intersection(*shown);
    if (box.empty()) return Box{};
  }
  box = uncoveredRows(box, covers, quad);
  if (box.empty()) return Box{};
  if (reach.area() - box.area() < std::max(kLeastCut, reach.area() / 8)) return std::nullopt;
  return box;
}

// The box less the rows at its top and bottom that the covers above the quad paint over whole.
Canvas::Box Canvas::uncoveredRows(Box box, const Covers& covers, int quad) {
  // The bands that the covers above paint over whole: from the largest down.
  std::vector<Box> above(covers.boxes.begin(), covers.boxes.begin() + covers.above[quad]);
  std::vector<float> tops, bottoms;
  for (const Box& cover : above) {
    const Box part = cover.intersection(box);
    if (part.empty()) continue;
    tops.push_back(std::ceil(part.top));
    bottoms.push_back(std::floor(part.bottom));
  }
  std::ranges::sort(tops);
  for (const float top : tops) {
    if (top >= box.bottom) break;
    if (coveredBy({box.left, top, box.right, box.bottom}, above)) {
      box.bottom = top;
      break;
    }
  }
  std::ranges::sort(bottoms, std::greater{});
  for (const float bottom : bottoms) {
    if (bottom <= box.top) break;
    if (coveredBy({box.left, box.top, box.right, bottom}, above)) {
      box.top = bottom;
      break;
    }
  }
  return box;
}

// The part of a large quad, blended as it is, within the clip in force, where every texel that it
// reads is opaque, on whole pixels: worth painting there without blending where it is much of the
// quad, as the opaque body of a road or a hillside is.
std::optional<Canvas::Box> Canvas::opaqueInside(const Command& command, const Vertex* corners,
                                                int mode) const {
  constexpr float kLeastCut = 128.f * 128.f;
  if (mode != SDL_BLENDMODE_BLEND || !command.batch.texture || !upright(corners) ||
      !std::all_of(corners, corners + 4, [](const Vertex& v) { return v.color.a == 255; })) {
    return std::nullopt;
  }
  SDL_Rect clip{};
  if (device_->clipped()) {
    device_->clip(&clip);
  } else {
    device_->outputSize(&clip.w, &clip.h);
  }
  const Box seen = boxOf(corners).intersection(
      {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.x + clip.w),
       static_cast<float>(clip.y + clip.h)});
  if (seen.empty() || seen.area() < kLeastCut) return std::nullopt;
  const Box cover = interiorCover(command, corners, seen);
  const Box inner{std::ceil(cover.left), std::ceil(cover.top), std::floor(cover.right),
                  std::floor(cover.bottom)};
  if (inner.empty() || inner.area() < std::max(kLeastCut, seen.area() / 3)) return std::nullopt;
  return inner;
}

// Paints the quad alone, each band of its box around the cover in turn, within the clip in force.
// Every pixel it paints is painted once, by the same triangles as the quad painted whole.
void Canvas::paintAround(const Vertex* corners, const Box& cover, Picture* texture, int mode,
                         std::uint64_t serial) {
  SDL_Rect clip{};
  device_->clip(&clip);
  const bool clipped = device_->clipped();
  if (!clipped) device_->outputSize(&clip.w, &clip.h);
  const Box limit{static_cast<float>(clip.x), static_cast<float>(clip.y),
                  static_cast<float>(clip.x + clip.w), static_cast<float>(clip.y + clip.h)};
  const Box whole = boxOf(corners);
  const Box box = Box{std::floor(whole.left), std::floor(whole.top), std::ceil(whole.right),
                      std::ceil(whole.bottom)}
                      .intersection(limit);
  const Box middle = cover.intersection(box);
  const Box bands[] = {{box.left, box.top, box.right, middle.top},
                       {box.left, middle.bottom, box.right, box.bottom},
                       {box.left, middle.top, middle.left, middle.bottom},
                       {middle.right, middle.top, box.right, middle.bottom}};
  std::vector<Vertex> kept;
  std::swap(kept, shown_);
  for (const Box& band : bands) {
    if (band.empty()) continue;
    const SDL_Rect rect{static_cast<int>(band.left), static_cast<int>(band.top),
                        static_cast<int>(band.right - band.left),
                        static_cast<int>(band.bottom - band.top)};
    device_->setClip(&rect);
    shown_.assign(corners, corners + 4);
    drawRuns(gatherSized(0, texture, mode, serial));
  }
  std::swap(kept, shown_);
  device_->setClip(clipped ? &clip : nullptr);
}

// The renderer's threads start on a frame only once it is handed on, and a screen that opens with
// many new texts draws them on this thread as it paints: the hero list's first frame spent 6-8 ms
// drawing its 71 labels before its backdrop and panels, two and a half screens of its four, went
// to the renderer. So what is painted goes on first, each time another screen of it is, so that
// the renderer paints the rows above while this thread draws the texts below, a few times a frame
// at most: the list's first frame came to 36-45 ms from 44-48.
void Canvas::handOnEarly(int& runs) {
  constexpr int kMostHandedEarly = 3;
  if (!handOn_ || handedEarly_ >= kMostHandedEarly) return;
  int width = 0, height = 0;
  if (device_->outputSize(&width, &height) != 0 ||
      pixelsPainted_ <
          (handedEarly_ + 1) * static_cast<float>(width) * static_cast<float>(height)) {
    return;
  }
  drawRuns(runs);
  runs = 0;
  handOn_();
  ++handedEarly_;
}

// Each texture the renderer switches to costs it a copy of its whole state, on this thread and
// again on the threads that paint: the hero list's first frame switched 304 times. So a command's
// quads join the last earlier run of the same texture and blending under the same clip, when
// nothing drawn since that run reaches any of their pixels: they are then painted in the same place
// in the order of what they overlap, and every pixel comes out as it would have.
int Canvas::gatherRun(int runs, Picture* texture, int mode) {
  // How far back a run is looked for, so that a frame of many small quads stays quick to hand over.
  constexpr int kRunsLookedBack = 48;
  // A pixel of room around each quad's box, for rounding at its edges.
  const auto reach = [](const Vertex* corners) {
    Box box = boxOf(corners);
    return Box{box.left - 1.f, box.top - 1.f, box.right + 1.f, box.bottom + 1.f};
  };
  const auto meets = [](const Box& one, const Box& other) {
    return one.left < other.right && other.left < one.right && one.top < other.bottom &&
           other.top < one.bottom;
  };
  Box whole = reach(shown_.data());
  for (std::size_t quad = 4; quad < shown_.size(); quad += 4) {
    const Box box = reach(&shown_[quad]);
    whole = {std::min(whole.left, box.left), std::min(whole.top, box.top),
             std::max(whole.right, box.right), std::max(whole.bottom, box.bottom)};
  }
  // Past this many pairs of boxes compared, what is left is taken to overlap: many quads over many
  // others are painted in order rather than sought through.
  constexpr std::size_t kMostCompared = 4096;
  std::size_t compared = 0;
  const auto overlaps = [&](const Run& run) {
    if (!meets(whole, run.reach)) return false;
    for (std::size_t quad = 0; quad < shown_.size(); quad += 4) {
      const Box box = reach(&shown_[quad]);
      if (!meets(box, run.reach)) continue;
      compared += run.boxes.size();
      if (compared > kMostCompared) return true;
      for (const Box& other : run.boxes) {
        if (meets(box, other)) return true;
      }
    }
    return false;
  };
  int into = -1;
  for (int run = runs - 1; run >= std::max(0, runs - kRunsLookedBack); --run) {
    if (runs_[run].texture == texture && runs_[run].mode == mode) {
      into = run;
      break;
    }
    if (overlaps(runs_[run])) break;
  }
  if (into < 0) {
    if (static_cast<int>(runs_.size()) <= runs) runs_.emplace_back();
    into = runs++;
    Run& fresh = runs_[into];
    fresh.texture = texture;
    fresh.mode = mode;
    fresh.vertices.clear();
    fresh.boxes.clear();
    fresh.reach = whole;
  }
  Run& run = runs_[into];
  run.vertices.insert(run.vertices.end(), shown_.begin(), shown_.end());
  for (std::size_t quad = 0; quad < shown_.size(); quad += 4) {
    run.boxes.push_back(reach(&shown_[quad]));
  }
  run.reach = {std::min(run.reach.left, whole.left), std::min(run.reach.top, whole.top),
               std::max(run.reach.right, whole.right), std::max(run.reach.bottom, whole.bottom)};
  return runs;
}

void Canvas::drawRuns(int runs) {
  for (int index = 0; index < runs; ++index) {
    Run& run = runs_[index];
    std::swap(shown_, run.vertices);
    if (run.texture && softwareRenderer_) splitLargeQuads(run.texture);
    const std::size_t indexCount = shown_.size() / 4 * 6;
    while (indices_.size() < indexCount) {
      const int first = static_cast<int>(indices_.size() / 6 * 4);
      for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
    }
    const auto mode = static_cast<SDL_BlendMode>(run.mode);
    if (run.texture && sizedCopies_) chooseFilter(run.texture, shown_);
    if (run.texture) device_->setPictureBlend(run.texture, mode);
    device_->setDrawBlend(mode);
    device_->drawTriangles(run.texture, reinterpret_cast<const SDL_Vertex*>(shown_.data()),
                           static_cast<int>(shown_.size()), indices_.data(),
                           static_cast<int>(indexCount));
    ++callsPainted_;
    SDL_Rect clip{};
    if (device_->clipped()) {
      device_->clip(&clip);
    } else {
      device_->outputSize(&clip.w, &clip.h);
    }
    const Box within{static_cast<float>(clip.x), static_cast<float>(clip.y),
                     static_cast<float>(clip.x + clip.w), static_cast<float>(clip.y + clip.h)};
    for (std::size_t quad = 0; quad < shown_.size(); quad += 4) {
      if (const Box box = boxOf(&shown_[quad]).intersection(within); !box.empty()) {
        pixelsGiven_ += box.area();
        if (mode != SDL_BLENDMODE_NONE) pixelsBlended_ += box.area();
      }
    }
    std::swap(shown_, run.vertices);
  }
}

// Copies at the size drawn. A picture drawn smaller or larger than its texels is filtered in
// every pixel of every frame, which costs llvmpipe about 1.6 times a copy that samples the
// nearest texel. An upright quad moved by whole pixels lies on the pixels as a copy of it painted
// at the pixel's corner next to its top left: every pixel it takes has its centre where the copy's
// texel has it, so that the copy drawn texel for pixel, nearest, shows what the quad filtered
// would, but for the rounding of the filtered colours to whole steps before they are tinted and
// blended. Its edges may fall anywhere but, on a target upside down to the window, on the pixels'
// centres, where it breaks the ties the other way; a copy is known by where they fall in a pixel.
int Canvas::gatherSized(int runs, Picture* texture, int mode, std::uint64_t serial) {
  if (!sizedCopies_ || !texture) return gatherRun(runs, texture, mode);
  std::vector<Vertex> quads;
  std::swap(quads, shown_);
  std::vector<Vertex> group;
  std::swap(group, sized_);
  group.clear();
  Picture* drawing = nullptr;
  const auto gather = [&] {
    if (group.empty()) return;
    std::swap(shown_, group);
    runs = gatherRun(runs, drawing, mode);
    std::swap(shown_, group);
    group.clear();
  };
  for (std::size_t quad = 0; quad < quads.size(); quad += 4) {
    const Vertex* corners = &quads[quad];
    int width = 0, height = 0;
    Picture* copy = sizedCopyFor(texture, serial, corners, width, height);
    Picture* use = copy ? copy : texture;
    if (use != drawing) gather();
    drawing = use;
    group.insert(group.end(), corners, corners + 4);
    if (copy) {
      const Box box = boxOf(corners);
      const float left = copyOrigin(box.left), top = copyOrigin(box.top);
      for (auto vertex = group.end() - 4; vertex != group.end(); ++vertex) {
        vertex->uv = {(vertex->position.x - left) / static_cast<float>(width),
                      (vertex->position.y - top) / static_cast<float>(height)};
      }
    }
  }
  gather();
  std::swap(group, sized_);
  std::swap(quads, shown_);
  return runs;
}

namespace {
// Whether an upright quad that is not turned shows its texels one to a pixel, each pixel's centre
// on a texel's centre.
bool texelForPixel(const Vec2* positions, const Vec2* uvs, float width, float height) {
  const auto near = [](float one, float other) { return std::abs(one - other) <= kOnCorner; };
  const Vec2 bl = positions[0], br = positions[1], tr = positions[2], tl = positions[3];
  if (bl.y != br.y || tr.y != tl.y || bl.x != tl.x || br.x != tr.x) return false;
  if (uvs[0].y != uvs[1].y || uvs[0].x != uvs[3].x || uvs[1].x != uvs[2].x ||
      uvs[2].y != uvs[3].y) {
    return false;
  }
  return near(std::abs(br.x - bl.x), std::abs(uvs[1].x - uvs[0].x) * width) &&
         near(std::abs(tl.y - bl.y), std::abs(uvs[3].y - uvs[0].y) * height) &&
         onPixelCorner(bl.x) && onPixelCorner(bl.y) && onPixelCorner(uvs[0].x * width) &&
         onPixelCorner(uvs[0].y * height);
}
}  // namespace

Picture* Canvas::sizedCopyFor(Picture* texture, std::uint64_t serial, const Vertex* corners,
                              int& width, int& height) {
  // The tiniest quads cost little filtered; large ones would hold much memory twice. Those of
  // the plates, pills and icons over a dragged map, each under 64 pixels a side, were filtered
  // again in every frame it moved, a tenth of a million pixels a frame.
  constexpr float kLeastPixels = 16.f * 16.f;
  constexpr std::size_t kMostBytes = std::size_t{6} << 20;
  constexpr std::size_t kMostBytesInAll = std::size_t{16} << 20;
  // What one paint may spend making copies, in pixels.
  constexpr float kMostMadeAPaint = 1280.f * 720.f;
  constexpr int kSteadyPaints = 3;
  if (!upright(corners)) return nullptr;
  const Box box = boxOf(corners);
  // A target upside down to the window breaks the tie of an edge on the pixels' centres the other
  // way. The processor's own device paints its pictures as it paints the window, and a copy moved
  // by whole pixels takes the same pixels there: the clouds whose size puts an edge there (one in
  // five of them) were filtered in every frame.
  const auto onCentre = [](float edge) {
    return std::abs(edge - std::floor(edge) - 0.5f) <= 1.f / 64.f;
  };
  if (picturesUpsideDown_ &&
      (onCentre(box.left) || onCentre(box.top) || onCentre(box.right) || onCentre(box.bottom))) {
    return nullptr;
  }
  const float left = copyOrigin(box.left), top = copyOrigin(box.top);
  width = static_cast<int>(std::ceil(box.right - left - kOnCorner));
  height = static_cast<int>(std::ceil(box.bottom - top - kOnCorner));
  if (width <= 0 || height <= 0 || static_cast<float>(width * height) < kLeastPixels) {
    return nullptr;
  }
  const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
  if (bytes > kMostBytes) return nullptr;
  SizedKey key{device_, texture, serial, {}};
  for (int i = 0; i < 4; ++i) {
    const float values[] = {corners[i].position.x - left, corners[i].position.y - top,
                            corners[i].uv.x, corners[i].uv.y};
    std::memcpy(&key.shape[static_cast<std::size_t>(i) * 4], values, sizeof values);
  }
  SizedCopies& copies = sizedCopies();
  const std::uint32_t now = paintTicks();
  // A copy that the last paint found, if it is this shape's and still there, is taken without the
  // key hashed and sought, nor the picture's size and filter asked again: it is sought among the
  // few the last paint found of this picture. They were held by the order the paint looked them
  // up in, which a paint of other boxes, or a quad come or gone before them, changes: of the
  // 100-117 copies a dragged, crowded or still town's frame found, 3-21 were found so, and 56-97 of
  // the others were found by the paint before.
  const auto same = std::ranges::lower_bound(
      heldCopies_, heldByPicture({texture, serial, {}, nullptr, 0}), std::less{}, heldByPicture);
  for (auto held = same;
       held != heldCopies_.end() && held->source == texture && held->serial == serial; ++held) {
    if (held->letGo == copies.letGo && held->shape == key.shape) {
      auto* found = static_cast<SizedCopy*>(held->copy);
      found->lastUsed = now;
      found->paint = paints_;
      holdingCopies_.push_back(*held);
      return found->texture;
    }
  }
  int texelsAcross = 0, texelsDown = 0;
  int filter = SDL_ScaleModeLinear;
  if (device_->pictureSize(texture, &texelsAcross, &texelsDown) != 0 ||
      device_->pictureFilter(texture, &filter) != 0) {
    return nullptr;
  }
  // A picture sampled nearest by design, as a kept picture is, has no filtered copy to make.
  if (filter != SDL_ScaleModeLinear && !copies.nearestNow.contains(texture)) return nullptr;
  Vec2 positions[4], uvs[4];
  for (int i = 0; i < 4; ++i) positions[i] = corners[i].position, uvs[i] = corners[i].uv;
  if (texelForPixel(positions, uvs, static_cast<float>(texelsAcross),
                    static_cast<float>(texelsDown))) {
    return nullptr;
  }
  const auto hold = [&](SizedCopy& copy) {
    holdingCopies_.push_back({texture, serial, key.shape, &copy, copies.letGo});
    return copy.texture;
  };
  ++copies.sought;
  if (const auto found = copies.made.find(key); found != copies.made.end()) {
    found->second.lastUsed = now;
    found->second.paint = paints_;
    return hold(found->second);
  }
  const auto [seen, fresh] = copies.seen.try_emplace(key, SizedSeen{paints_, now, 1});
  if (fresh || seen->second.paint == paints_) return nullptr;
  const SizedSeen was = std::exchange(seen->second, SizedSeen{paints_, now, 1});
  if (now - was.time > kSteadyWithin) return nullptr;
  seen->second.paints = was.paints + 1;
  if (seen->second.paints < kSteadyPaints) return nullptr;
  if (copiedThisPaint_ + static_cast<float>(width * height) > kMostMadeAPaint) return nullptr;
  // Room is made by letting go of the copies drawn longest ago, but not of one this paint drew.
  while (copies.bytes + bytes > kMostBytesInAll) {
    auto oldest = copies.made.end();
    for (auto entry = copies.made.begin(); entry != copies.made.end(); ++entry) {
      if (entry->first.device == device_ && entry->second.paint != paints_ &&
          (oldest == copies.made.end() || entry->second.lastUsed < oldest->second.lastUsed)) {
        oldest = entry;
      }
    }
    if (oldest == copies.made.end()) return nullptr;
    letGoOfCopy(oldest);
  }
  Picture* copy = makeSizedCopy(texture, corners, box, width, height);
  if (!copy) return nullptr;
  copiedThisPaint_ += static_cast<float>(width * height);
  copies.seen.erase(key);
  const auto made = copies.made.emplace(key, SizedCopy{copy, bytes, now, paints_}).first;
  copies.bytes += bytes;
  return hold(made->second);
}

Picture* Canvas::makeSizedCopy(Picture* texture, const Vertex* corners, const Box& box, int width,
                               int height) {
  Picture* copy =
      device_->makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return nullptr;
  device_->setPictureFilter(copy, SDL_ScaleModeNearest);
  // The renderer's state, as the painting left it, back after.
  Picture* target = device_->target();
  SDL_Rect clip{};
  device_->clip(&clip);
  const bool clipped = device_->clipped();
  Uint8 red = 0, green = 0, blue = 0, alpha = 0;
  device_->drawColor(&red, &green, &blue, &alpha);
  int drawMode = SDL_BLENDMODE_NONE, pictureMode = SDL_BLENDMODE_NONE;
  device_->drawBlend(&drawMode);
  device_->pictureBlend(texture, &pictureMode);
  if (device_->setTarget(copy) != 0) {
    destroyPicture(copy);
    return nullptr;
  }
  device_->setDrawColor(0, 0, 0, 0);
  device_->setDrawBlend(SDL_BLENDMODE_NONE);
  device_->clear();
  // Filtered, whatever it was last drawn with.
  if (sizedCopies().nearestNow.erase(texture) != 0) {
    device_->setPictureFilter(texture, SDL_ScaleModeLinear);
  }
  device_->setPictureBlend(texture, SDL_BLENDMODE_NONE);
  const float left = copyOrigin(box.left), top = copyOrigin(box.top);
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    vertices[i].position = {corners[i].position.x - left, corners[i].position.y - top};
    vertices[i].color = {255, 255, 255, 255};
    vertices[i].tex_coord = {corners[i].uv.x, corners[i].uv.y};
  }
  const int order[] = {0, 1, 2, 0, 2, 3};
  device_->drawTriangles(texture, vertices, 4, order, 6);
  device_->flush();
  if (const auto detach = targetDetach(*device_)) {
    detach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  }
  device_->setTarget(target);
  device_->setClip(clipped ? &clip : nullptr);
  device_->setDrawColor(red, green, blue, alpha);
  device_->setDrawBlend(drawMode);
  device_->setPictureBlend(texture, pictureMode);
  return copy;
}

// Copies no paint has drawn for a few seconds go, with what was seen of shapes not painted within
// the time that makes them steady: seen again after that, they count from one as if never seen.
// A dragged town shows new shapes in every frame, and twice that time held twice the shapes to walk
// and to look up.
void Canvas::forgetIdleCopies() {
  constexpr std::uint32_t kIdle = 3000;
  SizedCopies& copies = sizedCopies();
  const std::uint32_t now = SDL_GetTicks();
  if (std::erase_if(copies.made, [&](const auto& entry) {
        if (entry.first.device != device_ || now - entry.second.lastUsed <= kIdle) return false;
        destroyCopy(entry.second);
        return true;
      }) != 0) {
    ++copies.letGo;
  }
  giveBackLetGo();
  std::erase_if(copies.seen, [&](const auto& entry) {
    return entry.first.device == device_ && now - entry.second.time > kSteadyWithin;
  });
}

std::size_t Canvas::sizedCopyBytes() {
  return sizedCopies().bytes;
}

std::uint64_t Canvas::sizedCopiesSought() {
  return sizedCopies().sought;
}

void Canvas::chooseFilter(Picture* texture, const std::vector<Vertex>& quads) {
  SizedCopies& copies = sizedCopies();
  int filter = SDL_ScaleModeLinear;
  int width = 0, height = 0;
  if (device_->pictureFilter(texture, &filter) != 0 ||
      device_->pictureSize(texture, &width, &height) != 0) {
    return;
  }
  // Kept pictures and copies are sampled nearest by design.
  if (filter == SDL_ScaleModeNearest && !copies.nearestNow.contains(texture)) return;
  bool nearest = true;
  for (std::size_t quad = 0; quad < quads.size() && nearest; quad += 4) {
    Vec2 positions[4], uvs[4];
    for (int i = 0; i < 4; ++i) {
      positions[i] = quads[quad + i].position;
      uvs[i] = quads[quad + i].uv;
    }
    nearest = texelForPixel(positions, uvs, static_cast<float>(width), static_cast<float>(height));
  }
  if (nearest == (filter == SDL_ScaleModeNearest)) return;
  // SDL keeps the filter with the texture and reads it as it paints what it queued: what was
  // queued before keeps the filter it was queued with.
  device_->flush();
  device_->setPictureFilter(texture, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  if (nearest) {
    copies.nearestNow.insert(texture);
  } else {
    copies.nearestNow.erase(texture);
  }
}

// SDL's software renderer finds each pixel's texel in 32-bit fixed point, at two steps a pixel:
// four times a triangle's doubled area in pixels, times the texel column, must stay under 2^31.
// Past that a triangle shows the wrong texels, or reads outside the picture and brings the game
// down, as a wide picture stretched over much of a window does (2,048 columns over 520 by 520
// pixels, 1,170 over a 1280 by 720 window). There a quad whose reach is too large is drawn as a
// grid of smaller ones, which meet edge to edge as the whole would. The picture's longer side
// stands for the column, which leaves room for rows too.
void Canvas::splitLargeQuads(Picture* texture) {
  // A quarter of where it overflows.
  constexpr float kMostAreaTimesTexel = static_cast<float>(1 << 27);
  int width = 0, height = 0;
  if (device_->pictureSize(texture, &width, &height) != 0) return;
  const float texels = static_cast<float>(std::max(width, height));
  const auto cutsFor = [&](const Vertex* corners) {
    const auto doubledArea = [&](int a, int b, int c) {
      const Vec2 one = corners[b].position - corners[a].position;
      const Vec2 other = corners[c].position - corners[a].position;
      return std::abs(one.x * other.y - one.y * other.x);
    };
    const float area = std::max(doubledArea(0, 1, 2), doubledArea(0, 2, 3));
    return static_cast<int>(std::ceil(std::sqrt(area * (texels + 1.f) / kMostAreaTimesTexel)));
  };
  bool any = false;
  for (std::size_t quad = 0; quad < shown_.size() && !any; quad += 4) {
    any = cutsFor(&shown_[quad]) > 1;
  }
  if (!any) return;

  pieces_.clear();
  for (std::size_t quad = 0; quad < shown_.size(); quad += 4) {
    const Vertex* corners = &shown_[quad];
    const int cuts = cutsFor(corners);
    if (cuts <= 1) {
      pieces_.insert(pieces_.end(), corners, corners + 4);
      continue;
    }
    // Corners bottom left, bottom right, top right, top left; a point of the grid is found the same
    // way for every piece that shares it, so that neighbours share their edges to the bit.
    const auto at = [&](int column, int row) {
      const float across = static_cast<float>(column) / static_cast<float>(cuts);
      const float up = static_cast<float>(row) / static_cast<float>(cuts);
      const auto mix = [](Vec2 from, Vec2 to, float part) { return from + (to - from) * part; };
      const auto point = [&](auto field) {
        return mix(mix(corners[0].*field, corners[1].*field, across),
                   mix(corners[3].*field, corners[2].*field, across), up);
      };
      return Vertex{point(&Vertex::position), corners[0].color, point(&Vertex::uv)};
    };
    for (int row = 0; row < cuts; ++row) {
      for (int column = 0; column < cuts; ++column) {
        pieces_.insert(pieces_.end(), {at(column, row), at(column + 1, row),
                                       at(column + 1, row + 1), at(column, row + 1)});
      }
    }
  }
  std::swap(shown_, pieces_);
}

void Canvas::setClip(const std::array<int, 4>& clip) {
  const auto& [x, y, width, height] = clip;
  SDL_Rect rect{x, y, width, height};
  if (limit_) {
    const SDL_Rect limit{static_cast<int>(limit_->left), static_cast<int>(limit_->top),
                         static_cast<int>(limit_->right - limit_->left),
                         static_cast<int>(limit_->bottom - limit_->top)};
    SDL_Rect both{};
    clippedOut_ = !SDL_IntersectRect(&rect, &limit, &both);
    rect = both;
  } else {
    clippedOut_ = width <= 0 || height <= 0;
  }
  if (!clippedOut_) device_->setClip(&rect);
}

// The parts of the target, in whole pixels, where the frame differs from the last one painted:
// the boxes of the quads that moved or changed, where they were and where they are. Nothing when
// the frames differ in their commands, or in much of the target.
std::vector<Canvas::Box> Canvas::findDamage(int width, int height) const {
  constexpr float kMostOfTheTarget = 0.35f;
  // Where the target itself holds the last frame, nothing is copied whole after, and painting even
  // most of it in part costs less than painting it all: the followed battle, whose road moves under
  // a still sky, took 1.9 % of a core a picture so against 2.5 painted whole past 35 %, and the
  // late town 1.5 against 1.7 (one run each, 10 s a phase, the machine busy).
  constexpr float kMostOfAHeldTarget = 0.8f;
  constexpr std::size_t kMostBoxes = 8;
  // Boxes this near are painted as one.
  constexpr float kNear = 16.f;
  // Past that many boxes, the damage is painted as the cells of a grid that it meets, in up to so
  // many boxes of them, where those leave out a share of the one box round it all, and in a target
  // that holds the last frame up to so much of it: a battle's far hillside stepping damages all
  // but the sky above its peaks.
  constexpr int kCell = 16;
  constexpr std::size_t kMostCellBoxes = 32;
  constexpr float kCellsAtMost = 0.9f;
  constexpr float kMostCellsOfAHeldTarget = 0.9f;
  const bool held = targetHolds_ && targetSize_ == std::array{width, height};
  const float most = (held ? kMostOfAHeldTarget : kMostOfTheTarget) * static_cast<float>(width) *
                     static_cast<float>(height);
  if (frame_.commands.size() != painted_.commands.size()) return {};
  const int columns = (width + kCell - 1) / kCell, rows = (height + kCell - 1) / kCell;
  std::vector<std::uint8_t> cells(static_cast<std::size_t>(columns) * rows, 0);
  const auto mark = [&](const Box& box) {
    const auto cell = [](float at, int last) {
      return std::clamp(static_cast<int>(at) / kCell, 0, last);
    };
    const int left = cell(std::max(box.left, 0.f), columns);
    const int right = cell(std::max(box.right, 0.f) + kCell - 1, columns);
    const int top = cell(std::max(box.top, 0.f), rows);
    const int bottom = cell(std::max(box.bottom, 0.f) + kCell - 1, rows);
    for (int row = top; row < bottom; ++row) {
      std::fill_n(cells.begin() + static_cast<std::ptrdiff_t>(row) * columns + left, right - left,
                  std::uint8_t{1});
    }
  };
  std::vector<Box> boxes;
  float area = 0.f;
  Box clip{};
  // Whole pixels, and one more for what filtering reaches.
  const auto damage = [&](Box box) {
    box = box.intersection(clip);
    if (box.empty()) return true;
    box = {std::floor(box.left) - 1.f, std::floor(box.top) - 1.f, std::ceil(box.right) + 1.f,
           std::ceil(box.bottom) + 1.f};
    area += box.area();
    mark(box);
    boxes.push_back(box);
    // Past that, only its cells may still be little enough, in a target that holds the last frame.
    return held || area <= 2.f * most;
  };
  for (std::size_t index = 0; index < frame_.commands.size(); ++index) {
    const Command& command = frame_.commands[index];
    // A picture painted again in part since, as a kept one is, differs only where it was painted.
    std::optional<std::vector<TexelBox>> repainted;
    if (!(command == painted_.commands[index])) {
      Command was = painted_.commands[index];
      was.batch.serial = command.batch.serial;
      if (!(command == was) || !command.batch.texture) return {};
      repainted = command.batch.texture->repaintedSince(painted_.commands[index].batch.serial);
      if (!repainted) return {};
    }
    if (command.vertexCount == 0) {
      const auto& [x, y, w, h] = command.clip;
      clip = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w),
              static_cast<float>(y + h)};
      continue;
    }
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      const Vertex* corners = &frame_.vertices[vertex];
      if (sameBits(corners, &painted_.vertices[vertex], 4)) {
        if (!repainted) continue;
        for (const TexelBox& texels : *repainted) {
          if (!damage(placeOfTexels(command, corners, texels))) return {};
        }
        continue;
      }
      for (const Vertex* quad : {corners, &painted_.vertices[vertex]}) {
        Box box = boxOf(quad);
        // A picture changes no pixel where it is see-through: a hillside damages its own band.
        if (const std::optional<Box> shown = shownBox(command, quad)) {
          box = box.intersection(*shown);
        }
        if (!damage(box)) return {};
      }
    }
  }
  const Box target{0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
  // The damaged cells, as boxes within the target, and what they take in.
  const auto ofCells = [&](float& taken) {
    std::vector<Box> found = boxesOfCells(cells, columns, rows, width, height);
    taken = 0.f;
    for (const Box& box : found) taken += box.area();
    return found;
  };
  const float mostInCells = kMostCellsOfAHeldTarget * target.area();
  if (area > 2.f * most) {
    // Too much to merge box by box: what its cells take in may still be little enough.
    if (!held || boxes.size() <= kMostBoxes) return {};
    float taken = 0.f;
    std::vector<Box> found = ofCells(taken);
    if (found.size() > kMostCellBoxes || taken > mostInCells) return {};
    return found;
  }
  const auto unite = [](const Box& one, const Box& other) {
    return Box{std::min(one.left, other.left), std::min(one.top, other.top),
               std::max(one.right, other.right), std::max(one.bottom, other.bottom)};
  };
  const auto near = [&](const Box& one, const Box& other) {
    return one.left <= other.right + kNear && other.left <= one.right + kNear &&
           one.top <= other.bottom + kNear && other.top <= one.bottom + kNear;
  };
  const std::size_t found = boxes.size();
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < boxes.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        if (!near(boxes[i], boxes[j])) continue;
        boxes[i] = unite(boxes[i], boxes[j]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        break;
      }
    }
  }
  if (boxes.size() > kMostBoxes || (held && found > kMostBoxes && boxes.size() == 1)) {
    for (std::size_t i = 1; i < boxes.size(); ++i) boxes[0] = unite(boxes[0], boxes[i]);
    boxes.resize(1);
    // Many boxes apart, or merged into one round them all, as a battle's figures over its sliding
    // road and the hillsides behind them: painted by their cells where those take in less than the
    // box round them all.
    if (held) {
      float taken = 0.f;
      std::vector<Box> fine = ofCells(taken);
      if (fine.size() <= kMostCellBoxes &&
          taken < kCellsAtMost * boxes[0].intersection(target).area()) {
        return taken > mostInCells ? std::vector<Box>{} : fine;
      }
    }
  }
  area = 0.f;
  for (Box& box : boxes) {
    box = box.intersection(target);
    if (!box.empty()) area += box.area();
  }
  std::erase_if(boxes, [](const Box& box) { return box.empty(); });
  if (area > most) return {};
  return boxes;
}

// Where a frame that shows a picture painted again in part since the last one painted, as a kept
// one is, differs from that one, when the target itself holds it: its quads matched in order with
// those of the last, as over a still layer, so that a frame whose commands differ in number or
// order (walkers passing each other over the map's kept picture) is still painted in part; the
// picture damages only where it was painted. Kept in cells of the target, and given as boxes of
// them; nothing where the damage takes in most of the target.
// Whether a quad of the frame that alone takes in more than `most` of the cells, in its clip, has
// nothing alike in `before`: matched quad by quad, it would be damage over all of them. The kept
// map's picture moved by a hand is such a quad in every dragged frame, which was matched through
// all the frame's quads only to be painted whole.
bool Canvas::movedOverMost(const Frame& before, int columns, int rows, int cell, float most) const {
  const float cells = most * static_cast<float>(columns) * static_cast<float>(rows);
  // As the frame's quads are listed: in the clip of the last change of clip before, and in none
  // before the first.
  const auto clipBox = [](const std::array<int, 4>& clip) {
    const auto& [x, y, w, h] = clip;
    return Box{static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w),
               static_cast<float>(y + h)};
  };
  const auto alikeBefore = [&](const Command& command, int vertex, const std::array<int, 4>& in) {
    std::array<int, 4> clip{};
    for (const Command& was : before.commands) {
      if (was.vertexCount == 0) {
        clip = was.clip;
        continue;
      }
      if (clip != in || !(was.batch == command.batch)) continue;
      for (int at = was.firstVertex; at < was.firstVertex + was.vertexCount; at += 4) {
        if (sameBits(&before.vertices[at], &frame_.vertices[vertex], 4)) return true;
      }
    }
    return false;
  };
  std::array<int, 4> clip{};
  for (const Command& command : frame_.commands) {
    if (command.vertexCount == 0) {
      clip = command.clip;
      continue;
    }
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      const Box box = boxOf(&frame_.vertices[vertex]).intersection(clipBox(clip));
      if (box.empty()) continue;
      const auto [left, right, top, bottom] =
          cellsTakenBy(box.left, box.top, box.right, box.bottom, cell, columns, rows);
      const float taken = static_cast<float>(std::max(right - left, 0)) *
                          static_cast<float>(std::max(bottom - top, 0));
      if (taken > cells && !alikeBefore(command, vertex, clip)) return true;
    }
  }
  return false;
}

std::vector<Canvas::Box> Canvas::findMatchedDamage(int width, int height) const {
  constexpr int kCell = 16;
  constexpr float kMostOfTheTarget = 0.8f;
  if (!targetHolds_ || targetSize_ != std::array{width, height}) return {};
  // The pictures of this frame painted again in part since the last, by address: the frame before
  // is looked at with their serials of now, which they differ from only where they were painted.
  Frame before = painted_;
  std::unordered_map<const Texture*, std::vector<TexelBox>> repainted;
  std::unordered_map<const Texture*, std::uint64_t> shown;
  for (const Command& command : frame_.commands) {
    if (command.batch.texture) shown.emplace(command.batch.texture, command.batch.serial);
  }
  for (Command& command : before.commands) {
    const auto now = shown.find(command.batch.texture);
    if (now == shown.end() || now->second == command.batch.serial) continue;
    // The address is not followed unless this frame has it, and then the picture is alive.
    std::optional<std::vector<TexelBox>> boxes = now->first->repaintedSince(command.batch.serial);
    if (!boxes) continue;
    command.batch.serial = now->second;
    auto& where = repainted[now->first];
    where.insert(where.end(), boxes->begin(), boxes->end());
  }
  // Without one, a frame whose still layer stopped holding is painted whole and makes another; a
  // frame over a kept picture whose smoke is drawn over it, lifted out, is matched as well, and so
  // is one over a picture moved on, which has quads come in with its pixels. So is a frame where
  // painting whole makes no layer: the hotel's log over its room, whose candles' sparks come and
  // go, found too little standing still for one in every frame it painted whole, nearly every
  // frame, and sampled the room's wide picture filtered again each time around the log.
  constexpr std::uint32_t kLayerSoughtEvery = 1000;
  const bool noLayerLately = noLayerSince_ && SDL_GetTicks() - *noLayerSince_ < kLayerSoughtEvery;
  if (repainted.empty() && !showsLifted_ && cameIn_.empty() && !noLayerLately) return {};
  const int columns = (width + kCell - 1) / kCell, rows = (height + kCell - 1) / kCell;
  if (movedOverMost(before, columns, rows, kCell, kMostOfTheTarget)) return {};
  Quads beforeQuads;
  listQuads(before, beforeQuads);
  const QuadSpan was = spanOf(beforeQuads, 0), now = spanOf(quadsOf(frame_), 0);
  std::vector<std::uint8_t> cells(static_cast<std::size_t>(columns) * rows, 0);
  const auto mark = [&](const Box& box) {
    if (box.empty()) return;
    const auto [left, right, top, bottom] =
        cellsTakenBy(box.left, box.top, box.right, box.bottom, kCell, columns, rows);
    for (int row = top; row < bottom; ++row) {
      std::fill_n(cells.begin() + static_cast<std::ptrdiff_t>(row) * columns + left, right - left,
                  std::uint8_t{1});
    }
  };
  const auto clipOf = [](const Quad& quad) {
    const auto& [x, y, w, h] = quad.clip;
    return Box{static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w),
               static_cast<float>(y + h)};
  };
  const auto damaged = [&](const Frame& frame, const Quad& quad) {
    mark(boxOf(&frame.vertices[quad.vertex]).intersection(clipOf(quad)));
  };
  const auto matched = [&](std::size_t, std::size_t j) {
    const Command& command = frame_.commands[now[j].command];
    const auto found = repainted.find(command.batch.texture);
    if (found == repainted.end()) return;
    const Vertex* corners = &frame_.vertices[now[j].vertex];
    for (const TexelBox& texels : found->second) {
      mark(placeOfTexels(command, corners, texels).intersection(clipOf(now[j])));
    }
  };
  auto [i, j] = matchQuads(before, was, now, matched, damaged, [] { return true; });
  for (; i < was.size(); ++i) damaged(before, was[i]);
  for (; j < now.size(); ++j) damaged(frame_, now[j]);
  const auto count = std::ranges::count(cells, std::uint8_t{1});
  if (count == 0 ||
      static_cast<float>(count) > kMostOfTheTarget * static_cast<float>(cells.size())) {
    return {};
  }
  return boxesOfCells(cells, columns, rows, width, height);
}

// A frame that differs from the last in a little of the target is painted there alone: in the
// target itself while it holds the last frame, else into the picture of the last frame, which is
// then copied whole. The pixels are those of a frame painted afresh: each is painted by the same
// quads in the same order. A frame like the one before it is first painted whole into that
// picture, so that the next one can be painted in part. False when it is not painted this way.
bool Canvas::paintDamage(int width, int height, std::vector<Box>* found) {
  std::vector<Box> damage;
  if (found) {
    damage = std::move(*found);
  } else {
    damage = findDamage(width, height);
    if (damage.empty()) damage = findMatchedDamage(width, height);
  }
  // A target moved on holds nothing where its pixels came in; with no other damage, the frame is
  // alike the last but for them. Damage found as the whole target is painted so anyway.
  const std::vector<Box> cameIn = std::exchange(cameIn_, {});
  if (!cameIn.empty()) {
    const bool alike =
        painted_.commands.size() == frame_.commands.size() && painted_.closeTo(frame_);
    if (damage.empty() && !alike) return false;
    damage.insert(damage.end(), cameIn.begin(), cameIn.end());
  }
  if (damage.empty()) return false;
  inPartWanted_ = true;
  if (targetHolds_ && targetSize_ == std::array{width, height}) {
    // The target itself holds the last frame: its picture is not needed.
    if (whole_) destroyPicture(std::exchange(whole_, nullptr));
    wholeHolds_ = false;
    paintedInPart_ = true;
    paintBoxes(damage);
    paintedWhere_ = damage;
    return true;
  }
  const int count = static_cast<int>(frame_.commands.size());
  // A kept picture that does not hold its last frame yet is painted whole, in itself.
  if (keptPicture_ || firstLevelEdgeOnCentres(count) < count) return false;
  if (whole_ && (wholeSize_[0] != width || wholeSize_[1] != height)) {
    destroyPicture(std::exchange(whole_, nullptr));
    wholeHolds_ = false;
  }
  if (!whole_) {
    whole_ =
        device_->makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!whole_) return false;
    device_->setPictureFilter(whole_, SDL_ScaleModeNearest);
    wholeSize_ = {width, height};
  }
  Uint8 red = 0, green = 0, blue = 0, alpha = 0;
  device_->drawColor(&red, &green, &blue, &alpha);
  // Back to the target after, which is not the window's own where a KeptPicture paints.
  Picture* target = device_->target();
  if (device_->setTarget(whole_) != 0) return false;
  paintedInPart_ = wholeHolds_;
  paintBoxes(wholeHolds_ ? damage
                         : std::vector{Box{0.f, 0.f, static_cast<float>(width),
                                           static_cast<float>(height)}});
  device_->setTarget(target);
  device_->setDrawColor(red, green, blue, alpha);
  device_->setPictureBlend(whole_, SDL_BLENDMODE_NONE);
  device_->copy(whole_, nullptr, nullptr);
  pixelsGiven_ += static_cast<float>(width) * static_cast<float>(height);
  wholeHolds_ = true;
  targetHolds_ = true;
  targetSize_ = {width, height};
  return true;
}

void Canvas::clearFor(const Box& box, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  limit_ = box;
  const SDL_Rect rect{static_cast<int>(box.left), static_cast<int>(box.top),
                      static_cast<int>(box.right - box.left),
                      static_cast<int>(box.bottom - box.top)};
  device_->setClip(&rect);
  device_->setDrawColor(red, green, blue, clearSeeThrough_ ? 0 : 255);
  device_->setDrawBlend(SDL_BLENDMODE_NONE);
  device_->fillRect(&rect);
  pixelsCleared_ += box.area();
}

// Paints the frame's commands in each box alone, over what the target holds there.
void Canvas::paintBoxes(const std::vector<Box>& boxes) {
  Uint8 red = 0, green = 0, blue = 0, alpha = 0;
  device_->drawColor(&red, &green, &blue, &alpha);
  const int count = static_cast<int>(frame_.commands.size());
  shownSerials_.clear();
  // What is hidden is the same in every box; only the quads that meet a box are handed to the
  // renderer for it, as the town's hundreds of quads each clipped to every box cost it more than
  // the pixels that it paints.
  Covers covers;
  const std::vector<bool> hidden = findHidden(0, count, &covers);
  std::vector<bool> skipped;
  for (const Box& box : boxes) {
    skipped = hidden;
    forEachClip(0, count, [&](int index, const Box& clip) {
      const Command& command = frame_.commands[index];
      for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
           vertex += 4) {
        if (boxOf(&frame_.vertices[vertex]).intersection(clip).intersection(box).empty()) {
          skipped[vertex / 4] = true;
        }
      }
    });
    // Begun as the target is: cleared to the colour it is cleared to, unless the quads painted
    // there paint over all of it.
    if (firstPaintsOver(0, box, &skipped) || paintedOverWhole(box, skipped)) {
      limit_ = box;
      const SDL_Rect rect{static_cast<int>(box.left), static_cast<int>(box.top),
                          static_cast<int>(box.right - box.left),
                          static_cast<int>(box.bottom - box.top)};
      device_->setClip(&rect);
    } else {
      clearFor(box, red, green, blue);
    }
    paintCommands(0, count, skipped, &covers);
  }
  limit_.reset();
  clippedOut_ = false;
  device_->setClip(nullptr);
  device_->setDrawColor(red, green, blue, alpha);
}

void Canvas::listQuads(const Frame& frame, Quads& into) {
  into.list.clear();
  into.places.clear();
  into.placed = false;
  into.valid = true;
  std::array<int, 4> clip{};
  for (int index = 0; index < static_cast<int>(frame.commands.size()); ++index) {
    const Command& command = frame.commands[index];
    if (command.vertexCount == 0) {
      clip = command.clip;
      continue;
    }
    // What the quads of the command share, then each one's corners, colours and texels.
    struct Shared {
      std::uint64_t serial;
      std::int32_t reduction, blend;
      std::array<int, 4> clip;
    } shared{command.batch.serial, command.batch.reduction,
             static_cast<std::int32_t>(command.batch.blend), clip};
    static_assert(sizeof(Shared) == 32, "hashed whole, with no padding");
    const XXH64_hash_t seed = XXH3_64bits(&shared, sizeof shared);
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      into.list.push_back({static_cast<std::size_t>(XXH3_64bits_withSeed(&frame.vertices[vertex],
                                                                         4 * sizeof(Vertex), seed)),
                           index, vertex, clip});
    }
  }
}

Canvas::Quads& Canvas::quadsOf(const Frame& frame) const {
  Quads& quads = &frame == &frame_ ? frameQuads_ : paintedQuads_;
  if (!quads.valid) listQuads(frame, quads);
  return quads;
}

Canvas::QuadSpan Canvas::spanOf(Quads& quads, int fromCommand, int toCommand) {
  if (!quads.placed) {
    quads.places.reserve(quads.list.size());
    for (std::size_t index = 0; index < quads.list.size(); ++index) {
      quads.places.emplace_back(quads.list[index].hash, static_cast<int>(index));
    }
    std::ranges::sort(quads.places);
    quads.placed = true;
  }
  const auto at = [&](int command) {
    return static_cast<std::size_t>(
        std::ranges::lower_bound(quads.list, command, {}, &Quad::command) - quads.list.begin());
  };
  const std::size_t first = at(fromCommand);
  return {&quads.list, &quads.places, first, std::max(first, at(toCommand))};
}

int Canvas::QuadSpan::ahead(std::size_t hash, std::size_t at) const {
  const std::pair<std::size_t, int> from{hash, static_cast<int>(first + at)};
  const auto found = std::ranges::lower_bound(*places, from);
  return found != places->end() && found->first == hash && found->second < static_cast<int>(last)
             ? found->second - from.second
             : -1;
}

// The same picture, reduction, blend and clip, and the same corners, colours and texels to the bit.
bool Canvas::sameQuad(const Frame& one, const Quad& quad, const Frame& other, const Quad& like) {
  return quad.hash == like.hash && quad.clip == like.clip &&
         one.commands[quad.command].batch == other.commands[like.command].batch &&
         sameBits(&one.vertices[quad.vertex], &other.vertices[like.vertex], 4);
}

// Where a frame over the still layer differs from the last one painted over it, when both have
// that layer: the quads after it are matched in order, the two frames' quads alike to the bit, and
// each quad left unmatched (added, removed, moved, changed, or drawn in another order as walkers
// pass each other) damages its box in the frame it is in, a pixel more for what filtering reaches.
// Every other pixel has the same quads in the same order in both frames. Kept in cells of the
// target, and given as boxes of them; nothing when the frames do not both lie over the layer or
// the damage takes in nearly all of the target.
std::optional<Canvas::LayerDamage> Canvas::findLayerDamage(int width, int height,
                                                           Readied* readied) const {
  constexpr int kCell = 16;
  constexpr float kMostOfTheTarget = 0.9f;
  if (!device_ || !layer_ || layerSize_ != std::array{width, height} || !paintedOverLayer_ ||
      !layerHolds()) {
    return std::nullopt;
  }
  const int from = static_cast<int>(layerFrame_.commands.size());
  const int count = static_cast<int>(frame_.commands.size());
  const QuadSpan was = spanOf(quadsOf(painted_), from), now = spanOf(quadsOf(frame_), from);
  // Answers kept from the damage before this one's are still good; older ones give up their room.
  ++damagesFound_;

  // The cells are marked in the room kept from the frame before: a dragged frame of the kept map
  // allocated them anew, with all that the allocator gathered up to find room.
  Damage& marked = layerMarked_;
  marked.columns = (width + kCell - 1) / kCell;
  marked.rows = (height + kCell - 1) / kCell;
  marked.cells.assign(static_cast<std::size_t>(marked.columns) * marked.rows, 0);
  marked.small.clear();
  int largest = -1;
  float largestArea = 0.f;
  SerialSet& live = live_;
  live.clear();
  for (int command = from; command < count; ++command) {
    if (frame_.commands[command].batch.texture) live.insert(frame_.commands[command].batch.serial);
  }
  LayerDamage found;
  found.marked.columns = marked.columns;
  found.marked.rows = marked.rows;
  found.marked.inFrame.assign(frame_.vertices.size() / 4, -1);
  found.marked.inPainted.assign(painted_.vertices.size() / 4, -1);
  found.marked.cells.reserve(marked.cells.size());
  found.marked.frameTop = topCommand(from);
  found.marked.paintedTop = topCommandOf(painted_, from);
  const auto damage = [&](const Frame& frame, const Quad& quad) {
    const float area = markDamage(marked, frame, quad, live, &found.marked);
    if (&frame == &frame_ && area > largestArea) {
      largestArea = area;
      largest = quad.command;
    }
  };
  auto [i, j] = matchQuads(
      painted_, was, now, [](std::size_t, std::size_t) {}, damage, [] { return true; });
  for (; i < was.size(); ++i) damage(painted_, was[i]);
  for (; j < now.size(); ++j) damage(frame_, now[j]);

  found.figures = figureBoxes(marked, {}, width, height);
  float damaged = static_cast<float>(std::ranges::count(marked.cells, std::uint8_t{1}));
  for (const Box& box : found.figures) damaged += box.area() / static_cast<float>(kCell * kCell);
  if (damaged > kMostOfTheTarget * static_cast<float>(marked.cells.size())) return std::nullopt;
  if (readied && readied->from == from && readied->gone == Texture::texturesDestroyed()) {
    found.hidden = std::move(readied->hidden);
  } else {
    found.hidden = findHidden(from, count);
  }
  found.boxes = boxesOfCells(marked.cells, marked.columns, marked.rows, width, height);
  found.largest = largest;
  found.largestArea = largestArea;
  return found;
}

Canvas::Damage Canvas::damageOver(int width, int height) const {
  constexpr int kCell = 16;
  Damage damage;
  damage.columns = (width + kCell - 1) / kCell;
  damage.rows = (height + kCell - 1) / kCell;
  damage.cells.assign(static_cast<std::size_t>(damage.columns) * damage.rows, 0);
  return damage;
}

// A quad no wider or taller than this many pixels, as each part of a walker is, damages a box of
// its own rather than the cells it meets.
constexpr float kSmallQuad = 64.f;

// A small quad, and an upright one no wider or no taller than a small one, as the ticker's strip
// of text is: its cells held half again its pixels and more, the strip being 32 px tall and lying
// across three or four rows of them.
bool Canvas::takesBoxOfItsOwn(const Box& box, const Vertex* corners) {
  const bool narrow = box.right - box.left <= kSmallQuad, low = box.bottom - box.top <= kSmallQuad;
  return (narrow && low) || ((narrow || low) && upright(corners));
}

// Marks what a quad damages: its box in whole pixels within its clip and a pixel more for what
// filtering reaches, the cells it meets for a large one. Gives the area of that box.
float Canvas::markDamage(Damage& damage, const Frame& frame, const Quad& quad,
                         const SerialSet& live, MarkedQuads* keep, const MarkedQuads* kept) const {
  // A picture of the frame painted last is asked only when this frame draws it too, and so is
  // still there.
  const Batch& batch = frame.commands[quad.command].batch;
  const Texture* texture = nullptr;
  if (batch.texture && (&frame == &frame_ || live.contains(batch.serial))) {
    texture = batch.texture;
  }
  const bool inFrame = &frame == &frame_;
  const std::size_t index = static_cast<std::size_t>(quad.vertex / 4);
  if (keep) {
    const int top = inFrame ? keep->frameTop : keep->paintedTop;
    if (top < 0 || quad.command >= top) keep = nullptr;
  }
  if (kept) {
    const std::vector<int>& by = inFrame ? kept->inFrame : kept->inPainted;
    if (index < by.size() && by[index] >= 0 &&
        kept->quads[static_cast<std::size_t>(by[index])].texture == texture) {
      const MarkedQuad& was = kept->quads[static_cast<std::size_t>(by[index])];
      for (std::uint32_t cell = was.firstCell; cell < was.firstCell + was.cellCount; ++cell) {
        damage.cells[kept->cells[cell]] = 1;
      }
      if (!was.shown.empty()) damage.small.push_back(was.shown);
      return was.area;
    }
  }
  const auto& [x, y, w, h] = quad.clip;
  const Box clip{static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w),
                 static_cast<float>(y + h)};
  const Box box = boxOf(&frame.vertices[quad.vertex]).intersection(clip);
  if (box.empty()) return 0.f;
  MarkedQuad marked{texture, box.area(), {}, 0, 0};
  if (!takesBoxOfItsOwn(box, &frame.vertices[quad.vertex])) {
    if (keep) marked.firstCell = static_cast<std::uint32_t>(keep->cells.size());
    marked.area = markCells(damage.cells, damage.columns, damage.rows, frame, quad, texture,
                            keep ? &keep->cells : nullptr);
    if (keep) {
      marked.cellCount = static_cast<std::uint32_t>(keep->cells.size()) - marked.firstCell;
    }
  } else {
    marked.shown = shownPart(texture, batch.reduction, &frame.vertices[quad.vertex],
                             {std::floor(box.left) - 1.f, std::floor(box.top) - 1.f,
                              std::ceil(box.right) + 1.f, std::ceil(box.bottom) + 1.f});
    if (!marked.shown.empty()) damage.small.push_back(marked.shown);
  }
  if (keep) {
    std::vector<int>& by = inFrame ? keep->inFrame : keep->inPainted;
    if (index < by.size()) {
      by[index] = static_cast<int>(keep->quads.size());
      keep->quads.push_back(marked);
    }
  }
  return marked.area;
}

std::size_t Canvas::PartHash::operator()(const PartKey& key) const {
  std::size_t hash = std::hash<std::uint64_t>{}(key.serial);
  for (const int value :
       {key.reduction, key.texels[0], key.texels[1], key.texels[2], key.texels[3]}) {
    hash = hash * 1099511628211u + static_cast<std::size_t>(value);
  }
  return hash;
}

Canvas::Box Canvas::shownPart(const Texture* texture, int reduction, const Vertex* corners,
                              const Box& box) const {
  // As LaidPicture::mayShowIn: filtering reads within a texel and a half of a pixel's own.
  constexpr float kTexelMargin = 2.f;
  constexpr std::size_t kMostParts = 4096;
  if (!texture || !laidFlat(corners)) return box;
  const SeeThroughBlocks& blocks = texture->blocks(reduction);
  if (!blocks.known()) return box;
  const Vertex &bl = corners[0], &br = corners[1], &tl = corners[3];
  const Size size = texture->reducedSize(reduction);
  const float left = std::min(bl.uv.x, br.uv.x) * size.width;
  const float right = std::max(bl.uv.x, br.uv.x) * size.width;
  const float top = std::min(bl.uv.y, tl.uv.y) * size.height;
  const float bottom = std::max(bl.uv.y, tl.uv.y) * size.height;
  // Beyond the picture filtering takes its edge's texels.
  if (!(left >= 0.f && top >= 0.f && right <= size.width && bottom <= size.height)) return box;
  // What filtering may read, beyond the part too: an atlas's next picture may lie next to it.
  const int margin = static_cast<int>(kTexelMargin);
  const TexelBox part{
      std::max(static_cast<int>(std::floor(left)) - margin, 0),
      std::max(static_cast<int>(std::floor(top)) - margin, 0),
      std::min(static_cast<int>(std::ceil(right)) + margin, static_cast<int>(size.width)),
      std::min(static_cast<int>(std::ceil(bottom)) + margin, static_cast<int>(size.height))};
  const PartKey key{texture->serial(), reduction, {part.left, part.top, part.right, part.bottom}};
  auto found = shownTexels_.find(key);
  if (found == shownTexels_.end()) {
    if (shownTexels_.size() >= kMostParts) shownTexels_.clear();
    // The part cut, a block at a time from each side, to the blocks that show.
    constexpr int kBlock = SeeThroughBlocks::kBlock;
    TexelBox shows = part;
    if (!blocks.anyVisible(shows)) {
      shows = {};
    } else {
      while (!blocks.anyVisible({shows.left, shows.top,
                                 std::min((shows.left / kBlock + 1) * kBlock, shows.right),
                                 shows.bottom})) {
        shows.left = (shows.left / kBlock + 1) * kBlock;
      }
      while (!blocks.anyVisible({std::max((shows.right - 1) / kBlock * kBlock, shows.left),
                                 shows.top, shows.right, shows.bottom})) {
        shows.right = (shows.right - 1) / kBlock * kBlock;
      }
      while (!blocks.anyVisible({shows.left, shows.top, shows.right,
                                 std::min((shows.top / kBlock + 1) * kBlock, shows.bottom)})) {
        shows.top = (shows.top / kBlock + 1) * kBlock;
      }
      while (
          !blocks.anyVisible({shows.left, std::max((shows.bottom - 1) / kBlock * kBlock, shows.top),
                              shows.right, shows.bottom})) {
        shows.bottom = (shows.bottom - 1) / kBlock * kBlock;
      }
    }
    found = shownTexels_.emplace(key, shows).first;
  }
  const TexelBox& shows = found->second;
  if (shows.empty()) return {};
  // Its corners in the target, as the picture is laid on the quad: texels across along its bottom
  // edge, down along its left.
  const Vec2 across = br.position - bl.position, down = tl.position - bl.position;
  Box reach{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
            std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const float u : {static_cast<float>(shows.left) - kTexelMargin,
                        static_cast<float>(shows.right) + kTexelMargin}) {
    for (const float v : {static_cast<float>(shows.top) - kTexelMargin,
                          static_cast<float>(shows.bottom) + kTexelMargin}) {
      const float along = (u / size.width - bl.uv.x) / (br.uv.x - bl.uv.x);
      const float up = (v / size.height - bl.uv.y) / (tl.uv.y - bl.uv.y);
      const Vec2 at = bl.position + across * along + down * up;
      if (!std::isfinite(at.x) || !std::isfinite(at.y)) return box;
      reach = {std::min(reach.left, at.x), std::min(reach.top, at.y), std::max(reach.right, at.x),
               std::max(reach.bottom, at.y)};
    }
  }
  // Whole pixels, and one more, as the box.
  const Box shown = Box{std::floor(reach.left) - 1.f, std::floor(reach.top) - 1.f,
                        std::ceil(reach.right) + 1.f, std::ceil(reach.bottom) + 1.f}
                        .intersection(box);
  return shown.empty() ? Box{} : shown;
}

std::vector<Canvas::Box> Canvas::figureBoxes(Damage& damage, const std::vector<Box>& more,
                                             int width, int height) {
  constexpr int kCell = 16;
  // A strip of a figure's height between two of its parts is worth painting to save a box.
  constexpr float kJoinedFor = 256.f;
  // Past this many, each box's own cost to paint outweighs the pixels it saves.
  constexpr std::size_t kMostBoxes = 64;
  const Box target{0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
  const auto around = [](const Box& one, const Box& other) {
    return Box{std::min(one.left, other.left), std::min(one.top, other.top),
               std::max(one.right, other.right), std::max(one.bottom, other.bottom)};
  };
  std::vector<Box> boxes;
  const auto take = [&](const Box& box) {
    Box grown = box.intersection(target);
    if (grown.empty()) return;
    // Into the first box that it is worth joining, and the box grown so into the next.
    for (bool joined = true; joined;) {
      joined = false;
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box both = around(boxes[i], grown);
        if (both.area() <= boxes[i].area() + grown.area() + kJoinedFor) {
          grown = both;
          boxes[i] = boxes.back();
          boxes.pop_back();
          joined = true;
          break;
        }
      }
    }
    boxes.push_back(grown);
  };
  for (const Box& box : damage.small) take(box);
  for (const Box& box : more) take(box);
  const auto cellsOf = [&](const Box& box) {
    return std::array{static_cast<int>(box.left) / kCell, static_cast<int>(box.top) / kCell,
                      (static_cast<int>(std::ceil(box.right)) + kCell - 1) / kCell,
                      (static_cast<int>(std::ceil(box.bottom)) + kCell - 1) / kCell};
  };
  if (boxes.size() > kMostBoxes) {
    for (const Box& box : boxes) {
      const auto [left, top, right, bottom] = cellsOf(box);
      for (int row = top; row < bottom; ++row) {
        std::fill_n(damage.cells.begin() + static_cast<std::ptrdiff_t>(row) * damage.columns + left,
                    right - left, std::uint8_t{1});
      }
    }
    return {};
  }
  // Those that lie within damaged cells are painted with them.
  std::erase_if(boxes, [&](const Box& box) {
    const auto [left, top, right, bottom] = cellsOf(box);
    for (int row = top; row < bottom; ++row) {
      for (int column = left; column < right; ++column) {
        if (!damage.cells[static_cast<std::size_t>(row) * damage.columns + column]) return false;
      }
    }
    return true;
  });
  return boxes;
}

// Marks the cells that a quad's box meets, in whole pixels within its clip and a pixel more for
// what filtering reaches. Gives the area of that box. With `marked`, writes down each cell it
// marks; without, a cell already marked is not asked again: in the crowded town a drifting
// cloud's cells before and after its step are most of the same cells.
bool Canvas::CellAnswers::answers(std::uint64_t serialOf, int reductionOf,
                                  const std::array<int, 4>& clipOf, int columnsOf, int rowsOf,
                                  const std::array<float, 16>& cornersOf) const {
  return askedIn != 0 && serial == serialOf && reduction == reductionOf && clip == clipOf &&
         columns == columnsOf && rows == rowsOf &&
         // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): bit for bit is what is meant.
         std::memcmp(corners.data(), cornersOf.data(), sizeof corners) == 0;
}

float Canvas::markCells(std::vector<std::uint8_t>& cells, int columns, int rows, const Frame& frame,
                        const Quad& quad, const Texture* texture,
                        std::vector<std::uint32_t>* marked) const {
  constexpr int kCell = 16;
  // Fewer cells than these are marked whole, as asking each would cost more than it saves.
  constexpr int kLeastSparse = 16;
  const auto& [x, y, w, h] = quad.clip;
  const Box clip{static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + w),
                 static_cast<float>(y + h)};
  const Box box = boxOf(&frame.vertices[quad.vertex]).intersection(clip);
  if (box.empty()) return 0.f;
  const auto [left, right, top, bottom] =
      cellsTakenBy(box.left, box.top, box.right, box.bottom, kCell, columns, rows);
  // A cloud is see-through over much of its box, and so are a turned glow's corners: the cells
  // where its picture shows nothing, before it moved and after, keep their pixels. The picture
  // is asked only where it is given.
  const Batch& batch = frame.commands[quad.command].batch;
  const Vertex* corners = &frame.vertices[quad.vertex];
  std::optional<LaidPicture> laid;
  if ((right - left) * (bottom - top) >= kLeastSparse) {
    laid = laidPicture(texture, batch.reduction, corners);
  }
  // What the same picture at the same corners answered before, or the room to keep its answers.
  CellAnswers* answers = nullptr;
  if (laid) {
    std::array<float, 16> bits{};
    for (int i = 0; i < 4; ++i) {
      const float values[] = {corners[i].position.x, corners[i].position.y, corners[i].uv.x,
                              corners[i].uv.y};
      std::memcpy(&bits[static_cast<std::size_t>(i) * 4], values, sizeof values);
    }
    // The serial alone tells the picture, as each texture made and each refill takes its own.
    const std::uint64_t serial = texture->serial();
    CellAnswers* free = nullptr;
    for (CellAnswers& kept : cellAnswers_) {
      if (kept.answers(serial, batch.reduction, quad.clip, columns, rows, bits) &&
          kept.left == left && kept.top == top && kept.right == right && kept.bottom == bottom) {
        answers = &kept;
        break;
      }
      if (!free && kept.askedIn + 1 < damagesFound_) free = &kept;
    }
    if (!answers) {
      answers = free ? free : &cellAnswers_.emplace_back();
      answers->serial = serial;
      answers->reduction = batch.reduction;
      answers->clip = quad.clip;
      answers->columns = columns;
      answers->rows = rows;
      answers->corners = bits;
      answers->left = left;
      answers->top = top;
      answers->right = right;
      answers->bottom = bottom;
      answers->cells.assign(static_cast<std::size_t>(right - left) * (bottom - top),
                            CellAnswers::kNotAsked);
    }
    answers->askedIn = damagesFound_;
  }
  for (int row = top; row < bottom; ++row) {
    const std::size_t first = static_cast<std::size_t>(row) * columns;
    if (!laid) {
      std::fill_n(cells.begin() + static_cast<std::ptrdiff_t>(first) + left, right - left,
                  std::uint8_t{1});
      if (marked) {
        for (int column = left; column < right; ++column) {
          marked->push_back(static_cast<std::uint32_t>(first + column));
        }
      }
      continue;
    }
    std::uint8_t* answered = &answers->cells[static_cast<std::size_t>(row - top) * (right - left)];
    for (int column = left; column < right; ++column) {
      std::uint8_t& answer = answered[column - left];
      if (answer == CellAnswers::kNotAsked) {
        if (!marked && cells[first + column]) continue;
        const float at = static_cast<float>(column) * kCell, down = static_cast<float>(row) * kCell;
        const Box pixels =
            Box{at - 1.f, down - 1.f, at + kCell + 1.f, down + kCell + 1.f}.intersection(clip);
        if (pixels.empty()) {
          answer = CellAnswers::kHidden;
        } else {
          ++cellsAsked_;
          answer = laid->mayShowIn(pixels) ? CellAnswers::kShows : CellAnswers::kHidden;
        }
      }
      if (answer == CellAnswers::kShows) {
        cells[first + column] = 1;
        if (marked) marked->push_back(static_cast<std::uint32_t>(first + column));
      }
    }
  }
  return box.area();
}

// A parallelogram, as an upright quad turned is, with its picture laid on it upright: texels
// across along its bottom edge, down along its left.
bool Canvas::laidFlat(const Vertex* corners) {
  constexpr float kNear = 1.f / 64.f;
  const Vertex &bl = corners[0], &br = corners[1], &tr = corners[2], &tl = corners[3];
  const Vec2 across = br.position - bl.position, down = tl.position - bl.position;
  const Vec2 fourth = bl.position + across + down;
  return std::abs(fourth.x - tr.position.x) < kNear && std::abs(fourth.y - tr.position.y) < kNear &&
         std::abs(across.x * down.y - across.y * down.x) > 1.f && bl.uv.y == br.uv.y &&
         bl.uv.x == tl.uv.x && tr.uv.x == br.uv.x && tr.uv.y == tl.uv.y && bl.uv.x != br.uv.x &&
         bl.uv.y != tl.uv.y;
}

// A quad not laid upright, or whose picture's blocks are not known, may change any pixel.
std::optional<Canvas::LaidPicture> Canvas::laidPicture(const Texture* texture, int reduction,
                                                       const Vertex* corners) {
  if (!texture || !laidFlat(corners)) return std::nullopt;
  const Vertex &bl = corners[0], &br = corners[1], &tl = corners[3];
  const SeeThroughBlocks& blocks = texture->blocks(reduction);
  if (!blocks.known()) return std::nullopt;
  // How far along the quad's bottom edge and up its left one a point lies, as the picture is laid
  // on it.
  const Vec2 across = br.position - bl.position, down = tl.position - bl.position;
  return LaidPicture{&blocks,
                     texture->reducedSize(reduction),
                     bl.position,
                     across,
                     down,
                     across.x * down.y - across.y * down.x,
                     bl.uv,
                     br.uv.x - bl.uv.x,
                     tl.uv.y - bl.uv.y};
}

// A box whose texels are all wholly see-through keeps its pixels as they were in either blend.
bool Canvas::LaidPicture::mayShowIn(const Box& pixels) const {
  constexpr float kTexelMargin = 2.f;
  // Each corner of the box among the texels.
  float low = std::numeric_limits<float>::max(), high = std::numeric_limits<float>::lowest();
  float first = low, last = high;
  for (const Vec2 corner : {Vec2{pixels.left, pixels.top}, Vec2{pixels.right, pixels.top},
                            Vec2{pixels.left, pixels.bottom}, Vec2{pixels.right, pixels.bottom}}) {
    const Vec2 away = corner - origin;
    const float along = (away.x * down.y - away.y * down.x) / area;
    const float up = (across.x * away.y - across.y * away.x) / area;
    const float u = (uv.x + along * uAcross) * texels.width;
    const float v = (uv.y + up * vDown) * texels.height;
    if (!std::isfinite(u) || !std::isfinite(v)) return true;
    low = std::min(low, u);
    high = std::max(high, u);
    first = std::min(first, v);
    last = std::max(last, v);
  }
  const auto whole = [](float at) { return static_cast<int>(std::clamp(at, -1e6f, 1e6f)); };
  return blocks->anyVisible(
      {whole(std::floor(low - kTexelMargin)), whole(std::floor(first - kTexelMargin)),
       whole(std::ceil(high + kTexelMargin)), whole(std::ceil(last + kTexelMargin))});
}

std::vector<Canvas::Box> Canvas::boxesOfCells(const std::vector<std::uint8_t>& cells, int columns,
                                              int rows, int width, int height) {
  constexpr int kCell = 16;
  std::vector<Box> boxes;
  // Runs of damaged cells along each row, a run the same as the one above it lengthening its box.
  struct Run {
    int first, last;
    std::size_t box;
  };
  std::vector<Run> above, here;
  const auto pixels = [](int cell, int most) {
    return static_cast<float>(std::min(cell * kCell, most));
  };
  for (int row = 0; row < rows; ++row) {
    here.clear();
    for (int column = 0; column < columns;) {
      if (cells[static_cast<std::size_t>(row) * columns + column] == 0) {
        ++column;
        continue;
      }
      const int first = column;
      while (column < columns && cells[static_cast<std::size_t>(row) * columns + column] != 0) {
        ++column;
      }
      const auto same = std::ranges::find_if(
          above, [&](const Run& run) { return run.first == first && run.last == column; });
      if (same != above.end()) {
        boxes[same->box].bottom = pixels(row + 1, height);
        here.push_back({first, column, same->box});
      } else {
        here.push_back({first, column, boxes.size()});
        boxes.push_back({pixels(first, width), pixels(row, height), pixels(column, width),
                         pixels(row + 1, height)});
      }
    }
    std::swap(above, here);
  }
  return boxes;
}

// A frame over the still layer that differs from the last one in some quads is painted where it
// differs alone, in the target itself while it holds the last frame: the layer copied into the
// damage, and the quads after the layer that lie in it painted over, in order.
bool Canvas::paintOverLayer(int width, int height, int underWas,
                            const std::optional<LayerDamage>& damage) {
  if (!damage) return false;
  inPartWanted_ = true;
  if (!targetHolds_ || targetSize_ != std::array{width, height}) return false;
  if (whole_) destroyPicture(std::exchange(whole_, nullptr));
  wholeHolds_ = false;
  paintedInPart_ = true;
  const int from = static_cast<int>(layerFrame_.commands.size());
  const int count = static_cast<int>(frame_.commands.size());
  // A picture stays in use while the frame shows it, painted again or not.
  shownSerials_ = layerSerials_;
  const std::uint32_t now = SDL_GetTicks();
  for (int index = from; index < count; ++index) {
    const Command& command = frame_.commands[index];
    if (!command.batch.texture) continue;
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      if (damage->hidden[vertex / 4]) continue;
      command.batch.texture->markUsed(now);
      shownSerials_.insert(command.batch.serial);
      break;
    }
  }
  device_->setPictureBlend(layer_, SDL_BLENDMODE_NONE);
  underRest_ = std::max(underRest_ - 1, 0);
  if (const int top = topCommand(from);
      top > from && paintBeneathTop(width, height, from, top, underWas, *damage)) {
    return true;
  }
  std::vector<Box> boxes = damage->boxes;
  const std::vector<Box>& figures = joinedNear(damage->figures);
  boxes.insert(boxes.end(), figures.begin(), figures.end());
  paintBoxesOver(layer_, boxes, from, count, damage->hidden);
  paintedWhere_ = std::move(boxes);
  if (topCommand(from) < 0) chooseTop(width, height, from, *damage);
  return true;
}

std::optional<std::vector<TexelBox>> Canvas::paintedWhere() const {
  if (!paintedWhere_) return std::nullopt;
  std::vector<TexelBox> boxes;
  for (const Box& box : *paintedWhere_) {
    boxes.push_back({static_cast<int>(std::floor(box.left)), static_cast<int>(std::floor(box.top)),
                     static_cast<int>(std::ceil(box.right)),
                     static_cast<int>(std::ceil(box.bottom))});
  }
  return boxes;
}

void Canvas::paintBoxesOver(Picture* source, const std::vector<Box>& boxes, int from, int to,
                            const std::vector<bool>& hidden) {
  if (source) device_->setPictureBlend(source, SDL_BLENDMODE_NONE);
  // Each quad's box within its clip, found once for all the boxes of the frame: a crowded town's
  // frame paints some fifty boxes, in two or three calls, over the few hundred quads after its
  // still layer. Those that show at all are listed once for the boxes of the call.
  const FrameBoxes& seen = frameBoxes();
  showing_.clear();
  for (int index = from; index < to; ++index) {
    const Command& command = frame_.commands[index];
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      const Box& box = seen.quads[vertex / 4];
      if (hidden[vertex / 4] || box.empty()) continue;
      showing_.push_back({box, index, vertex / 4, std::nullopt});
      // A cloud, a house or a turned glow meets many boxes where its picture shows nothing: it is
      // left out of those, as it would leave their pixels as they are.
      if (box.right - box.left > kSmallQuad || box.bottom - box.top > kSmallQuad) {
        showing_.back().laid =
            laidPicture(command.batch.texture, command.batch.reduction, &frame_.vertices[vertex]);
      }
    }
  }
  // Every quad is left out but those that meet the box being painted, put back after it.
  skipped_.assign(frame_.vertices.size() / 4, true);
  for (const Box& box : boxes) {
    limit_ = box;
    const SDL_Rect rect{static_cast<int>(box.left), static_cast<int>(box.top),
                        static_cast<int>(box.right - box.left),
                        static_cast<int>(box.bottom - box.top)};
    device_->setClip(&rect);
    if (source) {
      device_->copy(source, &rect, &rect);
      pixelsGiven_ += box.area();
    }
    // Only the quads that meet the box are handed to the renderer for it, from the first command
    // that has one to the last.
    met_.clear();
    int first = to, last = from - 1;
    for (const Showing& quad : showing_) {
      const Box met = quad.box.intersection(box);
      if (met.empty()) continue;
      // A pixel more each way, as the cells of a damage are asked. Asked however little of the
      // box it meets: a look-up costs about what blending 250 of its pixels does, but a quad
      // painted into a box is a call of the renderer's, 1 to 1.6 us before its pixels, and in the
      // crowded town some 0.4 quads a walker's box met in under 512 pixels show nothing there.
      if (quad.laid && !quad.laid->mayShowIn(
                           Box{met.left - 1.f, met.top - 1.f, met.right + 1.f, met.bottom + 1.f})) {
        continue;
      }
      skipped_[quad.quad] = false;
      met_.push_back(quad.quad);
      first = std::min(first, quad.command);
      last = quad.command;
    }
    if (first <= last) paintCommands(first, last + 1, skipped_);
    for (const int quad : met_) skipped_[quad] = true;
  }
  limit_.reset();
  clippedOut_ = false;
  device_->setClip(nullptr);
}
// Each box painted over the still layer is a call for its copy and one for every quad over it, and
// a call pays some 0.3 to 1.5 µs before its pixels: the crowded town paints some twenty walkers'
// boxes a call, each met by four or five quads, many of them near another's. A pixel copied and
// blended under two or three quads costs about a nanosecond, so a strip between two figures' boxes
// of up to this many pixels costs less than the second box's calls. The layer holds the ground
// everywhere, so a pixel between them is painted as it was: a figure's box is painted from it,
// never from the picture beneath a cloud, which holds only where it was last painted. The cells
// of a large quad are not joined, as they follow where its picture shows.
constexpr float kJoinedForItsCalls = 2048.f;

const std::vector<Canvas::Box>& Canvas::joinedNear(const std::vector<Box>& boxes) {
  const auto around = [](const Box& one, const Box& other) {
    return Box{std::min(one.left, other.left), std::min(one.top, other.top),
               std::max(one.right, other.right), std::max(one.bottom, other.bottom)};
  };
  joined_.clear();
  for (const Box& box : boxes) {
    Box grown = box;
    // Into the first box that it is worth joining, and the box grown so into the next.
    for (bool joined = true; joined;) {
      joined = false;
      for (std::size_t i = 0; i < joined_.size(); ++i) {
        const Box both = around(joined_[i], grown);
        if (both.area() <= joined_[i].area() + grown.area() + kJoinedForItsCalls) {
          grown = both;
          joined_[i] = joined_.back();
          joined_.pop_back();
          joined = true;
          break;
        }
      }
    }
    joined_.push_back(grown);
  }
  return joined_;
}

const Canvas::FrameBoxes& Canvas::frameBoxes() {
  if (frameBoxes_.valid) return frameBoxes_;
  frameBoxes_.quads.assign(frame_.vertices.size() / 4, Box{});
  forEachClip(0, static_cast<int>(frame_.commands.size()), [&](int index, const Box& clip) {
    const Command& command = frame_.commands[index];
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      frameBoxes_.quads[vertex / 4] = boxOf(&frame_.vertices[vertex]).intersection(clip);
    }
  });
  frameBoxes_.valid = true;
  return frameBoxes_;
}

int Canvas::topCommand(int from) const {
  return topCommandOf(frame_, from);
}

int Canvas::topCommandOf(const Frame& frame, int from) const {
  if (topSerial_ == 0) return -1;
  for (int index = from; index < static_cast<int>(frame.commands.size()); ++index) {
    const Batch& batch = frame.commands[index].batch;
    if (batch.texture && batch.serial == topSerial_) return index;
  }
  return -1;
}

// The picture of the frame's largest quad that damages it becomes its top where that quad takes in
// an eighth of the target and what is painted between the still layer and the top's first command
// half of it: in the late town, four clouds of 600 by 410 pixels drift over the buildings, one or
// another of them moving by a visible step in most frames.
void Canvas::chooseTop(int width, int height, int from, const LayerDamage& damage) {
  constexpr float kLeastTop = 1.f / 8.f;
  constexpr float kLeastBeneath = 0.5f;
  const float target = static_cast<float>(width) * static_cast<float>(height);
  if (damage.largest <= from || damage.largestArea < kLeastTop * target) return;
  const Batch& batch = frame_.commands[damage.largest].batch;
  if (!batch.texture) return;
  int top = from;
  while (!(frame_.commands[top].batch == batch)) ++top;
  if (top == from) return;
  const std::vector<bool> hidden = findHidden(from, top);
  float pixels = 0.f;
  forEachClip(from, top, [&](int index, const Box& clip) {
    const Command& command = frame_.commands[index];
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      const Box seen = boxOf(&frame_.vertices[vertex]).intersection(clip);
      if (!hidden[vertex / 4] && !seen.empty()) pixels += seen.area();
    }
  });
  if (pixels >= kLeastBeneath * target) topSerial_ = batch.serial;
}

struct Canvas::GlBeneath {
  PFNGLGENFRAMEBUFFERSPROC genFramebuffers = nullptr;
  PFNGLDELETEFRAMEBUFFERSPROC deleteFramebuffers = nullptr;
  PFNGLBINDFRAMEBUFFERPROC bindFramebuffer = nullptr;
  PFNGLFRAMEBUFFERTEXTURE2DPROC framebufferTexture2D = nullptr;
  PFNGLCHECKFRAMEBUFFERSTATUSPROC checkFramebufferStatus = nullptr;
  void(APIENTRY* getIntegerv)(GLenum, GLint*) = nullptr;
  GLuint framebuffer = 0;
  // The window keeps eight bits a colour, as the picture does: the same pixels either way.
  bool usable = false;
};

// A frame over the still layer whose top is known is painted in two steps: the picture beneath
// the top is painted again where the commands before the top differ from those of the frame
// painted last (the layer copied there, and those commands over it), or whole when it does not
// hold that frame; then the target, where either part differs, takes that picture and has the top
// and what follows it painted over. Each pixel is painted by the same quads in the same order as
// in the frame painted whole. That frame leaves out what opaque art drawn later covers; here it is
// left out only among the commands painted over the picture beneath, which holds all that the
// commands before the top paint, so that it stays whole when such art moves. A picture beneath
// painted whole waits a while before it may be painted whole again.
bool Canvas::paintBeneathTop(int width, int height, int from, int top, int underWas,
                             const LayerDamage& damage) {
  constexpr int kCell = 16;
  constexpr int kRestAfterPaintingWhole = 30;
  const int count = static_cast<int>(frame_.commands.size());
  const std::vector<bool> hidden = findHidden(from, top);
  if (firstMissing(from, top, hidden) < top) return false;
  const bool inGl = picturesUpsideDown_;
  // Its framebuffer stands in for the window's alone.
  if (inGl && device_->target()) return false;
  // A picture of the target upside down to the window takes no level edge on pixel centres.
  if (!inGl && firstLevelEdgeOnCentres(top, &hidden) < top) return false;
  const bool holds = underWas >= 0 && underSize_ == std::array{width, height};
  if (!holds && underRest_ > 0) return false;
  if (inGl) {
    if (!glBeneath(width, height)) return false;
  } else if (!readyUnder(width, height)) {
    return false;
  }
  underSize_ = {width, height};
  const int columns = (width + kCell - 1) / kCell, rows = (height + kCell - 1) / kCell;
  const std::size_t size = static_cast<std::size_t>(columns) * rows;
  // The cells where the commands before the top differ from the last frame's, and those where
  // the frame does.
  std::vector<std::uint8_t> below(size, 0), cells(size, 0);
  const auto mark = [&](std::vector<std::uint8_t>& into, const Box& box) {
    const auto cell = [](float at, int most) {
      return std::clamp(static_cast<int>(at) / kCell, 0, most);
    };
    const int left = cell(std::floor(box.left), columns);
    const int right = cell(std::ceil(box.right) + kCell - 1, columns);
    const int top = cell(std::floor(box.top), rows);
    const int bottom = cell(std::ceil(box.bottom) + kCell - 1, rows);
    for (int row = top; row < bottom; ++row) {
      std::fill_n(into.begin() + static_cast<std::ptrdiff_t>(row) * columns + left, right - left,
                  std::uint8_t{1});
    }
  };
  // Where what lies beneath changed, the frame is painted as it is without a top, in the target
  // alone: the layer copied and all the commands over it. The picture beneath is left as it was
  // there, and painted again only once the top moves over such a cell, so that a walker or a
  // turning glow under a still cloud is not painted twice and copied in every frame. Where only
  // the top and what follows it changed, the picture beneath is copied, painted again first where
  // it was left behind.
  std::vector<Box> beneath, copied, alone;
  if (holds) {
    const QuadSpan was = spanOf(quadsOf(painted_), from, underWas),
                   now = spanOf(quadsOf(frame_), from, top);
    // As the frame's damage.
    SerialSet& live = live_;
    live.clear();
    for (int command = from; command < top; ++command) {
      if (frame_.commands[command].batch.texture)
        live.insert(frame_.commands[command].batch.serial);
    }
    Damage changed = damageOver(width, height);
    // A quad marked for the frame's damage, asking the same picture, marks the same here: it is
    // taken from there.
    const MarkedQuads* kept =
        changed.columns == damage.marked.columns && changed.rows == damage.marked.rows
            ? &damage.marked
            : nullptr;
    const auto damaged = [&](const Frame& frame, const Quad& quad) {
      markDamage(changed, frame, quad, live, nullptr, kept);
    };
    auto [i, j] = matchQuads(
        painted_, was, now, [](std::size_t, std::size_t) {}, damaged, [] { return true; });
    for (; i < was.size(); ++i) damaged(painted_, was[i]);
    for (; j < now.size(); ++j) damaged(frame_, now[j]);
    below = std::move(changed.cells);
    // The small quads beneath that changed leave the picture beneath behind where they lie; they
    // are painted alone, with those of the frame's damage, in one box for each figure.
    std::vector<std::uint8_t> behind(size, 0);
    const Box target{0.f, 0.f, static_cast<float>(width), static_cast<float>(height)};
    for (const Box& box : changed.small) {
      if (const Box cut = box.intersection(target); !cut.empty()) mark(behind, cut);
    }
    for (const Box& box : damage.boxes) mark(cells, box);
    // Where the top's damage meets them too, the picture beneath would be painted again there
    // and copied: the cell is painted alone whole instead.
    for (std::size_t cell = 0; cell < size; ++cell) below[cell] |= behind[cell] & cells[cell];
    Damage joined = damageOver(width, height);
    joined.small = std::move(changed.small);
    joined.cells = std::move(below);
    const std::vector<Box> figures = joinedNear(figureBoxes(joined, damage.figures, width, height));
    // Too many to paint one by one, they are marked in their cells, painted alone.
    below = std::move(joined.cells);
    if (underBehind_.size() != size) underBehind_.assign(size, 0);
    for (std::size_t cell = 0; cell < size; ++cell) underBehind_[cell] |= behind[cell];
    std::vector<std::uint8_t> repaint(size, 0);
    for (std::size_t cell = 0; cell < size; ++cell) {
      if (below[cell]) {
        underBehind_[cell] = 1;
        cells[cell] = 0;
      } else if (cells[cell] && underBehind_[cell]) {
        repaint[cell] = 1;
        underBehind_[cell] = 0;
      }
    }
    beneath = boxesOfCells(repaint, columns, rows, width, height);
    copied = boxesOfCells(cells, columns, rows, width, height);
    alone = boxesOfCells(below, columns, rows, width, height);
    alone.insert(alone.end(), figures.begin(), figures.end());
  } else {
    beneath = {Box{0.f, 0.f, static_cast<float>(width), static_cast<float>(height)}};
    underRest_ = kRestAfterPaintingWhole;
    underBehind_.assign(size, 0);
    copied = damage.boxes;
    copied.insert(copied.end(), damage.figures.begin(), damage.figures.end());
  }
  if (inGl) {
    // SDL draws into whatever framebuffer is bound as it flushes, as it would into the window.
    device_->flush();
    GLint window = 0;
    gl_->getIntegerv(GL_FRAMEBUFFER_BINDING, &window);
    if (!beneath.empty()) {
      gl_->bindFramebuffer(GL_FRAMEBUFFER, gl_->framebuffer);
      paintBoxesOver(layer_, beneath, from, top, hidden);
      device_->flush();
      gl_->bindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
    }
    // A box at a time, copied then painted over: a walker's box may overlap another, whose top
    // would be blended twice over one copy.
    for (const Box& box : copied) {
      copyBeneath({box}, height);
      paintBoxesOver(nullptr, {box}, top, count, damage.hidden);
    }
  } else {
    if (!beneath.empty()) {
      Picture* target = device_->target();
      if (device_->setTarget(under_) != 0) return false;
      paintBoxesOver(layer_, beneath, from, top, hidden);
      device_->setTarget(target);
    }
    paintBoxesOver(under_, copied, top, count, damage.hidden);
  }
  paintBoxesOver(layer_, alone, from, count, damage.hidden);
  underTo_ = top;
  paintedWhere_ = copied;
  paintedWhere_->insert(paintedWhere_->end(), alone.begin(), alone.end());
  return true;
}

// The picture beneath, of that size, and the framebuffer that paints into it, made on first use;
// false where the renderer cannot have them.
bool Canvas::glBeneath(int width, int height) {
  if (!gl_) {
    gl_ = std::make_shared<GlBeneath>();
    SDL_RendererInfo info{};
    if (device_->describe(&info) != 0 || std::string_view(info.name) != "opengl") {
      return false;
    }
    GlBeneath& gl = *gl_;
    const auto get = [this](auto& function, const char* name) {
      function =
          reinterpret_cast<std::remove_reference_t<decltype(function)>>(device_->glFunction(name));
      return function != nullptr;
    };
    if (!get(gl.genFramebuffers, "glGenFramebuffers") ||
        !get(gl.deleteFramebuffers, "glDeleteFramebuffers") ||
        !get(gl.bindFramebuffer, "glBindFramebuffer") ||
        !get(gl.framebufferTexture2D, "glFramebufferTexture2D") ||
        !get(gl.checkFramebufferStatus, "glCheckFramebufferStatus") ||
        !get(gl.getIntegerv, "glGetIntegerv")) {
      return false;
    }
    device_->flush();
    GLint bits[3] = {};
    gl.getIntegerv(GL_RED_BITS, &bits[0]);
    gl.getIntegerv(GL_GREEN_BITS, &bits[1]);
    gl.getIntegerv(GL_BLUE_BITS, &bits[2]);
    gl.usable = bits[0] == 8 && bits[1] == 8 && bits[2] == 8;
    if (gl.usable) gl.genFramebuffers(1, &gl.framebuffer);
  }
  GlBeneath& gl = *gl_;
  if (!gl.usable) return false;
  if (under_ && underSize_ == std::array{width, height}) return true;
  if (under_) destroyPicture(std::exchange(under_, nullptr));
  under_ = device_->makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!under_) return false;
  device_->setPictureFilter(under_, SDL_ScaleModeNearest);
  device_->setPictureBlend(under_, SDL_BLENDMODE_NONE);
  // Its name, as SDL binds it; a picture not in GL_TEXTURE_2D is left alone.
  float across = 0.f, down = 0.f;
  GLint name = 0;
  if (device_->glBind(under_, &across, &down) == 0) {
    gl.getIntegerv(GL_TEXTURE_BINDING_2D, &name);
    device_->glUnbind(under_);
  }
  GLint window = 0;
  gl.getIntegerv(GL_FRAMEBUFFER_BINDING, &window);
  bool complete = false;
  if (name != 0 && across == 1.f && down == 1.f) {
    gl.bindFramebuffer(GL_FRAMEBUFFER, gl.framebuffer);
    gl.framebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                            static_cast<GLuint>(name), 0);
    complete = gl.checkFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    gl.bindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
  }
  if (!complete) {
    destroyPicture(std::exchange(under_, nullptr));
    gl.usable = false;
    return false;
  }
  return true;
}

void Canvas::forgetGlBeneath() {
  if (gl_ && gl_->framebuffer) {
    device_->flush();
    gl_->deleteFramebuffers(1, &gl_->framebuffer);
  }
  gl_.reset();
}

// Copies the boxes of the picture beneath into the window. Painted as the window is, its rows
// run from the window's bottom up, the other way to a picture SDL draws.
void Canvas::copyBeneath(const std::vector<Box>& boxes, int height) {
  for (const Box& box : boxes) {
    const SDL_Rect to{static_cast<int>(box.left), static_cast<int>(box.top),
                      static_cast<int>(box.right - box.left),
                      static_cast<int>(box.bottom - box.top)};
    const SDL_Rect from{to.x, height - to.y - to.h, to.w, to.h};
    device_->setClip(&to);
    device_->copyFlipped(under_, &from, &to);
    pixelsGiven_ += box.area();
  }
  device_->setClip(nullptr);
}

// Where an upright quad of a picture that is opaque only in part hides what is behind it: the
// pixels whose every texel that linear filtering reads lies within the picture's opaque interior.
// Where the interior ends inside the picture, a texel and a pixel more are left, so that rounding
// in the rasteriser cannot reach past it; where it reaches the picture's edge, filtering reads
// nothing beyond, and the cover goes as far as the quad. Empty when the picture's interior is not
// known yet, or the quad is turned.
Canvas::Box Canvas::interiorCover(const Command& command, const Vertex* corners, const Box& seen) {
  constexpr float kTexelMargin = 1.5f;
  constexpr float kPixelMargin = 1.f;
  const Texture& texture = *command.batch.texture;
  const int reduction = command.batch.reduction;
  const TexelBox& interior = texture.interior(reduction);
  // Along x the texture runs from the bottom left to the bottom right corner, along y from the
  // top left to the bottom left one.
  const Vertex &bl = corners[0], &br = corners[1], &tl = corners[3];
  if (interior.empty() || bl.position.y != br.position.y || bl.uv.x == br.uv.x ||
      tl.uv.y == bl.uv.y) {
    return {};
  }
  const Size texels = texture.reducedSize(reduction);
  const int columns = static_cast<int>(texels.width), rows = static_cast<int>(texels.height);
  // Each end of the interior along one axis: where it lies, in the quad's pixels, and how far in
  // the cover stops short of it.
  struct End {
    float at;
    float margin;
  };
  const auto end = [](int texel, int last, float inwards, float count, float from, float to,
                      float fromUv, float toUv) {
    const bool edge = texel == 0 || texel == last;
    const float uv = (static_cast<float>(texel) + (edge ? 0.f : inwards * kTexelMargin)) / count;
    return End{from + (uv - fromUv) / (toUv - fromUv) * (to - from), edge ? 0.f : kPixelMargin};
  };
  const End ends[] = {
      end(interior.left, columns, 1.f, texels.width, bl.position.x, br.position.x, bl.uv.x,
          br.uv.x),
      end(interior.right, columns, -1.f, texels.width, bl.position.x, br.position.x, bl.uv.x,
          br.uv.x),
      end(interior.top, rows, 1.f, texels.height, tl.position.y, bl.position.y, tl.uv.y, bl.uv.y),
      end(interior.bottom, rows, -1.f, texels.height, tl.position.y, bl.position.y, tl.uv.y,
          bl.uv.y)};
  const auto inner = [](const End& one, const End& other) {
    return one.at <= other.at ? std::pair{one.at + one.margin, other.at - other.margin}
                              : std::pair{other.at + other.margin, one.at - one.margin};
  };
  const auto [left, right] = inner(ends[0], ends[1]);
  const auto [top, bottom] = inner(ends[2], ends[3]);
  const Box cover = Box{left, top, right, bottom}.intersection(seen);
  return cover.empty() ? Box{} : cover;
}

// Whether every pixel of `seen` lies within one of the covers or their union: the covers that
// meet it, cut to it, are swept column by column between their edges.
bool Canvas::coveredBy(const Box& seen, const std::vector<Box>& covers) {
  // Asked for each quad of a frame: the room of its lists is kept.
  thread_local std::vector<Box> meeting;
  thread_local std::vector<float> edges;
  thread_local std::vector<std::pair<float, float>> spans;
  meeting.clear();
  for (const Box& cover : covers) {
    if (seen.within(cover)) return true;
    if (const Box part = cover.intersection(seen); !part.empty()) meeting.push_back(part);
  }
  if (meeting.size() < 2) return false;
  edges.assign({seen.left, seen.right});
  for (const Box& part : meeting) edges.insert(edges.end(), {part.left, part.right});
  std::ranges::sort(edges);
  for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
    if (edges[i + 1] <= edges[i]) continue;
    spans.clear();
    for (const Box& part : meeting) {
      if (part.left <= edges[i] && part.right >= edges[i + 1])
        spans.emplace_back(part.top, part.bottom);
    }
    std::ranges::sort(spans);
    float reached = seen.top;
    for (const auto& [top, bottom] : spans) {
      if (top > reached) break;
      reached = std::max(reached, bottom);
    }
    if (reached < seen.bottom) return false;
  }
  return true;
}

// Walks the commands from the top down, keeping the larger opaque parts of upright quads (a whole
// opaque quad, or the opaque interior of a picture with see-through edges), and marks each quad
// whose visible part lies wholly within them: its pixels would all be painted over. Indexed by
// quad, from the frame's first; quads outside the commands stay unmarked.
std::vector<bool> Canvas::findHidden(int from, int to, Covers* found) const {
  constexpr float kLeastCover = 64.f * 64.f;
  constexpr std::size_t kMostCovers = 64;
  static_assert(kMostCovers <= 255, "counted in a byte by quad");
  if (found) found->above.assign(frame_.vertices.size() / 4, 0);
  // Kept from call to call, as a frame asks this several times.
  std::vector<std::pair<int, Box>>& clipped = clipped_;
  clipped.clear();
  forEachClip(from, to, [&](int index, const Box& clip) { clipped.emplace_back(index, clip); });
  std::vector<bool> hidden(frame_.vertices.size() / 4, false);
  std::vector<Box>& covers = found ? found->boxes : covers_;
  covers.clear();
  // A pixel is painted where its centre lies within a quad, so a quad is hidden where every pixel
  // it may paint is one that the covers paint for certain: a cover that falls short of an edge by
  // less than half a pixel paints it all the same. The world map lies a thirteenth of a pixel
  // below the window's top, and the town's ground under it, reaching the top, was painted in every
  // frame the map was painted whole, as a dialog's first: its ground decoded again there, some
  // 20 ms, where it had been let go beneath the map.
  thread_local std::vector<Box> surely;
  surely.clear();
  const auto surelyPainted = [](const Box& box) {
    return Box{std::floor(box.left - 0.5f) + 1.f, std::floor(box.top - 0.5f) + 1.f,
               std::ceil(box.right - 0.5f), std::ceil(box.bottom - 0.5f)};
  };
  const auto mayPaint = [](const Box& box) {
    return Box{std::ceil(box.left - 0.5f), std::ceil(box.top - 0.5f),
               std::floor(box.right - 0.5f) + 1.f, std::floor(box.bottom - 0.5f) + 1.f};
  };
  for (auto entry = clipped.rbegin(); entry != clipped.rend(); ++entry) {
    const Command& command = frame_.commands[entry->first];
    const bool normal = command.batch.blend == Blend::Normal;
    const bool opaquePicture =
        normal && (!command.batch.texture || command.batch.texture->opaque());
    const bool withInterior = normal && !opaquePicture;
    for (int vertex = command.firstVertex + command.vertexCount - 4; vertex >= command.firstVertex;
         vertex -= 4) {
      const Vertex* corners = &frame_.vertices[vertex];
      const Box seen = boxOf(corners).intersection(entry->second);
      if (seen.empty() || coveredBy(mayPaint(seen), surely)) {
        hidden[vertex / 4] = true;
        continue;
      }
      if (found) found->above[vertex / 4] = static_cast<std::uint8_t>(covers.size());
      if (covers.size() >= kMostCovers || seen.area() < kLeastCover || !upright(corners) ||
          !std::all_of(corners, corners + 4, [](const Vertex& v) { return v.color.a == 255; })) {
        continue;
      }
      if (opaquePicture) {
        covers.push_back(seen);
        surely.push_back(surelyPainted(seen));
      } else if (withInterior) {
        if (const Box cover = interiorCover(command, corners, seen); cover.area() >= kLeastCover) {
          covers.push_back(cover);
          surely.push_back(surelyPainted(cover));
        }
      }
    }
  }
  return hidden;
}

void Canvas::liftLively(const Texture* never) {
  constexpr std::uint32_t kLivelyFor = 1000;
  flush();
  batch_ = {};
  const std::uint32_t now = SDL_GetTicks();
  listQuads(frame_, liftListed_);
  const std::vector<Quad>& quads = liftListed_.list;
  // The pictures whose quads differ from those of the frame before, counted by serial and hash.
  std::vector<std::pair<std::uint64_t, std::size_t>>& seen = liftSeen_;
  seen.clear();
  for (const Quad& quad : quads) {
    seen.emplace_back(frame_.commands[quad.command].batch.serial, quad.hash);
  }
  std::ranges::sort(seen);
  // A picture placed anew moves every quad in it: only frames written down alike are compared.
  const Transform& place = toPixels_;
  if (lastQuads_ && lastPlace_.a == place.a && lastPlace_.d == place.d &&
      lastPlace_.tx == place.tx && lastPlace_.ty == place.ty) {
    const auto& last = *lastQuads_;
    for (std::size_t i = 0, j = 0; i < seen.size() || j < last.size();) {
      if (j == last.size() || (i < seen.size() && seen[i] < last[j])) {
        changedAt_[seen[i++].first] = now;
      } else if (i == seen.size() || last[j] < seen[i]) {
        changedAt_[last[j++].first] = now;
      } else {
        ++i, ++j;
      }
    }
  }
  // The last frame's list keeps its room for the next one's.
  if (lastQuads_) {
    std::swap(*lastQuads_, seen);
  } else {
    lastQuads_ = std::move(seen);
  }
  lastPlace_ = toPixels_;
  for (auto entry = changedAt_.begin(); entry != changedAt_.end();) {
    entry = now - entry->second >= kLivelyFor ? changedAt_.erase(entry) : std::next(entry);
  }
  // A frame whose quads went in or out of the window's is matched with the one before, quad by
  // quad, as the window's is, rather than painted whole.
  const std::size_t liftedBefore = std::exchange(liftedSum_, 0);
  const auto moved = [&] { showsLifted_ = liftedSum_ != liftedBefore; };
  liftedCommands_.clear();
  liftedVertices_.clear();
  if (changedAt_.empty() || frame_.commands.empty() || frame_.commands.front().vertexCount != 0) {
    moved();
    return;
  }
  // From the top down: a quad of a lively picture is lifted where no quad left in the frame after
  // it may change a pixel it reaches, its box and a pixel more for what filtering reads. Only under
  // the frame's own clip, which takes in all that the window shows of it. A roof drawn after a
  // puff of smoke kept it in the frame wherever their boxes met, though the puff drifted only
  // where the roof's picture is wholly see-through, and the picture was painted again under it
  // in nearly every dragged frame.
  const std::array<int, 4> whole = frame_.commands.front().clip;
  std::vector<bool>& lifted = liftedQuads_;
  lifted.assign(frame_.vertices.size() / 4, false);
  std::vector<LiftAbove>& above = liftAbove_;
  above.clear();
  bool any = false;
  for (auto quad = quads.rbegin(); quad != quads.rend(); ++quad) {
    const auto& [x, y, w, h] = quad->clip;
    const Box seenBox = boxOf(&frame_.vertices[quad->vertex])
                            .intersection({static_cast<float>(x), static_cast<float>(y),
                                           static_cast<float>(x + w), static_cast<float>(y + h)});
    if (seenBox.empty()) continue;
    const Box reach{std::floor(seenBox.left) - 1.f, std::floor(seenBox.top) - 1.f,
                    std::ceil(seenBox.right) + 1.f, std::ceil(seenBox.bottom) + 1.f};
    const Batch& batch = frame_.commands[quad->command].batch;
    const bool lively = (!never || batch.texture != never) && changedAt_.contains(batch.serial);
    if (lively && quad->clip == whole && std::ranges::none_of(above, [&](const LiftAbove& over) {
          const Box met = over.reach.intersection(reach);
          return !met.empty() && (!over.laid || over.laid->mayShowIn(met));
        })) {
      lifted[quad->vertex / 4] = true;
      any = true;
    } else {
      above.push_back(
          {reach, laidPicture(batch.texture, batch.reduction, &frame_.vertices[quad->vertex])});
    }
  }
  for (const Quad& quad : quads) {
    if (lifted[quad.vertex / 4]) liftedSum_ += quad.hash | 1;
  }
  moved();
  if (!any) return;
  // The frame without them, each run of quads of a picture as one command, and those lifted,
  // written into the room of the frame it took the place of the last time.
  Frame& left = liftLeft_;
  left.commands.clear();
  left.vertices.clear();
  const auto add = [](std::vector<Command>& commands, std::vector<Vertex>& vertices,
                      const Command& command, const Vertex* corners) {
    if (commands.empty() || commands.back().vertexCount == 0 ||
        !(commands.back().batch == command.batch)) {
      commands.push_back({command.batch, static_cast<int>(vertices.size()), 0, {}});
    }
    vertices.insert(vertices.end(), corners, corners + 4);
    commands.back().vertexCount += 4;
  };
  for (const Command& command : frame_.commands) {
    if (command.vertexCount == 0) {
      if (!left.commands.empty() && left.commands.back().vertexCount == 0) {
        left.commands.back().clip = command.clip;
      } else {
        left.commands.push_back(command);
      }
      continue;
    }
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      if (lifted[vertex / 4]) {
        add(liftedCommands_, liftedVertices_, command, &frame_.vertices[vertex]);
      } else {
        add(left.commands, left.vertices, command, &frame_.vertices[vertex]);
      }
    }
  }
  std::swap(frame_, left);
  frameQuads_.valid = false;
  frameBoxes_.valid = false;
  batchStart_ = static_cast<int>(frame_.vertices.size());
}

void Canvas::drawLifted(const Canvas& kept, Vec2 corner) {
  if (kept.liftedCommands_.empty()) return;
  const Vec2 at = toPixels_.apply(corner);
  const Vec2 offset{std::round(at.x), std::round(at.y)};
  const Rect within = toPixels_.apply(clip());
  const Box clipped{within.left(), within.bottom(), within.right(), within.top()};
  for (const Command& command : kept.liftedCommands_) {
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      Vertex corners[4];
      for (int i = 0; i < 4; ++i) {
        corners[i] = kept.liftedVertices_[vertex + i];
        corners[i].position = corners[i].position + offset;
      }
      if (boxOf(corners).intersection(clipped).empty()) continue;
      if (command.batch != batch_) {
        flush();
        batch_ = command.batch;
      }
      frame_.vertices.insert(frame_.vertices.end(), corners, corners + 4);
      showsLifted_ = true;
    }
  }
}

void Canvas::drawFrontAgain(const Canvas& front, Texture& beneath, Color tint, const Rect& shown,
                            int from, int to) {
  // Boxes this near are drawn again as one.
  constexpr float kNear = 4.f;
  flush();
  batch_ = {};
  const Vec2 at = toPixels_.apply(Vec2{shown.left(), shown.top()});
  const Vec2 offset{std::round(at.x), std::round(at.y)};
  const Rect within = toPixels_.apply(clip());
  const Box clipped{within.left(), within.bottom(), within.right(), within.top()};
  const auto boxOfClip = [](const std::array<int, 4>& clip, Vec2 by) {
    const auto& [x, y, w, h] = clip;
    return Box{static_cast<float>(x) + by.x, static_cast<float>(y) + by.y,
               static_cast<float>(x + w) + by.x, static_cast<float>(y + h) + by.y};
  };
  // The front as its picture holds it, but for the picture beneath it, in the window's pixels.
  const Frame& held = front.painted_;
  std::vector<Box> fronts;
  Box frontClip = clipped;
  for (const Command& command : held.commands) {
    if (command.vertexCount == 0) {
      frontClip = boxOfClip(command.clip, offset).intersection(clipped);
      continue;
    }
    if (command.batch.texture == &beneath) continue;
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      Box box = boxOf(&held.vertices[vertex]);
      box =
          Box{box.left + offset.x, box.top + offset.y, box.right + offset.x, box.bottom + offset.y}
              .intersection(frontClip);
      if (!box.empty()) fronts.push_back(box);
    }
  }
  // The clip in force as the quads that move began.
  Box moverClip = clipped;
  for (int index = std::min(from, static_cast<int>(frame_.commands.size())) - 1; index >= 0;
       --index) {
    if (frame_.commands[index].vertexCount == 0) {
      moverClip = boxOfClip(frame_.commands[index].clip, {});
      break;
    }
  }
  const Box moversBegan = moverClip;
  std::vector<Box> boxes;
  for (int index = from; index < to; ++index) {
    const Command& command = frame_.commands[index];
    if (command.vertexCount == 0) {
      moverClip = boxOfClip(command.clip, {});
      continue;
    }
    for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
         vertex += 4) {
      const Box mover = boxOf(&frame_.vertices[vertex]).intersection(moverClip);
      if (mover.empty()) continue;
      for (const Box& stands : fronts) {
        const Box both = mover.intersection(stands);
        if (both.empty()) continue;
        // Whole pixels, and one more for what filtering reaches.
        const Box box = Box{std::floor(both.left) - 1.f, std::floor(both.top) - 1.f,
                            std::ceil(both.right) + 1.f, std::ceil(both.bottom) + 1.f}
                            .intersection(clipped);
        if (!box.empty()) boxes.push_back(box);
      }
    }
  }
  if (boxes.empty()) return;
  const auto near = [](const Box& one, const Box& other) {
    return one.left <= other.right + kNear && other.left <= one.right + kNear &&
           one.top <= other.bottom + kNear && other.top <= one.bottom + kNear;
  };
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < boxes.size() && !merged; ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        if (!near(boxes[i], boxes[j])) continue;
        boxes[i] = {std::min(boxes[i].left, boxes[j].left), std::min(boxes[i].top, boxes[j].top),
                    std::max(boxes[i].right, boxes[j].right),
                    std::max(boxes[i].bottom, boxes[j].bottom)};
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        break;
      }
    }
  }
  const auto clipTo = [&](const Box& box) {
    flush();
    batch_ = {};
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    const std::array<int, 4> rect{whole(box.left), whole(box.top),
                                  std::max(whole(box.right) - whole(box.left), 0),
                                  std::max(whole(box.bottom) - whole(box.top), 0)};
    if (!frame_.commands.empty() && frame_.commands.back().vertexCount == 0) {
      frame_.commands.back().clip = rect;
    } else {
      frame_.commands.push_back({{}, 0, 0, rect});
    }
  };
  const auto add = [&](const Batch& batch, const Vertex* corners, Vec2 by, const Box& in) {
    Vertex moved[4];
    for (int i = 0; i < 4; ++i) {
      moved[i] = corners[i];
      moved[i].position = moved[i].position + by;
    }
    if (boxOf(moved).intersection(in).empty()) return;
    if (batch != batch_) {
      flush();
      batch_ = batch;
    }
    frame_.vertices.insert(frame_.vertices.end(), moved, moved + 4);
  };
  for (const Box& box : boxes) {
    clipTo(box);
    // The picture beneath the front, as drawn under the front's own picture.
    drawQuad(&beneath, cornersOf(Transform{}, shown), {}, tint, Blend::Normal);
    Box in = box.intersection(moversBegan);
    clipTo(in);
    for (int index = from; index < to; ++index) {
      const Command command = frame_.commands[index];
      if (command.vertexCount == 0) {
        in = boxOfClip(command.clip, {}).intersection(box);
        clipTo(in);
        continue;
      }
      for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
           vertex += 4) {
        const Vertex corners[4] = {frame_.vertices[vertex], frame_.vertices[vertex + 1],
                                   frame_.vertices[vertex + 2], frame_.vertices[vertex + 3]};
        add(command.batch, corners, {}, in);
      }
    }
    in = box;
    clipTo(in);
    for (const Command& command : held.commands) {
      if (command.vertexCount == 0) {
        in = boxOfClip(command.clip, offset).intersection(box);
        clipTo(in);
        continue;
      }
      if (command.batch.texture == &beneath) continue;
      for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
           vertex += 4) {
        add(command.batch, &held.vertices[vertex], offset, in);
      }
    }
    clipTo(box);
    for (const Command& command : front.liftedCommands_) {
      for (int vertex = command.firstVertex; vertex < command.firstVertex + command.vertexCount;
           vertex += 4) {
        add(command.batch, &front.liftedVertices_[vertex], offset, box);
      }
    }
  }
  flush();
  batch_ = {};
  applyClip();
}

Vec2 Canvas::snap(Vec2 point) const {
  const Vec2 pixel = toPixels_.apply(point);
  return toPixels_.inverse().apply(Vec2{std::round(pixel.x), std::round(pixel.y)});
}

void Canvas::draw(Texture& texture, const Pen& pen, const Rect& rect, const TextureRegion& region) {
  drawQuad(&texture, cornersOf(pen.transform, rect), region, pen.tint, pen.blend);
}

void Canvas::fill(const Pen& pen, const Rect& rect) {
  drawQuad(nullptr, cornersOf(pen.transform, rect), {}, pen.tint, pen.blend);
}

void Canvas::drawNineSlice(Texture& texture, const Pen& pen, const Rect& rect) {
  const Insets in = texture.insets();
  const Size whole = texture.size();
  const auto squeeze = [](float room, float caps) { return caps > room ? room / caps : 1.f; };
  const float sx = squeeze(rect.size.width, in.left + in.right);
  const float sy = squeeze(rect.size.height, in.top + in.bottom);
  const float xs[] = {rect.left(), rect.left() + in.left * sx, rect.right() - in.right * sx,
                      rect.right()};
  const float ys[] = {rect.bottom(), rect.bottom() + in.bottom * sy, rect.top() - in.top * sy,
                      rect.top()};
  const float us[] = {0.f, in.left / whole.width, 1.f - in.right / whole.width, 1.f};
  const float vs[] = {1.f, 1.f - in.bottom / whole.height, in.top / whole.height, 0.f};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect slice{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      if (slice.size.empty()) continue;
      draw(texture, pen, slice, {us[column], vs[row + 1], us[column + 1], vs[row]});
    }
  }
}

void Canvas::drawQuad(Texture* texture, const std::array<Vec2, 4>& corners,
                      const TextureRegion& region, Color tint, Blend blend) {
  if (tint.a == 0 || clip().size.empty() || !overlaps(corners, clip())) return;
  const Vec2 at[] = {toPixels_.apply(corners[0]), toPixels_.apply(corners[1]),
                     toPixels_.apply(corners[2]), toPixels_.apply(corners[3])};
  const int reduction = texture ? reductionFor(*texture, region, at[1] - at[0], at[3] - at[0]) : 0;
  if (const Batch batch{texture, texture ? texture->serial() : 0, reduction, blend, everyFrame_};
      batch != batch_) {
    flush();
    batch_ = batch;
  }
  frame_.vertices.insert(frame_.vertices.end(), {{at[0], tint, {region.left, region.bottom}},
                                                 {at[1], tint, {region.right, region.bottom}},
                                                 {at[2], tint, {region.right, region.top}},
                                                 {at[3], tint, {region.left, region.top}}});
}

void Canvas::flush() {
  const int count = static_cast<int>(frame_.vertices.size()) - batchStart_;
  if (count == 0) return;
  frame_.commands.push_back({batch_, batchStart_, count, {}});
  batchStart_ = static_cast<int>(frame_.vertices.size());
  ++drawCalls_;
}

void Canvas::pushClip(const Rect& rect) {
  flush();
  clips_.push_back(rect.intersection(clip()));
  applyClip();
}

void Canvas::popClip() {
  flush();
  clips_.pop_back();
  applyClip();
}

void Canvas::applyClip() {
  const Rect pixels = toPixels_.apply(clip());
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  const std::array<int, 4> rect{whole(pixels.left()), whole(pixels.bottom()),
                                whole(pixels.right()) - whole(pixels.left()),
                                whole(pixels.top()) - whole(pixels.bottom())};
  // A clip that no quad sees before the next one is left out.
  if (!frame_.commands.empty() && frame_.commands.back().vertexCount == 0) {
    frame_.commands.back().clip = rect;
  } else {
    frame_.commands.push_back({{}, 0, 0, rect});
  }
}

std::vector<TexelBox> Canvas::tilesPainted(int tile, int width, int height) const {
  const int across = (width + tile - 1) / tile, down = (height + tile - 1) / tile;
  std::vector<bool> reached(static_cast<std::size_t>(across) * static_cast<std::size_t>(down));
  const auto reach = [&](const Vertex* from, int count) {
    float left = from->position.x, right = left, top = from->position.y, bottom = top;
    for (int i = 1; i < count; ++i) {
      left = std::min(left, from[i].position.x);
      right = std::max(right, from[i].position.x);
      top = std::min(top, from[i].position.y);
      bottom = std::max(bottom, from[i].position.y);
    }
    const int x0 = std::clamp(static_cast<int>(std::floor(left)) - 1, 0, width);
    const int x1 = std::clamp(static_cast<int>(std::ceil(right)) + 1, 0, width);
    const int y0 = std::clamp(static_cast<int>(std::floor(top)) - 1, 0, height);
    const int y1 = std::clamp(static_cast<int>(std::ceil(bottom)) + 1, 0, height);
    if (x1 <= x0 || y1 <= y0) return;
    for (int y = y0 / tile; y <= (y1 - 1) / tile; ++y) {
      for (int x = x0 / tile; x <= (x1 - 1) / tile; ++x) {
        reached[static_cast<std::size_t>(y) * across + x] = true;
      }
    }
  };
  for (const Command& command : painted_.commands) {
    const Vertex* first = painted_.vertices.data() + command.firstVertex;
    if (command.vertexCount % 4 != 0) {
      if (command.vertexCount > 0) reach(first, command.vertexCount);
      continue;
    }
    for (int v = 0; v < command.vertexCount; v += 4) reach(first + v, 4);
  }
  std::vector<TexelBox> boxes;
  // The boxes that reach the row of tiles above, by where their run starts and ends.
  std::vector<std::size_t> open, still;
  for (int y = 0; y < down; ++y) {
    still.clear();
    for (int x = 0; x < across;) {
      if (!reached[static_cast<std::size_t>(y) * across + x]) {
        ++x;
        continue;
      }
      int end = x;
      while (end < across && reached[static_cast<std::size_t>(y) * across + end]) ++end;
      const int left = x * tile, right = std::min(end * tile, width);
      const int top = y * tile, bottom = std::min((y + 1) * tile, height);
      const auto alike = std::ranges::find_if(
          open, [&](std::size_t at) { return boxes[at].left == left && boxes[at].right == right; });
      if (alike != open.end()) {
        boxes[*alike].bottom = bottom;
        still.push_back(*alike);
      } else {
        still.push_back(boxes.size());
        boxes.push_back({left, top, right, bottom});
      }
      x = end;
    }
    std::swap(open, still);
  }
  return boxes;
}

}  // namespace engine
