/*
 * Binds the widgets of an order's row and fills in its material. ShowMaterial keeps the id and
 * unit price and draws the frame, icon and name, but leaves the texts of mPrice and mNum alone.
 */
#include "Classes/UI/Task/OrderRow.h"

#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/OrderRules.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/RewardCells.h"

void OrderRow::BindRow(Binder& b) {
  b.Member("mBtn", mBtn);
  b.Member("mFrame", mFrame);
  b.Member("mIcon", mIcon);
  b.Member("mName", mName);
  b.Member("mPrice", mPrice);
  b.Member("mNum", mNum);
}

void OrderRow::ShowMaterial(const materialConfig& material) {
  materialId_ = material.id;
  unitPrice_ = Orders::UnitPrice(material);
  Helper::UpdateGoods(mFrame, mIcon, material.id);
  // The name's colour tells the material's grade, on the same scale as a hero's quality.
  UpdateLableWithColor(mName, material.name, Hero::QualityColor(material.grade));
}

void OrderRow::ShowSelected(bool selected) {
  UpdateFrame(mBtn, selected ? "kit_row_on.png" : "kit_row.png");
}
