#include "Classes/UI/ShopSell/UIShopSell.h"

#include "Classes/Actions/MakeActions.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/NewFilter/FilterBars.h"
#include "Classes/UI/NewFilter/UIAttrSort.h"
#include "Classes/UI/NewShopSell/UIShopSellAllBuy.h"
#include "Classes/UI/ShopSell/UIShopSellItemInfo.h"

void UIShopSell::Bind(Binder& b) {
  ListingScreen::Bind(b);
  b.Button("OnBuyAll", &UIShopSell::OnBuyAll);
}

void UIShopSell::Entered() {
  ListingScreen::Entered();
  listen(UIAttrSort::kEvent,
         [this](const EventData& event) { LoadItems(mCategory, event.number); });
  listen(UIQualityFilter::kEvent, [this](const EventData&) { LoadItems(); });
}

ShelfList UIShopSell::GoodsOnOffer() const {
  ShelfList goods = Offered();
  const UINewShopSellFilter* filters = filters_.get();
  if (!filters) return goods;
  std::erase_if(goods, [filters](const ShelfItem& item) {
    const int tenthsOfPrice = (100 - Trade::Discount(*item)) / 10;
    return !filters->Passes(item->itemId) || !filters->PassesDiscount(tenthsOfPrice);
  });
  return goods;
}

void UIShopSell::UpdateTotal() {
  mTotalPrice = MakeActions::TotalPrice(mShownGoods);
}

void UIShopSell::Buy(ShelfItem item) {
  const Refusal why = MakeActions::BuyFromStall(item);
  if (why.HasText()) return UITextTip::Show(why);
  ReloadInPlace();
  // Said, not passed over in silence: the tap would seem lost on a good another buyer took.
  if (why) return UITextTip::ShowTip(caption("goods.sold-meanwhile"));
  UITextTip::ShowTip(TextCode::PurchaseDone);
}

void UIShopSell::ShowDetails(ShelfItem item, Rect stall) {
  UIShopSellItemInfo* details = UIShopSellItemInfo::createNode();
  details->record = std::move(item);
  details->PlaceBeside(stall);
  addChild(details);
}

UIShopSellItem::Taps UIShopSell::RowTaps() {
  return {.select = [this](ShelfItem item) { AddSelect(std::move(item)); },
          .buy = [this](ShelfItem item) { Buy(std::move(item)); },
          .details = [this](ShelfItem item, Rect stall) { ShowDetails(std::move(item), stall); }};
}

bool UIShopSell::FiltersOpen() {
  const UINewShopSellFilter* filters = PartOf<UINewShopSellFilter>(*this);
  return filters && filters->IsOpen();
}

void UIShopSell::OnBuyAll(Sender, Event) {
  if (FiltersOpen() || mShownGoods.empty()) return;
  // The total as the goods cost now: the one of the last listing would ask for more than is paid.
  UpdateTotal();
  if (const Refusal why = MakeActions::CheckBuyAll(mShownGoods)) return UITextTip::Show(why);
  UIShopSellAllBuy::Ask(this, mTotalPrice, {this, [this] { BuyEverything(); }});
}

void UIShopSell::BuyEverything() {
  if (FiltersOpen() || mShownGoods.empty()) return;
  // Once the question is answered, gold that fell short since buys nothing, without a word.
  if (MakeActions::BuyAll(mShownGoods)) return;
  if (auto* filters = PartOf<UINewShopSellFilter>(*this)) filters->Reset();
  LoadItems();
}
