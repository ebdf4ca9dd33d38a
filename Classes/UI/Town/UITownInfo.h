#pragma once

#include <array>

#include "Classes/UI/Common/Screen.h"

// The pop-up with the town's level, its limits and what its fountain cards bring.
class UITownInfo final : public Dialog<UITownInfo> {
  SCREEN(UITownInfo)
 public:
  // Opens it over the parent, in place of an earlier one.
  static void ShowInfo(Node* parent);

  // Writes the level, the experience, the gold cap and the adventurers.
  void ShowTownFigures();

 private:
  enum Line { kLevel, kExp, kGoldCap, kAdventurers, kBonus, kTimeLeft, kLineCount };

  void Bind(Binder& b) override;
  void Entered() override;
  void ShowCards();

  std::array<Label*, kLineCount> mText{};
  Sprite* mPanel = nullptr;
  Node* mCards = nullptr;
};
