/*
 * Fills the panel from its record, and passes that record to the shelves' callbacks when a button
 * is tapped.
 */
#include "Classes/UI/ShopSJ/UIShopSJItemInfo.h"

#include "Classes/UI/Common/UITextTip.h"

void UIShopSJItemInfo::Bind(Binder& b) {
  BindDetails(b);
  b.LoggedButton("OnDel", &UIShopSJItemInfo::OnDel);
  b.LoggedButton("OnModify", &UIShopSJItemInfo::OnModify);
  b.LoggedButton("OnDescription", &UIShopSJItemInfo::OnDescription);
}

void UIShopSJItemInfo::Entered() {
  if (record) ShowDetails(record->itemId);
}

void UIShopSJItemInfo::OnDel(Sender, Event) {
  // Withdraw ends by showing a tip, so a quick second tap is ignored.
  if (!UITextTip::Self() && withdraw && record) withdraw(record);
}

void UIShopSJItemInfo::OnModify(Sender, Event) {
  if (askPrice && record) askPrice(record);
}
