/*
 * Draws the room in three parts split at its first SortNode child (what comes before it, the node
 * itself, what comes after), so that HandRest can handle each part differently, and falls back to
 * Node's plain drawing when the split does not apply.
 */
#include "Classes/UI/Scene/RoomFloor.h"

#include <algorithm>

#include "Classes/UI/Common/SortNode.h"

void RoomFloor::update(float dt) {
  handRest_.pass(dt, picture_);
}

void RoomFloor::drawBranch(engine::Canvas& canvas, const engine::Pen& pen) {
  auto& children = ownChildren();
  const auto walkers = std::ranges::find_if(
      children, [](const auto& child) { return dynamic_cast<SortNode*>(child.get()) != nullptr; });
  // An empty child list also has no walkers, so the && stops before front() is called on it.
  const bool shaped =
      canvas.holdsStill() && walkers != children.end() && children.front()->zOrder() >= 0;
  // The closure copies the iterators, not the children, so it serves only while the child list
  // stays unchanged.
  const auto drawn = [](auto from, auto to) {
    return [from, to](engine::Canvas& into, const engine::Pen& with) {
      for (auto child = from; child != to; ++child) (*child)->render(into, with);
    };
  };
  if (!shaped) {
    handRest_.drawnAsEver();
    Node::drawBranch(canvas, pen);
    return;
  }
  const engine::HandRest::Layers layers{
      .under = drawn(children.begin(), walkers),
      .movers = drawn(walkers, std::next(walkers)),
      .front = drawn(std::next(walkers), children.end()),
      .over = {},
  };
  if (!handRest_.drawInLayers(picture_, canvas, pen, bounds(), layers)) {
    Node::drawBranch(canvas, pen);
  }
}
