#pragma once

#include "Classes/UI/Common/Screen.h"

class UIOccupationSkillInfo;
class UIOccupationSkillPage;

// Where the town studies class skills: a tab for each guild hall, one for each of its three
// classes, and a page for each skill.
class UIOccupationSkill final : public Dialog<UIOccupationSkill> {
  SCREEN(UIOccupationSkill)
 public:
  static constexpr int kHalls = 4;
  static constexpr int kClassesPerHall = 3;

  // Tab 0 to 3 is the hall of the warriors, mages, pastors or robbers.
  static UIOccupationSkill* createNode(const std::string& layout = "UIOccupationSkill.ccbi",
                                       int tab = 0);

  // Null before the screen has entered.
  UIOccupationSkillPage* CurrentPage() const;
  // Studies the level selected on the page shown, or finishes its study for diamonds.
  void doStudy();

  void OnClose(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  void doSelect(int tab);
  void createPageView(int classTab);
  void pageViewEvent(int page);
  void updateCurPage();
  // Shows the time left of each hall's study. A study whose time is up ends here.
  void updateTime();

  std::array<Button*, kHalls> mBtn{};
  std::array<Label*, kHalls> mTime{};
  std::array<Button*, kClassesPerHall> mOccupation{};
  Sprite* mKuang = nullptr;
  PageView* mPageView = nullptr;
  UIOccupationSkillInfo* mInfo = nullptr;
  Button* mPrevious = nullptr;
  Button* mFollowing = nullptr;

  int mCurBuilding = -1;
  int mCurOccupation = -1;
  int mCurPage = 0;
  std::vector<UIOccupationSkillPage*> mPages;
};
