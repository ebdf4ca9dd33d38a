/*
 * Runs the hall's two tabs and the page behind each. createNode stores the wanted tab, Entered
 * opens it, and the buttons later go through the same OpenConstruction and OpenTownClass.
 */
#include "Classes/UI/Scene/UISceneBuild08.h"

#include "Classes/UI/Building/UIBuilding.h"
#include "Classes/UI/Guide/UIYinDao.h"
#include "Classes/UI/TownClass/UITownClass.h"

UISceneBuild08* UISceneBuild08::createNode(Tab tab, const std::string& layout) {
  UISceneBuild08* hall = createNode(layout);
  // Has to be set before the hall is entered, as only Entered reads it.
  hall->tab_ = tab;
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
  if (tab_ == Tab::kConstruction) {
    ShowConstruction();
  } else {
    ShowTownClass();
  }
}

void UISceneBuild08::SelectTab(const Button* tab) {
  if (!tab) return;
  // Both buttons are set each time, so lighting one puts the other out.
  for (Button* each : {mFirstBtn, mBtn1}) each->setHighlighted(each == tab);
}

void UISceneBuild08::OpenConstruction(const Button* tab) {
  SelectTab(tab);
  // With the page already up, the highlight is still set, but neither the page nor its guide is
  // opened again.
  if (UIBuilding::Self()) return;
  ShowContent<UIBuilding>();
  UIYinDao::ShowYinDao(this, TipGroup::kBuildings, 0);
}

void UISceneBuild08::OpenTownClass(const Button* tab) {
  SelectTab(tab);
  // The hall closes behind the promotion's story.
  if (UITownClass* page = ShowContent<UITownClass>()) {
    page->SetPromoted([] { UISceneBuild08::CloseIfOpen(); });
  }
}
