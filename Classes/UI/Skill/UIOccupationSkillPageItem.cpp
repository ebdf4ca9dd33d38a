#include "Classes/UI/Skill/UIOccupationSkillPageItem.h"

#include "Classes/UI/Skill/UIOccupationSkillPage.h"

void UIOccupationSkillPageItem::Bind(Binder& b) {
  b.Member("mBtn", mBtn);
  b.Member("mSelect", mSelect);
  b.Button("OnSkill", &UIOccupationSkillPageItem::OnSkill);
}

void UIOccupationSkillPageItem::OnSkill(Sender, Event) {
  // While the view turns, a neighbouring page is within reach too.
  auto* page = ancestor<UIOccupationSkillPage>();
  if (page && page->IsOnShow()) page->doSelect(this);
}
