#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

// Pictures of small figures, each pose drawn once, upright, at the size the window shows it, and
// shown from then on as one picture in place of its 15 to 20 turned parts. Figures of one look in
// one pose share it: a town's walkers pass through the few poses of a walk's cycle again and again.
// The poses lie side by side on a few large pictures (sheets) on the renderer, cut to what shows
// of them, with no copy of their pixels kept beside; bounded in bytes, the least used let go
// first. The sheets go with the first frame that has them only beneath a screen covering the
// whole stage, while a screen read ahead for the pointer comes up beside the town, and once no
// frame shows them for a while, as when the town is left, so that what other screens hold does
// not grow by them.
class PosePictures {
 public:
  // What a pose's picture is drawn for: the figure's data and skin, its tint and blending, its
  // pen's turn and size in pixels, and the pose itself, as numbers that say it whole (the tracks'
  // animations and their times on the frame's grid).
  struct Key {
    bool operator==(const Key&) const = default;
    const void* data = nullptr;
    const void* skin = nullptr;
    // The atlas's serial: a figure read again may come at the same address.
    std::uint64_t atlas = 0;
    std::uint32_t tint = 0;
    int blend = 0;
    std::array<float, 4> turn{};
    float pixelsPerPoint = 0.f;
    // Up to kTracks tracks, the rest left empty.
    static constexpr int kTracks = 4;
    std::array<std::pair<const void*, int>, kTracks> pose{};
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  // Where a pose's picture lies on its sheet, and where its top left corner lies from the
  // figure's origin, in whole pixels, right and up; nothing shows where width is 0.
  struct Shown {
    Texture* sheet = nullptr;
    TextureRegion region;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
  };

  static PosePictures& instance();
  // The side of a sheet, in pixels.
  static constexpr int kSheetSide = 1024;
  // Four sheets of 4 MB, at 4 bytes a pixel on the renderer: the poses that some twenty-five
  // walkers in view come round to within their walks' cycles, some 1,000 to 1,200. Three held
  // 850 to 1,000, and poses still shown were let go for the next of a cycle and painted again,
  // two or three a frame. A fourth sheet is made only once three are full.
  static constexpr std::size_t kMostBytes = std::size_t{4} * kSheetSide * kSheetSide * 4;
  // A screen read ahead for the pointer that brings more than this, or more than the sheets may
  // hold where that is less, has the sheets make room for it: three sheets' bytes, as before a
  // crowd's fourth sheet, so that a screen read ahead beside the town still finds the room it did.
  static constexpr std::size_t kScreenAheadBytes = std::size_t{3} * kSheetSide * kSheetSide * 4;
  // Frames in a row that show none of the sheets, no screen covering them, before they all go: a
  // tenth of a second, as figures may pass out of the view and back.
  static constexpr int kUnshownFrames = 6;

  // The picture held for the key, or null. Where none is, `paints` says whether one may be drawn
  // now (add): not where no picture can be painted (no renderer), nor while the sheets are let go
  // for a frame that does not show them (`atlas` is then watched until a frame shows it). A pose
  // held keeps `atlas`, the picture its parts are drawn from, in use for the next new pose.
  struct Found {
    const Shown* shown = nullptr;
    bool paints = false;
  };
  Found find(Canvas& canvas, const Key& key, const TextureRef& atlas);
  // The picture for a key that find did not hold, drawn by `parts` into a canvas over the stage
  // area `area` (whose corners lie on pixels' corners of `canvas`, `left`/`top` pixels from the
  // figure's origin). `parts` draw the figure with its origin at the stage's, wherever it stands,
  // so that the picture depends on the key alone. `cycle` is how many of the frame's grid steps
  // the pose's animation takes to come round, after which a figure that goes on as it does shows
  // the pose again. Nothing where it cannot be painted or placed (the sheets full of poses shown
  // in the frames it must keep).
  const Shown* add(Canvas& canvas, const Key& key, const Rect& area, int left, int top, int cycle,
                   const std::function<void(Canvas&)>& parts);

  // A figure of the frame being written down that shares poses lies wholly beyond the clip, so
  // that nothing of it is drawn: in a window with no screen over it, the sheets stay as for a
  // figure shown, as a dragged town's walkers pass out of the view and back.
  void passedBeyondTheClip() { beyondTheClip_ = true; }

  // The bytes the sheets hold on the renderer, and the most they may. Under one sheet's bytes,
  // a single smaller sheet holds that many.
  std::size_t bytes() const;
  void setMostBytes(std::size_t most);
  // Lets every picture go, as a renderer that goes takes its pictures with it.
  void clear();
  // How many pictures were drawn, and how many found again, for the tests and the counters.
  std::uint64_t drawn() const { return drawn_; }
  std::uint64_t found() const { return found_; }
  // Whether the sheets were let go for frames that did not show them, and none are made again
  // until a frame shows a figure that drew its parts meanwhile.
  bool resting() const { return resting_; }

 private:
  // A row of poses across a sheet, and the spans of it still free, left to right.
  struct Shelf {
    int top = 0;
    int height = 0;
    std::vector<std::pair<int, int>> free;
  };
  struct Sheet {
    std::unique_ptr<Texture> texture;
    Picture* picture = nullptr;
    std::vector<Shelf> shelves;
    int bottom = 0;
  };
  struct Entry {
    Key key;
    Shown shown;
    int sheet = -1, shelf = -1, x = 0, width = 0;
    // The frame it was last shown in (frames()): a picture that a frame written down, or the
    // frame painted last, has is never let go.
    std::uint64_t usedAt = 0;
    // Its animation's steps on the frame's grid (add).
    int cycle = 0;
  };
  using Order = std::list<Entry>;
  struct Place {
    int sheet = -1, shelf = -1, x = 0;
  };

  PosePictures();
  bool paint(Canvas& canvas, const Rect& area, int width, int height,
             const std::function<void(Canvas&)>& parts, std::vector<std::uint32_t>& words);
  int sheetSide() const;
  int mostSheets() const;
  std::optional<Place> placeIn(int width, int height);
  std::optional<Place> place(Device* device, int width, int height);
  // Makes room on full sheets for a pose of this size, letting others go; where it then lies.
  std::optional<Place> makeRoom(int width, int height);
  void letGo(Order::iterator entry);
  // Lets the poses and their sheets go, resting or not.
  void dropSheets();
  // At the end of each frame of the window: the sheets go after a frame that has them only
  // beneath a covering screen, or after kUnshownFrames that showed none.
  static void afterFrame(const Canvas& canvas);
  // The window's frames painted so far, less the pictures' own paints.
  std::uint64_t frames() const { return Texture::framesPainted() - ownPaints_; }

  Order order_;
  std::unordered_map<Key, Order::iterator, KeyHash> byKey_;
  std::vector<Sheet> sheets_;
  Device* device_ = nullptr;
  std::size_t mostBytes_ = kMostBytes;
  std::uint64_t ownPaints_ = 0;
  std::uint64_t drawn_ = 0;
  std::uint64_t found_ = 0;
  // The shortest cycle of the poses added since the sheets were last let go.
  int shortestCycle_ = 0;
  bool painting_ = false;
  // The window's frames in a row that showed none of the sheets.
  int unshown_ = 0;
  // Whether a figure of the frame under way lay beyond the clip (passedBeyondTheClip).
  bool beyondTheClip_ = false;
  bool resting_ = false;
  // Resting while the pictures the pointer reads ahead come up
  // (TextureCache::bytesComingUpForPointer).
  bool forPointer_ = false;
  // The atlases of figures that drew their parts while resting.
  std::vector<std::weak_ptr<Texture>> watched_;
};

}  // namespace engine
