/*
 * Shows one shelf row, refreshes its time bar and sold mark every three seconds, and hands a tap
 * with its record to the shelves.
 */
#include "Classes/UI/ShopSJ/UIShopSJItem.h"

#include "Classes/UI/Common/DisplayHelpers.h"

void UIShopSJItem::Bind(Binder& b) {
  BindCard(b);
  b.Member("mBk", mBk);
  b.Member("mTimeBar", mTimeBar);
  b.LoggedButton("OnSelect", &UIShopSJItem::OnSelect);
}

void UIShopSJItem::Entered() {
  constexpr float kRefreshSeconds = 3.f;
  schedule("UIShopSJItem", kRefreshSeconds, [this] { UpdateTimeLeft(); });
}

void UIShopSJItem::UpdateInfo(bool selected) {
  // A row without a record is hidden, but its timer is not stopped here, which is why
  // UpdateTimeLeft checks the record again.
  setVisible(record != nullptr);
  if (!record) return;
  ShowPictureAndName();
  UpdateLable(mPrice, record->price);
  UpdateTimeLeft();
  UpdateSelectState(selected);
}

void UIShopSJItem::UpdateSelectState(bool selected) {
  UpdateFrame(mBk, selected ? "UI90003_2.png" : "UI90003.png");
}

void UIShopSJItem::UpdateTimeLeft() {
  if (!record) return;
  UpdateBar(mTimeBar, Trade::ShelfLifeLeft(*record));
  mSold->setVisible(!record->IsOnSale());
}

void UIShopSJItem::OnSelect(Sender, Event) {
  if (record && taps.inspect) taps.inspect(record);
}
