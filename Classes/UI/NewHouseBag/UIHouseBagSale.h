#pragma once

#include "Classes/Config/TextCode.h"
#include "Classes/UI/Goods/TotalDialog.h"
#include "Classes/UI/NewHouseBag/UIHouseBag.h"

// Asks before the warehouse melts the selected goods.
class UIHouseBagSale final : public TotalDialog<UIHouseBagSale> {
  SCREEN(UIHouseBagSale)
 public:
  static constexpr int kQuestion = TextCode::ConfirmClearOut;

  static void Confirm() {
    if (UIHouseBag* warehouse = UIHouseBag::Self()) warehouse->OnDestory(nullptr, Event::UpInside);
  }
};
