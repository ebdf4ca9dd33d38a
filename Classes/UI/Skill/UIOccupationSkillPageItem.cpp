/*
 * Binds a medal's button and passes a tap to the page's callback, if one is set.
 */
#include "Classes/UI/Skill/UIOccupationSkillPageItem.h"

void UIOccupationSkillPageItem::Bind(Binder& b) {
  b.Member("mBtn", mBtn);
  b.Member("mSelect", mSelect);
  b.LoggedButton("OnSkill", &UIOccupationSkillPageItem::OnSkill);
}

void UIOccupationSkillPageItem::OnSkill(Sender, Event) {
  if (chosen_) chosen_(this);
}
