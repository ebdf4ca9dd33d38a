/*
 * Records where the node has been as a queue of ageing joints and draws a textured strip through
 * them. update() appends at the back and drops faded joints from the front, the oldest since all
 * age alike. draw() joins each neighbouring pair with a quad, narrowed and faded by age.
 */
#include "engine/scene/Ribbon.h"

namespace engine {

Ribbon::Ribbon(const std::string& picture, float fadeSeconds, float shortestSegment, float width)
    : texture_(TextureCache::instance().load(picture)),
      fadeSeconds_(fadeSeconds),
      shortestSegment_(shortestSegment),
      width_(width) {
  setUpdates(true);
}

void Ribbon::update(float dt) {
  for (Joint& joint : joints_) joint.age += dt;
  while (!joints_.empty() && joints_.front().age >= fadeSeconds_) joints_.pop_front();
  if (joints_.empty() || joints_.back().position.distanceTo(position()) >= shortestSegment_) {
    joints_.push_back({position()});
  }
}

Vec2 Ribbon::halfWidthAt(std::size_t joint) const {
  // An end joint has one neighbour, so its own position stands in for the other.
  const Vec2 along = (joints_[std::min(joint + 1, joints_.size() - 1)].position -
                      joints_[joint > 0 ? joint - 1 : 0].position)
                         .normalized();
  // At a width of 10, a joint halfway through its fade gets 2.5 to either side.
  return Vec2{-along.y, along.x} * (width_ / 2 * (1.f - joints_[joint].age / fadeSeconds_));
}

void Ribbon::draw(Canvas& canvas, const Pen& pen) {
  if (!texture_) return;
  // Joints are in the parent's space, so the node's own placement is taken out.
  const Transform to = pen.transform * toParent().inverse();
  const auto count = static_cast<float>(joints_.size());
  for (std::size_t i = 0; i + 1 < joints_.size(); ++i) {
    const Vec2 tail = joints_[i].position;
    const Vec2 head = joints_[i + 1].position;
    const Vec2 tailSide = halfWidthAt(i);
    const Vec2 headSide = halfWidthAt(i + 1);
    const auto alpha = static_cast<std::uint8_t>(pen.tint.a * (1 - joints_[i].age / fadeSeconds_));
    const auto along = static_cast<float>(i);
    canvas.drawQuad(texture_.get(),
                    {to.apply(tail - tailSide), to.apply(head - headSide),
                     to.apply(head + headSide), to.apply(tail + tailSide)},
                    {along / count, 0.f, (along + 1) / count, 1.f}, pen.tint.withAlpha(alpha),
                    pen.blend);
  }
}

}  // namespace engine
