#pragma once

#include "Classes/UI/Common/Screen.h"

// What a dungeon's region is like and what is found there.
class UIMainMissonInfo final : public Dialog<UIMainMissonInfo> {
  SCREEN(UIMainMissonInfo)
 public:
  // Shows the region; the panel is about it from then on.
  void UpdateMapInfo(int region);
  Node* Frame() const { return mTextTTF->parent(); }
  // Gives way to the dispatch of a team, unless one is open already.
  void ChooseTeam();
  void OnSelect(Sender, Event) { ChooseTeam(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  Node* MakeDropCell(int materialId);

  Sprite* mFuBenName = nullptr;
  Label* mTextTTF = nullptr;
  ScrollView* mDropItemList = nullptr;
  int region_ = kNoTag;
};
