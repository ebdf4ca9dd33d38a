#pragma once

#include "Classes/UI/Common/Screen.h"

// The giver's request, told in up to three lines.
class UIMissonIntro final : public Dialog<UIMissonIntro> {
  SCREEN(UIMissonIntro)
 public:
  using Screen::createNode;
  static UIMissonIntro* createNode(int missionId);
  void UpdateInfo(int missionId);
  void OnClick(Sender, Event);
  // Has the map go on to the choice of a team.
  void GoOn();
  void OnBack(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  void TurnPage();

  Sprite* mPortrait = nullptr;
  Label* mNpc = nullptr;
  Label* yindaoText = nullptr;
  Sprite* mNextTip = nullptr;
  int page_ = 1;
  int missionId_ = kNoTag;
};
