/*
 * Turns a signed id into what the slot draws, and hands a tap to the callback the grid gave.
 */
#include "Classes/UI/NewHouseBag/UIHouseBagItem.h"

void UIHouseBagItem::Bind(Binder& b) {
  BindCell(b);
  b.LoggedButton("OnClick", &UIHouseBagItem::OnClick);
}

void UIHouseBagItem::UpdateInfo(int id, int sortKey) {
  if (id == 0) {
    ShowEmptySlot(kEmptySlot);
  } else {
    ShowGoods(std::abs(id), sortKey, id < 0);
  }
}

void UIHouseBagItem::Choose() {
  if (parent() && chosen_) chosen_(*this);
}
