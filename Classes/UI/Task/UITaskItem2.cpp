/*
 * Shows one open order as gold, units delivered and a bar, and passes a tap on to the board's
 * callback.
 */
#include "Classes/UI/Task/UITaskItem2.h"

#include "Classes/Data/DataManager.h"
#include "Classes/Data/OrderRules.h"
#include "Classes/UI/Common/DisplayHelpers.h"

void UITaskItem2::Bind(Binder& b) {
  BindRow(b);
  b.Member("mBar", mBar);
  b.LoggedButton("OnSelect", &UITaskItem2::OnSelect);
}

void UITaskItem2::Show(const materialConfig& material) {
  ShowMaterial(material);
  setTag(MaterialId());
  // The material must have an entry, or at() throws. With 10 ordered and 4 remaining, 6 are
  // delivered and the bar stands at 0.6.
  const auto [remaining, ordered] = DataManager::Instance().materialOrders.at(MaterialId());
  const int delivered = ordered - remaining;
  UpdateLable(mPrice, Orders::OrderedGold(MaterialId()));
  UpdateLable(mNum, delivered, ordered);
  UpdateBar(mBar, static_cast<float>(delivered) / static_cast<float>(ordered));
}

void UITaskItem2::OnSelect(Sender, Event) {
  if (chosen_) chosen_(this);
}
