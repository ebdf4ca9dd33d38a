/*
 * Fills an emblem's cell and, when the cell takes the selection, posts its formula id for the page
 * to show in detail.
 */
#include "Classes/UI/Develop/UIManufactureItemSp.h"

#include <fmt/format.h>

#include "Classes/UI/Town/TownEvents.h"
#include "engine/base/Events.h"

void UIManufactureItemSp::Show(const formulaConfig& formula) {
  ShowFormula(formula);
  UpdateFrame(mQuality, fmt::format("p_{}.png", ItemQualityOf(formula.id)));
}

void UIManufactureItemSp::Choose() {
  if (TakeSelection()) engine::Events::instance().post(TownEvent::kEmblemChosen, FormulaId());
}
