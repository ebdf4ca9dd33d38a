#pragma once

#include "engine/scene/Sprite.h"
#include "engine/widgets/Control.h"

namespace engine {

// A thumb on a track that fills up to it, anchored at its centre and as large as the track.
class Slider : public Node {
 public:
  Slider();
  Slider(const std::string& track, const std::string& fill, const std::string& thumb);

  void setPictures(const std::string& track, const std::string& fill, const std::string& thumb);
  void setSize(Size size) override;

  // The two ends may be equal.
  void setRange(float minimum, float maximum);
  float minimum() const { return minimum_; }
  float maximum() const { return maximum_; }

  // Limits the value to the range and calls the handler, as a drag does.
  void setValue(float value);
  float value() const { return value_; }

  // Gets Event::ValueChanged.
  void setHandler(Handler handler) { handler_ = std::move(handler); }
  void setEnabled(bool enabled) { enabled_ = enabled; }

 private:
  // Whether a touch at the point is on the track or its thumb's reach beyond the ends.
  bool takes(Vec2 point) const;
  bool grab(const Touch& touch);
  void slideTo(const Touch& touch);
  void placeThumb();

  Panel* track_;
  Panel* fill_;
  Sprite* thumb_;
  float minimum_ = 0.f;
  float maximum_ = 1.f;
  float value_ = 0.f;
  bool enabled_ = true;
  Handler handler_;
};

}  // namespace engine
