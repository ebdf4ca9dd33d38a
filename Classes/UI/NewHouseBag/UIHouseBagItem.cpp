#include "Classes/UI/NewHouseBag/UIHouseBagItem.h"

#include "Classes/UI/NewHouseBag/HouseBagTableViewLayer.h"
#include "Classes/UI/NewHouseBag/UIHouseBag.h"

void UIHouseBagItem::Bind(Binder& b) {
  BindCell(b);
  b.Button("OnClick", &UIHouseBagItem::OnClick);
}

void UIHouseBagItem::UpdateInfo(int id, int sortKey) {
  if (id == 0) {
    ShowEmptySlot("lb_txk.png");
  } else {
    ShowGoods(std::abs(id), sortKey, id < 0);
  }
}

void UIHouseBagItem::Choose() {
  auto* grid = ancestor<HouseBagTableViewLayer>();
  auto* warehouse = ancestor<UIHouseBag>();
  if (!parent() || !grid || !warehouse) return;
  const int index = parent()->tag() * HouseBagTableViewLayer::kColumns + tag();
  const int id = grid->IdAt(index);
  if (id == 0) return;

  if (warehouse->ShowsMaterials()) {
    warehouse->UpdateLable2(id);
  } else {
    warehouse->UpdateLable1(id);
  }
  grid->UpdateIds(index, warehouse->ShowsMaterials());
  warehouse->ShowSelection();
}
