#pragma once

#include <deque>

#include "engine/scene/Node.h"

namespace engine {

// A trail that follows the node's position and fades behind it.
class Ribbon : public Node {
 public:
  Ribbon(const std::string& picture, float fadeSeconds, float shortestSegment, float width);

  void update(float dt) override;

 protected:
  void draw(Canvas& canvas, const Pen& pen) override;

 private:
  struct Joint {
    Vec2 position;
    float age = 0.f;
  };

  // Half the ribbon's width, across it, at a joint.
  Vec2 halfWidthAt(std::size_t joint) const;

  TextureRef texture_;
  float fadeSeconds_;
  float shortestSegment_;
  float width_;
  std::deque<Joint> joints_;
};

}  // namespace engine
