#include "Classes/UI/ShopSJ/UIShopSJItemInfo.h"

#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Goods/UISetPrice.h"
#include "Classes/UI/ShopSJ/UIShopSJ.h"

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
  auto* shelves = ancestor<UIShopSJ>();
  if (!UITextTip::Self() && shelves && record) shelves->Withdraw(record);
}

void UIShopSJItemInfo::OnModify(Sender, Event) {
  auto* shelves = ancestor<UIShopSJ>();
  if (!shelves || !record) return;
  const auto reprice = [shelves, item = record](int price) { shelves->Reprice(item, price); };
  const int standard = DataHelper::StandardPrice(record->itemId);
  UISetPrice::Ask(shelves, standard, record->price, reprice);
}
