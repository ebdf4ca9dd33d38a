#include "engine/widgets/PageView.h"

#include <utility>

namespace engine {
namespace {

// A drag of this share of the width turns the page.
constexpr float kTurningDrag = 0.12f;
constexpr float kDotSide = 16.f;
constexpr float kDotPitch = 26.f;
constexpr Color kOtherPageTint{150, 140, 130, 140};

}  // namespace

PageView::PageView() {
  setDirection(Direction::Horizontal);
  setScrollBarOpacity(0);
  // A page shows a few pictures over much of the view, the skill pages' an icon, a name and
  // their medals: kept apart, they are laid over the window where they draw.
  setRowsSparse(true);
}

void PageView::addPage(Node* page) {
  page->setAnchor({});
  page->setPosition(size().width * static_cast<float>(pageCount_++), 0.f);
  setContentSize({size().width * static_cast<float>(pageCount_), size().height});
  addChild(page);
}

void PageView::removeAllPages() {
  removeAllChildren();
  pageCount_ = currentPage_ = 0;
  setContentSize(size());
  setOffset({});
}

void PageView::turnTo(int page, bool animated) {
  page = std::clamp(page, 0, std::max(0, pageCount_ - 1));
  setOffset({-size().width * static_cast<float>(page), 0.f}, animated);
  if (page != std::exchange(currentPage_, page) && turnHandler_) turnHandler_(page);
}

void PageView::setIndicator(const std::string& picture) {
  dot_ = TextureCache::instance().load(picture);
}

void PageView::released(const Touch& touch) {
  const float dragged = (touch.start.x - touch.location.x) / size().width;
  turnTo(currentPage_ + (dragged > kTurningDrag) - (dragged < -kTurningDrag));
}

void PageView::wheeled(Vec2 notches) {
  const float forward = notches.x - notches.y;
  turnTo(currentPage_ + (forward > 0.f) - (forward < 0.f));
}

void PageView::drawBranch(Canvas& canvas, const Pen& pen) {
  ScrollView::drawBranch(canvas, pen);
  if (!dot_ || pageCount_ < 2) return;
  const float first =
      (size().width - kDotPitch * static_cast<float>(pageCount_ - 1) - kDotSide) / 2;
  for (int page = 0; page < pageCount_; ++page) {
    canvas.draw(*dot_, {pen.transform, page == currentPage_ ? pen.tint : pen.tint * kOtherPageTint},
                {first + kDotPitch * static_cast<float>(page), kDotSide / 4, kDotSide, kDotSide});
  }
}

}  // namespace engine
