#include "Classes/UI/Common/ScrollBar.h"

#include "Classes/UI/Common/Screen.h"

ScrollBar* ScrollBar::create(const std::string& trackPicture, const std::string& sliderPicture,
                             ScrollView* view, SclBarDirection direction) {
  return create(make<Panel>(trackPicture), make<Panel>(sliderPicture), view, direction);
}

ScrollBar* ScrollBar::create(Panel* track, Panel* slider, ScrollView* view,
                             SclBarDirection direction) {
  auto* bar = make<ScrollBar>();
  bar->myInit(track, slider, view, direction);
  return bar;
}

void ScrollBar::myInit(Panel* track, Panel* slider, ScrollView* view, SclBarDirection direction) {
  view_ = view;
  track_ = addChild(track, 0);
  slider_ = addChild(slider, 1);
  vertical_ = direction == SclBarDirection::Vertical;
  contentSize_ = view->contentSize();

  const Size picture = track->size();
  track->setSize(vertical_ ? Size{picture.width, view->size().height}
                           : Size{view->size().width, picture.height});
  track->setPosition(vertical_ ? Vec2{picture.width / 2, 0} : Vec2{0, -picture.height / 2});
  slider->setPosition(track->position());

  setUpdates(true);
  setTouchHandler({
      .began = [this](const Touch& touch) { return Grab(touch); },
      .moved =
          [this](const Touch& touch) {
            if (dragging_) ScrollToSliderAt(Along(fromStage(touch.location)) + grip_);
          },
      .ended = [this](const Touch&) { dragging_ = false; },
      .swallows = false,
  });
}

void ScrollBar::updateSlider() {
  setVisible(ContentTravel() > 0.f);
  if (!isVisible()) return;
  const float window = Along(view_->size());
  const float length = window * window / Along(view_->contentSize());
  slider_->setSize(vertical_ ? Size{slider_->size().width, length}
                             : Size{length, slider_->size().height});
}

void ScrollBar::update(float) {
  // Rounding in a layout pass is not a change of content.
  constexpr float kSameSize = 1e-5f;
  const Size content = view_->contentSize();
  if (std::abs(content.width - contentSize_.width) > kSameSize ||
      std::abs(content.height - contentSize_.height) > kSameSize) {
    contentSize_ = content;
    updateSlider();
  }
  if (ContentTravel() <= 0.f) return;
  // From 0 at the bottom or left to 1 at the other end; beyond those the content is bouncing.
  const float progress = -Along(view_->offset()) / ContentTravel();
  if (progress < 0.f || progress > 1.f) return;
  const float place = (progress - 0.5f) * SliderTravel();
  vertical_ ? slider_->setY(place) : slider_->setX(place);
}

bool ScrollBar::Grab(const Touch& touch) {
  if (!track_->containsStagePoint(touch.location)) return false;
  const float finger = Along(fromStage(touch.location));
  dragging_ = slider_->containsStagePoint(touch.location);
  grip_ = Along(slider_->position()) - finger;
  // A touch on the bare track brings the slider's outer edge there: its upper or right edge on that
  // half of the track, its other edge on the rest, the very middle included.
  const float half = Along(slider_->size()) / 2;
  if (!dragging_) ScrollToSliderAt(finger > 0.f ? finger - half : finger + half);
  return true;
}

void ScrollBar::ScrollToSliderAt(float place) {
  if (SliderTravel() <= 0.f || ContentTravel() <= 0.f) return;
  const float offset = -std::clamp(place / SliderTravel() + 0.5f, 0.f, 1.f) * ContentTravel();
  view_->setOffset(vertical_ ? Vec2{0, offset} : Vec2{offset, 0});
}
