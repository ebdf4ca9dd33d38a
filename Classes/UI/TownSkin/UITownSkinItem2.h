#pragma once

#include <string>
#include <vector>

#include "Classes/UI/Common/Screen.h"

// A closer look at a skin, with a button to use it or to go and buy it.
class UITownSkinItem2 final : public Dialog<UITownSkinItem2> {
  SCREEN(UITownSkinItem2)
 public:
  using Screen::createNode;
  static UITownSkinItem2* createNode(int skin);
  // What the closer look at the skin shows as it opens, its layout's pictures and those its code
  // picks for the skin.
  static std::vector<std::string> PicturesOf(int skin);
  // For a press on a skin's card, or the pointer resting on it: has those decoded and uploaded
  // between frames, so that the tap need not wait for them.
  static void ReadyAhead(int skin);
  // Redraws the button.
  void UpdateDate();

  void OnUse(Sender, Event);
  void OnCancel(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  Label* mTitle = nullptr;
  Sprite* mTownSkin = nullptr;
  Label* mIntroText = nullptr;
  Button* mBt0 = nullptr;
  int skin_ = kNoTag;
};
