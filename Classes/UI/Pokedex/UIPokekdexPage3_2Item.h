#pragma once

#include "Classes/UI/Common/Screen.h"

// One of a resident's stories, which unfolds under its title. Its tag is the story's id.
class UIPokekdexPage3_2Item final : public Screen<UIPokekdexPage3_2Item> {
  SCREEN(UIPokekdexPage3_2Item)
 public:
  static int LevelOf(int npc);

  void UpdateInfo(int npc, int storyId);
  // Also gives the card the height that it then needs.
  void ShowStory(bool shown);

  void OnClick(Sender, Event);

 private:
  void Bind(Binder& b) override;

  Button* mClick = nullptr;
  Sprite* mPic = nullptr;
  Label* mName = nullptr;
  Sprite* mTip = nullptr;
  Label* mText = nullptr;
  int npc_ = -1;
  std::string story_;
};
