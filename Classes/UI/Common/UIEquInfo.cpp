/*
 * Shows an item's stats in a tooltip. The item's id yields both a table row and a quality: the
 * row's base stats are scaled by the quality's factor, and the quality also colours the name.
 */
#include "Classes/UI/Common/UIEquInfo.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/DisplayHelpers.h"

UIEquInfo::Stats UIEquInfo::Stats::Of(int itemId) {
  const itemConfig& row = itemConfigMgr::Instance().Get(ItemRowOf(itemId));
  const float factor = Tuning::Series("Material.QualityPointE"_tuning, ItemQualityOf(itemId));
  // The cast drops the fraction: a stat of 15 at a factor of 1.5 gives 22.
  const auto scaled = [factor](float stat) { return static_cast<int>(stat * factor); };
  return {scaled(row.hp),      scaled(row.restore),     scaled(row.attack),
          scaled(row.defence), scaled(row.magicAttack), scaled(row.magicDefence)};
}

void UIEquInfo::Stats::Show(Label* hp, Label* recovery, Label* attack, Label* defence,
                            Label* magicAttack, Label* magicDefence) const {
  UpdateAttrLable(hp, this->hp);
  UpdateAttrLable(recovery, this->recovery);
  UpdateAttrLable(attack, this->attack);
  UpdateAttrLable(defence, this->defence);
  UpdateAttrLable(magicAttack, this->magicAttack);
  UpdateAttrLable(magicDefence, this->magicDefence);
}

void UIEquInfo::Bind(Binder& b) {
  // Binds the plate and the name label, which the touch handler and ShowInfo use without a null
  // check.
  Tooltip::Bind(b);
  b.Member("mHp1", mHp1);
  b.Member("mAtk1", mAtk1);
  b.Member("mDef1", mDef1);
  b.Member("mMAtk1", mMAtk1);
  b.Member("mMDef1", mMDef1);
  b.Member("mRecover1", mRecover1);
}

void UIEquInfo::ShowInfo(Node* parent, int itemId) {
  ShowInfo(parent, itemConfigMgr::Instance().Get(ItemRowOf(itemId)).name, Stats::Of(itemId),
           ItemQualityOf(itemId));
}

// Takes finished stats, so nothing is scaled here. The labels are filled before ShowOn, which
// replaces the parent's current tooltip, or shows nothing if the parent is null.
void UIEquInfo::ShowInfo(Node* parent, std::string_view name, const Stats& stats, int quality) {
  UIEquInfo* tip = createNode();
  UpdateLableWithColor(tip->mText0, name, Hero::QualityColor(quality));
  stats.Show(tip->mHp1, tip->mRecover1, tip->mAtk1, tip->mDef1, tip->mMAtk1, tip->mMDef1);
  tip->ShowOn(parent);
}
