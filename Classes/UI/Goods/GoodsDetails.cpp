/*
 * Fills the labels that describe a piece of equipment. The item id is split into a table row,
 * which gives the name and texts, and a quality, which colours the name; the attributes come from
 * the whole id. BindDetails has to run first, since the other methods use the widgets it binds.
 */
#include "Classes/UI/Goods/GoodsDetails.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/RewardCells.h"
#include "Classes/UI/Common/UIEquInfo.h"

void GoodsDetails::BindDetails(Binder& b) {
  b.Member("mFrame", mFrame);
  b.Member("mIcon", mIcon);
  b.Member("mName", mName);
  b.Member("mText", mText);
  b.Member("mText10", mText10);
  b.Member("mText11", mText11);
  b.Member("mText12", mText12);
  b.Member("mText13", mText13);
  b.Members("mText2", mText2);
  // A layout without a fold leaves this null, which ShowFold allows for.
  b.OptionalMember("mFold", mFold);
}

void GoodsDetails::ShowFold(bool open) {
  constexpr float kToTheSide = -90;
  if (mFold) mFold->setRotation(open ? 0 : kToTheSide);
}

void GoodsDetails::ShowDetails(int itemId) {
  const itemConfig& row = itemConfigMgr::Instance().Get(ItemRowOf(itemId));
  Helper::UpdateGoods(mFrame, mIcon, itemId);
  UpdateLableWithColor(mName, row.name, Hero::QualityColor(ItemQualityOf(itemId)));
  UpdateLable(mText10, "Lv.%d", row.level);
  mText11->setText(row.category);
  mText12->setText(row.className);
  mText13->setText(row.slotName);
  mText->setText(Indented(row.desc));

  const auto stats = UIEquInfo::Stats::Of(itemId);
  // The order must match the slots of mText2, and the count must not exceed them.
  const std::array values{stats.attack,      stats.defence,      stats.recovery,
                          stats.magicAttack, stats.magicDefence, stats.hp};
  for (std::size_t i = 0; i < values.size(); ++i) UpdateAttrLable(mText2[i], values[i]);
}
