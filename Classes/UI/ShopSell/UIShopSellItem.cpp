/*
 * Shows one consigned good as a market row, with its seller, price, discount and the time to its
 * next price cut. UpdateInfo fills the whole row for a record, and a timer then refreshes each
 * second the parts that change with time. The buttons select the row first, then reach the market
 * through the callbacks in taps, each of which is checked before use.
 */
#include "Classes/UI/ShopSell/UIShopSellItem.h"

#include "Classes/Config/GoodsTables.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Shelves.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/ShopSell/UIShopSellItemInfo.h"

void UIShopSellItem::Bind(Binder& b) {
  BindCard(b);
  b.Member("mLevel", mLevel);
  b.Member("mSeller", mSeller);
  b.Member("mTime", mTime);
  b.Member("mPircePercent", mPircePercent);
  b.Member("mInfo", mInfo);
  b.Member("mSelect", mSelect);
  b.Button("OnSelect", &UIShopSellItem::OnSelect);
  b.Button("OnBuy", &UIShopSellItem::OnBuy);
  b.Button("OnInfo", &UIShopSellItem::OnInfo);
}

void UIShopSellItem::Entered() {
  schedule("SellTimeP", 1.f, [this] { UpdatePrice(); });
}

void UIShopSellItem::UpdateInfo(bool selected) {
  setVisible(record != nullptr);
  if (!record) return;
  ShowPictureAndName();
  UpdateLable(mLevel, "Lv.%d", itemConfigMgr::Instance().Get(ItemRowOf(record->itemId)).level);
  const Hero* seller = EntityManager::Instance().GetEntityFromID(record->sellerId);
  // Cleared when the seller has gone: a reused row would name the last good's seller.
  mSeller->setText(seller ? seller->GetName(false) : "");
  mSelect->setVisible(selected);
  UpdatePrice();
}

void UIShopSellItem::UpdatePrice() {
  if (!record) return;
  const bool onSale = record->IsOnSale();
  const int discount = onSale ? Trade::Discount(*record) : 0;
  // There is no value once the good is off sale, or when Trade gives none; either way the
  // countdown is hidden below.
  const std::optional<int> nextCut = onSale ? Trade::SecondsToNextDiscount(*record) : std::nullopt;
  mSold->setVisible(!onSale);
  mPrice->setText(onSale ? std::to_string(Shelf::CurrentPrice(*record)) : "");
  // The doubled sign prints one percent sign: a discount of 30 reads "-30%". Off sale this would
  // read "-0%", but the label's parent is hidden then.
  UpdateLable(mPircePercent, "-%d%%", discount);
  mPircePercent->parent()->setVisible(onSale);
  mTime->setText(nextCut ? DataManager::FormatTime(*nextCut) : "");
  mTime->parent()->setVisible(nextCut.has_value());
}

void UIShopSellItem::Select() {
  if (taps.select) taps.select(record);
}

void UIShopSellItem::OnBuy(Sender, Event) {
  Select();
  // The list closes up after a purchase, so a double tap would buy the next goods too.
  if (!UITextTip::Self() && taps.buy && record) taps.buy(record);
}

void UIShopSellItem::OnInfo(Sender, Event) {
  Select();
  // While a details panel is open, the tap still selects this row but opens no second panel.
  if (UIShopSellItemInfo::Self() || !taps.details || !record) return;
  taps.details(record, stageBox());
}
