/*
 * Declares a column with one button for each entry of StoreTab::kOfButton, whose size also sizes
 * the array.
 */
#pragma once

#include <array>

#include "Classes/UI/Common/Screen.h"
#include "Classes/UI/Pay/StoreTab.h"

// The store's column of tabs.
class UIBigShopMenu final : public Screen<UIBigShopMenu> {
  SCREEN(UIBigShopMenu)
 public:
  void DoSelected(int tab);

 private:
  void Bind(Binder& b) override;

  std::array<Button*, StoreTab::kOfButton.size()> mBtn{};
};
