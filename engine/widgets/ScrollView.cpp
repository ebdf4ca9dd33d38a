#include "engine/widgets/ScrollView.h"

#include <cmath>
#include <utility>

#include "engine/render/KeptPicture.h"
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

ScrollView::~ScrollView() = default;

void ScrollView::setGround(std::optional<Color> ground) {
  ground_ = ground;
  if (!ground_) picture_.reset();
}

void ScrollView::setRowsApart(bool apart) {
  rowsApart_ = apart;
  picture_.reset();
  freshPicture_.reset();
}

void ScrollView::onExit() {
  held_ = dragging_ = false;
  picture_.reset();
  freshPicture_.reset();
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
  if (!animated) {
    eased_.reset();
    moveTo(offset);
  }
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
  dragging_ = false;
  velocity_ = draggedThisFrame_ = {};
  goal_.reset();
  eased_.reset();
  settle();
  return true;
}

// A glide stopped by a finger or by friction, or a give let go of within the ends, leaves the
// content between points, where a hand's next drag would move it by whole pixels but between
// them: it rests on the nearest whole point, half a point at most from where it stopped, which a
// window holds where it was.
void ScrollView::settle() {
  const Vec2 at = offset();
  const Vec2 whole = clampOffset({std::round(at.x), std::round(at.y)});
  if (whole != at) moveTo(whole);
}

void ScrollView::drag(const Touch& touch) {
  const Vec2 step = alongAxes(fromStage(touch.location) - fromStage(touch.previous));
  draggedThisFrame_ += step;
  // Drawn through the picture only once the touch is a drag, and the button that the finger went
  // down on no longer dips under it: a dipped button is shrunk by parts of a pixel, which a picture
  // moved by whole pixels may round to other pixels than the window does.
  // A drag counts as a move whether or not the content moves, as against an end without give:
  // the list is drawn through its picture all the while the finger drags it.
  if (touch.isDrag()) {
    dragging_ = true;
    handRest_.moved();
  }
  const Vec2 wanted = offset() + step;
  const Vec2 limited = clampOffset(wanted);
  moveTo(!bounces_ ? limited : wanted == limited ? wanted : offset() + step * kGiveBeyondEnds);
}

void ScrollView::letGo(const Touch& touch) {
  held_ = false;
  dragging_ = false;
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
  // Unlike the town's map, the list keeps no picture at rest: it lets go of it itself in the
  // first frame drawn as ever (drawBranch), and rows kept apart are drawn through theirs at rest
  // too, whose picture no time lets go.
  handRest_.pass(dt);
  if (held_) {
    if (dt > 0.f) velocity_ = (velocity_ + std::exchange(draggedThisFrame_, {}) / dt) / 2;
  } else if (goal_) {
    // The ease runs on between pixels as ever; a list drawn through a picture of its rows is shown
    // at the whole pixel nearest to where it has come, half a pixel from it at most, so that a
    // frame moves the picture by whole pixels rather than painting every row again. The end is
    // the goal itself. So each of its frames counts as a move, drawn through the picture, where
    // the world map's glide, moved by parts of a pixel, is drawn as ever.
    handRest_.moved();
    const Vec2 goal = *goal_;
    const Vec2 next = goal + (eased_.value_or(offset()) - goal) * std::exp(-kEasing * dt);
    if (next.distanceTo(goal) < 0.5f) goal_.reset();
    if (!goal_) {
      eased_.reset();
      moveTo(goal);
    } else if (!ground_ && !rowsApart_) {
      moveTo(next);
    } else {
      eased_ = next;
      const auto whole = [this](float at) {
        return std::round(at / pointsPerPixel_) * pointsPerPixel_;
      };
      moveTo({whole(next.x), whole(next.y)});
    }
  } else if (velocity_.length() > kSlowestGlide) {
    velocity_ = velocity_ * std::exp(-kFriction * dt);
    moveTo(clampOffset(offset() + velocity_ * dt));
  } else {
    settle();
  }
}

void ScrollView::drawBranch(Canvas& canvas, const Pen& pen) {
  if (const float scale = std::abs(pen.transform.a) * canvas.pixelsPerPoint(); scale > 0.f) {
    pointsPerPixel_ = 1.f / scale;
  }
  if (clips_) canvas.pushClip(pen.transform.apply(bounds()));
  if (!drawnThroughPicture(canvas, pen)) {
    // Painted again whole when next wanted: the quads it would lift out of itself as lively are
    // known only from frames drawn through it one after another. A canvas that does not hold
    // still, a screenshot's, draws no window's frame, and leaves the window's picture as it is.
    if (canvas.holdsStill()) picture_.reset();
    Node::drawBranch(canvas, pen);
  }
  if (clips_) canvas.popClip();
  drawScrollBars(canvas, pen);
}

// Only within its clip, where the window shows nothing of the content but on the ground, and
// only while the content's corner lies on a pixel's corner: a glide or a give past the ends moves
// it by parts of a pixel, which would have the picture painted whole in each frame, and between
// pixels a text set on the screen's pixels may round to another pixel in the picture than in the
// window. There it is drawn as ever.
//
// A list whose rows are kept apart from what lies beneath them is drawn through their picture
// wherever it can be, at rest too: drawn as ever, its rows would round otherwise where they are
// see-through than laid over the backdrop from their picture. Not while a finger rests on a row
// before it drags: the row it went down on dips by parts of a pixel, which the picture moved later
// by whole pixels would round otherwise than painted there, so the picture was painted whole in
// each such frame, made anew each time, dearer than the rows drawn as ever; there they are, as in
// a screenshot of that frame, and the picture is let go with them (drawBranch) and made anew when
// the drag begins.
bool ScrollView::drawnThroughPicture(Canvas& canvas, const Pen& pen) {
  const Node& content = *container_;
  const Pen placed{pen.transform * content.toParent(), pen.tint};
  const bool apart = rowsApart_ && !ground_;
  const bool moved = canvas.holdsStill() && (dragging_ || !held_) && handRest_.drawsThrough();
  const bool wanted = ((ground_ && moved) || apart) && clips_ && content.isVisible() &&
                      content.fade() >= 1.f && !content.hasActions() &&
                      (!emptyNotice_ || !emptyNotice_->isVisible());
  if (!wanted) return false;
  const Vec2 corner{placed.transform.tx, placed.transform.ty};
  if (canvas.snap(corner) != corner) return false;
  container_->arrange();
  const Rect held{{}, content.size()};
  if (apart) {
    if (held_ && !dragging_) return false;
    const auto rows = [&](Canvas& into, const Pen& unmoved) {
      for (Node* row : container_->children()) row->render(into, unmoved);
    };
    std::unique_ptr<KeptPicture>& picture = canvas.holdsStill() ? picture_ : freshPicture_;
    if (!picture) {
      picture = std::make_unique<KeptPicture>();
      picture->setSeeThrough(true);
      picture->setLaidWhereItDraws(rowsSparse_);
    }
    // A screenshot's picture is painted whole.
    if (!canvas.holdsStill()) picture->letGo();
    return picture->draw(canvas, placed, held, rows);
  }
  if (!picture_) picture_ = std::make_unique<KeptPicture>();
  const Color ground = *ground_;
  // The ground under all that the picture may hold: the content and the view, in the content's
  // points.
  const Vec2 seen = Vec2{} - content.position();
  const Vec2 low{std::min(0.f, seen.x), std::min(0.f, seen.y)};
  const Vec2 high{std::max(held.right(), seen.x + size().width),
                  std::max(held.top(), seen.y + size().height)};
  const Rect under{low, {high.x - low.x, high.y - low.y}};
  const auto rows = [&](Canvas& into, const Pen& unmoved) {
    into.fill({unmoved.transform, unmoved.tint * ground}, under);
    for (Node* row : container_->children()) row->render(into, unmoved);
  };
  return picture_->draw(canvas, placed, held, rows);
}

void ScrollView::drawScrollBars(Canvas& canvas, const Pen& pen) const {
  if (direction_ == Direction::Both) return;
  const bool upright = direction_ == Direction::Vertical;
  const float window = upright ? size().height : size().width;
  const float whole = upright ? contentSize().height : contentSize().width;
  if (whole <= window + 1.f) return;
  // On whole points, where its ends would blur at a fraction of one and a window could leave a
  // row of them behind as it moves.
  const float length = std::round(std::max(kShortestBar, window * window / whole));
  const float travelled =
      std::clamp(-(upright ? offset().y : offset().x) / (whole - window), 0.f, 1.f);
  const float start = std::round(travelled * (window - length));
  canvas.fill({pen.transform, pen.tint * kBarColor.withAlpha(barOpacity_)},
              upright ? Rect{size().width - kBarThickness, start, kBarThickness, length}
                      : Rect{start, 0.f, length, kBarThickness});
}

}  // namespace engine
