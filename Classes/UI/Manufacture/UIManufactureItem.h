#pragma once

#include "Classes/UI/Manufacture/FormulaCell.h"
#include "Classes/UI/Manufacture/UIManufacture.h"

// One product in the manufacture screen's list, at the quality chosen for it.
class UIManufactureItem final : public FormulaCell<UIManufactureItem> {
  SCREEN(UIManufactureItem)
 public:
  void UpdateItemInfo(int formulaId);
  // While the tab is busy every cell is marked: as in production, or as waiting.
  void ShowState(bool tabIsBusy);

  // Selects the formula, and opens its countdown if it is in production.
  void OnClick(Sender, Event);
  void Select(UIManufacture& screen);

  UIManufacture::Qualities known{};

 private:
  void Bind(Binder& b) override;

  Sprite* mQualityEffect = nullptr;
  Sprite* mState = nullptr;
  bool inProduction_ = false;
};
