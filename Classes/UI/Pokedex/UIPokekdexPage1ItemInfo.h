#pragma once

#include "Classes/UI/Common/Tooltip.h"

// The card of the equipment that a formula makes.
class UIPokekdexPage1ItemInfo final : public Tooltip<UIPokekdexPage1ItemInfo> {
  SCREEN(UIPokekdexPage1ItemInfo)
 public:
  void ShowInfo(int formulaId);
  // To the right of the box, or to its left where the stage ends too soon.
  void PlaceBeside(const Rect& box);

 private:
  void Bind(Binder& b) override;

  Label* mName = nullptr;
  Label* mLevel = nullptr;
  Label* mTarget = nullptr;
  Label* mType = nullptr;
  Label* mPostion = nullptr;
  Label* mAtt = nullptr;
  Label* mAttM = nullptr;
  Label* mDef = nullptr;
  Label* mDefM = nullptr;
  Label* mRestor = nullptr;
  Label* mHp = nullptr;
  Label* mIntro = nullptr;
};
