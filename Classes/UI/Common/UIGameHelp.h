#pragma once

#include "Classes/UI/Common/Screen.h"

// A question mark that unfolds a few lines of help. Its tag chooses the Topic. Put it late in its
// layout, so that the panel lies above its neighbours.
class UIGameHelp final : public Screen<UIGameHelp> {
  SCREEN(UIGameHelp)
 public:
  enum Topic { kSpecialHero = kNoTag, kSaves = 1, kGashapon = 2 };

  void OnInfo(Sender, Event);
  void UpdateInfo();

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void PlacePanel();

  Node* mPanel = nullptr;
  Panel* mBg = nullptr;
  Label* mInfoText = nullptr;
};
