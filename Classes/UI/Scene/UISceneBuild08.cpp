#include "Classes/UI/Scene/UISceneBuild08.h"

#include "Classes/UI/Building/UIBuilding.h"
#include "Classes/UI/Guide/UIYinDao.h"
#include "Classes/UI/TownClass/UITownClass.h"

UISceneBuild08* UISceneBuild08::createNode(int mode, const std::string& layout) {
  UISceneBuild08* hall = createNode(layout);
  hall->mode_ = mode;
  return hall;
}

void UISceneBuild08::Bind(Binder& b) {
  Interior::Bind(b);
  b.Member("mFirstBtn", mFirstBtn);
  b.Button("OnBuilding", &UISceneBuild08::OnBuilding);
  b.Button("OnTownClass", &UISceneBuild08::OnTownClass);
}

void UISceneBuild08::Entered() {
  Interior::Entered();
  if (mode_ == kConstruction) {
    OnBuilding(mBtn1, Event::UpInside);
  } else {
    OnTownClass(mFirstBtn, Event::UpInside);
  }
}

void UISceneBuild08::SelectTab(Sender tab) {
  if (!tab) return;
  for (Button* each : {mFirstBtn, mBtn1}) each->setHighlighted(each == tab.node());
}

void UISceneBuild08::OnBuilding(Sender sender, Event) {
  SelectTab(sender);
  if (UIBuilding::Self()) return;
  ShowContent<UIBuilding>();
  UIYinDao::ShowYinDao(this, TipGroup::kBuildings, 0);
}

void UISceneBuild08::OnTownClass(Sender sender, Event) {
  SelectTab(sender);
  ShowContent<UITownClass>();
}
