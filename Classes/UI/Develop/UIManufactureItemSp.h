#pragma once

#include "Classes/UI/Manufacture/FormulaCell.h"

// One emblem in the list of special synthesis.
class UIManufactureItemSp final : public FormulaCell<UIManufactureItemSp> {
  SCREEN(UIManufactureItemSp)
 public:
  void Show(const formulaConfig& formula);

  // Selects the emblem and shows it in the page's detail.
  void Choose();
  void OnClick(Sender, Event) { Choose(); }
};
