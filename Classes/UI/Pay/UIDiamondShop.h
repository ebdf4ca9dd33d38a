#pragma once

#include "Classes/UI/Common/Screen.h"

// A plain list of the diamond packs. The store has taken its place, and nothing opens it.
class UIDiamondShop final : public Dialog<UIDiamondShop> {
  SCREEN(UIDiamondShop)
 public:
  void LoadItems();
  void ShowDiamonds();

  void OnBack(Sender, Event) { Close(); }

 private:
  void Bind(Binder& b) override;
  void Entered() override;
  void Leaving() override;

  ScrollView* mContainer = nullptr;
  Label* mDiamond = nullptr;
};
