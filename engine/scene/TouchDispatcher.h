#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Hands the one touch to the nodes of a tree. It also posts the events kBegan, kMoved and kEnded,
// whose listeners read touch().
class TouchDispatcher {
 public:
  static constexpr const char* kBegan = "onTouchBegan";
  static constexpr const char* kMoved = "onTouchMoved";
  static constexpr const char* kEnded = "onTouchEnded";

  void begin(Node& root, Vec2 point);
  void move(Vec2 point);
  void end(Vec2 point);
  void cancel();
  void wheel(Node& root, Vec2 point, Vec2 notches);

  const Touch& touch() const { return touch_; }
  bool isDown() const { return down_; }
  bool isHeldBy(const Node* node) const;

  // The nodes that a touch at the point would be offered to, topmost first, down to the first
  // modal one.
  static std::vector<Node*> candidates(Node& root, Vec2 point);

 private:
  using Phase = std::function<void(const Touch&)> TouchHandler::*;

  struct Claim {
    Weak<Node> node;
    std::shared_ptr<const TouchHandler> handler;
  };

  static void collect(Node& node, Vec2 point, std::vector<Node*>& found);
  void tell(const Claim& claim, Phase phase) const;
  void finish(Phase phase);
  void cancelButtonsOfDrag();

  Touch touch_;
  bool down_ = false;
  std::vector<Claim> claims_;
};

}  // namespace engine
