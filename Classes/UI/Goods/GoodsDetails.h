#pragma once

#include "Classes/UI/Common/Screen.h"

// The labels that describe one piece of equipment, for a screen whose layout holds the GoodsDetails
// template.
class GoodsDetails {
 protected:
  void BindDetails(Binder& b);
  void ShowDetails(int itemId);
  // Turns the fold's arrow to say whether the description below it is open: down, or to the side.
  void ShowFold(bool open);

  // A description as the panels set it, with its first line indented.
  static std::string Indented(const std::string& description) { return "        " + description; }

  Sprite* mFrame = nullptr;
  Sprite* mIcon = nullptr;
  Label* mName = nullptr;
  // The description.
  Label* mText = nullptr;
  // The arrow on the description's heading, where the description folds away.
  Sprite* mFold = nullptr;
  // Level, category, who may use it, and where it is worn.
  Label* mText10 = nullptr;
  Label* mText11 = nullptr;
  Label* mText12 = nullptr;
  Label* mText13 = nullptr;
  // Attack, defence, recovery, magic attack, magic defence and life.
  std::array<Label*, 6> mText2{};
};
