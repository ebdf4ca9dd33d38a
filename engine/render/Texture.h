#pragma once

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Device.h"

namespace engine {

// Straight (not premultiplied) RGBA, top row first.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<Color> colors;
};

// A rectangle of texels, from the top left, left and top edges included.
struct TexelBox {
  bool empty() const { return right <= left || bottom <= top; }

  int left = 0, top = 0, right = 0, bottom = 0;
};

// The largest rectangle of a picture's texels that are all fully opaque.
TexelBox opaqueInterior(const Pixels& pixels);
// The smallest rectangle that holds every texel not fully transparent; empty when there is none.
TexelBox visibleBounds(const Pixels& pixels);

// Which blocks of a picture's texels hold one not fully transparent, counted so that any rectangle
// of them is asked in four reads. Empty (and so unknown) for a picture that shows nowhere.
class SeeThroughBlocks {
 public:
  static constexpr int kBlock = 8;

  SeeThroughBlocks() = default;
  explicit SeeThroughBlocks(const Pixels& pixels);
  bool known() const { return !counts_.empty(); }
  // Whether a texel of the rectangle, clamped to the picture, is not fully transparent; a block
  // that holds one counts whole.
  bool anyVisible(const TexelBox& texels) const;

 private:
  int columns_ = 0, rows_ = 0;
  // Sums of the blocks that show, from the top left, a row and a column of zeros first.
  std::vector<std::uint32_t> counts_;
};

// A copy half as wide and as high, rounded up: each pixel the mean of a square of four, colour
// weighted by opacity so that edges do not darken, and rounded down; an odd last row or column
// counts twice.
Pixels halve(const Pixels& from);

// Pixels as they go to the renderer: decoded, halved as often as the drawing needs, whether
// every one of them is opaque, and where they are all opaque when not all are.
struct PreparedPixels {
  Pixels pixels;
  bool opaque = false;
  TexelBox interior;
  // Where anything shows, when not all of it is opaque.
  TexelBox visible;
  // And which of its blocks show at all, known with `visible`.
  SeeThroughBlocks blocks;
  // The device's order the decoder put the pixels in, as it made them, if any (Device::orderAhead).
  Device::PixelOrder orderedBy = nullptr;
};

// The edges of a nine-slice picture that do not stretch, in points.
struct Insets {
  bool any() const { return left + top + right + bottom > 0.f; }

  float left = 0.f, top = 0.f, right = 0.f, bottom = 0.f;
};

// A picture. A file's pixels are decoded only when a frame first draws it or a screen about to open
// asks for it ahead, so a run that draws nothing reads only headers. Sizes are in points: the PNG
// says how many pixels make one.
class Texture {
 public:
  // Pictures drawn at under half their size use a copy halved up to this many times.
  static constexpr int kMaxReduction = 3;
  // How long a picture that no frame has, or that one has beneath an open screen, counts as used.
  static constexpr std::uint32_t kIdleMilliseconds = 3000;

  explicit Texture(std::string path) : path_(std::move(path)) {}
  Texture(Pixels pixels, float density);
  // Pixels of this size that `make` draws only once a frame first paints them, as a text's are:
  // a screen that opens with many new texts has the renderer start on its first pictures while
  // the texts are still being drawn.
  Texture(Size pixelSize, float density, std::function<Pixels()> make);
  // A picture that the renderer paints into itself, as a KeptPicture's: up from the start, opaque,
  // never let go for idleness, and destroyed with this object or with the renderer's pictures.
  // Not `opaque`, it shows what lies beneath wherever its pixels are see-through.
  Texture(Picture* painted, Size pixelSize, bool opaque = true);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  // Takes size, density and insets from another file, so that everything showing this texture
  // shows that file from now on. False, with nothing changed, when it is not a PNG.
  bool refill(const std::string& path);

  // Its pixels were painted anew, in place: a frame that shows it now differs from one before.
  void repainted() {
    serial_ = nextSerial();
    repaints_.clear();
  }
  // For a picture the renderer paints into itself: its pixels from now on are those of `other`, a
  // picture of its size that the renderer made, which is handed back its own in their place. A
  // kept picture moved on shifts what stays into another and takes that one as its own, rather
  // than copying the pixels back. A frame that shows it now differs from one before.
  void swapPainted(Picture*& other) {
    std::swap(uploaded_[0], other);
    repainted();
  }
  // The picture it holds, for one that only holds a spare for others of its size to trade with:
  // held so, the spare goes with the device that made it, as every texture's picture does.
  Picture*& heldPicture() { return uploaded_[0]; }
  // Its pixels were painted anew only within these boxes: a frame that showed it before differs
  // from one that shows it now only where they are drawn.
  void repaintedIn(std::vector<TexelBox> boxes);
  // Where its pixels may have changed since it had that serial; nothing where that is not known.
  std::optional<std::vector<TexelBox>> repaintedSince(std::uint64_t serial) const;

  const std::string& path() const { return path_; }
  // Different for every texture made and every refill, so that a frame can tell pictures apart.
  std::uint64_t serial() const { return serial_; }
  Size size() const { return pixelSize_ * (1.f / density_); }
  Size pixelSize() const { return pixelSize_; }
  float density() const { return density_; }
  const Insets& insets() const { return insets_; }

  // For a frame being drawn: has the decoder start on the pixels unless they are uploaded at this
  // reduction already, before any that are decoded for a screen still to open.
  void decodeSoon(int reduction);
  // For a screen still to open: has the decoder make the whole pixels, after what frames being
  // drawn need, unless a copy of any size is on the renderer or on its way there. With
  // `halvedToo`, the halved copy of a large picture that is not opaque, and the copies halved once
  // and twice of a small one, are made from the same reading.
  void decodeAhead(bool halvedToo = false);
  // For the canvas. Null when the pixels cannot be decoded. Waits for the decoder, and uploads
  // whatever is left at once.
  Picture* upload(Device* device, int reduction);
  // For the canvas, without waiting: hands the pixels to the decoder, and once they are decoded
  // uploads them a band of rows at a time, at least one band and more until `deadline`. True once
  // upload() has nothing left to do, or the picture cannot be decoded.
  bool ready(Device* device, int reduction, std::chrono::steady_clock::time_point deadline);
  bool uploaded(int reduction) const { return uploaded_[reduction] != nullptr; }
  // Whether its pixels are drawn each time it goes up to the renderer, when it is painted: nothing
  // to wait for.
  bool madeOnPaint() const { return static_cast<bool>(make_); }
  // Whether a copy of any size is on the renderer.
  bool uploaded() const {
    return std::ranges::any_of(uploaded_, [](const Picture* copy) { return copy; });
  }
  // Whether every pixel is fully opaque: from the file's header before it is decoded, from the
  // pixels once they are.
  bool opaque() const { return opaque_; }
  // For the canvas, between frames: uploads the whole pixels if the decoder has them ready,
  // without waiting, a band of rows at a time until `deadline`, and then the smaller copies that
  // it made with them. True once they are on the renderer or cannot be.
  bool uploadIfDecoded(Device* device, std::chrono::steady_clock::time_point deadline);
  // For the canvas, as it paints a frame.
  static void framePainted();
  // How many frames the canvases have painted so far.
  static std::uint64_t framesPainted();
  // For the canvas, between frames: the pictures that TextureCache::uploadBehind was given go to
  // the decoder once a frame has been painted since, and up to the renderer as they are decoded,
  // until `deadline`.
  static void uploadBehind(Device* device, std::chrono::steady_clock::time_point deadline);
  // For a text that a screen still to open shows, its pixels made on paint: drawn and uploaded in
  // the time between frames, in turn with what uploadBehind has, so that the frame that opens the
  // screen only shows it. Once up it is idle as any picture is, shown or not; one that nothing
  // holds any more by then is left.
  static void drawAhead(const std::shared_ptr<Texture>& text);
  // For the canvas, between frames, for pictures that a frame has and does not show, as a screen
  // beneath one that covers it: those not on the renderer at the size the frame has them are
  // decoded, unless the decoder has them ready, and uploaded until `deadline`, as long as each is
  // small, those made so and not shown since hold little, and the uploaded pictures and they no
  // more than is kept beneath. What moves on beneath (a figure's next pose) is then there when the
  // screen on top closes.
  static void uploadBeneath(Device* device, const std::vector<std::pair<Texture*, int>>& pictures,
                            std::chrono::steady_clock::time_point deadline);
  // For the canvas, between frames, for the pictures that closing the screen on top would show,
  // those the frame has beneath that screen's backdrop down to the next: while the pointer rests
  // on a button that closes it (TextureCache::readyRevealed), they are kept, and those let go are
  // handed to the decoders, their textures made while they decode (a large one's on storage whose
  // pages a thread of its own has touched), and uploaded as they come, until `deadline`; a frame
  // with nothing beneath ends that.
  // Whether uploadRevealed has anything to do: the canvas finds those pictures only then.
  static bool revealing();
  static void uploadRevealed(Device* device, const std::vector<std::pair<Texture*, int>>& pictures,
                             std::chrono::steady_clock::time_point deadline);
  // Where the copy at this reduction is fully opaque, in its own texels; empty until it is on its
  // way to the renderer, and for a picture that is opaque throughout.
  const TexelBox& interior(int reduction) const { return interior_[reduction]; }
  // Where the copy at this reduction has texels that are not fully transparent, known as the
  // interior is; empty when that is not known.
  const TexelBox& visible(int reduction) const { return visible_[reduction]; }
  // Which blocks of that copy show at all, known as `visible` is.
  const SeeThroughBlocks& blocks(int reduction) const { return blocks_[reduction]; }
  // The size of the copy at this reduction, in texels.
  Size reducedSize(int reduction) const;
  // For the canvas, before its renderer goes.
  static void releaseAll();
  // For a device on its way out, while it can still destroy what it made: the pictures made on it
  // go from every texture, which otherwise kept them and later destroyed them through it, gone.
  static void releaseOn(const Device& device);
  // For the canvas, which makes pictures of its own from these: told of each texture of a picture
  // as it is destroyed, so that what was made from it goes with it.
  static void onLetGo(void (*told)(Picture*));
  // Sets the heap up for pictures: called first thing, before any thread starts.
  static void shareHeap();
  // For a run that paints no frame ahead of what it draws, as the driver's sweeps of saves: no
  // picture is decoded ahead for a screen still to open; one that a frame draws is decoded then.
  static void decodeNothingAhead();
  // Much was freed besides pictures: a decoder gives the heap's holes back soon; `now`, at once.
  static void giveBackHeapSoon(bool now = false);
  // The window's thread begins a frame, or has ended it and waits for the next: the heap's holes
  // are given back between frames, as a trim holds the heap every thread shares until it is done.
  static void frameUnderWay(bool underWay);
  // For the canvas, for every picture in a frame, painted or not: an open screen still uses it.
  void markUsed(std::uint32_t now) {
    if (!framed_) ++idleChanges_;
    lastUsed_ = now;
    if (madeBeneath_ && up_) bytesMadeBeneath_ -= bytes();
    madeBeneath_ = false;
    framed_ = true;
  }
  // For the canvas, for a picture in a frame that opaque art covers: a screen beneath the one on
  // top, which shows it again when that one closes.
  void markBeneath(std::uint32_t now) {
    // Marked again while it still counts as beneath, it changes nothing that releaseIdle finds.
    if (now - lastBeneath_ > kIdleMilliseconds) ++idleChanges_;
    lastBeneath_ = now;
  }
  // For the canvas, for a picture in a frame that shows it other than through a still layer that
  // holds: one that only such a layer shows is not needed to paint the frame.
  void markOutsideLayer(std::uint32_t now) { lastOutsideLayer_ = now; }
  // For the canvas, for every picture in a frame: the copy it draws. A picture kept up that has
  // been drawn keeps and makes ahead only the smaller copies that were drawn.
  void markDrawn(int reduction) {
    const auto size = static_cast<std::uint8_t>(1u << reduction);
    if ((drawnSizes_ & size) == 0) ++idleChanges_;
    drawnSizes_ |= size;
  }
  bool drawnSmaller() const { return (drawnSizes_ & ~1u) != 0; }
  // Once the uploaded pictures hold more than is worth keeping, lets go of those that no frame has
  // had for a while; they are decoded again if they come back. Those beneath an open screen go
  // only when the pictures hold more still, the one shown longest ago first.
  static void releaseIdle(std::uint32_t now);
  // The bytes of pictures that releaseIdle let go since it was last asked.
  static std::size_t takeBytesLetGo();
  // Never let go for idleness: a picture any tap may show at once, such as the touch sparks, whose
  // decoding would otherwise hold the tap's first frames back after a quiet while.
  // Let go again: the screen that kept it up is gone.
  void keepUp(bool kept = true) {
    if (keptUp_ != kept) ++idleChanges_;
    keptUp_ = kept;
  }
  bool keptUp() const { return keptUp_; }
  // Whether nothing of it is on the renderer, on its way there, or with the decoders.
  bool untouched() const;
  // Read ahead for a screen that is not to open after all: at the end of the next frame, unless a
  // frame has had it since it was read, or has it beneath, or it is kept up, its textures, its
  // decoded pixels and what the decoders still have to make of it are let go at once.
  static void letGoUnshown(std::vector<std::shared_ptr<Texture>> textures);
  // How many times a picture's file has been read and decoded, for the tests.
  static std::uint64_t filesDecoded();
  // For the tests: `told` is called with each picture file's path as a decoder is about to read
  // it, on the decoder's thread, and may keep that picture from coming for as long as it likes.
  static void tellBeforeReading(void (*told)(const std::string& path));
  // How many pixels were put in the device's order on the game's thread as they went up, for the
  // tests; those the decoders put in order as they made them are not counted.
  static std::uint64_t pixelsOrderedGoingUp();
  // Whether no file waits for the decoders or is being read by them, for the tests. A file counts
  // as decoded as its reading begins; one may wait a while for room behind others in hand.
  static bool decodersAtRest();
  // How many times the decoders have given the heap's holes back, for the tests.
  static std::uint64_t heapTrims();
  // For the window's frame log: how long the renderer has taken, in all, to make textures for
  // pictures; and the largest picture made since the last call, with its size in megabytes.
  static std::chrono::nanoseconds timeMaking();
  static std::pair<std::string, float> takeLargestMade();
  // How many textures the renderer has been asked to make for pictures, for the tests.
  static std::uint64_t texturesMade();
  // How many Texture objects have been destroyed: a frame written down earlier may point at one
  // only while this has not changed.
  static std::uint64_t texturesDestroyed();
  // Whether the texture at this reduction was made before its pixels came, and waits for them.
  bool madeEarly(int reduction) const { return madeEarly_[reduction] != nullptr; }

 private:
  friend class TextureCache;

  // Pixels on their way to the renderer, and how many of their rows are there.
  struct Staged {
    Picture* texture = nullptr;
    Pixels pixels;
    int rows = 0;
    Device::PixelOrder orderedBy = nullptr;
  };

  void release();
  // Framed since it last went up ahead, and nothing of it still on its way up.
  bool settled() const;
  // A copy of the pixels it was given, or, if they are made on paint, the pixels drawn anew: none
  // are kept beside what is on the renderer.
  Pixels ownPixels() const;
  // Up, or on its way up, ahead of any frame that shows it: not idle before one has.
  void markAhead(std::uint32_t now) {
    markUsed(now);
    framed_ = false;
    ++idleChanges_;
  }
  // While the decoder has the pixels in hand and there is time before `deadline`: makes the texture
  // they will go into at this reduction, at the size the file's header gives, so that the frame
  // that first shows the picture only uploads them.
  void makeEarly(Device* device, int reduction, std::chrono::steady_clock::time_point deadline);
  bool stage(Device* device, int reduction, PreparedPixels prepared);
  void uploadRows(int reduction, std::chrono::steady_clock::time_point deadline);
  std::size_t bytes() const;

  static std::uint64_t nextSerial();
  // Whether releaseIdle has to look its pictures over again in this frame (IdleWalk).
  static bool idleWalkDue(std::uint32_t now);

  // Counts the changes to what releaseIdle reads of the pictures up, but for the times they were
  // last used, which only grow: what is up, kept up, settled, drawn and beneath.
  static inline std::uint64_t idleChanges_ = 0;
  // The bytes of the pictures up (on the renderer, on their way or made for it), and of those of
  // them made by uploadBeneath and not shown since: kept as they change, so that a picture asked
  // beneath is weighed against the room without adding up every picture up. The crowded town asks
  // beneath for walkers' emoji under opaque art between most frames, and is refused for room.
  static inline std::size_t bytesUp_ = 0;
  static inline std::size_t bytesMadeBeneath_ = 0;
  // Counted among the pictures up, and in bytesUp_.
  void countUp();
  void countDown();
  void madeBeneath();

  std::string path_;
  std::uint64_t serial_ = nextSerial();
  // Its last few repaints in part, oldest first: the serials each went from and to, and where it
  // painted.
  struct Repaint {
    std::uint64_t from, to;
    std::vector<TexelBox> boxes;
  };
  std::vector<Repaint> repaints_;
  Pixels pixels_;
  std::function<Pixels()> make_;
  Size pixelSize_;
  float density_ = 1.f;
  Insets insets_;
  bool undecodable_ = false;
  bool opaque_ = false;
  std::array<TexelBox, kMaxReduction + 1> interior_{};
  std::array<TexelBox, kMaxReduction + 1> visible_{};
  std::array<SeeThroughBlocks, kMaxReduction + 1> blocks_{};
  std::array<Picture*, kMaxReduction + 1> uploaded_{};
  std::array<std::unique_ptr<Staged>, kMaxReduction + 1> staged_{};
  // Made by makeEarly, with nothing in them yet.
  std::array<Picture*, kMaxReduction + 1> madeEarly_{};
  std::uint32_t lastUsed_ = 0;
  std::uint32_t lastBeneath_ = 0;
  std::uint32_t lastOutsideLayer_ = 0;
  // Uploaded by uploadBeneath, and not shown since.
  bool madeBeneath_ = false;
  // Among the pictures up.
  bool up_ = false;
  // In a frame since it last went up ahead of one: only then is it let go soon once no frame has
  // it.
  bool framed_ = false;
  bool keptUp_ = false;
  // The copies a frame has drawn, a bit for each reduction.
  std::uint8_t drawnSizes_ = 0;
};

using TextureRef = std::shared_ptr<Texture>;

// Shares textures by the path that a name resolves to, so that a name follows the search paths.
class TextureCache {
 public:
  static TextureCache& instance();

  // Null, and one line in the log, when the picture is missing or malformed.
  TextureRef load(const std::string& name);
  // Only what is already loaded.
  TextureRef find(const std::string& name) const;
  // Whether the cache alone holds the picture: no node shows it or is to show it, and nothing keeps
  // it for one.
  bool holdsAlone(const Texture& texture) const;
  // Whether a screen's pictures are being read ahead for the pointer resting on its button.
  bool readingForPointer() const;
  // A touch has gone down on the button the pointer read ahead for: until the pointer lets that go,
  // the bytes its screen's pictures hold whole (a button's own pressed face is among them); none
  // for the pointer resting on a button unpressed.
  void pressPointer();
  std::size_t bytesPressedForPointer() const;
  // The bytes, whole, of the pictures the pointer alone reads ahead (none of them up or with the
  // decoders before) that are still on their way up: what the process is still to take on for it.
  std::size_t bytesComingUpForPointer() const;

  // Starts decoding these pictures on a thread of their own, so that their first drawing finds the
  // pixels ready. Uploading stays with the drawing; a picture not ready by then is decoded there.
  // What frames being drawn need is decoded first.
  void decodeAhead(const std::vector<std::string>& names);
  // For a screen that another covers as it opens, as a splash does: once the next frame has been
  // painted, so that what covers it is on the screen first, has these pictures decoded on the
  // decoders' threads and uploaded in the time between frames, ready for when the cover goes.
  void uploadBehind(const std::vector<std::string>& names);
  // For large pictures of a screen still to open, as the town's ground is while the slot list
  // shows: they go up as uploadBehind's do, so that the screen's first frame does not also make
  // their textures (12-18 ms for 2201 by 2082 pixels, which cannot be sliced), and are kept up,
  // shown or not, as long as pixels decoded ahead would be kept.
  void makeAhead(const std::vector<std::string>& names);
  // For the canvas: a picture that a frame shows only within a still layer that holds, and so need
  // not be up to paint it, goes up as uploadBehind's do, ready for when the layer stops holding.
  void upBehind(Texture& texture);
  // For a screen about to open over the one shown, as the finger goes down on the button that
  // opens it: has these pictures decoded at once, a large one with its halved copy (a figure
  // draws its smaller parts from that), and uploaded in the time between frames as they are
  // decoded, so that the release finds most of them on the renderer.
  void uploadAhead(const std::vector<std::string>& names);

  // Drops the textures that nothing shows, once they hold more memory than is worth keeping: looks
  // them over in the canvas's next frame, and drops a few in each frame from then on, so that the
  // save that asks for it holds its frame no longer for it.
  void purgeUnused();
  // A frame's share of what purgeUnused asked for; Texture::releaseIdle calls it.
  void purgeSome();
  // Keeps a small picture that any tap may show up on the renderer for good, once drawn, shown or
  // not (Texture::keepUp).
  void keepUp(const std::string& name);
  // For a screen that one tap may open at once, with no press to decode its pictures while the
  // finger is down (an instant click): has these decoded now as a press would, with the smaller
  // copies it makes, uploaded between frames as they come, and kept up, shown or not, until the
  // same owner keeps others (those it no longer names are let go, unless kept otherwise) or none.
  void keepAhead(const std::string& owner, const std::vector<std::string>& names);
  // For the pointer, resting with no button held over a button that opens a screen: what
  // uploadAhead is asked for while `reading` runs is kept up for the pointer as keepAhead keeps it.
  // letPointerGo lets that go as the pointer moves on, and what the pointer alone had read (nothing
  // of it up or with the decoders before) goes at once (Texture::letGoUnshown), unless a press, a
  // screen or another owner has asked for it since.
  void readForPointer(const std::function<void()>& reading);
  void letPointerGo();
  // For the pointer, resting with no button held over a button that closes the screen on top: what
  // that screen covers comes up again as the pointer stays (Texture::uploadRevealed), so that the
  // close does not wait for the pictures that were let go beneath it. letPointerGo ends it: the
  // next frame that still has them beneath lets go of the pixels decoded for them and not yet up.
  void readyRevealed();
  // A touch going down: what a press readies from now on is this touch's (uploadAhead asked for
  // otherwise than for the pointer).
  void pressBegins();
  // The touch's press has become a drag: what it readied is kept up for a while after the hand last
  // moved, so that the next drag begun on the same door finds it up rather than decoding it all
  // again. One press's screen at a time, and none larger than a screen's share of the cache.
  void pressBecameDrag();
  // Releases what a drag kept once its while is over; Texture::releaseIdle calls it.
  void endKeptForDrag(std::uint32_t now);
  // Within that while after a press became a drag: the hand is moving the map, which needs what
  // the screen shows through its still layer.
  bool draggedLately(std::uint32_t now) const;
  // Forgets every picture, with what the decoders hold or have still to make, as a process just
  // started knows none: for the tests, which launch the game again and again in one process.
  void forget();

 private:
  void upBetweenFrames(const std::vector<std::string>& names, bool kept);
  void readyAhead(const std::vector<std::string>& names);
  // Asked for otherwise than by the pointer: no longer the pointer's alone to let go.
  void claim(const std::vector<std::string>& names);
  // Lets go of what the owner kept up, but for what another owner or the taps keep.
  void dropKept(const std::vector<TextureRef>& before);

  std::unordered_map<std::string, TextureRef> byPath_;
  bool purgeAsked_ = false;
  // Unused when purgeUnused looked them over: each is dropped in its turn if still unused then.
  std::vector<std::string> purging_;
  std::unordered_set<TextureRef> keptUp_;
  std::unordered_map<std::string, std::vector<TextureRef>> keptAhead_;
  bool forPointer_ = false;
  bool pointerPressed_ = false;
  // Read for the pointer with nothing of them up or with the decoders before, and not asked for
  // otherwise since.
  std::vector<TextureRef> pointerAlone_;
  // Readied by the press of the touch that is down, and kept by the last press that became a drag.
  std::vector<TextureRef> pressReadied_;
  std::uint32_t keptForDragUntil_ = 0;
  bool dragged_ = false;
};

}  // namespace engine
