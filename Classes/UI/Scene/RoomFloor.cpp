#include "Classes/UI/Scene/RoomFloor.h"

#include <algorithm>

#include "Classes/UI/Common/SortNode.h"

void RoomFloor::update(float dt) {
  stillFor_ += dt;
  if (stillFor_ >= kPictureKeptFor && picture_.holds()) picture_.letGo();
}

void RoomFloor::drawBranch(engine::Canvas& canvas, const engine::Pen& pen) {
  auto& children = ownChildren();
  const auto walkers = std::ranges::find_if(
      children, [](const auto& child) { return dynamic_cast<SortNode*>(child.get()) != nullptr; });
  const bool shaped =
      canvas.holdsStill() && walkers != children.end() && children.front()->zOrder() >= 0;
  const auto drawn = [](auto from, auto to) {
    return [from, to](engine::Canvas& into, const engine::Pen& with) {
      for (auto child = from; child != to; ++child) (*child)->render(into, with);
    };
  };
  const bool wasThrough = std::exchange(drawnThrough_, false);
  if (shaped && stillFor_ < kDrawnThroughPictureFor) {
    if (picture_.draw(canvas, pen, bounds(), drawn(children.begin(), walkers),
                      drawn(walkers, std::next(walkers)),
                      drawn(std::next(walkers), children.end()))) {
      drawnThrough_ = true;
      return;
    }
  }
  // The first frame drawn as ever at rest lays what lies under the adventurers and has not
  // changed in the picture's frames at once.
  if (shaped && wasThrough && picture_.holds()) {
    drawn(children.begin(), walkers)(canvas, pen);
    picture_.layStillIn(canvas);
    drawn(walkers, children.end())(canvas, pen);
    return;
  }
  Node::drawBranch(canvas, pen);
}
