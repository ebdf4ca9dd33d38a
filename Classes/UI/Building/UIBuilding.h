#pragma once

#include "Classes/UI/Common/Screen.h"

class UIBuildingItem;

// The town hall's construction list: a card for each building, those to act on first.
class UIBuilding final : public Screen<UIBuilding> {
  SCREEN(UIBuilding)
 public:
  // Every building on offer, or only those that the player can act on now.
  void LoadItems(bool all);
  void LoadItems(const std::vector<int>& buildings);

  // A Construction::State, and the Construction::Requirement of one level.
  static int CheckBuildState(int building);
  static int CheckBuildState(int building, int level);

  // The building's card in the open list, shown or scrolled away; null when the list is closed or
  // does not offer it.
  static UIBuildingItem* ItemOnScreen(int building);

  void OnBack(Sender, Event) { Close(); }
  void OnShowAll(Sender, Event) { LoadItems(true); }
  void OnKjz(Sender, Event) { LoadItems(false); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void ShowArrows();
  // Ends a construction whose time is up and whose building has no card on the list.
  void FinishUnlisted();

  ScrollView* mContainer = nullptr;
  Sprite* mBtnLeft = nullptr;
  Sprite* mBtnRight = nullptr;
  Button* mAllTab = nullptr;
  Button* mReadyTab = nullptr;
};
