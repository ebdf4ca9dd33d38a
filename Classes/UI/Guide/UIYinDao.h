#pragma once

#include "Classes/Config/UIYinDaoHelper.h"
#include "Classes/UI/Common/Screen.h"

// A few lines from the advisor on the first visit to a screen.
class UIYinDao final : public Dialog<UIYinDao> {
  SCREEN(UIYinDao)
 public:
  // Off, as the guided lessons cover the same ground and keep their progress under the same keys.
  static constexpr bool kEnabled = false;

  // What screens call as they open.
  static void ShowYinDao(Node* parent, TipGroup group, int firstLine) {
    if (kEnabled) ShowUnlessSeen(parent, group, firstLine);
  }
  static void ShowUnlessSeen(Node* parent, TipGroup group, int firstLine);

 private:
  void Bind(Binder& b) override;
  void Entered() override;

  void NextLine();

  Label* mText0 = nullptr;
  Label* mText1 = nullptr;
  Sprite* mFace0 = nullptr;
  Sprite* mFace1 = nullptr;
  TipGroup group_ = TipGroup::kWelcome;
  int line_ = 0;
};
