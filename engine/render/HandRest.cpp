/*
 * Each frame either copies a moving view's picture, paints one settling frame from its layers, or
 * leaves the drawing to the caller.
 */
#include "engine/render/HandRest.h"

#include <utility>

#include "engine/render/Canvas.h"
#include "engine/render/KeptPicture.h"

namespace engine {

void HandRest::pass(float dt, KeptPicture& picture) {
  pass(dt);
  // Time starts at infinity, so a picture held before any move goes at the first pass.
  if (stillFor_ >= kKeptFor && picture.holds()) picture.letGo();
}

bool HandRest::drawInLayers(KeptPicture& picture, Canvas& canvas, const Pen& pen,
                            const Rect& bounds, const Layers& layers) {
  // Cleared first, so the settling frame below comes once, not on every still frame.
  const bool wasThrough = std::exchange(drawnThrough_, false);
  if (drawsThrough() &&
      picture.draw(canvas, pen, bounds, layers.under, layers.movers, layers.front)) {
    if (layers.over) layers.over(canvas, pen);
    drawnThrough_ = true;
    return true;
  }
  if (!wasThrough || !picture.holds()) return false;
  layers.under(canvas, pen);
  picture.layStillIn(canvas);
  layers.movers(canvas, pen);
  layers.front(canvas, pen);
  if (layers.over) layers.over(canvas, pen);
  return true;
}

}  // namespace engine
