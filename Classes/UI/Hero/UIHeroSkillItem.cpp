#include "Classes/UI/Hero/UIHeroSkillItem.h"

#include "Classes/UI/Common/UISKillInfo.h"
#include "Classes/UI/Hero/UIHero.h"

UIHeroSkillItem* UIHeroSkillItem::Of(const std::string& picture, const std::string& name,
                                     const std::string& description) {
  UIHeroSkillItem* item = Empty(picture);
  item->mBtn->setVisible(true);
  item->name_ = name;
  item->description_ = description;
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
  UISKillInfo::ShowInfo(ancestor<UIHero>(), name_, description_);
}
