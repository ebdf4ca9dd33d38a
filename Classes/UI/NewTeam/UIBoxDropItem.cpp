/*
 * Fills one reward cell by passing its three nodes, bound by name, to the shared helper.
 */
#include "Classes/UI/NewTeam/UIBoxDropItem.h"

#include "Classes/UI/Common/RewardCells.h"

void UIBoxDropItem::Bind(Binder& b) {
  b.Member("mQuality", mQuality);
  b.Member("mIcon", mIcon);
  b.Member("mNum", mNum);
}

void UIBoxDropItem::Show(const Reward& reward) {
  Helper::UpdateItemSp(mQuality, mIcon, mNum, reward);
}
