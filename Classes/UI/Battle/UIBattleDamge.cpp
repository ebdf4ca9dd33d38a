/*
 * Makes a separate node for each number, which closes itself through OnFinish, so callers keep no
 * pointer.
 */
#include "Classes/UI/Battle/UIBattleDamge.h"

#include "engine/text/NumberLabel.h"

void UIBattleDamge::Bind(Binder& b) {
  b.Member("nDamge", nDamge);
  b.LoggedCallback("OnFinish", &UIBattleDamge::OnFinish);
}

void UIBattleDamge::ShowDamgeNum(Node* parent, Vec2 position, int scaleX, int amount, Font font) {
  if (amount < 1) return;
  UIBattleDamge* number = createNode();
  number->setPosition(position);
  number->setScaleX(static_cast<float>(scaleX));
  // Physical numbers keep the font the layout gives them.
  if (font != Font::Physical)
    number->nDamge->setFont(font == Font::Magic ? "magic.fnt" : "heal.fnt");
  number->nDamge->setText(std::to_string(amount));
  parent->addChild(number, kTag, kTag);
}
