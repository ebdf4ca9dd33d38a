#include "Classes/UI/Develop/UIManufactureItemSp.h"

#include <fmt/format.h>

#include "Classes/UI/Develop/UIManufactureSp.h"

void UIManufactureItemSp::Show(const formulaConfig& formula) {
  ShowFormula(formula);
  UpdateFrame(mQuality, fmt::format("p_{}.png", ItemQualityOf(formula.id)));
}

void UIManufactureItemSp::OnClick(Sender, Event) {
  UIManufactureSp* page = UIManufactureSp::Self();
  if (page && TakeSelection()) page->UpdateItemInfo(FormulaId());
}
