/*
 * Shows a timed speech bubble on a parent, one per parent, sized to its words. ShowTip builds and
 * schedules it; KeepOnStage may then slide its body sideways, starting from the place saved in
 * bodyX_.
 */
#include "Classes/UI/Common/UILabel.h"

#include <algorithm>
#include <cmath>

#include "Classes/UI/Common/KeepClear.h"
#include "engine/actions/Actions.h"

void UILabel::Bind(Binder& b) {
  b.Member("mBg", mBg);
  b.Member("mText", mText);
}

void UILabel::ShowTip(Node* parent, Vec2 position, std::string_view text, float delay,
                      float seconds) {
  if (!parent) return;
  parent->removeChildByTag(kTag);
  UILabel* bubble = createNode();
  bubble->bodyX_ = bubble->mBg->position().x;
  bubble->Say(text);
  bubble->setVisible(false);
  bubble->setPosition(position + Vec2{parent->size().width / 2, 0});
  bubble->run(
      act::sequence({act::delay(delay), act::show(), act::delay(seconds), act::removeSelf()}));
  parent->addChild(bubble, 0, kTag);
}

Rect UILabel::StageBox() const {
  return mBg->stageBox();
}

bool UILabel::KeepOnStage(std::span<const Rect> keepOff) {
  // The tail stays this far inside the rounded ends.
  constexpr float kCorner = 14;
  // Starts from the layout's place, so that repeated calls do not add up.
  mBg->setX(bodyX_);
  // Stage units per unit of the bubble, negative when it is mirrored. At zero there is nothing to
  // divide by.
  const float unit = toStage(Vec2{1, 0}).x - toStage(Vec2{0, 0}).x;
  if (unit == 0) return true;
  const Rect box = mBg->stageBox();
  // A box 100 wide at unit 0.5 may slide 43 either way; a shift of 20 then moves mBg by 40.
  const float most = std::max(0.f, box.size.width / 2 - kCorner * std::abs(unit));
  const SideSlide slide = SlideClear(box, -most, most, keepOff);
  mBg->setX(bodyX_ + slide.shift / unit);
  return slide.clear;
}

void UILabel::Say(std::string_view text) {
  constexpr float kWidestLine = 240.f;
  constexpr Size kPadding{32, 22};
  constexpr Size kSmallest{64, 46};

  mText->setText(text);
  // Only a longer text is wrapped, so it is measured again below.
  if (mText->textSize().width > kWidestLine) mText->setBox({kWidestLine, 0});
  const Size words = mText->textSize();
  mBg->setSize({std::max(kSmallest.width, words.width + kPadding.width),
                std::max(kSmallest.height, words.height + kPadding.height)});
  mText->setPosition(mBg->size().center());
}
