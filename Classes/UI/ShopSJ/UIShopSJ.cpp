/*
 * Runs the list of the town's goods on sale. A tap on a row reaches Inspect, which opens a details
 * panel whose buttons call back into Withdraw and AskPrice; the answer to AskPrice goes on to
 * Reprice. Withdrawing reloads the list and closes the panel, while a successful new price opens
 * the panel afresh.
 */
#include "Classes/UI/ShopSJ/UIShopSJ.h"

#include "Classes/Actions/MakeActions.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Trade.h"
#include "Classes/UI/Common/DoubleTap.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Goods/UISetPrice.h"
#include "Classes/UI/NewFilter/UIAttrSort.h"
#include "Classes/UI/ShopSJ/UIShopSJItemInfo.h"

namespace {

constexpr std::string_view kJustRepriced = "JustRepriced";

}  // namespace

void UIShopSJ::Entered() {
  // Done before the base screen enters, so that it starts from shelves that are up to date.
  Trade::UpdateShopSJ();
  ListingScreen::Entered();
  listen(UIEquipLabel::kEvent, [this](const EventData&) { CloseDetails(); });
  listen(UIAttrSort::kEvent, [this](const EventData& event) {
    // The shelves have no order by quality.
    LoadItems(mCategory, std::min<int>(event.number, SortKey::kRecovery));
  });
}

// The item is taken by value, so it outlasts the open panel it may have come from, which is closed
// first.
void UIShopSJ::Inspect(ShelfItem item) {
  CloseDetails();
  UIShopSJItemInfo* details = UIShopSJItemInfo::createNode();
  details->record = item;
  details->withdraw = [this](ShelfItem shown) { Withdraw(std::move(shown)); };
  details->askPrice = [this](ShelfItem shown) { AskPrice(std::move(shown)); };
  details_ = addChild(details);
  AddSelect(std::move(item));
}

void UIShopSJ::Withdraw(ShelfItem item) {
  // A piece sold meanwhile comes back to nobody: its withdrawal must not be reported a success.
  const Refusal why = MakeActions::Withdraw(item);
  ReloadWithoutDetails();
  if (why) {
    UITextTip::ShowTip(caption("goods.sold-meanwhile"));
  } else {
    UITextTip::ShowTip(TextCode::TakenOffShelf);
  }
}

void UIShopSJ::Reprice(ShelfItem item, int price) {
  // A refusal tests as true, so this branch is the failure.
  if (MakeActions::Reprice(item, price)) {
    ReloadWithoutDetails();
    return UITextTip::ShowTip(caption("goods.sold-meanwhile"));
  }
  Inspect(std::move(item));
  // The timer does nothing when it fires. While it is pending it serves as a flag that makes
  // RowTaps ignore taps on the rows.
  scheduleOnce(kJustRepriced, kDoubleTapInterval, [] {});
}

void UIShopSJ::AskPrice(ShelfItem item) {
  // The callback holds its own copy of the item, as the answer may come after this method has
  // returned.
  const auto reprice = [this, item](int price) { Reprice(item, price); };
  const int standard = DataHelper::StandardPrice(item->itemId);
  UISetPrice::Ask(this, standard, item->price, reprice);
}

UIShopSJItem::Taps UIShopSJ::RowTaps() {
  return {.inspect = [this](ShelfItem item) {
    // Mends a quick double tap on the price's OK: its second touch opened the row beneath instead.
    if (!isScheduled(kJustRepriced)) Inspect(std::move(item));
  }};
}

void UIShopSJ::CloseDetails() {
  if (UIShopSJItemInfo* details = details_.running()) details->Close();
}

void UIShopSJ::ReloadWithoutDetails() {
  CloseDetails();
  ReloadInPlace();
}
