/*
 * Keeps the record and callback of the latest UpdateInfo, so that a refilled slot reports what it
 * now shows; an empty slot ignores taps.
 */
#include "Classes/UI/NewShop/UIShopItem.h"

void UIShopItem::Bind(Binder& b) {
  BindCell(b);
  b.Button("OnClick", &UIShopItem::OnClick);
}

void UIShopItem::UpdateInfo(ShelfItem record, int sortKey, bool selected, Chosen chosen) {
  record_ = std::move(record);
  chosen_ = std::move(chosen);
  if (record_) {
    ShowGoods(record_->itemId, sortKey, selected);
  } else {
    ShowEmptySlot("ck_wp3.png");
  }
}

void UIShopItem::OnClick(Sender, Event) {
  if (record_ && chosen_) chosen_(record_);
}
