#pragma once

#include "Classes/UI/Common/Screen.h"

// A piece of equipment in a bag. It takes no touches.
class UIHeroBagItemE final : public Screen<UIHeroBagItemE> {
  SCREEN(UIHeroBagItemE)
 public:
  void UpdateInfo(int itemId);

 private:
  void Bind(Binder& b) override;

  Sprite* mQuality = nullptr;
  Sprite* mIcon = nullptr;
};

// A stack of one material in a bag. It takes no touches.
class UIHeroBagItemM final : public Screen<UIHeroBagItemM> {
  SCREEN(UIHeroBagItemM)
 public:
  void UpdateInfo(int materialId, int count);

 private:
  void Bind(Binder& b) override;

  Sprite* mQuality = nullptr;
  Sprite* mIcon = nullptr;
  Label* mNum = nullptr;
};

// A button of 103 points that holds the cell for an id, and opens its tooltip on `tooltipParent`.
// Its tag is the id.
Button* MakeBagCell(int id, int count, Node* tooltipParent);
