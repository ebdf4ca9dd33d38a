#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/ScrollView.h"

enum class SclBarDirection { Vertical = 1, Horizontal = 2 };

// A track as long as a scroll view, with a slider that follows the view and can be dragged. Place
// it at the middle of the view's right or bottom edge.
class ScrollBar final : public engine::Node {
 public:
  static ScrollBar* create(const std::string& trackPicture, const std::string& sliderPicture,
                           engine::ScrollView* view, SclBarDirection direction);
  static ScrollBar* create(engine::Panel* track, engine::Panel* slider, engine::ScrollView* view,
                           SclBarDirection direction);

  // Sizes the slider to the share of the content in view, and hides the bar when that is all of it.
  void updateSlider();
  void update(float dt) override;

 private:
  void myInit(engine::Panel* track, engine::Panel* slider, engine::ScrollView* view,
              SclBarDirection direction);
  bool Grab(const engine::Touch& touch);
  // Scrolls the view to where the slider's middle would be at that place along the track.
  void ScrollToSliderAt(float place);

  // The part of a point or size that runs along the bar.
  float Along(engine::Vec2 point) const { return vertical_ ? point.y : point.x; }
  float Along(engine::Size size) const { return vertical_ ? size.height : size.width; }
  // How far the slider, and the content, can move from end to end.
  float SliderTravel() const { return Along(track_->size()) - Along(slider_->size()); }
  float ContentTravel() const { return Along(view_->contentSize()) - Along(view_->size()); }

  engine::Ref<engine::ScrollView> view_;
  engine::Panel* track_ = nullptr;
  engine::Panel* slider_ = nullptr;
  bool vertical_ = true;
  engine::Size contentSize_;
  bool dragging_ = false;
  // From the finger to the slider's middle.
  float grip_ = 0.f;
};
