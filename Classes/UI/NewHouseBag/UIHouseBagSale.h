#pragma once

#include "Classes/Config/TextCode.h"
#include "Classes/UI/Goods/TotalDialog.h"

// Asks before the warehouse melts the selected goods.
class UIHouseBagSale final : public TotalDialog<UIHouseBagSale> {
  SCREEN(UIHouseBagSale)
 public:
  static constexpr int kQuestion = TextCode::ConfirmClearOut;
};
