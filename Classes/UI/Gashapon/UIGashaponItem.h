/*
 * Declares the part that shows a single drawn prize, either a hero's figure or goods.
 */
#pragma once

#include "Classes/UI/Common/Screen.h"

// One prize, standing in the summoning gate.
class UIGashaponItem final : public Screen<UIGashaponItem> {
  SCREEN(UIGashaponItem)
 public:
  // For a drawn hero, amount is the index of the hero's record, not a count.
  void UpdateInfo(int id, int kind, int amount);

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void ShowSpecialHero(int id);
  void ShowDrawnHero(int classId, int recordIndex);
  void ShowGoods(int id, int amount);
  void ShowFigure(const std::string& skeleton, int look, int quality, std::string_view name);

  Sprite* mGlow = nullptr;
  Node* mFeet = nullptr;
  Sprite* mIcon = nullptr;
  Label* mText = nullptr;
};
