#pragma once

#include <array>

#include "Classes/UI/Common/Screen.h"

class Hero;
class UITeamHeroFilter;
class UITeamHeroGroup;

// The team editor: a carousel of the town's adventurers over the team's three lines, and one
// button that does what suits the adventurer in the middle.
class UITeam2 final : public FullScreen<UITeam2> {
  SCREEN(UITeam2)
 public:
  // A filter is an option from 0 to 4, or -1 for none.
  void LoadHero(int classFilter, int qualityFilter, bool likedOnly);
  void HeroChanged(int heroId);
  int CurrentHeroId() const { return heroId_; }
  void UpdateBtnState(int heroId);
  static void UpdateZhanDouLi(Hero& hero, Label* label);

  // Does nothing without a sender; code passes mBtnState.
  void OnBtnState(Sender, Event);
  void OnSave(Sender, Event);
  void OnLike(Sender, Event);
  void OnInfo(Sender, Event);

  Button* mBtnState = nullptr;
  Label* mMaxHeroCount = nullptr;

 private:
  enum class Action { Join, Leave, Move, Recall, Wake, Revive };
  struct Choice {
    Action action;
    // A refused choice greys the button, and a press then changes nothing.
    bool refused = false;
  };

  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  // Either may be asked for an id that names nobody.
  Choice ChoiceFor(const Hero* hero) const;
  Action WishFor(const Hero* hero) const;
  void Paint(const Choice& choice);
  void Commit();

  UITeamHeroGroup* mGroup = nullptr;
  UITeamHeroFilter* mFilter = nullptr;
  Node* mContainer = nullptr;
  Node* mShow = nullptr;
  Sprite* mQualitySfx = nullptr;
  std::array<Sprite*, 5> mStar{};
  Label* mZhanDouLi = nullptr;
  Button* mBtnLike = nullptr;
  int heroId_ = -1;
  // The adventurer whose like mark is shown; -1 once the carousel settled on nobody.
  int shownId_ = -1;
};
