#pragma once

#include <array>

#include "Classes/UI/Common/Screen.h"

// The strip along the bottom of the HUD, with a button for each building that stands.
class UITownBottomMenuNew final : public Screen<UITownBottomMenuNew> {
  SCREEN(UITownBottomMenuNew)
 public:
  // Refills the slots and returns how many are in use.
  int UpdateMenu();
  // Shows the marker of a promotion under way, or takes it away.
  void CheckTip();

  // Slides the strip away, or back.
  void ToggleStrip();
  void OnHide(Sender, Event) { ToggleStrip(); }
  void OnShow(Sender, Event) { ToggleStrip(); }
  // Turns the page.
  void TurnPage();
  void OnRefresh(Sender, Event) { TurnPage(); }
  // The sender's tag is a building's id.
  void OnClick(Sender sender, Event);
  void OnBattleMap(Sender, Event);

  // The building's button on the strip's first page while that page is on show; null when the
  // strip is closed, turned to its second page, or has no slot for the building.
  static Node* BuildingButtonOnScreen(int building);

 private:
  static constexpr int kSlotsPerPage = 7;

  void Bind(Binder& b) override;
  void Loaded() override { fullBarX_ = mToolBarBk->position().x; }
  void Entered() override;
  // The strip's two pages of buttons; their timelines are named by number.
  enum class Page : int { kFirst = 0, kSecond = 1 };

  Sprite* mToolBarBk = nullptr;
  std::array<Button*, 2 * kSlotsPerPage> mBtn{};
  Button* mRefresh = nullptr;
  float fullBarX_ = 0.f;
  Page page_ = Page::kFirst;
  bool shown_ = true;
  int count_ = 0;
};
