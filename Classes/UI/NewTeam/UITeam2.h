#pragma once

#include <array>

#include "Classes/Actions/WorldActions.h"
#include "Classes/UI/Common/Screen.h"

class Hero;
class HeroTableView;
class UITeamHeroFilter;
class UITeamHeroGroup;

// The team editor: a carousel of the town's adventurers over the team's three lines, and one
// button that does what suits the adventurer in the middle.
class UITeam2 final : public FullScreen<UITeam2> {
  SCREEN(UITeam2)
 public:
  // Opens on the team, as the player would reach it by paging.
  static UITeam2* Open(Node* parent = RunningScene(), int team = 0);

  // A filter is an option from 0 to 4, or -1 for none.
  void LoadHero(int classFilter, int qualityFilter, bool likedOnly);
  void HeroChanged(int heroId);
  int CurrentHeroId() const { return heroId_; }
  void UpdateBtnState(int heroId);
  static void UpdateZhanDouLi(Hero& hero, Label* label);

  // Does what the button offers for the adventurer in the middle.
  void TakeChoice();
  void OnBtnState(Sender, Event);
  // Turns the carousel so that the cell of that index, blanks counted, is at its left edge.
  void ShowCardsFrom(int cell);
  void OnSave(Sender, Event);
  // Marks or unmarks the adventurer in the middle as a favourite.
  void OnLike(Sender, Event);
  void OnInfo(Sender, Event);

  Button* mBtnState = nullptr;
  Label* mMaxHeroCount = nullptr;

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  void ListenToParts();
  // A refused choice greys the button, and a press then changes nothing.
  void Paint(const WorldActions::TeamChoice& choice);
  // Writes the team as it stands and brings the button up to date.
  void Commit();
  void ShowLike();
  // Greys an arrow that has no adventurer beyond it to turn to.
  void ShowSteps();

  UITeamHeroGroup* mGroup = nullptr;
  UITeamHeroFilter* mFilter = nullptr;
  Node* mContainer = nullptr;
  Node* mShow = nullptr;
  Sprite* mQualitySfx = nullptr;
  std::array<Sprite*, 5> mStar{};
  Label* mZhanDouLi = nullptr;
  Button* mBtnLike = nullptr;
  Button* mStepBack = nullptr;
  Button* mStepOn = nullptr;
  HeroTableView* carousel_ = nullptr;
  int startTeam_ = 0;
  int heroId_ = -1;
  // The adventurer whose like mark is shown; -1 once the carousel settled on nobody.
  int shownId_ = -1;
};
