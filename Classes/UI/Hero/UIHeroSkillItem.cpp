/*
 * Builds the icon cells of the talents page. Of extends Empty with a visible button and the texts
 * that OnClick hands to the tooltip.
 */
#include "Classes/UI/Hero/UIHeroSkillItem.h"

#include "Classes/UI/Common/UISKillInfo.h"

UIHeroSkillItem* UIHeroSkillItem::Of(const std::string& picture, const std::string& name,
                                     const std::string& description, Node* explainOver) {
  UIHeroSkillItem* item = Empty(picture);
  item->mBtn->setVisible(true);
  item->name_ = name;
  item->description_ = description;
  // The cell does not own this node, which therefore has to be alive whenever the cell can be
  // tapped.
  item->explainOver_ = explainOver;
  return item;
}

UIHeroSkillItem* UIHeroSkillItem::Empty(const std::string& picture) {
  UIHeroSkillItem* item = createNode();
  item->mIcon->setPicture(picture);
  return item;
}

void UIHeroSkillItem::Bind(Binder& b) {
  b.Member("mIcon", mIcon);
  b.Member("mBtn", mBtn);
  b.Button("OnClick", &UIHeroSkillItem::OnClick);
}

void UIHeroSkillItem::OnClick(Sender, Event) {
  // Every cell on show is an icon of the talents page, whose click writes this.
  engine::Log::debug("Click");
  UISKillInfo::ShowInfo(explainOver_, name_, description_);
}
