/*
 * Declares a dialog that shows one hero, chosen by id through UpdateHeroInfo. The private Show
 * methods split the hero's details among them, and the widget pointers they draw on start out
 * null.
 */
#pragma once

#include <array>

#include "Classes/UI/Common/Screen.h"

class Hero;

// One adventurer in detail, for deciding on a team. It changes nothing.
class UITeamHeroInfo final : public Dialog<UITeamHeroInfo> {
  SCREEN(UITeamHeroInfo)
 public:
  void UpdateHeroInfo(int heroId);
  // The talents.
  void UpdateView0(const Hero& hero);
  void OnClose(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  // Takes the hero by mutable reference, unlike its neighbours, so a const Hero such as the one
  // given to UpdateView0 can't be passed here.
  void ShowAttributes(Hero& hero);
  void ShowEquipment(const Hero& hero);
  void ShowExperience(const Hero& hero);
  void ShowFatigue(const Hero& hero);

  Label* mHeroLv = nullptr;
  Label* mHeroName = nullptr;
  Label* mZhiYe = nullptr;
  Sprite* mPortrait = nullptr;
  Sprite* mHeroQuality = nullptr;
  Sprite* mHeroType = nullptr;
  Sprite* mXpBar = nullptr;
  Label* mXpBarNum = nullptr;
  Sprite* mStrengthBar = nullptr;
  Label* mStrengthBarNum = nullptr;
  // The braces null each slot; without them the pointers in these arrays would start out
  // indeterminate.
  std::array<Label*, 6> mAttr{};
  std::array<Label*, 6> mAttrE{};
  std::array<Sprite*, 6> mEquQuality{};
  std::array<Sprite*, 6> mEqu{};
  std::array<Sprite*, 5> mStar{};
  ScrollView* mContainer0 = nullptr;
};
