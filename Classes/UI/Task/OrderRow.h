#pragma once

#include "Classes/UI/Common/Screen.h"

struct materialConfig;

// What the rows of the order screen's two lists have in common.
class OrderRow {
 public:
  int MaterialId() const { return materialId_; }
  // Fixed when the row is filled, so that the player pays the price on the screen.
  int UnitPrice() const { return unitPrice_; }
  void ShowSelected(bool selected);

  Button* mBtn = nullptr;

 protected:
  void BindRow(Binder& b);
  void ShowMaterial(const materialConfig& material);

  Label* mPrice = nullptr;
  Label* mNum = nullptr;

 private:
  Sprite* mFrame = nullptr;
  Sprite* mIcon = nullptr;
  Label* mName = nullptr;
  int materialId_ = 0;
  int unitPrice_ = 0;
};
