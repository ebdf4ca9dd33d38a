#include "Classes/UI/ShopSell/UIShopSell.h"

#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/NewFilter/FilterBars.h"
#include "Classes/UI/NewFilter/UIAttrSort.h"
#include "Classes/UI/ShopSell/UIShopSellAllBuy.h"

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
  ShelfList goods = Trade::ConsignedGoods();
  std::erase_if(goods, [](const ShelfItem& item) {
    const int tenthsOfPrice = (100 - Trade::Discount(*item)) / 10;
    return !PassesGoodsFilters(item->itemId) || !UINewDiscountFilter::Passes(tenthsOfPrice);
  });
  return goods;
}

void UIShopSell::UpdateTotal() {
  double total = 0;
  for (const ShelfItem& item : mShownGoods) total += DataHelper::CurrentPrice(*item);
  mTotalPrice = ClampToInt(total);
}

void UIShopSell::Buy(ShelfItem item) {
  const int result = DataHelper::BuySalingItem(item);
  if (result == 0) return UITextTip::ShowTip(TextCode::LackGold);
  ReloadInPlace();
  // Said, not passed over in silence: the tap would seem lost on a good another buyer took.
  if (result != 1) return UITextTip::ShowTip(caption("goods.sold-meanwhile"));

  // Every shop's keeper has the id of the shop.
  const int keeper = ShopOfCategory(DataHelper::FilterItems(item->itemId));
  if (item->price > 0) NpcBufferHelper::CalExp6(keeper, item->price);
  UITextTip::ShowTip(TextCode::PurchaseDone);
}

void UIShopSell::OnBuyAll(Sender sender, Event) {
  UINewShopSellFilter* filters = UINewShopSellFilter::Self();
  if (filters && filters->IsOpen()) return;
  if (mShownGoods.empty()) return;

  // The total as the goods cost now: the one of the last listing would ask for more than is paid.
  UpdateTotal();
  if (!DataManager::Instance().IsEnoughCoin(mTotalPrice)) {
    return UITextTip::ShowTip(TextCode::LackGold);
  }
  if (sender) return UIShopSellAllBuy::Open(this)->UpdateInfo(mTotalPrice);

  for (const ShelfItem& item : mShownGoods) DataHelper::BuySalingItem(item);
  if (filters) filters->Reset();
  LoadItems();
}
