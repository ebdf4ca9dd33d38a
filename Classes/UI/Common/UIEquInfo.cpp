#include "Classes/UI/Common/UIEquInfo.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/DisplayHelpers.h"

UIEquInfo::Stats UIEquInfo::Stats::Of(int itemId) {
  const itemConfig& row = itemConfigMgr::Instance().Get(ItemRowOf(itemId));
  const float factor = Tuning::Series("Material.QualityPointE", ItemQualityOf(itemId));
  const auto scaled = [factor](float stat) { return static_cast<int>(stat * factor); };
  return {scaled(row.hp),      scaled(row.restore),     scaled(row.attack),
          scaled(row.defence), scaled(row.magicAttack), scaled(row.magicDefence)};
}

void UIEquInfo::Bind(Binder& b) {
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

void UIEquInfo::ShowInfo(Node* parent, std::string_view name, const Stats& stats, int quality) {
  UIEquInfo* tip = createNode();
  UpdateLableWithColor(tip->mText0, name, Hero::QualityColor(quality));
  UpdateAttrLable(tip->mHp1, stats.hp);
  UpdateAttrLable(tip->mAtk1, stats.attack);
  UpdateAttrLable(tip->mDef1, stats.defence);
  UpdateAttrLable(tip->mMAtk1, stats.magicAttack);
  UpdateAttrLable(tip->mMDef1, stats.magicDefence);
  UpdateAttrLable(tip->mRecover1, stats.recovery);
  tip->ShowOn(parent);
}
