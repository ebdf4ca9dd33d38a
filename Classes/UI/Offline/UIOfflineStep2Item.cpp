#include "Classes/UI/Offline/UIOfflineStep2Item.h"

#include "Classes/UI/Common/RewardCells.h"
#include "Classes/UI/Offline/UIOfflineStep2.h"

void UIOfflineStep2Item::Bind(Binder& b) {
  b.Member("mQuality", mQuality);
  b.Member("mIcon", mIcon);
  b.Member("mNum", mNum);
  b.Member("mName", mName);
  // A tap anywhere dismisses the result, and the icons are no exception.
  b.Button("OnInfo", [](Sender, Event) { UIOfflineStep2::CloseIfOpen(); });
}

void UIOfflineStep2Item::UpdateInfo(const Reward& reward) {
  setVisible(reward.kind != RewardKind::None && reward.id != 0);
  Helper::UpdateItemSp2(mQuality, mIcon, mNum, mName, reward);
}
