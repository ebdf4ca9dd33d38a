/*
 * Turns touches along a track into a value between two ends, shown by the fill and the thumb. A
 * touch that takes() accepts goes through slideTo to setValue, which limits the value, places the
 * thumb and then calls the handler. A change of size or range places the thumb again without
 * calling it.
 */
#include "engine/widgets/Slider.h"

namespace engine {

Slider::Slider()
    : track_(addChild(make<Panel>())),
      fill_(addChild(make<Panel>())),
      thumb_(addChild(make<Sprite>())) {
  setAnchor({0.5f, 0.5f});
  track_->setAnchor({});
  fill_->setAnchor({});
  setTouchHandler({.began = [this](const Touch& touch) { return grab(touch); },
                   .moved = [this](const Touch& touch) { slideTo(touch); },
                   .takes = [this](Vec2 point) { return takes(point); }});
}

Slider::Slider(const std::string& track, const std::string& fill, const std::string& thumb)
    : Slider() {
  setPictures(track, fill, thumb);
}

void Slider::setPictures(const std::string& track, const std::string& fill,
                         const std::string& thumb) {
  track_->setPicture(track);
  fill_->setPicture(fill);
  thumb_->setPicture(thumb);
  setSize(track_->size());
}

void Slider::setSize(Size size) {
  Node::setSize(size);
  track_->setSize(size);
  fill_->setSize(size);
  placeThumb();
}

void Slider::setRange(float minimum, float maximum) {
  minimum_ = minimum;
  // Clamping needs ordered ends, so a range of 5 to 3 becomes 5 to 5.
  maximum_ = std::max(minimum, maximum);
  value_ = std::clamp(value_, minimum_, maximum_);
  placeThumb();
}

void Slider::setValue(float value) {
  value_ = std::clamp(value, minimum_, maximum_);
  placeThumb();
  if (handler_) handler_(this, Event::ValueChanged);
}

bool Slider::takes(Vec2 point) const {
  const Size thumb = thumb_->size();
  // Half a thumb wider at each end: a track of 200 with a thumb of 40 takes touches from -20 to
  // 220.
  const Size reach{size().width + thumb.width, std::max(size().height, thumb.height)};
  return enabled_ && Rect{size().center() - reach.center(), reach}.contains(fromStage(point));
}

bool Slider::grab(const Touch& touch) {
  if (!takes(touch.location)) return false;
  slideTo(touch);
  return true;
}

// A touch on the thumb where it stands at either end is that end: the thumb is drawn half past the
// track there, and a click on what shows the most must give the most.
void Slider::slideTo(const Touch& touch) {
  const float x = fromStage(touch.location).x;
  const float end = thumb_->size().width / 2;
  // On that track, 180 and beyond gives 1, 20 and below gives 0, and 50 gives 0.25.
  const float share = x >= size().width - end ? 1.f
                      : x <= end              ? 0.f
                                              : std::clamp(x / size().width, 0.f, 1.f);
  setValue(std::lerp(minimum_, maximum_, share));
}

void Slider::placeThumb() {
  // Equal ends would divide by zero, so they count as a full track.
  const float share = maximum_ > minimum_ ? (value_ - minimum_) / (maximum_ - minimum_) : 1.f;
  fill_->setFraction(share);
  thumb_->setPosition(size().width * share, size().height / 2);
}

}  // namespace engine
