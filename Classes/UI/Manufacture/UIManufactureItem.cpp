/*
 * Draws one line of the craft list, adding quality pictures and a production mark to the common
 * formula cell.
 */
#include "Classes/UI/Manufacture/UIManufactureItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "Classes/Data/DataManager.h"

void UIManufactureItem::Bind(Binder& b) {
  FormulaCell::Bind(b);
  b.Member("mQualityEffect", mQualityEffect);
  b.Member("mState", mState);
}

void UIManufactureItem::UpdateItemInfo(int formulaId) {
  // Set before the lookup, so FormulaId changes even when the table has no such formula.
  setTag(formulaId);
  const formulaConfig* formula = formulaConfigMgr::Instance().Find(formulaId);
  if (!formula) return;
  ShowFormula(*formula);
  UpdateFrame(mQualityEffect, fmt::format("g_{}.png", ItemQualityOf(formulaId)));
  UpdateFrame(mQuality, fmt::format("pf_{}.png", ItemQualityOf(formulaId)));
}

void UIManufactureItem::ShowState(bool tabIsBusy) {
  // Compares item rows, so a job of another quality marks this line too.
  inProduction_ = std::ranges::any_of(DataManager::Instance().manufactureQueue, [this](auto& job) {
    return ItemRowOf(job.first) == ItemRowOf(FormulaId());
  });
  mState->setVisible(tabIsBusy);
  UpdateFrame(mState, inProduction_ ? "zz1_zzz.png" : "zz1_zzz2.png");
}
