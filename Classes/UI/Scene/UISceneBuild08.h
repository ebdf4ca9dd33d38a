#pragma once

#include "Classes/UI/Scene/Interior.h"

// The town hall: the town's class and the construction list, under two tabs.
class UISceneBuild08 final : public Screen<UISceneBuild08, Interior> {
  SCREEN(UISceneBuild08)
 public:
  // The tab it opens on.
  enum Mode { kTownClass = 0, kConstruction = 1 };

  UISceneBuild08() : Screen(Plan{}) {}

  static UISceneBuild08* createNode(int mode, const std::string& layout = UsualLayout());
  using Screen::createNode;

  void OnBuilding(Sender, Event);
  void OnTownClass(Sender, Event);

  // The town-class tab; mBtn1 is the construction tab.
  Button* mFirstBtn = nullptr;

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void SelectTab(Sender tab);

  int mode_ = kTownClass;
};
