#include "engine/widgets/ScrollView.h"

#include <utility>

#include "engine/scene/Stack.h"

namespace engine {
namespace {

constexpr float kWheelStep = 96.f;
// Rates per second at which a glide slows and an eased move closes in.
constexpr float kFriction = 3.5f;
constexpr float kEasing = 16.f;
constexpr float kSlowestGlide = 20.f;
constexpr float kGiveBeyondEnds = 0.35f;
constexpr float kBarThickness = 5.f;
constexpr float kShortestBar = 32.f;
constexpr Color kBarColor = Color::hex(0x6b4226);

}  // namespace

ScrollView::ScrollView() : container_(make<Node>()) {
  attach(container_);
  setUpdates(true);
  setTouchHandler({
      .began = [this](const Touch& touch) { return grab(touch); },
      .moved = [this](const Touch& touch) { drag(touch); },
      .ended =
          [this](const Touch& touch) {
            letGo(touch);
            if (!touch.isDrag()) tapped(touch);
          },
      .cancelled = [this](const Touch& touch) { letGo(touch); },
      .wheel =
          [this](Vec2 at, Vec2 notches) {
            if (!containsStagePoint(at)) return false;
            wheeled(notches);
            return true;
          },
      .drags = true,
  });
}

void ScrollView::setEmptyNotice(Node* notice) {
  if (emptyNotice_) emptyNotice_->removeFromParent();
  attach(emptyNotice_ = notice);
}

void ScrollView::arrange() {
  Node::arrange();
  if (emptyNotice_) emptyNotice_->setVisible(children().empty());
}

void ScrollView::setItems(const std::vector<Node*>& items, int columns, Vec2 gap) {
  removeAllChildren();
  const bool sideways = direction_ == Direction::Horizontal;
  const Size grid = placeInGrid(items, sideways ? Stack::kOneRow : columns, gap, {0.5f, 1.f});
  const Size whole{std::max(grid.width, size().width), std::max(grid.height, size().height)};

  // A full row is centred in the window, and a short one starts where a full one would.
  Vec2 corner{0.f, sideways ? (whole.height - grid.height) / 2 : whole.height - grid.height};
  if (!sideways && !items.empty()) {
    const auto filled = static_cast<float>(std::min<std::size_t>(columns, items.size()));
    const float fullRow = (grid.width + gap.x) / filled * static_cast<float>(columns) - gap.x;
    corner.x = std::max(0.f, (whole.width - fullRow) / 2);
  }
  setContentSize(whole);
  scrollToStart();
  for (Node* item : items) {
    item->setPosition(item->position() + corner);
    addChild(item);
  }
}

Vec2 ScrollView::minOffset() const {
  return {std::min(0.f, size().width - contentSize().width), size().height - contentSize().height};
}

// Content that is lower than the window hangs from its top.
Vec2 ScrollView::maxOffset() const {
  return {0.f, std::max(0.f, minOffset().y)};
}

Vec2 ScrollView::clampOffset(Vec2 wanted) const {
  const Vec2 limited{std::clamp(wanted.x, minOffset().x, maxOffset().x),
                     std::clamp(wanted.y, minOffset().y, maxOffset().y)};
  return {direction_ == Direction::Vertical ? wanted.x : limited.x,
          direction_ == Direction::Horizontal ? wanted.y : limited.y};
}

void ScrollView::setOffset(Vec2 offset, bool animated) {
  velocity_ = {};
  goal_ = animated ? std::optional(offset) : std::nullopt;
  if (!animated) moveTo(offset);
}

void ScrollView::reveal(const Node& node) {
  const Rect box = toStage().inverse().apply(node.stageBox());
  const Vec2 shift{std::max(0.f, -box.left()) - std::max(0.f, box.right() - size().width),
                   std::max(0.f, -box.bottom()) - std::max(0.f, box.top() - size().height)};
  if (shift != Vec2{}) setOffset(clampOffset(offset() + alongAxes(shift)));
}

void ScrollView::moveTo(Vec2 offset) {
  container_->setPosition(offset);
  scrolled();
  if (scrollHandler_) scrollHandler_();
}

Vec2 ScrollView::alongAxes(Vec2 step) const {
  return {direction_ == Direction::Vertical ? 0.f : step.x,
          direction_ == Direction::Horizontal ? 0.f : step.y};
}

bool ScrollView::grab(const Touch& touch) {
  if (!containsStagePoint(touch.location)) return false;
  held_ = true;
  velocity_ = draggedThisFrame_ = {};
  goal_.reset();
  return true;
}

void ScrollView::drag(const Touch& touch) {
  const Vec2 step = alongAxes(fromStage(touch.location) - fromStage(touch.previous));
  draggedThisFrame_ += step;
  const Vec2 wanted = offset() + step;
  const Vec2 limited = clampOffset(wanted);
  moveTo(!bounces_ ? limited : wanted == limited ? wanted : offset() + step * kGiveBeyondEnds);
}

void ScrollView::letGo(const Touch& touch) {
  held_ = false;
  if (!touch.isDrag()) velocity_ = {};
  if (const Vec2 limited = clampOffset(offset()); limited != offset()) setOffset(limited, true);
  released(touch);
}

void ScrollView::wheeled(Vec2 notches) {
  const Vec2 step =
      direction_ == Direction::Horizontal ? Vec2{notches.y - notches.x, 0.f} : alongAxes(-notches);
  setOffset(clampOffset(goal_.value_or(offset()) + step * kWheelStep), true);
}

void ScrollView::update(float dt) {
  if (held_) {
    if (dt > 0.f) velocity_ = (velocity_ + std::exchange(draggedThisFrame_, {}) / dt) / 2;
  } else if (goal_) {
    const Vec2 goal = *goal_;
    const Vec2 next = goal + (offset() - goal) * std::exp(-kEasing * dt);
    if (next.distanceTo(goal) < 0.5f) goal_.reset();
    moveTo(goal_ ? next : goal);
  } else if (velocity_.length() > kSlowestGlide) {
    velocity_ = velocity_ * std::exp(-kFriction * dt);
    moveTo(clampOffset(offset() + velocity_ * dt));
  }
}

void ScrollView::drawBranch(Canvas& canvas, const Pen& pen) {
  if (clips_) canvas.pushClip(pen.transform.apply(bounds()));
  Node::drawBranch(canvas, pen);
  if (clips_) canvas.popClip();
  drawScrollBars(canvas, pen);
}

void ScrollView::drawScrollBars(Canvas& canvas, const Pen& pen) const {
  if (direction_ == Direction::Both) return;
  const bool upright = direction_ == Direction::Vertical;
  const float window = upright ? size().height : size().width;
  const float whole = upright ? contentSize().height : contentSize().width;
  if (whole <= window + 1.f) return;
  const float length = std::max(kShortestBar, window * window / whole);
  const float travelled =
      std::clamp(-(upright ? offset().y : offset().x) / (whole - window), 0.f, 1.f);
  const float start = travelled * (window - length);
  canvas.fill({pen.transform, pen.tint * kBarColor.withAlpha(barOpacity_)},
              upright ? Rect{size().width - kBarThickness, start, kBarThickness, length}
                      : Rect{start, 0.f, length, kBarThickness});
}

}  // namespace engine
