/*
 * Cuts a step's hole out of its darkening through an inverted stencil, and frames the hole with a
 * rim and an arrow placed from its rectangle.
 */
#include "Classes/UI/Guide/UIGuideClick.h"

#include "engine/scene/Clip.h"

namespace {

constexpr int kClipTag = 0;
constexpr int kStencilTag = 1;
// The rim's glow lies outside the hole.
constexpr float kRimOverhang = 16.f;
// What the bobbing arrow needs above a hole.
constexpr float kArrowRoom = 96.f;

}  // namespace

void UseStencil(Node& screen, bool inverted) {
  auto* clip = screen.childByTag<Clip>(kClipTag);
  Node* stencil = screen.childByTag(kStencilTag);
  if (!clip || !stencil) return;
  clip->setInverted(inverted);
  clip->setStencil(stencil);
  stencil->setOpacity(0);
}

void UIGuideClick::CreateClickRect(Node* step, int tag) {
  step->setTag(tag);
  UseStencil(*step, true);
}

void UIGuideClick::Bind(Binder& b) {
  b.Member("mRim", mRim);
  b.Member("mArrow", mArrow);
}

void UIGuideClick::PointAt(const Rect& hole) {
  mRim->setPosition(hole.center());
  mRim->setSize({hole.size.width + 2 * kRimOverhang, hole.size.height + 2 * kRimOverhang});

  // The arrow stands over the hole if it fits, and otherwise goes below it, flipped: in a height
  // of 640, a top at 500 needs 596 and fits, while 600 needs 696 and does not.
  const bool fromAbove = hole.top() + kArrowRoom <= size().height;
  mArrow->setPosition(hole.center().x, fromAbove ? hole.top() : hole.bottom());
  mArrow->setScaleY(fromAbove ? 1.f : -1.f);
}
