#pragma once

#include "Classes/UI/Scene/Interior.h"

// The town hall: the town's class and the construction list, under two tabs.
class UISceneBuild08 final : public Screen<UISceneBuild08, Interior> {
  SCREEN(UISceneBuild08)
 public:
  // The tab it opens on.
  enum class Tab { kTownClass, kConstruction };

  UISceneBuild08() : Screen(Plan{}) {}

  static UISceneBuild08* createNode(Tab tab, const std::string& layout = UsualLayout());
  using Screen::createNode;

  void ShowConstruction();
  void ShowTownClass();
  void OnBuilding(Sender, Event) { ShowConstruction(); }
  void OnTownClass(Sender, Event) { ShowTownClass(); }

  // The town-class tab; mBtn1 is the construction tab.
  Button* mFirstBtn = nullptr;

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void SelectTab(const Button* tab);

  Tab tab_ = Tab::kTownClass;
};
