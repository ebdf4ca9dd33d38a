#pragma once

#include "Classes/UI/Common/Screen.h"

// A small shop that sells gold for diamonds.
class UICoinShop final : public Dialog<UICoinShop> {
  SCREEN(UICoinShop)
 public:
  void LoadItems();
  void ShowDiamonds();
  void OnBack(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  Label* mDiamond = nullptr;
  ScrollView* mContainer = nullptr;
};
