/*
 * Keeps a tree of nodes and passes entering, leaving, stepping and drawing down through it.
 * Attaching and removing link a child, run its enter or leave code and carry its count of active
 * nodes up to the root. A change in that count raises a counter shared by all nodes, which tells
 * that a collected list of active nodes is out of date. A removed node goes through a shared list
 * of loose nodes, which holds it until the list is emptied.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Forever.h"

namespace engine {
namespace {

struct LooseNodes {
  std::vector<std::shared_ptr<Node>> nodes;
};

std::vector<std::shared_ptr<Node>>& looseNodes() {
  return forever<LooseNodes>().nodes;
}

// The order a sort of children began with, its room kept from sort to sort.
struct SortedFrom {
  std::vector<Node*> nodes;
};

std::vector<Node*>& sortedFrom() {
  return forever<SortedFrom>().nodes;
}

}  // namespace

Node::~Node() {
  removeListeners();
  // A child may outlive its parent through a Ref or the loose list, and must not keep a dangling
  // pointer.
  for (const auto& child : children_) child->parent_ = nullptr;
}

void Node::keepUntilFrameEnd(Node* fresh) {
  // Makes the first shared owner of a raw pointer, which shared_from_this() relies on, so it must
  // run just once per node.
  looseNodes().emplace_back(fresh);
}

// A destructor may loosen further nodes. The list is therefore swapped out before it is cleared,
// and the loop goes on until no new ones appear. Nodes with another owner only lose this share.
void Node::freeLooseNodes() {
  while (!looseNodes().empty()) std::exchange(looseNodes(), {}).clear();
}

void Node::attach(Node* child) {
  if (!child) return;
  child->removeFromParent();
  orderStale_ = true;
  children_.push_back(child->shared_from_this());
  child->parent_ = this;
  // Passes up what the branch counts already. Activity begun in onEnter() climbs through parent_
  // by itself, so entering first would count it twice.
  addActiveBelow(child->activeBelow_);
  if (running_) child->enter();
}

void Node::attachBelow(Node* child, const Node& sibling) {
  if (!child || child == &sibling) return;
  if (sibling.parent_ != this) return attach(child);
  child->removeFromParent();
  // Sorted first, so that the place beside the sibling is where the next sort leaves the child.
  arrange();
  // With equal z-orders the stable sort keeps the inserted place: beside siblings of 0 and 1, a
  // child put below the second takes 1 and stays between them.
  child->zOrder_ = sibling.zOrder_;
  const auto at = std::ranges::find(children_, &sibling, &std::shared_ptr<Node>::get);
  children_.insert(at, child->shared_from_this());
  orderStale_ = true;
  child->parent_ = this;
  addActiveBelow(child->activeBelow_);
  if (running_) child->enter();
}

void Node::removeFromParent() {
  Node* const oldParent = parent_;
  if (!oldParent) return;
  // This share keeps the node alive once the parent's is erased. It is a copy, as the list may
  // grow while leave() runs.
  const auto self = looseNodes().emplace_back(shared_from_this());
  leave();
  // Leaving runs the game's code, which may have removed or moved this node already.
  if (parent_ != oldParent) return;
  // Must run while parent_ is still set, so that its changes climb to the root. Stopped actions
  // and updates still count as active: of three active nodes, two with only timers take 2 off
  // here, and the last 1 is subtracted below.
  endActivity();
  std::erase(oldParent->children_, self);
  oldParent->addActiveBelow(-activeBelow_);
  parent_ = nullptr;
}

void Node::removeChildByTag(int tag) {
  if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
  for (Node* child : children()) child->removeFromParent();
}

std::vector<Node*> Node::children() {
  std::vector<Node*> nodes;
  for (const auto& child : content().children_) nodes.push_back(child.get());
  return nodes;
}

Node* Node::childByTag(int tag) {
  for (const auto& child : content().children_) {
    if (child->tag_ == tag) return child.get();
  }
  return nullptr;
}

// Looks through all direct children before going deeper, but then finishes one child's branch
// before the next, so a deep match under the first child wins over a shallower one under the
// second.
Node* Node::find(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  for (const auto& child : children_) {
    if (Node* found = child->find(name)) return found;
  }
  return nullptr;
}

void Node::walk(const std::function<bool(Node&)>& function) {
  arrange();
  if (!function(*this)) return;
  for (const auto& child : children_) child->walk(function);
}

void Node::setZOrder(int zOrder) {
  zOrder_ = zOrder;
  if (parent_) parent_->orderStale_ = true;
}

void Node::arrange() {
  if (!takeOrderStale()) return;
  const auto zOrderOf = [](const auto& child) { return child->zOrder_; };
  if (std::ranges::is_sorted(children_, {}, zOrderOf)) return;
  std::ranges::stable_sort(children_, {}, zOrderOf);
  reordered();
}

// Sorted always and compared after, rather than sorted only where not in order: a figures' floor
// orders by a height compared within a margin, by which an order may look sorted pair by pair
// and yet be sorted otherwise.
void Node::sortChildren(const std::function<bool(const Node*, const Node*)>& less) {
  const auto node = [](const auto& child) { return child.get(); };
  // With nothing active below, the order cannot affect the list of nodes to step, so the
  // comparison is spared.
  if (activeBelow_ == 0) {
    std::ranges::stable_sort(children_, less, node);
    return;
  }
  // The buffer is shared by all nodes, so `less` must not sort children itself.
  std::vector<Node*>& before = sortedFrom();
  before.assign(children_.size(), nullptr);
  std::ranges::transform(children_, before.begin(), node);
  std::ranges::stable_sort(children_, less, node);
  if (!std::ranges::equal(children_, before, {}, node)) reordered();
}

void Node::enter() {
  if (running_) return;
  running_ = true;
  // Goes over a copy, since onEnter() may change the tree. Children that have moved away are
  // skipped, and all stops if this node has left.
  for (const auto& child : std::vector(children_)) {
    if (running_ && child->parent_ == this) child->enter();
  }
  // entered_ is kept apart from running_ so that onExit() follows only a begun onEnter(), even
  // when a child's code removes this node halfway.
  if (running_ && !std::exchange(entered_, true)) onEnter();
}

void Node::leave() {
  if (!running_) return;
  running_ = false;
  for (const auto& child : std::vector(children_)) child->leave();
  if (std::exchange(entered_, false)) onExit();
  // Comes after onExit(), so listeners added there go too.
  removeListeners();
}

void Node::endActivity() {
  stopAllActions();
  timers_.cancelAll();
  countActivity();
  for (const auto& child : children_) child->endActivity();
}

ListenerId Node::listen(std::string_view event, Events::Listener listener) {
  return listeners_.emplace_back(Events::instance().listen(event, std::move(listener)));
}

void Node::removeListeners() {
  for (const ListenerId id : std::exchange(listeners_, {})) Events::instance().remove(id);
}

void Node::setTouchHandler(TouchHandler handler) {
  touchHandler_ = std::make_shared<const TouchHandler>(std::move(handler));
}

Transform Node::toParent() const {
  Transform transform = Transform::place(position_, rotation_, scale_);
  // The corner lies back from the anchor by its share of the size: a 100 by 40 box anchored at its
  // middle and placed at (200, 100), unturned and unscaled, starts at (150, 80).
  const Vec2 corner = transform.apply(Vec2{-anchor_.x * size_.width, -anchor_.y * size_.height});
  transform.tx = corner.x;
  transform.ty = corner.y;
  return transform;
}

Transform Node::onWholePixels(const Canvas& canvas, const Transform& placed) const {
  const Vec2 pivot{anchor_.x * size_.width, anchor_.y * size_.height};
  const Vec2 at = placed.apply(pivot);
  Transform stepped = placed;
  // The turn, in steps of a pixel at the middle of its farthest side from the anchor: a picture
  // that turns, as a glow, shows little beyond the circle within its box.
  float reach = 0.f;
  for (const Vec2 side : {Vec2{0.f, size_.height / 2}, Vec2{size_.width, size_.height / 2},
                          Vec2{size_.width / 2, 0.f}, Vec2{size_.width / 2, size_.height}}) {
    const Vec2 away = placed.apply(side) - at;
    reach = std::max(reach, std::hypot(away.x, away.y) * canvas.pixelsPerPoint());
  }
  if (const float turn = std::atan2(placed.b, placed.a); rotation_ != 0.f && reach > 1.f) {
    // An arc of one pixel at distance reach is 1 / reach radians. With a reach of 50 the step is
    // 0.02, so a turn of 0.047 becomes 0.04.
    const float step = 1.f / reach;
    const float by = std::round(turn / step) * step - turn;
    const float cos = std::cos(by), sin = std::sin(by);
    stepped.a = cos * placed.a - sin * placed.b;
    stepped.b = sin * placed.a + cos * placed.b;
    stepped.c = cos * placed.c - sin * placed.d;
    stepped.d = sin * placed.c + cos * placed.d;
  }
  // Turning only the axes has shifted the anchor, so the whole picture is moved to put it on the
  // snapped corner.
  const Vec2 corner = canvas.snap(at);
  const Vec2 turned = stepped.apply(pivot);
  stepped.tx += corner.x - turned.x;
  stepped.ty += corner.y - turned.y;
  return stepped;
}

Transform Node::toStage() const {
  return parent_ ? parent_->toStage() * toParent() : toParent();
}

void Node::run(Action action, int tag) {
  // Held by pointer, so that an action may start another while it runs: the vector may then move,
  // but the running action stays in place.
  actions_.push_back(std::make_unique<RunningAction>(RunningAction{std::move(action), tag}));
  countActivity();
}

// Stopped actions are only marked, as one of them may be the caller; step() drops them.
void Node::stopAction(int tag) {
  for (const auto& running : actions_) running->ended |= running->tag == tag;
}

void Node::stopAllActions() {
  for (const auto& running : actions_) running->ended = true;
}

bool Node::hasAction(int tag) const {
  return std::ranges::any_of(actions_, [tag](auto& a) { return !a->ended && a->tag == tag; });
}

bool Node::hasActions() const {
  return std::ranges::any_of(actions_, [](auto& running) { return !running->ended; });
}

void Node::schedule(std::string_view name, float interval, std::function<void()> callback,
                    int runs) {
  timers_.schedule(
      name, interval, [callback = std::move(callback)](float) { callback(); }, runs);
  countActivity();
}

// Acts only when the state has flipped, so it may be called after any change without counting
// twice.
void Node::countActivity() {
  if (active() == countedActive_) return;
  countedActive_ = !countedActive_;
  addActiveBelow(countedActive_ ? 1 : -1);
}

void Node::addActiveBelow(int count) {
  if (count == 0) return;
  ++activityChanges_;
  for (Node* node = this; node; node = node->parent_) node->activeBelow_ += count;
}

void Node::collectActive(std::vector<Node*>& active) {
  if (activeBelow_ == 0) return;
  if (this->active()) active.push_back(this);
  for (const auto& child : children_) child->collectActive(active);
}

void Node::step(float dt) {
  // The list of nodes to step is collected beforehand, so a node that an earlier one removed this
  // frame can still be called here.
  if (!running_ || paused_) return;
  // The count is fixed first, so actions added meanwhile wait for the next step. A result of zero
  // or more ends an action.
  for (std::size_t i = 0, count = actions_.size(); i < count; ++i) {
    RunningAction& running = *actions_[i];
    if (!running.ended && running.action(*this, dt) >= 0.f) running.ended = true;
  }
  std::erase_if(actions_, [](auto& running) { return running->ended; });
  countActivity();
  if (running_ && updates_) update(dt);
  if (running_ && !timers_.empty()) {
    timers_.advance(dt);
    countActivity();
  }
}

void Node::render(Canvas& canvas, const Pen& outer) {
  if (!visible_ || fade_ <= 0.f) return;
  arrange();
  Pen pen{outer.transform * toParent(), outer.tint, blend_};
  // Only the outermost such node sets the flag and clears it again, so a nested one cannot end it
  // early for its siblings.
  const bool everyFrame = movesEveryFrame_ && canvas.holdsStill() && !canvas.everyFrame();
  if (stepsWholePixels_ && canvas.holdsStill() && !movesEveryFrame_)
    pen.transform = onWholePixels(canvas, pen.transform);
  if (fade_ < 1.f) pen.tint.a = static_cast<std::uint8_t>(pen.tint.a * fade_);
  if (drawnAt_ && canvas.holdsStill()) {
    const Vec2 moved = *drawnAt_ - position_;
    const Transform& to = outer.transform;
    // The shift is turned and scaled by the parent's transform: at a scale of 2, a node at 10.3
    // drawn at 10 moves by -0.6 before snapping.
    const Vec2 origin{pen.transform.tx + to.a * moved.x + to.c * moved.y,
                      pen.transform.ty + to.b * moved.x + to.d * moved.y};
    const Vec2 snapped = canvas.snap(origin);
    pen.transform.tx = snapped.x;
    pen.transform.ty = snapped.y;
  }
  if (everyFrame) canvas.setEveryFrame(true);
  drawBranch(canvas, pen);
  if (everyFrame) canvas.setEveryFrame(false);
}

// Relies on children sorted by z-order, and on drawing not changing them, as the iterator spans
// both loops. Colour and opacity go only into this node's own pen.
void Node::drawBranch(Canvas& canvas, const Pen& pen) {
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->render(canvas, pen);
  draw(canvas, {pen.transform, pen.tint * color_.withAlpha(opacity_), pen.blend});
  for (; child != children_.end(); ++child) (*child)->render(canvas, pen);
}

}  // namespace engine
