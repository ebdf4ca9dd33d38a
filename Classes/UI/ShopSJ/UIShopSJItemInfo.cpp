#include "Classes/UI/ShopSJ/UIShopSJItemInfo.h"

#include "Classes/UI/Common/UITextTip.h"

void UIShopSJItemInfo::Bind(Binder& b) {
  BindDetails(b);
  b.Button("OnDel", &UIShopSJItemInfo::OnDel);
  b.Button("OnModify", &UIShopSJItemInfo::OnModify);
  b.Button("OnDescription", &UIShopSJItemInfo::OnDescription);
}

void UIShopSJItemInfo::Entered() {
  if (record) ShowDetails(record->itemId);
}

void UIShopSJItemInfo::OnDel(Sender, Event) {
  if (!UITextTip::Self() && withdraw && record) withdraw(record);
}

void UIShopSJItemInfo::OnModify(Sender, Event) {
  if (askPrice && record) askPrice(record);
}
