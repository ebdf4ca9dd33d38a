#pragma once

#include "Classes/UI/Goods/ListingScreen.h"
#include "Classes/UI/NewFilter/FilterBars.h"
#include "Classes/UI/ShopSell/UIShopSellItem.h"

// The second-hand market: what the adventurers have consigned, at prices that fall as it waits.
class UIShopSell final : public ListingScreen<UIShopSell, UIShopSellItem, 2> {
  SCREEN(UIShopSell)
 public:
  void Buy(ShelfItem item);
  // Opens the record's details beside its row.
  void ShowDetails(ShelfItem item, Rect stall);
  UIShopSellItem::Taps RowTaps();
  // Asks, and buys everything that is listed.
  void OnBuyAll(Sender, Event);
  // What the market may list, of every category, before its filters.
  static ShelfList Offered() { return Trade::ConsignedGoods(); }

 private:
  void Bind(Binder& b) override;
  // Found as it is built, so that a market made ahead lists through them too.
  void Loaded() override { filters_ = PartOf<UINewShopSellFilter>(*this); }
  void Entered() override;
  ShelfList GoodsOnOffer() const override;
  void Listed() override { UpdateTotal(); }
  void UpdateTotal();
  bool FiltersOpen();
  void BuyEverything();

  // What the listed goods that are still on sale cost together.
  int mTotalPrice = 0;
  engine::Weak<UINewShopSellFilter> filters_;
};

using ShopSellTableViewLayer = UIShopSell::Table;
using ShopSellTableView = ListingTableView<UIShopSellItem>;
