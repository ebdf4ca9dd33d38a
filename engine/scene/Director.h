#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

class EditBox;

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
  TouchDispatcher& touches() { return touches_; }

  // The edit box that takes the keyboard, or null.
  EditBox* focus() const;
  void setFocus(EditBox* box);

  // Ends the running scene and frees every node.
  void shutDown();

 private:
  void switchScene();
  void showPendingMessage();

  Ref<Node> root_;
  Ref<Scene> scene_;
  Ref<Scene> nextScene_;
  Weak<Node> focus_;
  TouchDispatcher touches_;
  float designWidth_ = kStageSize.width;
  std::vector<Node*> active_;
};

}  // namespace engine
