#pragma once

#include "Classes/UI/Goods/ListingScreen.h"
#include "Classes/UI/ShopSJ/UIShopSJItem.h"
#include "Classes/UI/ShopSJ/UIShopSJItemInfo.h"

// The shelves: the town's own goods that are on sale.
class UIShopSJ final : public ListingScreen<UIShopSJ, UIShopSJItem, 3> {
  SCREEN(UIShopSJ)
 public:
  // Selects the record and opens its details.
  void Inspect(ShelfItem item);
  // Both refuse what an adventurer has bought in the meantime.
  void Withdraw(ShelfItem item);
  void Reprice(ShelfItem item, int price);
  // Asks the mayor for the record's new price, and re-prices it with the answer.
  void AskPrice(ShelfItem item);
  UIShopSJItem::Taps RowTaps();
  // What the shelves may list, of every category.
  static ShelfList Offered() { return Trade::OwnGoods(); }

 private:
  void Entered() override;
  ShelfList GoodsOnOffer() const override { return Offered(); }
  void CloseDetails();
  void ReloadWithoutDetails();

  engine::Weak<UIShopSJItemInfo> details_;
};

using ShopSJTableViewLayer = UIShopSJ::Table;
using ShopSJTableView = ListingTableView<UIShopSJItem>;
