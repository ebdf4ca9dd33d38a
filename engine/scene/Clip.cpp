/*
 * Draws the branch once for each rectangle that stays visible, with the canvas clipped to it, so
 * an inverted clip may draw the same children four times.
 */
#include "engine/scene/Clip.h"

namespace engine {

void Clip::drawBranch(Canvas& canvas, const Pen& pen) {
  const Rect all = canvas.clip();
  const Rect hole = window().intersection(all);
  std::vector<Rect> areas{inverted_ ? all : hole};
  if (inverted_ && !hole.size.empty()) {
    // The strips below and above take the full width, the sides only the hole's height, so none
    // overlap.
    areas = {{all.left(), all.bottom(), all.size.width, hole.bottom() - all.bottom()},
             {all.left(), hole.top(), all.size.width, all.top() - hole.top()},
             {all.left(), hole.bottom(), hole.left() - all.left(), hole.size.height},
             {hole.right(), hole.bottom(), all.right() - hole.right(), hole.size.height}};
  }
  for (const Rect& area : areas) {
    if (area.size.empty()) continue;
    canvas.pushClip(area);
    Node::drawBranch(canvas, pen);
    canvas.popClip();
  }
}

}  // namespace engine
