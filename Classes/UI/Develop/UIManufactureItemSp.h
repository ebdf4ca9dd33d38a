#pragma once

#include "Classes/UI/Manufacture/FormulaCell.h"

// One emblem in the list of special synthesis.
class UIManufactureItemSp final : public FormulaCell<UIManufactureItemSp> {
  SCREEN(UIManufactureItemSp)
 public:
  void Show(const formulaConfig& formula);

  void OnClick(Sender, Event);
};
