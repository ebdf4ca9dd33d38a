#pragma once

#include <functional>
#include <string>
#include <string_view>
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
  // Once a frame: the node the pointer rests on has been freed (its screen closed, or the stage
  // let go, under a pointer that has not moved), and what was read ahead for it goes with it.
  void forgetGoneHover();
  // The node the pointer rests on, as the last hover found it; null over nothing.
  const Node* hovered() const { return hovered_.get(); }

  // The keys that the screen on top answers, as a finger would. A screen names, by the key's name
  // as SDL gives it (kEscape, kReturn, "7", kBackspace), the button that the key taps: Escape its
  // way out, its close or back button; Return the default answer of a question; a pad's own keys.
  // Kept weakly, so they leave with their screen.
  static constexpr const char* kEscape = "Escape";
  static constexpr const char* kReturn = "Return";
  static constexpr const char* kBackspace = "Backspace";
  void answerKey(Node& button, std::string key);
  // A way out with no button of its own, such as a tap outside the pop-up: the action, which the
  // key runs while no modal screen lies over `screen` and which tells whether it answered (a menu
  // folded already has nothing to fold). Named again, the action is replaced.
  void answerKey(Node& screen, std::string key, std::function<bool()> action);
  // A pop-up inside a screen, such as a tooltip or a drop-down menu, that the screen shows and
  // hides: while it is on show with nothing modal over it, Escape hides it, before any screen's
  // way out, as it lies over its screen: `hide`, or else the pop-up is simply hidden. Kept weakly.
  void hideOnEscape(Node& popUp, std::function<void()> hide = {});
  // Answers the key as the newest of those named for it that is on show and uncovered: a button
  // that a touch at its middle would reach, so that one hidden, greyed or covered by another
  // screen is passed over. Escape hides the topmost pop-up on show first. False when there is
  // none, as on a screen with no way back.
  bool pressKey(Node& root, std::string_view key);

  const Touch& touch() const { return touch_; }
  // Whether the touch going on is a key's tap on its button, which no finger made.
  bool isKeyTap() const { return keyTap_; }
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
  bool hideTopPopUp(Node& root);
  void finish(Phase phase);
  void cancelButtonsOfDrag();

  Touch touch_;
  bool down_ = false;
  bool keyTap_ = false;
  std::vector<Claim> claims_;
  Weak<Node> hovered_;
  // Whether hovered_ was set to a node, which a freed node leaves null.
  bool hovering_ = false;
  struct KeyAnswer {
    std::string key;
    Weak<Node> node;
    // Empty for a button, which the key taps.
    std::function<bool()> action;
  };
  std::vector<KeyAnswer> keys_;
  struct PopUp {
    Weak<Node> node;
    std::function<void()> hide;
  };
  std::vector<PopUp> popUps_;
};

}  // namespace engine
