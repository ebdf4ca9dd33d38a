/*
 * Opens a banner on a fighter's figure, writes the skill's name and places it above.
 */
#include "Classes/UI/Common/UISkillName.h"

void UISkillName::Bind(Binder& b) {
  b.Member("mText", mText);
  b.LoggedCallback("OnClose", &UISkillName::OnClose);
}

void UISkillName::ShowOver(Node* figure, std::string_view skillName) {
  constexpr Vec2 kPlace{-50, 150};
  constexpr int kOverFollowMarker = 4;
  if (!figure) return;
  UISkillName* banner = Open(figure);
  banner->mText->setText(skillName);
  banner->setPosition(kPlace);
  banner->setZOrder(kOverFollowMarker);
  // A mirrored figure mirrors the banner too, so the text is flipped back.
  if (figure->toStage().a < 0.f) banner->mText->setScaleX(-1.f);
}
