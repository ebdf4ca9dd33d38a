#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A picture, anchored at its centre. It takes the size of each picture it is given, unless
// setSize() has fixed a box for the pictures to fit.
class Sprite : public Node {
 public:
  enum class Fit {
    Contain,  // as large as fits, in proportion
    Cover,    // in proportion, cropped to the box
    Stretch,  // to the box; a picture with insets keeps its edges
  };

  Sprite() { setAnchor({0.5f, 0.5f}); }
  explicit Sprite(const std::string& picture) : Sprite() { setPicture(picture); }

  // False, with the old picture kept, when there is no such picture. An empty name shows nothing.
  bool setPicture(const std::string& name);
  const std::string& picture() const { return picture_; }
  const TextureRef& texture() const { return texture_; }

  void setSize(Size size) override;
  void setFit(Fit fit) { fit_ = fit; }

  // Shows only this share of the width, from the left: a progress bar. A stretched picture with
  // insets is shortened, any other is cut.
  void setFraction(float fraction) { fraction_ = fraction > 0.f ? std::min(fraction, 1.f) : 0.f; }
  float fraction() const { return fraction_; }

 protected:
  void draw(Canvas& canvas, const Pen& pen) override;

 private:
  std::string picture_;
  TextureRef texture_;
  Fit fit_ = Fit::Contain;
  bool boxed_ = false;
  float fraction_ = 1.f;
};

// A nine-slice picture: a frame, plate or bar of any size.
class Panel : public Sprite {
 public:
  Panel() { setFit(Fit::Stretch); }
  explicit Panel(const std::string& picture) : Panel() { setPicture(picture); }
};

// A box of flat colour.
class Fill : public Node {
 protected:
  void draw(Canvas& canvas, const Pen& pen) override { canvas.fill(pen, bounds()); }
};

}  // namespace engine
