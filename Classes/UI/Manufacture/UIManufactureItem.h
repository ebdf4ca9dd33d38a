#pragma once

#include <functional>
#include <utility>

#include "Classes/UI/Manufacture/CraftParts.h"
#include "Classes/UI/Manufacture/FormulaCell.h"

// One product in the manufacture screen's list, at the quality chosen for it.
class UIManufactureItem final : public FormulaCell<UIManufactureItem> {
  SCREEN(UIManufactureItem)
 public:
  void UpdateItemInfo(int formulaId);
  // While the tab is busy every cell is marked: as in production, or as waiting.
  void ShowState(bool tabIsBusy);

  // What a tap on the cell does: the list's screen selects it.
  void SetOnClick(std::function<void(UIManufactureItem&)> onClick) {
    onClick_ = std::move(onClick);
  }
  void OnClick(Sender, Event) {
    if (onClick_) onClick_(*this);
  }
  using FormulaCell::TakeSelection;
  bool InProduction() const { return inProduction_; }

  FormulaQualities known{};

 private:
  void Bind(Binder& b) override;

  Sprite* mQualityEffect = nullptr;
  Sprite* mState = nullptr;
  bool inProduction_ = false;
  std::function<void(UIManufactureItem&)> onClick_;
};
