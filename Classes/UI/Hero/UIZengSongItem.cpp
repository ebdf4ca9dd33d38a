/*
 * Fills one item cell of a list; UpdateInfo needs the pointers that Bind sets, and keeps the id
 * that ItemId later gives back.
 */
#include "Classes/UI/Hero/UIZengSongItem.h"

#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/RewardCells.h"

void UIZengSongItem::Bind(Binder& b) {
  b.Member("mQuality", mQuality);
  b.Member("mIcon", mIcon);
  b.Member("mSelect", mSelect);
  b.Member("mNum", mNum);
  b.LoggedButton("OnClick", &UIZengSongItem::OnClick);
}

void UIZengSongItem::UpdateInfo(int itemId, int count) {
  itemId_ = itemId;
  Helper::UpdateGoods(mQuality, mIcon, itemId);
  UpdateLable(mNum, count);
}
