#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

// A branch that a hand moves about whole, as the town's map is dragged, painted into a picture of
// its own somewhat larger than the window and drawn from there at its place. A frame that only
// moves it copies the picture, one screen of pixels, where drawing the branch itself paints every
// layer of it again; what moves within the branch is painted into the picture where it moved, as
// a window paints what changed. When the window's view leaves it, the picture moves on with the
// view, its pixels that stay shifted within it and only what comes in painted; it is painted whole
// again where it cannot move so, or the branch moves by other than whole pixels.
class KeptPicture {
 public:
  // Draws the branch with `pen` through the picture. `branch` draws it with the pen it is handed,
  // which is `pen` without its move; `bounds` is where it draws anything, in its own points. False,
  // with nothing drawn, where there is no picture to be had (a canvas without a renderer, a
  // turned branch): the branch is then to be drawn as ever.
  using Branch = std::function<void(Canvas&, const Pen&)>;
  bool draw(Canvas& canvas, const Pen& pen, const Rect& bounds, const Branch& branch);
  // As above, and then `movers`, what moves over the branch by itself, as the walkers, drawn
  // over the picture with `pen`, and `front`, what stands in front of them and mostly stays, as
  // the trees and the gate, drawn as `branch` is. The front is kept in a second picture, of the
  // first with the front drawn over it, which the window copies in its place; where a mover
  // meets the front, the window draws that box again from the first picture up. What moves in
  // the front by itself is drawn over the picture in the window's frame, as in the branch.
  bool draw(Canvas& canvas, const Pen& pen, const Rect& bounds, const Branch& branch,
            const Branch& movers, const Branch& front);
  // For a window that draws the branch as ever from this frame on, having drawn it through the
  // picture until the last, with the branch's commands the last it has written down: its frame
  // lays what did not change within the last second in the picture's frames at once
  // (Canvas::layStillAfter).
  void layStillIn(Canvas& window) const {
    if (canvas_) window.layStillAfter(*canvas_);
  }
  // For a branch painted on nothing, as a list's rows: the picture holds the rows alone,
  // see-through where none is, and is laid over what the window drew beneath it. Set before the
  // first draw.
  void setSeeThrough(bool seeThrough) { seeThrough_ = seeThrough; }
  // A see-through picture laid over the window only where its frame draws anything, in squares of
  // its picture (Canvas::tilesPainted), rather than whole: cheaper where its branch draws little
  // of its box, as the skill pages do, and no cheaper where it draws most of it, as the lists do.
  void setLaidWhereItDraws(bool where) { laidWhereItDraws_ = where; }
  // Lets go of the picture and of what painted it.
  void letGo();
  ~KeptPicture() { letGo(); }
  bool holds() const { return picture_ != nullptr; }
  // How often the picture has been painted whole, for the tests.
  int paintedWhole() const { return paintedWhole_; }
  // How often it has been moved on with the view, painted only where its pixels came in.
  int movesOn() const { return movesOn_; }
  // How often the front's picture has been moved on with it.
  int frontMovesOn() const { return frontMovesOn_; }
  // How often it has been painted at all, whole or in part.
  int paints() const { return paints_; }
  // Whether its last paint began with its canvas's still layer, copied where it was painted.
  bool paintedOverLayer() const { return canvas_ && canvas_->paintedOverLayer(); }
  // How often the picture with the front has been painted, whole or in part.
  int frontPaints() const { return frontPaints_; }

 private:
  // Chooses what the picture holds around the view, in the branch's unmoved points, a margin
  // each way, and makes a picture of its size. False when none can be made.
  bool placeAround(Canvas& canvas, const Rect& view, const Rect& bounds, Vec2 move);

  // Where the view has left what the picture holds, moves what it holds on by whole pixels to
  // hold the view again, as placed anew but at the picture's size: the pixels that stay are
  // shifted within the picture, and its canvas is told that only what came in is to be painted.
  // False, with nothing changed, where it cannot be moved so.
  bool moveOn(Canvas& canvas, const Rect& view, const Rect& bounds);

  // Ends the frame of `kept` and paints it into `picture` if it changed, `fresh` or `moved`,
  // between the frame of `window` written down and painted. False where the picture could not be
  // painted into.
  bool paintInto(Canvas& window, Canvas& kept, Texture& picture, bool fresh, int& paints,
                 bool moved = false);

  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<Texture> picture_;
  // Of the picture's size, what its pixels that stay, and its layer's and the front's, are shifted
  // into as it moves on, each then taking the place of what it was shifted from.
  // Held in a texture so that it goes with its device: a room let go as the game shuts down lets
  // go of its picture after the device is gone.
  std::unique_ptr<Texture> spare_;
  // The picture with the front over it, and what paints it; placed with the first.
  std::unique_ptr<Canvas> frontCanvas_;
  std::unique_ptr<Texture> frontPicture_;
  bool frontFresh_ = false;
  // Moved on with the first, and not painted where its pixels came in yet.
  bool frontMoved_ = false;
  int frontPaints_ = 0;
  // What the picture holds, in the branch's unmoved points, and how many pixels make a point there.
  Rect area_;
  float pixelsPerPoint_ = 0.f;
  // Placed anew, and not painted there yet.
  bool fresh_ = false;
  // Moved on, and not painted where its pixels came in yet.
  bool moved_ = false;
  bool seeThrough_ = false;
  bool laidWhereItDraws_ = false;
  int paintedWhole_ = 0;
  int movesOn_ = 0;
  int frontMovesOn_ = 0;
  int paints_ = 0;
};

}  // namespace engine
