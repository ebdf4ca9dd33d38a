#pragma once

#include "Classes/Data/AchievementHelper.h"
#include "Classes/UI/Common/Screen.h"

// Whether the row at position `a` is further from its goal than the one at `b`.
bool AchievementProgressLess(int a, int b);

// The achievements of one tab: either those reached, or those still under way.
class UIAchievement final : public Dialog<UIAchievement> {
  SCREEN(UIAchievement)
 public:
  void OnBack(Sender, Event) { Close(); }
  void OnClick1(Sender, Event) { ShowTab(1); }
  void OnClick2(Sender, Event) { ShowTab(2); }
  void OnClick3(Sender, Event) { ShowTab(3); }
  // Switches between the two lists.
  void OnCheck(Sender, Event);
  // Claims every complete row of the tab.
  void OnRec(Sender, Event);

  void Load();
  void Load(AchievementHelper::Listing listing);

 private:
  static constexpr int kTabs = 3;

  void Bind(Binder& b) override;
  void Entered() override;
  void ShowTab(int tab);
  void UpdateTabs();

  std::array<Button*, kTabs> mTab{};
  std::array<Label*, kTabs> mNum{};
  Label* mPt = nullptr;
  TableView* mContainer = nullptr;
  Button* mCheck = nullptr;
  Button* mRec = nullptr;

  int tab_ = 1;
  bool achieved_ = true;
  std::vector<int> shown_;
};
