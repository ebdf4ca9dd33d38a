#pragma once

#include <string>
#include <vector>

#include "Classes/UI/Common/Screen.h"

class Hero;

// One place in the list of adventurers.
class UIHeroItem_ final : public Screen<UIHeroItem_> {
  SCREEN(UIHeroItem_)
 public:
  // What the state badge shows. Unlike the team lists, it counts any team, fighting or not.
  enum State { kInTeam = 1, kInChurch, kResting, kFree };
  static State StateOf(const Hero& hero);

  // The pictures. Without an adventurer it is an empty frame.
  void UpdateItemInfo(const Hero* hero);
  // The pictures that UpdateItemInfo shows for the adventurer.
  static std::vector<std::string> PicturesOf(const Hero* hero);
  // The value that the list is sorted by.
  void UpdateCurAttr(int sortKind, const Hero* hero);
  void SetSelected(bool selected) { mSelect->setVisible(selected); }

  // A tap on the cell: it writes the list's click and asks the list to choose its adventurer.
  void OnClick(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Button* mBtn = nullptr;
  Sprite* mQuality = nullptr;
  Sprite* mHead = nullptr;
  Sprite* mStateSp = nullptr;
  Sprite* mZhiYe = nullptr;
  Sprite* mSelect = nullptr;
  Sprite* mGuanZhu = nullptr;
  Label* mCurAttr = nullptr;
  int heroId_ = -1;
};
