#pragma once

#include "Classes/Data/Quote.h"
#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Hero/HeroPage.h"

class Hero;

// The hero list's third page: the selected adventurer's born traits, class skills and learned
// talents, and its talent points.
class UIHeroSkill final : public HeroPage<UIHeroSkill> {
  SCREEN(UIHeroSkill)
 public:
  void UpdateInfo();

  void OnStudy(Sender, Event);
  void OnReset(Sender, Event);

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  void UpdateView0(const Hero& hero);
  void UpdateView1(const Hero& hero);
  void UpdateView2(const Hero& hero);
  void UpdateStudyBtn(const Hero& hero);
  void FillRow(int row, std::vector<Node*> entries, std::size_t fewest);
  // Forgets the adventurer's talents for the diamonds shown, or says why not.
  void ResetTalents(int heroId);

  std::array<ScrollView*, 3> mContainer{};
  Label* mSkillPoint = nullptr;
  Label* mNeedDimond = nullptr;
  Button* mStudy = nullptr;
  Button* mReset = nullptr;
  // The price of a reset at the last refresh, shown in mNeedDimond; the reset pays it.
  Quote mResetCost;
};
