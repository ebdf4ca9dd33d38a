#pragma once

#include <functional>
#include <limits>

#include "engine/base/Geometry.h"

namespace engine {

class Canvas;
class KeptPicture;
struct Pen;

// When a view that a hand moves about, as the town's map, a wide room or a list, is drawn through
// its KeptPicture, and when the picture is let go. While the hand moves the view, and for a moment
// after it rests, a frame copies the picture where drawing the view as ever would paint all of it
// again; then the view is drawn as ever, and the picture is kept a while longer, so that a hand
// that drags it to and fro finds it there, and is let go after that.
class HandRest {
 public:
  // How long after the hand's last move the view is still drawn through its picture: the frames
  // of a drag come a finger's pause apart at times, and each drawn as ever between them would
  // paint the whole view again.
  static constexpr float kDrawnThroughFor = 0.25f;
  // How long after the hand's last move the picture is kept.
  static constexpr float kKeptFor = 3.f;

  // The hand has moved the view.
  void moved() { stillFor_ = 0.f; }
  // A move counts only where the view has left where it was: a drag held against an edge of what
  // it shows moves nothing.
  void moved(Vec2 from, Vec2 to) {
    if (to != from) moved();
  }
  // Time passes, for a holder that lets go of its picture by a rule of its own.
  void pass(float dt) { stillFor_ += dt; }
  // Time passes; the picture is let go once the view has stood still as long as it is kept.
  void pass(float dt, KeptPicture& picture);
  // Whether the hand has moved the view lately enough for it to be drawn through its picture.
  bool drawsThrough() const { return stillFor_ < kDrawnThroughFor; }

  // A view drawn in layers: what lies under its movers, the movers, and what stands in front of
  // them (KeptPicture's draw with movers and a front), then `over`, if any, drawn over all of it
  // as ever.
  // Each drawn with the pen it is handed, as KeptPicture's branches are.
  using Branch = std::function<void(Canvas&, const Pen&)>;
  struct Layers {
    Branch under;
    Branch movers;
    Branch front;
    Branch over;
  };
  // Draws the layers through `picture` while drawsThrough(); the first frame drawn as ever after
  // lays what lies under the movers and did not change in the picture's frames at once
  // (KeptPicture::layStillIn). False, with nothing drawn, where the view is to be drawn as ever.
  // Called for each frame of the view; one that is not in its layers (a screenshot's canvas, which
  // holds nothing still, or a layer missing) calls drawnAsEver() in its place.
  bool drawInLayers(KeptPicture& picture, Canvas& canvas, const Pen& pen, const Rect& bounds,
                    const Layers& layers);
  void drawnAsEver() { drawnThrough_ = false; }

 private:
  // Seconds since the hand last moved the view: long since, at first.
  float stillFor_ = std::numeric_limits<float>::infinity();
  // The view's last frame was drawn through the picture, by drawInLayers.
  bool drawnThrough_ = false;
};

}  // namespace engine
