#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/SerialSet.h"
#include "engine/render/Texture.h"

namespace engine {

// Over: a picture whose colours are already multiplied by its alpha, as a kept picture of rows
// painted on nothing is, laid over what lies beneath it.
enum class Blend { Normal, Add, Over };

// The renderer's blend mode for Blend::Over: the source as it is, and what lies beneath by what of
// it the source leaves uncovered.
int overBlendMode();

// Where and how a node draws: its points to the stage, and the colour that everything it draws is
// multiplied by.
struct Pen {
  Transform transform;
  Color tint;
  Blend blend = Blend::Normal;
};

// A part of a texture in fractions of its size, measured from its top left corner.
struct TextureRegion {
  float left = 0.f, top = 0.f, right = 1.f, bottom = 1.f;
};

// Draws textured quads, one call to the renderer for each run that shares a texture. A frame is
// first written down whole; paint() then hands it to the renderer, which a window need do only when
// the frame differs from the last one painted.
class Canvas {
 public:
  // Without a renderer it batches and then paints nothing.
  explicit Canvas(Device* device = nullptr);

  // Starts a frame that shows `stage` in `viewport`, in pixels from the target's top left.
  void begin(const Rect& stage, const Rect& viewport);
  // Ends the frame. True when it differs from the last one painted by more than rounding: in its
  // quads, pictures or clips, or by a shift of half a pixel or a colour step.
  bool end();
  // Readies the ended frame's pictures without waiting for any: hands those not yet decoded to
  // the decoder, and uploads what is decoded until `deadline`. True when paint() would find every
  // picture on the renderer, so that it need not wait.
  bool ready(std::chrono::steady_clock::time_point deadline);
  // Draws the frame into the renderer's target, cleared to the renderer's draw colour (unless a
  // picture of the whole frame is copied over it), decoding and uploading whatever is not yet
  // there.
  void paint();
  // Paints a frame held back for its pictures on, try by try, while they go up, so that the
  // renderer paints what is there as the rest are made and filled. A try paints the commands from
  // where the last one stopped up to the first whose picture is not on the renderer yet, and past
  // it those whose pictures are up and which share no pixel with a command before them that is
  // left unpainted; with `finish`, once ready() has found every picture there, all the rest, in
  // order. Each command is painted once. The pixels are those of the frame painted at once: each
  // pixel takes the same commands in the same order, the same quads left out as hidden. A target
  // that changed its size, was lost or was swapped for another between tries is painted over from
  // the first command. Nothing may draw into the target between tries; a frame begun ends the
  // painting on. A frame that would be painted in part (paintDamage) is only painted at once, by
  // the try that finishes.
  enum class PaintOn {
    // Painted on as far as its pictures allow, or not at all yet.
    Held,
    // Painted whole, as paint() leaves it: it is the frame painted last.
    Painted,
    // A picture that the frame has was destroyed or refilled since it was written down: nothing was
    // painted, and the next frame is to be written down afresh.
    Stale,
  };
  PaintOn paintOn(bool finish);
  // How much of the frame being painted on is left to paint, in screens of the target: each quad
  // not hidden counts its box within its clip.
  float screensLeft() const;
  // A frame is being painted on, and the target holds part of it.
  bool paintingOn() const { return paintingOn_; }
  // Leaves the frame painted on unfinished; the next frame is written down afresh.
  void dropPainting() { paintingOn_ = false; }
  // The target holds the frame painted on as far as its pictures allowed: what is painted of it
  // may be shown while the rest is still to come.
  bool paintedOnInPart() const { return paintingOn_ && paintOnStarted_; }
  // The frame painted on has been held long enough: from the next try on it is painted whole, in
  // order, however little of it differs from the last frame painted, so that what of it is up can
  // be shown before its last picture comes.
  void paintOnWhole() { paintOnWhole_ = true; }
  // What the target held of the frame painted on was presented. A target that presents do not keep
  // is painted over from the first command at the next try.
  void shownInPart() {
    if (kept_ != Kept::Yes) onLost_ = true;
  }
  // Between frames: uploads the pictures of a covered screen as they are decoded, until `deadline`
  // (TextureCache::uploadBehind), and then those that the frame ended last has beneath a screen
  // that covers them and are not yet on the renderer (Texture::uploadBeneath); before those, while
  // the pointer rests on a button that closes the screen on top, what its closing would show
  // (Texture::uploadRevealed).
  void uploadBehind(std::chrono::steady_clock::time_point deadline);
  // The frame painted last has been presented. Whether the renderer's own target still holds its
  // pixels afterwards is found out, never assumed: once painting in part is wanted, the target is
  // read back before and after each present until three presents in a row have kept a frame
  // unlike the two before it, or one has not. Where presents keep it, a frame that differs in a
  // little of the target is then painted there alone, in the target itself, with no picture of
  // the whole to copy. Between two paints nothing but a present may draw into the target.
  void presented();
  bool targetKept() const { return kept_ == Kept::Yes; }
  // For a target that presents are known to keep, as the window's surface that the processor's
  // device paints: nothing is read back to find it out.
  void presentsKeepTarget() { kept_ = Kept::Yes; }
  // The target's pixels may be gone (its window was uncovered, resized or restored): the next
  // frame painted in part is painted into the picture of the whole, which is copied over it.
  void targetLost() {
    targetHolds_ = false;
    onLost_ = true;
    // A layer moved on with the target, not yet painted where it came in, holds nothing there.
    if (!layerCameIn_.empty()) letGoOfMovedLayer();
  }

  // How fast the ended frame moves away from the last one painted: the farthest any corner of a
  // quad drawn alike in both went, in pixels, and the largest colour step. Nothing when the quads
  // themselves differ.
  struct Motion {
    float shift = 0.f;
    int colourStep = 0;
    // The frames hold the same quads, so that the figures above mean something.
    bool alike = false;
  };
  Motion motion() const;

  // Quads that moved by less than half a pixel since the frame painted last are painted where they
  // were there, so that the next frame is painted again only where something moved visibly
  // (holdStillQuads). A window on the screen wants it; a screenshot wants every quad where it is.
  void setHoldStill(bool hold) { holdStill_ = hold; }
  // Quads drawn while this is set are never held where they were painted, nor taken for alike when
  // they moved by less than half a pixel: a slow motion that is to be seen in every picture, as
  // the title's pulsing Start button, is painted where it is in every frame.
  void setEveryFrame(bool every) { everyFrame_ = every; }
  bool everyFrame() const { return everyFrame_; }
  // For a window's canvas: pictures drawn texel for pixel are sampled nearest, and those drawn on a
  // pixel's corner at a steady size from copies made at that size, which can differ by a step of
  // rounding where they are see-through. Left off, as for the driver's screenshots, each quad is
  // filtered as drawn. Only where the renderer can make such copies.
  void setSizedCopies(bool wanted) { sizedCopies_ = wanted && sizedCopiesPossible_; }
  bool holdsStill() const { return holdStill_; }
  // Whether it draws from such copies: asked for, and possible.
  bool makesSizedCopies() const { return sizedCopies_; }

  // For a canvas that paints into a picture of its own, which keeps its pixels from one paint to
  // the next (a KeptPicture's): its target always holds the last frame painted, so nothing is
  // read back or painted into a picture of the whole, and its still layer is painted again in
  // place rather than set aside. Every picture of its frames stays in use while they are shown
  // through that picture, painted again or not.
  void paintIntoKeptPicture() {
    keptPicture_ = true;
    kept_ = Kept::Yes;
  }
  // For a kept picture's canvas whose target's pixels were moved by whole pixels, `right` and
  // `down`, as a dragged map's picture is moved on rather than painted whole again: the frame
  // painted last is taken as painted there, and the next paint paints, with what changed, the
  // boxes `cameIn`, which hold nothing of it. Its still layer's pixels that stay are shifted into
  // `spare`, a picture of the target's size, which becomes the layer, and `spare` is handed the
  // old layer; the layer is painted where it came in. Without a spare it is let go. `shifted`,
  // where the frame shows a picture that was moved on as the target was (the map's under the
  // front), is taken as shown where it is, at its serial of now. False, with nothing changed,
  // where the target does not hold the frame painted last.
  bool targetMoved(int right, int down, const std::vector<TexelBox>& cameIn, Picture*& spare,
                   const Texture* shifted = nullptr);
  // For such a canvas whose picture holds rows on nothing, see-through where none is: what it
  // clears, it clears to nothing at all, where otherwise it clears to an opaque colour.
  void clearSeeThrough(bool seeThrough) { clearSeeThrough_ = seeThrough; }
  // For a canvas that paints a picture within another canvas's frame, begun and ended while that
  // frame is written down (a walker's pose): its end leaves the walk over every picture up, for
  // what has been idle long enough to let go, to that frame's end.
  void paintWithinAFrame() { withinAFrame_ = true; }
  // For a kept picture's canvas, once its frame is written down and before it ends: takes out of
  // the frame the quads of pictures that changed within the last second and over which nothing
  // left in it shows, to be drawn over the picture in its window's frame (drawLifted). The
  // chimneys' smoke and the workshop's sails then have the picture painted again nowhere as they
  // move, with all that lies under them; every pixel still takes the same quads in the same order.
  // The quads of `never`, a picture beneath all the rest, stay in the frame.
  void liftLively(const Texture* never = nullptr);
  // Draws the quads that `kept` lifted out of its frame, over its picture, whose top left corner
  // lies on a pixel's corner at `corner` of the stage.
  void drawLifted(const Canvas& kept, Vec2 corner);
  // For a window that from this frame on draws as ever a branch it drew through `kept`'s picture
  // (a kept picture's canvas) until the frame before, as the town's map at rest after a drag: the
  // frame, where it is painted whole, makes its still layer at once of the commands drawn so far
  // up to the first of a picture that changed within the last second in `kept`'s frames. With
  // nothing alike in the frame before, it would be painted whole without one and make it only in
  // the frames after, each painting the ground again. Where `kept`'s own still layer holds those
  // of the commands that show, moved by whole pixels, the layer copies them from there.
  void layStillAfter(const Canvas& kept);
  // Whether the still layer made last copied its first commands from a kept picture's layer.
  bool layerCopiedFromKept() const { return layerCopiedFromKept_; }
  // Where the commands drawn from now on begin: what drawFrontAgain is to look over.
  int commandsSoFar() {
    flush();
    return static_cast<int>(frame_.commands.size());
  }
  // For a kept picture's canvas: where the frame it painted last draws anything in its target of
  // `width` x `height` pixels, in squares of `tile` pixels, each box a run of them along a row
  // taken down the rows below while they run alike; a quad's box reaches a pixel past its edges.
  std::vector<TexelBox> tilesPainted(int tile, int width, int height) const;
  // How many quads the frame holds so far.
  int quadsSoFar() const { return static_cast<int>(frame_.vertices.size() / 4); }
  // For a window that drew `front`'s picture (a kept picture's canvas whose frame is the picture
  // `beneath`, drawn whole at the frame's place, and what stands in front of what moves over it)
  // and then, from command `from` up to `to`, what moves under that front: wherever those quads
  // meet a quad of the front, that box is drawn again from the bottom up, `beneath` tinted
  // `tint` at `shown`, those quads, the front's quads and then those it lifted out of its frame.
  // Each pixel then takes the same quads in the same order as the branch drawn as ever.
  void drawFrontAgain(const Canvas& front, Texture& beneath, Color tint, const Rect& shown,
                      int from, int to);
  Device* device() const { return device_; }
  // Destroys the pictures of its own that it keeps on the renderer (its still layers, its picture
  // of the whole and the picture beneath its top), for a canvas that goes while the renderer stays.
  void letGoOfPictures();
  // Told at the end of each frame of a canvas that is not a kept picture's, once the frame is
  // written down, what a screen's backdrop hides left out of it, and before it is painted.
  static void onFrameEnd(void (*told)(const Canvas& canvas));
  // Whether the frame written down draws from the picture, painted or left out beneath a backdrop;
  // whether it has it only beneath the backdrop of a screen that covers the whole stage; and
  // whether the last paint showed it there, not covered by opaque art.
  bool holds(const Texture& texture) const;
  bool covers(const Texture& texture) const;
  bool shows(const Texture& texture) const;
  // Whether the frame written down leaves anything out beneath a screen's backdrop.
  bool leavesOutBeneath() const { return !beneath_.empty(); }

  float pixelsPerPoint() const { return toPixels_.a; }
  // The nearest stage point that lies on a pixel's corner.
  Vec2 snap(Vec2 point) const;

  void draw(Texture& texture, const Pen& pen, const Rect& rect, const TextureRegion& region = {});
  // Stretches the middle and keeps the texture's insets, which shrink when there is no room.
  void drawNineSlice(Texture& texture, const Pen& pen, const Rect& rect);
  void fill(const Pen& pen, const Rect& rect);
  // Stage corners in the order bottom left, bottom right, top right, top left. No texture gives a
  // flat colour.
  void drawQuad(Texture* texture, const std::array<Vec2, 4>& corners, const TextureRegion& region,
                Color tint, Blend blend);

  // Limits drawing to a stage rectangle within the present limit.
  void pushClip(const Rect& rect);
  void popClip();
  const Rect& clip() const { return clips_.back(); }

  // Hands what has been painted so far to the renderer, whose threads start on it, if it has
  // painted what it had: called when a frame comes to a picture still to be made, as a new text
  // is, each time another screen has been painted, a few times a frame at most.
  void setHandOn(std::function<void()> handOn) { handOn_ = std::move(handOn); }

  int drawCalls() const { return drawCalls_; }
  // How many calls the renderer was given for what was painted since the frame began.
  int callsPainted() const { return callsPainted_; }
  // How many pixels the renderer was given to paint since the frame began: each quad's box within
  // the clip it was painted under, and each copy of a picture of the target.
  float pixelsGiven() const { return pixelsGiven_; }
  // How many cells of the target a large quad's picture was asked whether it shows in, to find
  // where a frame differs from the last.
  int cellsAsked() const { return cellsAsked_; }
  // Of those, how many it was given to blend.
  float pixelsBlended() const { return pixelsBlended_; }
  // How many pixels it was given to clear to the target's colour since the frame began, as a frame
  // or a box of it painted afresh begins where its first quad does not paint over all of it.
  float pixelsCleared() const { return pixelsCleared_; }
  // Whether the last paint() painted only where the frame differed from the one before.
  bool paintedInPart() const { return paintedInPart_; }
  // Where the last paint() may have changed the target's pixels, in pixels from its top left,
  // when it painted only there, over the frame before in the target itself; nothing otherwise.
  std::optional<std::vector<TexelBox>> paintedWhere() const;
  // Whether the frame painted last began with the still layer's commands.
  bool paintedOverLayer() const { return paintedOverLayer_; }
  // Whether the frame painted last painted the still layer again where a few of its quads changed.
  bool layerPatched() const { return layerPatched_; }
  // What the copies of pictures made at the size a window draws them hold, in bytes.
  static std::size_t sizedCopyBytes();
  // How many times a copy at the size drawn was sought among all the copies by its picture and
  // shape, not found among those the canvas's paint before found.
  static std::uint64_t sizedCopiesSought();

 private:
  struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
  };
  struct Batch {
    bool operator==(const Batch&) const = default;

    Texture* texture = nullptr;
    // Tells a texture from another made later at the same address.
    std::uint64_t serial = 0;
    int reduction = 0;
    Blend blend = Blend::Normal;
    bool everyFrame = false;
  };
  // A run of quads that share a batch, or with no vertices a change of clip.
  struct Command {
    bool operator==(const Command&) const = default;

    Batch batch;
    int firstVertex = 0;
    int vertexCount = 0;
    std::array<int, 4> clip{};
  };
  struct Frame {
    bool closeTo(const Frame& other) const;

    std::vector<Command> commands;
    std::vector<Vertex> vertices;
  };

  // A rectangle in pixels, from the target's top left.
  struct Box {
    Box intersection(const Box& other) const {
      return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
              std::min(bottom, other.bottom)};
    }
    bool empty() const { return right <= left || bottom <= top; }
    bool within(const Box& other) const {
      return left >= other.left && right <= other.right && top >= other.top &&
             bottom <= other.bottom;
    }
    float area() const { return (right - left) * (bottom - top); }

    float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;
  };

  static bool sameBits(const Vertex* one, const Vertex* other, int count);
  static bool nearlyAlike(const Command& command, const Vertex* at, const Vertex* was);
  void holdStillQuads();
  static Box boxOf(const Vertex* corners) {
    Box box{corners[0].position.x, corners[0].position.y, corners[0].position.x,
            corners[0].position.y};
    for (int i = 1; i < 4; ++i) {
      box.left = std::min(box.left, corners[i].position.x);
      box.right = std::max(box.right, corners[i].position.x);
      box.top = std::min(box.top, corners[i].position.y);
      box.bottom = std::max(box.bottom, corners[i].position.y);
    }
    return box;
  }
  // The frame's quads' boxes within their clips, found once a frame for all the boxes that it
  // paints.
  struct FrameBoxes {
    std::vector<Box> quads;
    bool valid = false;
  };
  const FrameBoxes& frameBoxes();
  static Box placeOfTexels(const Command& command, const Vertex* corners, const TexelBox& texels);
  std::vector<Box> findDamage(int width, int height) const;
  std::vector<Box> findMatchedDamage(int width, int height) const;
  bool movedOverMost(const Frame& before, int columns, int rows, int cell, float most) const;
  // With `found`, the damage found for this very frame just before, taken rather than found again.
  bool paintDamage(int width, int height, std::vector<Box>* found = nullptr);
  // What marking each quad of the frame's damage found, kept for the damage beneath the top,
  // which marks many of the same quads again: by quad of this frame and of the last painted, the
  // picture asked (none where it may be gone) and what it marked, its box's area, and the box or
  // the cells. Good for the paint that takes the damage alone, over the same two frames.
  struct MarkedQuad {
    const Texture* texture;
    float area;
    Box shown;
    std::uint32_t firstCell, cellCount;
  };
  struct MarkedQuads {
    // The cells' grid.
    int columns = 0, rows = 0;
    // The first command of the top in this frame and in the last painted: the match beneath the
    // top never takes a quad from there on, nor any where there is no top (-1), so those are not
    // written down.
    int frameTop = -1, paintedTop = -1;
    std::vector<int> inFrame, inPainted;
    std::vector<MarkedQuad> quads;
    std::vector<std::uint32_t> cells;
  };
  // What a frame over the still layer repaints when it differs from the last one in some quads:
  // the boxes to copy from the layer, and which quads after it to paint again.
  struct LayerDamage {
    MarkedQuads marked;
    std::vector<Box> boxes;
    // Boxes in whole pixels around the small quads that changed, as a walker's parts, where those
    // lie beyond the boxes above: the figure before and after in one box or a few.
    std::vector<Box> figures;
    // By quad: left out as hidden.
    std::vector<bool> hidden;
    // The command of this frame's largest quad among those that damage, and its area; -1 for none.
    int largest = -1;
    float largestArea = 0.f;
  };
  // A quad of a frame from the still layer on: a hash of what it paints, its command, first
  // vertex and the clip in force.
  struct Quad {
    std::size_t hash;
    int command;
    int vertex;
    std::array<int, 4> clip;
  };
  // A frame's quads in order, and by the hash and place of each, to match two frames' quads in
  // order. This frame's and the last painted are kept while the frames are: the frame painted last
  // had its own found as it was this one, and the still layer's damage and what lies beneath the
  // top both ask them.
  struct Quads {
    std::vector<Quad> list;
    std::vector<std::pair<std::size_t, int>> places;
    bool placed = false;
    bool valid = false;
  };
  // The quads of the commands [first, last) of a frame's, numbered from the first.
  struct QuadSpan {
    const Quad& operator[](std::size_t index) const { return (*list)[first + index]; }
    std::size_t size() const { return last - first; }
    bool empty() const { return last == first; }
    // How many quads on from `at` the next one with that hash lies; -1 when none does.
    int ahead(std::size_t hash, std::size_t at) const;

    const std::vector<Quad>* list = nullptr;
    const std::vector<std::pair<std::size_t, int>>* places = nullptr;
    std::size_t first = 0, last = 0;
  };
  static void listQuads(const Frame& frame, Quads& into);
  // This frame's or the one painted last's, found once.
  Quads& quadsOf(const Frame& frame) const;
  static QuadSpan spanOf(Quads& quads, int fromCommand,
                         int toCommand = std::numeric_limits<int>::max());
  // Matches the quads `was` of the frame `before` in order with `now` of this frame, while
  // going() says so: matched(i, j) for each pair alike, damaged(frame, quad) for each that the
  // other frame lacks here. Returns how far each list was walked.
  template <class Matched, class Damaged, class Going>
  std::pair<std::size_t, std::size_t> matchQuads(const Frame& before, const QuadSpan& was,
                                                 const QuadSpan& now, const Matched& matched,
                                                 const Damaged& damaged, const Going& going) const;
  static bool sameQuad(const Frame& one, const Quad& quad, const Frame& other, const Quad& like);
  // Which quads of the frame are hidden from command `from` on, as ready() found them when it put
  // no picture up, and how many Texture objects were gone then: the paint that follows finds the
  // same for the frame's damage over its still layer, and takes them.
  struct Readied {
    int from = 0;
    std::uint64_t gone = 0;
    std::vector<bool> hidden;
  };
  std::optional<Readied> readied_;
  // With `readied`, its hidden quads are taken where they are this frame's from the layer's end.
  std::optional<LayerDamage> findLayerDamage(int width, int height,
                                             Readied* readied = nullptr) const;
  // What paint() finds first, found for the frame by paintOn's look just before it: the damage
  // over the still layer, where it was asked (the target holding the last frame), and where the
  // frame is not painted over the layer, the damage it is painted in.
  struct Found {
    bool layerAsked = false;
    std::optional<LayerDamage> layer;
    std::vector<Box> damage;
  };
  void paintWith(Found* found);
  // The damage of the quads that differ between two frames: a large quad's in cells of the
  // target, where its picture may show; a small one's in a box of whole pixels of its own, as a
  // walker's figure changes in far less than the cells its parts meet.
  struct Damage {
    int columns = 0, rows = 0;
    std::vector<std::uint8_t> cells;
    std::vector<Box> small;
  };
  Damage damageOver(int width, int height) const;
  mutable Damage layerMarked_;
  // Where in a quad's box laid flat its picture may show, from the blocks of it that show: a
  // walker's parts are pictures with wide see-through margins, and a turned one's box holds more
  // of them. Empty where it shows nothing; its whole box where that is not known.
  Box shownPart(const Texture* texture, int reduction, const Vertex* corners, const Box& box) const;
  // With `keep`, what it marks is written down there; with `kept`, what was written down for the
  // same quad of the same frame, asking the same picture, is marked as it was.
  float markDamage(Damage& damage, const Frame& frame, const Quad& quad, const SerialSet& live,
                   MarkedQuads* keep = nullptr, const MarkedQuads* kept = nullptr) const;
  // The small quads' boxes joined where one box costs no more than two, and left out where the
  // cells hold them; marked in the cells instead when they are too many to paint one by one.
  static std::vector<Box> figureBoxes(Damage& damage, const std::vector<Box>& more, int width,
                                      int height);
  static bool laidFlat(const Vertex* corners);
  // Whether a quad of that box within its clip damages a box of whole pixels of its own rather
  // than the cells it meets.
  static bool takesBoxOfItsOwn(const Box& box, const Vertex* corners);
  float markCells(std::vector<std::uint8_t>& cells, int columns, int rows, const Frame& frame,
                  const Quad& quad, const Texture* texture,
                  std::vector<std::uint32_t>* marked = nullptr) const;
  // What a large quad laid flat answered, cell by cell, when asked where its picture may show: a
  // drifting cloud is asked where it is in one frame and, as the frame painted last, where it was
  // in the next, the same picture at the same corners in the same clip and grid. The answers are
  // kept by all that they follow from, and taken wherever a quad asks that again; those of the
  // last two frames' damage are kept.
  struct CellAnswers {
    enum : std::uint8_t { kHidden, kShows, kNotAsked };
    bool answers(std::uint64_t serial, int reduction, const std::array<int, 4>& clip, int columns,
                 int rows, const std::array<float, 16>& corners) const;

    std::uint64_t serial = 0;
    int reduction = 0;
    std::array<int, 4> clip{};
    int columns = 0, rows = 0;
    // Each corner's place and texel, bit for bit.
    std::array<float, 16> corners{};
    // The cells the quad takes, and by cell among them, row by row, what was answered.
    int left = 0, top = 0, right = 0, bottom = 0;
    std::vector<std::uint8_t> cells;
    // The damage it was last asked for; none while the room is free.
    std::uint64_t askedIn = 0;
  };
  mutable std::vector<CellAnswers> cellAnswers_;
  mutable std::uint64_t damagesFound_ = 0;
  // A quad laid flat, with what is asked of it for each of a cloud's many cells found once.
  struct LaidPicture {
    // Whether the quad may change a pixel of the box: false only where every texel that filtering
    // reads for the box's pixels is wholly see-through.
    bool mayShowIn(const Box& pixels) const;

    const SeeThroughBlocks* blocks;
    Size texels;
    Vec2 origin, across, down;
    float area;
    Vec2 uv;
    float uAcross, vDown;
  };
  // Nothing where the quad is not laid flat or its picture's blocks are not known.
  static std::optional<LaidPicture> laidPicture(const Texture* texture, int reduction,
                                                const Vertex* corners);
  bool paintOverLayer(int width, int height, int underWas,
                      const std::optional<LayerDamage>& damage);
  // The first command from `from` on that draws the picture chosen as the frame's top, or -1.
  int topCommand(int from) const;
  int topCommandOf(const Frame& frame, int from) const;
  void chooseTop(int width, int height, int from, const LayerDamage& damage);
  // Copies the source into each box of the target, and paints the commands from `from` to `to`
  // that meet it over that, but for those hidden.
  void paintBoxesOver(Picture* source, const std::vector<Box>& boxes, int from, int to,
                      const std::vector<bool>& hidden);
  // The boxes, each near another joined with it where the pixels between them cost less than the
  // calls a box of its own makes; into joined_.
  const std::vector<Box>& joinedNear(const std::vector<Box>& boxes);
  void copyBeneath(const std::vector<Box>& boxes, int height);
  bool paintBeneathTop(int width, int height, int from, int top, int underWas,
                       const LayerDamage& damage);
  // The boxes of the damaged cells of a grid of kCell pixels over the target.
  static std::vector<Box> boxesOfCells(const std::vector<std::uint8_t>& cells, int columns,
                                       int rows, int width, int height);
  void paintBoxes(const std::vector<Box>& boxes);
  bool firstPaintsOver(int from, const Box& area, const std::vector<bool>* left) const;
  bool paintedOverWhole(const Box& area, const std::vector<bool>& left) const;
  // Limits the painting to the box, and clears it there to that colour, opaque.
  void clearFor(const Box& box, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  std::vector<std::uint32_t> readTarget() const;
  void setClip(const std::array<int, 4>& clip);
  static bool upright(const Vertex* corners);
  void flush();
  void applyClip();
  static int commandsAlike(const Frame& one, const Frame& other);
  bool paintsAlike(const Frame& other, int index, const std::vector<bool>& hidden,
                   const std::vector<bool>* otherHidden) const;
  int stillCommands() const;
  // The still layer moved on with the target, taken with this frame's commands and painted where
  // it came in; false, with it let go, where its commands are not this frame's.
  bool takeMovedLayer(int width, int height);
  void letGoOfMovedLayer();
  bool layerHolds() const;
  // Whether that layer, and those of its commands' quads that were hidden in it, holds for the
  // frame.
  bool holdsFor(const Frame& layer, const std::vector<bool>& layerHidden) const;
  // How many of the frame's first commands the still layer paints, or the one set aside, where it
  // holds for the frame: their pictures need not be up to paint it.
  int commandsALayerPaints() const;
  bool makeLayer(int commands);
  // How many of the frame's first `count` commands come before the first of a picture that
  // changed within the last second, in a kept picture's canvas.
  int beforeLively(int count) const;
  void layKeptLayer(int width, int height);
  bool patchLayer();
  // The frame's first commands, and which of their quads are hidden, as the still layer's.
  void holdInLayer(int commands, const std::vector<bool>& hidden);
  void swapLayers();
  bool setAsideHolds();
  template <class Function>
  void forEachClip(int from, int to, const Function& function) const;
  // The opaque parts found above the quads, in the order found from the top down, and by quad how
  // many of the first of them lie above it: those drawn after it.
  struct Covers {
    std::vector<Box> boxes;
    std::vector<std::uint8_t> above;
  };
  // SDL's ticks for the paint, read once at its first need: a paint marks each picture it shows
  // used, and each copy at the size drawn that it finds, at one time, rather than asking the clock
  // for every box and every quad.
  std::uint32_t paintTicks();
  std::optional<std::uint32_t> paintTicks_;
  void paintCommands(int from, int to);
  void paintCommands(int from, int to, const std::vector<bool>& hidden,
                     const Covers* covers = nullptr);
  std::optional<Box> coverOver(const Vertex* corners, const Covers& covers, int quad) const;
  std::optional<Box> opaqueInside(const Command& command, const Vertex* corners, int mode) const;
  static std::optional<Box> shownBox(const Command& command, const Vertex* corners);
  static Box uncoveredRows(Box box, const Covers& covers, int quad);
  std::optional<Box> trimOf(const Command& command, const Vertex* corners, const Covers& covers,
                            int quad) const;
  void paintAround(const Vertex* corners, const Box& cover, Picture* texture, int mode,
                   std::uint64_t serial);
  void handOnEarly(int& runs);
  bool missingAt(int index, const std::vector<bool>& hidden) const;
  int firstMissing(int from, int to, const std::vector<bool>& hidden) const;
  Box reachOf(int index, const Box& clip, const std::vector<bool>& hidden) const;
  void paintLeft(int from, int to);
  void paintPast(int from);
  // With `copyLayer` false, the layer is left to copyLayerOver.
  int startWhole(bool onlyIfUp, bool copyLayer = true);
  void copyLayerOver(int from);
  // Whether the layer startWhole made last was laid at once after a kept picture (layStillAfter).
  bool laidAfterKept_ = false;
  // Makes `under_` at this size where it is not; false where it could not be made.
  bool readyUnder(int width, int height);
  bool paintWholeBeneathTop(int width, int height, int from);
  void finishWhole(int width, int height);
  std::vector<bool> findHidden(int from, int to, Covers* covers = nullptr) const;
  static Box interiorCover(const Command& command, const Vertex* corners, const Box& seen);
  static bool coveredBy(const Box& seen, const std::vector<Box>& covers);
  void leaveOutBeneathBackdrop();
  bool coversWhatIsBehind(const Command& command, const Vertex* vertices, std::size_t count) const;
  void splitLargeQuads(Picture* texture);
  // Quads drawn in one call: a texture, or none for a flat colour, and its blending, with the box
  // of each quad and of them all, in pixels.
  struct Run {
    Picture* texture = nullptr;
    int mode = 0;
    std::vector<Vertex> vertices;
    std::vector<Box> boxes;
    Box reach;
  };
  int gatherRun(int runs, Picture* texture, int mode);
  // As gatherRun, but in a window each upright quad drawn at a steady size other than its texels'
  // and moved by whole pixels takes a copy of its picture made at that size, drawn texel for pixel.
  int gatherSized(int runs, Picture* texture, int mode, std::uint64_t serial);
  // The copy for the quad, if there is one, and its size, which `width` and `height` are set to
  // whenever the quad may have one.
  Picture* sizedCopyFor(Picture* texture, std::uint64_t serial, const Vertex* corners, int& width,
                        int& height);
  // A copy a paint found: the picture and shape it was for, the copy as the copies keep it, and
  // their count of copies let go then. Those the last paint found, by picture and serial, and
  // those this paint has found so far.
  struct HeldCopy {
    Picture* source = nullptr;
    std::uint64_t serial = 0;
    std::array<std::uint32_t, 16> shape{};
    void* copy = nullptr;
    std::uint64_t letGo = 0;
  };
  std::vector<HeldCopy> heldCopies_, holdingCopies_;
  static std::pair<std::uintptr_t, std::uint64_t> heldByPicture(const HeldCopy& held);
  Picture* makeSizedCopy(Picture* texture, const Vertex* corners, const Box& box, int width,
                         int height);
  void forgetIdleCopies();
  // Samples a picture nearest where every quad of the run is drawn texel for pixel, which takes
  // the same texels as filtering and costs the renderer less, and filtered elsewhere.
  void chooseFilter(Picture* texture, const std::vector<Vertex>& quads);
  void drawRuns(int runs);
  int firstLevelEdgeOnCentres(int to, const std::vector<bool>* hidden = nullptr) const;

  Device* device_;
  bool holdStill_ = false;
  bool everyFrame_ = false;
  bool keptPicture_ = false;
  bool clearSeeThrough_ = false;
  bool withinAFrame_ = false;
  // A kept picture's: when each of its pictures, by serial, last changed from one frame to the
  // next; the quads of the frame written down last, by serial and hash, and where it lay; the
  // quads lifted out of
  // this frame, and the sum of their hashes. Whether the frame has quads lifted out of a kept
  // picture's (a window's), or quads went in or out of its window's since the last (a kept
  // picture's): either frame is matched quad by quad with the one before.
  std::unordered_map<std::uint64_t, std::uint32_t> changedAt_;
  std::optional<std::vector<std::pair<std::uint64_t, std::size_t>>> lastQuads_;
  Transform lastPlace_;
  std::vector<Command> liftedCommands_;
  std::vector<Vertex> liftedVertices_;
  std::size_t liftedSum_ = 0;
  // What lifting walks and writes each frame, kept with its room from frame to frame, where each
  // dragged frame allocated it anew: the frame's quads listed and counted by picture, which of
  // them are lifted, the boxes above, and the frame left without them.
  Quads liftListed_;
  std::vector<std::pair<std::uint64_t, std::size_t>> liftSeen_;
  std::vector<bool> liftedQuads_;
  // A quad left in the frame above those still to be lifted: the pixels it reaches, and where its
  // picture shows, when that is known.
  struct LiftAbove {
    Box reach;
    std::optional<LaidPicture> laid;
  };
  std::vector<LiftAbove> liftAbove_;
  Frame liftLeft_;
  bool showsLifted_ = false;
  // When a kept picture's layer was last made as its frame was painted in part (SDL's ticks).
  std::optional<std::uint32_t> keptLayerLaidAt_;
  // A window's, from layStillAfter for the frame written down: how many commands its layer may
  // take in at most, and the pictures that changed in the kept picture's frames, by serial.
  int layStillTo_ = -1;
  std::vector<std::uint64_t> layStillLively_;
  // And that kept picture's canvas, while no canvas has let go of its pictures since.
  const Canvas* layStillFrom_ = nullptr;
  std::uint64_t layStillLetGo_ = 0;
  // How many of the first `commands` the kept picture's layer paints as the window would, copied
  // into the layer being made (the target) where it does; 0 where it does not.
  int layFromKept(int commands, int width, int height);
  bool layerCopiedFromKept_ = false;
  // When a frame painted whole last found too little standing still to be worth a layer, if it
  // did: until a second later, a frame is not painted whole again for the layer it would make.
  std::optional<std::uint32_t> noLayerSince_;
  // The colour the still layer was cleared to before its commands were painted.
  std::array<std::uint8_t, 3> layerClear_{};
  Transform toPixels_;
  std::vector<Rect> clips_;
  Batch batch_;
  int batchStart_ = 0;
  Frame frame_;
  Frame painted_;
  mutable Quads frameQuads_, paintedQuads_;
  FrameBoxes frameBoxes_;
  // For the boxes painted over a layer: the quads that show, by box, command and number; which
  // quads the box being painted leaves out, and which it paints; kept from call to call.
  struct Showing {
    Box box;
    int command;
    int quad;
    // For a large quad laid flat whose picture's blocks are known: where in a box it may show.
    std::optional<LaidPicture> laid;
  };
  std::vector<Showing> showing_;
  // What finding the hidden quads walks and the covers it finds, when they are not asked for.
  mutable std::vector<std::pair<int, Box>> clipped_;
  mutable std::vector<Box> covers_;
  // The opaque parts of the quads painted in a box, kept from box to box.
  mutable std::vector<Box> paintedOver_;
  std::vector<bool> skipped_;
  std::vector<int> met_;
  // The boxes of a paint over the still layer joined where near each other (joinedNear).
  std::vector<Box> joined_;
  // The commands left out beneath a backdrop, up to its own, in this frame and the last painted.
  std::vector<Command> beneath_;
  std::vector<Command> paintedBeneath_;
  std::vector<Vertex> shown_;
  // SDL's own rasteriser, which needs large textured quads cut smaller; and the pieces.
  bool softwareRenderer_ = false;
  // Whether pictures of the target are upside down to it, as the OpenGL renderers' are.
  bool picturesUpsideDown_ = false;
  std::vector<Vertex> pieces_;
  std::vector<Run> runs_;
  // Copies made at the size drawn: whether this canvas makes them, the paints so far, and how
  // many pixels of copies this paint has made.
  bool sizedCopiesPossible_ = false;
  bool sizedCopies_ = false;
  std::uint64_t paints_ = 0;
  float copiedThisPaint_ = 0.f;
  std::vector<Vertex> sized_;
  // What stays still, drawn once, and the commands that drew it.
  Picture* layer_ = nullptr;
  std::array<int, 2> layerSize_{};
  Frame layerFrame_;
  // By quad of those commands: left out as hidden when the layer was drawn.
  std::vector<bool> layerHidden_;
  // Whether the last frame painted began with the still layer's commands, as it is now.
  bool paintedOverLayer_ = false;
  // A large picture that moves over much that stays still, as the town's clouds drift over its
  // buildings, is the frame's top: what the frame paints before the top's first command is kept
  // in a picture of its own, so that a frame where only the top and what comes after it changed
  // copies that picture where they did and paints them alone over it. That picture; the serial of
  // the top's own picture; the command the top began at in the frame painted last, -1 while the
  // picture beneath does not hold that frame's commands before it; and how many frames painted in
  // part are to pass before it may be painted whole again.
  Picture* under_ = nullptr;
  std::array<int, 2> underSize_{};
  // On the desktop OpenGL renderer that picture is a framebuffer of its own, painted as the window
  // is rather than upside down to it, so that it takes every quad as the window does, and copied
  // to the window by a blit.
  struct GlBeneath;
  std::shared_ptr<GlBeneath> gl_;
  bool glBeneath(int width, int height);
  void forgetGlBeneath();
  std::uint64_t topSerial_ = 0;
  int underTo_ = -1;
  // By cell of the target: the picture beneath was left behind there, as the frame was painted
  // without it where what lies beneath changed.
  std::vector<std::uint8_t> underBehind_;
  int underRest_ = 0;
  // Whether the layer was made of a frame that a backdrop covered, as a screen over the town is.
  bool layerCovered_ = false;
  // The last layer that stopped holding in a frame no backdrop covered, kept while screens that
  // cover it come and go, so that the frame that shows it again copies it rather than painting it
  // afresh; and its picture's texture.
  Picture* asideLayer_ = nullptr;
  std::array<int, 2> asideSize_{};
  Frame asideFrame_;
  std::vector<bool> asideHidden_;
  SerialSet asideSerials_;
  bool asideCovered_ = false;
  std::vector<int> indices_;
  // By picture, reduction and part of it, the texels where it shows (shownPart).
  struct PartKey {
    bool operator==(const PartKey&) const = default;
    std::uint64_t serial;
    int reduction;
    std::array<int, 4> texels;
  };
  struct PartHash {
    std::size_t operator()(const PartKey& key) const;
  };
  mutable std::unordered_map<PartKey, TexelBox, PartHash> shownTexels_;
  // The last frame painted, whole, when it was painted here and then copied: a frame that differs
  // from it in a little of the window is painted there alone.
  Picture* whole_ = nullptr;
  std::array<int, 2> wholeSize_{};
  bool wholeHolds_ = false;
  bool paintedInPart_ = false;
  std::optional<std::vector<Box>> paintedWhere_;
  // What came into the target as targetMoved moved its pixels, to be painted by the next paint.
  std::vector<Box> cameIn_;
  // Likewise for the still layer moved with it, and where its pixels stayed.
  std::vector<Box> layerCameIn_;
  Box layerStays_;
  bool layerPatched_ = false;
  // When the still layer, and the one set aside, was last painted again where its quads changed
  // (SDL's ticks), since it was made.
  std::optional<std::uint32_t> layerPatchedAt_, asidePatchedAt_;
  // Whether presents keep the target's pixels; whether it holds the last frame painted, and at
  // what size. While it is being found out: the pixels about to be presented, the hashes of the
  // two frames presented before, and how many presents in a row have kept a frame unlike those.
  enum class Kept { Unknown, Yes, No };
  Kept kept_ = Kept::Unknown;
  bool targetHolds_ = false;
  std::array<int, 2> targetSize_{};
  bool inPartWanted_ = false;
  bool probing_ = false;
  std::vector<std::uint32_t> beforePresent_;
  std::array<std::size_t, 2> presentedHashes_{};
  int presentsProbed_ = 0;
  int presentsKept_ = 0;
  // Where painting is limited to, in pixels, besides the commands' own clips; and whether the clip
  // in force leaves nothing of it.
  std::optional<Box> limit_;
  bool clippedOut_ = false;
  // The pictures that the last painting showed, and those in the still layer.
  SerialSet shownSerials_;
  SerialSet layerSerials_;
  // The pictures that the commands whose damage is being found draw, kept from frame to frame.
  mutable SerialSet live_;
  // The pictures that the frame ended last has, not shown, and not on the renderer at its size.
  std::vector<std::pair<Texture*, int>> beneathMissing_;
  // The pictures that the frame ended last has beneath the backdrop on top, down to the one under
  // it: those that closing the screen on top would show (Texture::uploadRevealed).
  std::vector<std::pair<Texture*, int>> revealed_;
  // How many Texture objects were gone when the frame was ended.
  std::uint64_t texturesGoneAtEnd_ = 0;
  // The frame being painted on: whether it is, where its painting began (after the still layer) and
  // the first command not painted yet, the quads it leaves out, the commands painted (in order up
  // to there, and past it those that meet nothing left before them), and the target it is painted
  // into, at what size; whether that target was lost since.
  bool paintingOn_ = false;
  bool paintOnStarted_ = false;
  int paintOnFrom_ = 0;
  int paintOnTo_ = 0;
  std::vector<bool> paintOnHidden_;
  std::vector<bool> paintOnDone_;
  // Where the last try began painting past a missing picture, and how many were missing then.
  int pastFrom_ = -1;
  int pastMissing_ = 0;
  Picture* paintOnTarget_ = nullptr;
  std::array<int, 2> paintOnSize_{};
  bool onLost_ = false;
  bool paintOnWhole_ = false;
  int drawCalls_ = 0;
  int callsPainted_ = 0;
  float pixelsGiven_ = 0.f;
  mutable int cellsAsked_ = 0;
  float pixelsBlended_ = 0.f;
  float pixelsCleared_ = 0.f;
  std::function<void()> handOn_;
  // How many times this frame has handed its painting on early, and how many pixels it has painted.
  int handedEarly_ = 0;
  float pixelsPainted_ = 0.f;
};

}  // namespace engine
