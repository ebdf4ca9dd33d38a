#include "Classes/UI/Common/UILabel.h"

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

void UILabel::Say(std::string_view text) {
  constexpr float kWidestLine = 240.f;
  constexpr Size kPadding{32, 22};
  constexpr Size kSmallest{64, 46};

  mText->setText(text);
  if (mText->textSize().width > kWidestLine) mText->setBox({kWidestLine, 0});
  const Size words = mText->textSize();
  mBg->setSize({std::max(kSmallest.width, words.width + kPadding.width),
                std::max(kSmallest.height, words.height + kPadding.height)});
  mText->setPosition(mBg->size().center());
}
