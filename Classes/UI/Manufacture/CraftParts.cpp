/*
 * Fills the shared widgets of the craft screens from formula ids, counts and chosen extras. Bind
 * must have run before either struct's Show, as the pointers come from the layout. A count of zero
 * or less hides a slot instead of showing a nought.
 */
#include "Classes/UI/Manufacture/CraftParts.h"

#include <fmt/format.h>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/RewardCells.h"

namespace {

// The tags of a job slot's children.
enum JobSlotPart { kSlotIcon, kSlotCount, kSlotFrame };

void ShowJobSlot(Node* slot, int id, int count) {
  slot->setVisible(count > 0);
  if (count <= 0) return;
  // The layout has to tag the icon 0, the count 1 and the frame 2.
  Helper::UpdateGoods(slot->childByTag<Sprite>(kSlotFrame), slot->childByTag<Sprite>(kSlotIcon),
                      id);
  UpdateLable(slot->childByTag<Label>(kSlotCount), "x%d", count);
}

}  // namespace

void ShowFramedProduct(Sprite* frame, Sprite* icon, int formulaId) {
  UpdateFrame(frame, fmt::format("w_{}.png", ItemQualityOf(formulaId)));
  UpdateFrame(icon, fmt::format("{}.png", ItemRowOf(formulaId)));
}

void ShowMaterialNeed(Button* icon, Label* name, Label* amounts, int id, int count) {
  const materialConfig* material = DataHelper::FindMaterial(id);
  amounts->parent()->setVisible(count > 0);
  if (count <= 0 || !material) return;
  UpdateFrame(icon, fmt::format("{}.png", id));
  UpdateLable(name, material->name);
  UpdateItemLable(amounts, id, count);
}

void ForecastLabels::Bind(Binder& b) {
  b.Member("mSuCaiNum", mSuCaiNum);
  b.Member("mText0", mText0);
  b.Member("mText1", mText1);
}

void ForecastLabels::Show(const ExtraPieces& extras) const {
  const Color color = Hero::QualityColor(extras.quality);
  UpdateLableWithColor(mText0, Hero::QualityString(extras.quality), color);
  UpdateLableWithColor(mText1, fmt::format("{}%", extras.percent), color);
  const int chosen = std::ssize(extras.items);
  UpdateLable(mSuCaiNum, chosen, ExtraPieces::kLimit);
  // The colour changes on reaching kLimit, not only beyond it.
  mSuCaiNum->setTextColor(chosen < ExtraPieces::kLimit ? kPlainColor : kBadColor);
}

void JobSheet::Bind(Binder& b) {
  b.Member("mQulity", mQulity);
  b.Member("mIcon", mIcon);
  b.Member("mText0", mText0);
  b.Member("mText1", mText1);
  b.Member("mText2", mText2);
  b.Members("mCL", mCL);
  b.Members("mSC", mSC);
}

// An unknown formula leaves the sheet as it was. The count and time labels are not written here,
// so the sheet's owner fills them.
void JobSheet::Show(int formulaId, int count, int gold, const std::vector<int>& extras) const {
  const formulaConfig* formula = formulaConfigMgr::Instance().Find(formulaId);
  if (!formula) return;
  ShowFramedProduct(mQulity, mIcon, formulaId);
  UpdateCoin(mText1, gold);
  // Optional: it stays null unless an opener lends its label.
  if (openerGold) UpdateCoin(openerGold, gold);

  const auto materials = formula->Materials();
  for (std::size_t i = 0; i < mCL.size(); ++i) {
    // Amounts are for the whole job: 2 of a material per piece and 5 pieces show "x10".
    // Materials() must give an entry for each slot, as the index is not checked.
    ShowJobSlot(mCL[i], materials[i].id, materials[i].count * count);
  }
  for (std::size_t i = 0; i < mSC.size(); ++i) {
    // Each extra goes in once per piece, so its slot shows the job's count; slots past the chosen
    // extras are hidden.
    i < extras.size() ? ShowJobSlot(mSC[i], extras[i], count) : mSC[i]->setVisible(false);
  }
}
