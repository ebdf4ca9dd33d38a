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

  // Each with its tab highlighted.
  void ShowConstruction() { OpenConstruction(mBtn1); }
  void ShowTownClass() { OpenTownClass(mFirstBtn); }
  // Called with no sender, a tab opens its screen and leaves the highlight where it was.
  void OnBuilding(Sender sender, Event) { OpenConstruction(sender.as<Button>()); }
  void OnTownClass(Sender sender, Event) { OpenTownClass(sender.as<Button>()); }

  // The town-class tab; mBtn1 is the construction tab.
  Button* mFirstBtn = nullptr;

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  // Null leaves the highlight as it is.
  void SelectTab(const Button* tab);
  void OpenConstruction(const Button* tab);
  void OpenTownClass(const Button* tab);

  Tab tab_ = Tab::kTownClass;
};
