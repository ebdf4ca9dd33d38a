/*
 * Draws a texture fitted to the node's box and shown up to a fraction of its width. setPicture()
 * and setSize() share boxed_, which decides whether a new picture may change the size. draw()
 * works from that size.
 */
#include "engine/scene/Sprite.h"

namespace engine {

bool Sprite::setPicture(const std::string& name) {
  TextureRef texture = name.empty() ? nullptr : TextureCache::instance().load(name);
  if (!texture && !name.empty()) return false;
  picture_ = name;
  texture_ = std::move(texture);
  // The base call leaves boxed_ unset, so the next picture can set the size again.
  if (texture_ && !boxed_) Node::setSize(texture_->size());
  return true;
}

void Sprite::setSize(Size size) {
  boxed_ = true;
  Node::setSize(size);
}

void Sprite::draw(Canvas& canvas, const Pen& pen) {
  if (!texture_ || size().empty()) return;
  Rect rect = bounds();
  if (fit_ == Fit::Stretch && texture_->insets().any()) {
    rect.size.width *= fraction_;
    return canvas.drawNineSlice(*texture_, pen, rect);
  }

  const Size natural = texture_->size();
  // For a 200 by 100 picture in a 100 by 100 box these are 0.5 and 1: Contain draws 100 by 50,
  // Cover crops a quarter off left and right.
  const auto [least, most] =
      std::minmax({size().width / natural.width, size().height / natural.height});
  TextureRegion region;
  if (fit_ == Fit::Contain) {
    rect = {size().center() - (natural * least).center(), natural * least};
  } else if (fit_ == Fit::Cover) {
    // Rounding must not take the region past the texture's edge: the renderer would refuse it.
    const Vec2 crop{std::max(1.f - size().width / (natural.width * most), 0.f) / 2,
                    std::max(1.f - size().height / (natural.height * most), 0.f) / 2};
    region = {crop.x, crop.y, 1.f - crop.x, 1.f - crop.y};
  }
  rect.size.width *= fraction_;
  region.right = region.left + (region.right - region.left) * fraction_;
  canvas.draw(*texture_, pen, rect, region);
}

}  // namespace engine
