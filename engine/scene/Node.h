#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Events.h"
#include "engine/base/Geometry.h"
#include "engine/base/Scheduler.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Action.h"
#include "engine/scene/Touch.h"

namespace engine {

// One thing in the scene. A node is a box of size() whose anchor() lies at position() in its
// parent; its children measure from the box's bottom left corner.
//
// A parent owns its children. A node that is removed, or made and never adopted, is freed at the
// end of the frame and never sooner, so a handler may remove its own screen and go on running.
class Node : public std::enable_shared_from_this<Node> {
 public:
  static constexpr int kNoTag = -1;

  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // The tree.

  // Adds the child, which enters at once if this node is running. Returns the child.
  template <class T>
  T* addChild(T* child) {
    content().attach(child);
    return child;
  }
  template <class T>
  T* addChild(T* child, int zOrder) {
    if (child) child->setZOrder(zOrder);
    return addChild(child);
  }
  template <class T>
  T* addChild(T* child, int zOrder, int tag) {
    if (child) child->setTag(tag);
    return addChild(child, zOrder);
  }
  // Adds the child just beneath one of this node's children: it takes that one's z-order and draws
  // before it, after all that drew before it. Beneath a node that is not a child, it is added as
  // addChild() adds it.
  template <class T>
  T* addChildBelow(T* child, const Node& sibling) {
    content().attachBelow(child, sibling);
    return child;
  }
  // Leaves at once, and ends the actions, schedules and listeners of the whole branch.
  void removeFromParent();
  void removeChildByTag(int tag);
  void removeAllChildren();

  Node* parent() const { return parent_; }
  // A copy, so the tree may change while the caller walks it.
  std::vector<Node*> children();
  // The first child with the tag, or null.
  Node* childByTag(int tag);
  template <class T>
  T* childByTag(int tag) {
    return dynamic_cast<T*>(childByTag(tag));
  }
  // The first node under this one with the name, at any depth, or null.
  Node* find(std::string_view name) const;
  template <class T>
  T* find(std::string_view name) const {
    return dynamic_cast<T*>(find(name));
  }
  // The nearest ancestor that is a T, or null.
  template <class T>
  T* ancestor() const {
    for (Node* node = parent_; node; node = node->parent_) {
      if (auto* found = dynamic_cast<T*>(node)) return found;
    }
    return nullptr;
  }
  // Calls the function for this node and everything under it, in drawing order of siblings. The
  // function must not change the tree; it answers whether to go on into the node's children.
  void walk(const std::function<bool(Node&)>& function);

  // Whether it is part of the running scene.
  bool isRunning() const { return running_; }

  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  // The `member` or `id` that a layout gave it.
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // Siblings draw from the lowest z-order up; a negative one draws behind the parent.
  int zOrder() const { return zOrder_; }
  void setZOrder(int zOrder);

  // Free for the game to use.
  std::any userData;

  // Place and look.

  Vec2 position() const { return position_; }
  void setPosition(Vec2 position) { position_ = position; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  void setX(float x) { position_.x = x; }
  void setY(float y) { position_.y = y; }
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 anchor) { anchor_ = anchor; }
  Size size() const { return size_; }
  virtual void setSize(Size size) { size_ = size; }
  float scaleX() const { return scale_.x; }
  float scaleY() const { return scale_.y; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  virtual void setScaleX(float scale) { scale_.x = scale; }
  void setScaleY(float scale) { scale_.y = scale; }
  // Clockwise, in degrees.
  float rotation() const { return rotation_; }
  void setRotation(float degrees) { rotation_ = degrees; }

  // In a window, the node keeps its anchor on a pixel's corner and turns in steps that move the
  // middle of its farthest side by a pixel, so that a slow drift or turn changes the window only
  // once it has moved a pixel, and then by one, not at each half pixel with all that lies beneath
  // it: the town's clouds drift a third of a pixel a frame, its glows turn half of one. A
  // screenshot draws it where it is.
  bool stepsWholePixels() const { return stepsWholePixels_; }
  void setStepsWholePixels(bool steps) { stepsWholePixels_ = steps; }
  // In a window, it and its children are drawn where they are in every frame, however little they
  // moved since the last picture (Canvas::setEveryFrame), and not on whole pixels: for a slow
  // motion that is to be seen at the screen's rate.
  bool movesEveryFrame() const { return movesEveryFrame_; }
  void setMovesEveryFrame(bool every) { movesEveryFrame_ = every; }

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  // Whether it and all its ancestors are visible.
  bool isShown() const { return visible_ && (!parent_ || parent_->isShown()); }

  // Colour and opacity are the node's own. Fade, from 0 to 1, passes on to its children too.
  Color color() const { return color_; }
  void setColor(Color color) { color_ = color.withAlpha(255); }
  std::uint8_t opacity() const { return opacity_; }
  void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
  float fade() const { return fade_; }
  void setFade(float fade) { fade_ = fade; }
  void setBlend(Blend blend) { blend_ = blend; }

  // The node's box in its own points.
  virtual Rect bounds() const { return {{}, size_}; }
  // The same box in its parent's points, and on the stage.
  Rect boundingBox() const { return toParent().apply(bounds()); }
  Rect stageBox() const { return toStage().apply(bounds()); }
  bool containsStagePoint(Vec2 point) const { return bounds().contains(fromStage(point)); }

  Transform toParent() const;
  Transform toStage() const;
  // Its pen's transform, placed on the canvas's pixels as stepsWholePixels() says.
  Transform onWholePixels(const Canvas& canvas, const Transform& placed) const;
  Vec2 toStage(Vec2 point) const { return toStage().apply(point); }
  Vec2 fromStage(Vec2 point) const { return toStage().inverse().apply(point); }

  // Time. Actions and schedules advance while the node is running, hidden or not.

  void run(Action action, int tag = kNoTag);
  void stopAction(int tag);
  void stopAllActions();
  bool hasAction(int tag) const;
  bool hasActions() const;

  // The first call comes after one interval. Scheduling a name again replaces it.
  void schedule(std::string_view name, float interval, Timers::Callback callback,
                int runs = Timers::kForever) {
    timers_.schedule(name, interval, std::move(callback), runs);
    countActivity();
  }
  void schedule(std::string_view name, float interval, std::function<void()> callback,
                int runs = Timers::kForever);
  void scheduleOnce(std::string_view name, float delay, std::function<void()> callback) {
    schedule(name, delay, std::move(callback), 1);
  }
  void unschedule(std::string_view name) {
    timers_.cancel(name);
    countActivity();
  }
  void unscheduleAll() {
    timers_.cancelAll();
    countActivity();
  }
  bool isScheduled(std::string_view name) const { return timers_.has(name); }

  // Turns the per-frame update() on or off.
  void setUpdates(bool updates) {
    updates_ = updates;
    countActivity();
  }
  virtual void update(float /*dt*/) {}
  // Holds this node's actions, schedules and update, but not its children's.
  void setPaused(bool paused) { paused_ = paused; }
  // In a window, the branch is drawn as if the node stood at `place` in its parent, with its
  // origin on the nearest pixel's corner: a layer that slides by less than a pixel a frame is so
  // shown in steps of whole pixels, and the frames between are the same as the one before. A
  // screenshot draws it where it is.
  void setDrawnAt(std::optional<Vec2> place) { drawnAt_ = place; }

  // Input and events.

  void setTouchHandler(TouchHandler handler);
  void clearTouchHandler() { touchHandler_.reset(); }
  const std::shared_ptr<const TouchHandler>& touchHandler() const { return touchHandler_; }
  // False where this node clips its children away, so that they take no touch there.
  virtual bool showsChildrenAt(Vec2 /*stagePoint*/) const { return true; }

  // Listens for a named event until the node leaves the scene.
  ListenerId listen(std::string_view event, Events::Listener listener);

  // Called after the captions have changed language.
  virtual void languageChanged() {}

  // Draws the branch. `outer` is what the parent hands down.
  void render(Canvas& canvas, const Pen& outer);
  // Brings the order and places of the children up to date. Drawing and touches do this.
  virtual void arrange();

  // Frees the nodes that were removed or never adopted. The director does this after each frame.
  static void freeLooseNodes();
  // Counts the changes that may change which nodes have something to step, or their order: a
  // node gaining or losing its actions, timers or update, a branch that has some coming or going,
  // the children of such a branch put in another order. The director walks the tree for them
  // again only after one.
  static std::uint64_t activityChanges() { return activityChanges_; }

 protected:
  // The children have entered, or left, before their parent is told.
  virtual void onEnter() {}
  virtual void onExit() {}

  // Draws this node alone, in its own points.
  virtual void draw(Canvas& /*canvas*/, const Pen& /*pen*/) {}
  // Draws this node and its children. `pen` is without the node's own colour and opacity.
  virtual void drawBranch(Canvas& canvas, const Pen& pen);
  // The node that addChild(), children() and the like act on.
  virtual Node& content() { return *this; }
  // Adds a child to this very node, whatever content() is.
  void attach(Node* child);
  void attachBelow(Node* child, const Node& sibling);
  // This very node's children, in the order they draw and step.
  const std::vector<std::shared_ptr<Node>>& ownChildren() const { return children_; }
  // For a container with an order of its own, to sort in arrange(): a stable sort of this very
  // node's children by `less`.
  void sortChildren(const std::function<bool(const Node*, const Node*)>& less);
  // Marks the children for ordering again, as adding one or changing a z-order does. Taking the
  // mark clears it and answers whether it was there.
  void markOrderStale() { orderStale_ = true; }
  bool takeOrderStale() { return std::exchange(orderStale_, false); }

 private:
  friend class Director;
  friend class TouchDispatcher;
  template <class T, class... Args>
  friend T* make(Args&&... args);

  struct RunningAction {
    Action action;
    int tag;
    bool ended = false;
  };

  static void keepUntilFrameEnd(Node* fresh);
  void enter();
  void leave();
  void endActivity();
  void removeListeners();
  void collectActive(std::vector<Node*>& active);
  void step(float dt);
  // Whether it has actions, timers or updates to step, as the director asks each frame.
  bool active() const { return updates_ || !actions_.empty() || !timers_.empty(); }
  // Brings activeBelow_ up to date, here and above, after its actions, timers or updates changed.
  void countActivity();
  void addActiveBelow(int count);
  // After this node's children changed their order.
  void reordered() {
    if (activeBelow_ > 0) ++activityChanges_;
  }
  static inline std::uint64_t activityChanges_ = 0;

  Node* parent_ = nullptr;
  std::vector<std::shared_ptr<Node>> children_;
  Vec2 position_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  Size size_;
  float rotation_ = 0.f;
  float fade_ = 1.f;
  Color color_;
  std::uint8_t opacity_ = 255;
  Blend blend_ = Blend::Normal;
  int tag_ = kNoTag;
  int zOrder_ = 0;
  bool visible_ = true;
  bool stepsWholePixels_ = false;
  bool movesEveryFrame_ = false;
  bool running_ = false;
  bool entered_ = false;
  bool orderStale_ = false;
  bool updates_ = false;
  bool paused_ = false;
  // Whether activeBelow_ counts this node itself.
  bool countedActive_ = false;
  // How many nodes of its branch, itself included, are active(): the director's walk goes only
  // into branches that have some, where the late town steps about a hundred of its nodes.
  int activeBelow_ = 0;
  std::optional<Vec2> drawnAt_;
  std::string name_;
  std::vector<std::unique_ptr<RunningAction>> actions_;
  Timers timers_;
  std::vector<ListenerId> listeners_;
  std::shared_ptr<const TouchHandler> touchHandler_;
};

// Makes a node. Add it to a parent, or hold it in a Ref, before the frame ends.
template <class T, class... Args>
T* make(Args&&... args) {
  T* node = new T(std::forward<Args>(args)...);
  Node::keepUntilFrameEnd(node);
  return node;
}

// Keeps a node alive.
template <class T>
class Ref {
 public:
  Ref(T* node = nullptr) : owner_(node ? node->shared_from_this() : nullptr), node_(node) {}

  T* get() const { return node_; }
  T* operator->() const { return node_; }
  explicit operator bool() const { return node_ != nullptr; }

 private:
  std::shared_ptr<Node> owner_;
  T* node_;
};

// Points at a node without keeping it, for callbacks that may outlive their target.
template <class T>
class Weak {
 public:
  Weak(T* node = nullptr) : node_(node) {
    if (node) owner_ = node->weak_from_this();
  }

  // Null once the node has been freed.
  T* get() const { return owner_.expired() ? nullptr : node_; }
  // Null also while the node is not in the running scene.
  T* running() const { return get() && node_->isRunning() ? node_ : nullptr; }

 private:
  std::weak_ptr<Node> owner_;
  T* node_;
};

}  // namespace engine
