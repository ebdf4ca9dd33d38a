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
  // The pointer has moved to the point with no button held. The node that a touch there would
  // reach first hears `hovered` as the pointer comes over it, and not again until the pointer has
  // been elsewhere. Nothing is heard while a touch is down.
  void hover(Node& root, Vec2 point);
  // The pointer has left the window: coming back over the same node is coming anew. What the
  // pointer read ahead as it came over a node is let go as it moves on, unless a press or a screen
  // has taken it (TextureCache::readForPointer).
  void unhover();

  // A button that does what the Escape key does while its screen is on top: its close or back
  // button. Kept weakly, so it leaves with its screen.
  void answerEscape(Node& node);
  // Taps the screen's close or back button, as a finger would: one that a touch at its middle
  // would reach, so that one hidden, greyed or covered by another screen is passed over. The
  // newest of those wins. False when there is none, as on a screen with no way back.
  bool escape(Node& root);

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
  // The node that a touch going down at the point would reach first, or null: a button, a modal
  // node or one that swallows it, as begin() would find them, asked with nothing changed.
  static Node* reached(Node& root, Vec2 point);
  void tell(const Claim& claim, Phase phase) const;
  void finish(Phase phase);
  void cancelButtonsOfDrag();

  Touch touch_;
  bool down_ = false;
  std::vector<Claim> claims_;
  Weak<Node> hovered_;
  std::vector<Weak<Node>> escapes_;
};

}  // namespace engine
