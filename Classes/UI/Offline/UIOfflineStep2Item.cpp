/*
 * Shows one reward and hands a tap on its icon to the function its owner set, if there is one.
 */
#include "Classes/UI/Offline/UIOfflineStep2Item.h"

#include "Classes/UI/Common/RewardCells.h"

void UIOfflineStep2Item::Bind(Binder& b) {
  b.Member("mQuality", mQuality);
  b.Member("mIcon", mIcon);
  b.Member("mNum", mNum);
  b.Member("mName", mName);
  b.LoggedButton("OnInfo", [this](Sender, Event) {
    if (tapped_) tapped_();
  });
}

void UIOfflineStep2Item::UpdateInfo(const Reward& reward) {
  // This comes after the result has shown the cell, so an empty reward inside the list hides it
  // again.
  setVisible(reward.kind != RewardKind::None && reward.id != 0);
  Helper::UpdateItemSp2(mQuality, mIcon, mNum, mName, reward);
}
