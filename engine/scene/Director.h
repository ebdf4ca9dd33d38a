#pragma once

#include <functional>

#include "engine/base/MessageBox.h"
#include "engine/scene/Node.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

class EditBox;

// A node that takes the keyboard while it is edited. A touch outside it ends the editing.
class KeyboardFocus : public Node {
 public:
  virtual void endEditing() = 0;
};

// Every layout is made for a stage of this size. A wider window shows more on both sides of it,
// so stage points stay the same however wide the window is.
inline constexpr Size kStageSize{1280, 720};

// The root of everything that is shown at one time.
class Scene : public Node {
 public:
  Scene() { setSize(kStageSize); }
};

// Runs the scene: advances it frame by frame, draws it and hands it the input.
class Director {
 public:
  static Director& instance();

  Director();

  // The new scene takes over at the start of the next frame.
  void replaceScene(Scene* scene) { nextScene_ = scene; }
  // Whether a new scene waits to take over.
  bool sceneWaiting() const { return nextScene_.get() != nullptr; }
  Scene* runningScene() const { return scene_.get(); }
  // The running scene with the message box, if there is one, above it.
  Node& root() const { return *root_.get(); }

  // Widens what is shown beyond the stage.
  void setDesignWidth(float width) { designWidth_ = width; }
  // All that is shown, in stage points.
  Rect visibleRect() const {
    return {(kStageSize.width - designWidth_) / 2, 0.f, designWidth_, kStageSize.height};
  }

  // One frame of time: timers, actions, updates. Then the nodes removed meanwhile are freed.
  void step(float dt);
  void draw(Canvas& canvas);

  void touchBegan(Vec2 point);
  void wheel(Vec2 point, Vec2 notches) { touches_.wheel(root(), point, notches); }
  // A key that the open screen answers (TouchDispatcher::answerKey). False where it answers none.
  bool pressKey(std::string_view key) { return touches_.pressKey(root(), key); }
  // The pointer, with no button held, is at the point; off the stage it is over nothing.
  void hover(Vec2 point);
  TouchDispatcher& touches() { return touches_; }

  // The edit box that takes the keyboard, or null. A template, so that only its callers need to
  // know what an edit box is.
  template <class Box = EditBox>
  Box* focus() const {
    return static_cast<Box*>(focus_.running());
  }
  void setFocus(KeyboardFocus* box) { focus_ = box; }

  // Makes the node that shows a posted message: `MessageView::Install` gives it, since a message
  // box is made from a layout. Until then posted messages wait.
  using MessageMaker = std::function<Node*(const Message&)>;
  static void showMessagesWith(MessageMaker maker);

  // Ends the running scene and frees every node.
  void shutDown();
  // How many times a step walked the tree for the nodes that have something to step.
  std::uint64_t activeWalks() const { return activeWalks_; }

 private:
  void switchScene();
  void showPendingMessage();

  Ref<Node> root_;
  Ref<Scene> scene_;
  Ref<Scene> nextScene_;
  Weak<KeyboardFocus> focus_;
  TouchDispatcher touches_;
  float designWidth_ = kStageSize.width;
  std::vector<Node*> active_;
  // Node::activityChanges() when active_ was found, and how often the tree was walked for it.
  std::uint64_t activeAt_ = ~std::uint64_t{0};
  std::uint64_t activeWalks_ = 0;
  // The notice on show must be read: later ones wait until it is closed.
  bool noticeToRead_ = false;
  // What the notice last put on show tells of, so that it can be withdrawn.
  std::string shownAbout_;
};

}  // namespace engine
