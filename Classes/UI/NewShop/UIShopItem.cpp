#include "Classes/UI/NewShop/UIShopItem.h"

#include "Classes/UI/NewShop/UIShop.h"

void UIShopItem::Bind(Binder& b) {
  BindCell(b);
  b.Button("OnClick", &UIShopItem::OnClick);
}

void UIShopItem::UpdateInfo(ShelfItem record, int sortKey, bool selected) {
  record_ = std::move(record);
  if (record_) {
    ShowGoods(record_->itemId, sortKey, selected);
  } else {
    ShowEmptySlot("ck_wp3.png");
  }
}

void UIShopItem::OnClick(Sender, Event) {
  auto* shop = ancestor<UIShop>();
  if (record_ && shop) shop->ToggleSelection(record_);
}
