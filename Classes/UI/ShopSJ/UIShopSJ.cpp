#include "Classes/UI/ShopSJ/UIShopSJ.h"

#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/NewFilter/UIAttrSort.h"
#include "Classes/UI/ShopSJ/UIShopSJItemInfo.h"
#include "engine/base/Clock.h"

void UIShopSJ::Entered() {
  DataManager::Instance().UpdateShopSJ();
  ListingScreen::Entered();
  listen(UIEquipLabel::kEvent, [](const EventData&) { UIShopSJItemInfo::CloseIfOpen(); });
  listen(UIAttrSort::kEvent, [this](const EventData& event) {
    // The shelves have no order by quality.
    LoadItems(mCategory, std::min<int>(event.number, SortKey::kRecovery));
  });
}

void UIShopSJ::Inspect(ShelfItem item) {
  UIShopSJItemInfo::CloseIfOpen();
  UIShopSJItemInfo* details = UIShopSJItemInfo::createNode();
  details->record = item;
  addChild(details);
  AddSelect(std::move(item));
}

void UIShopSJ::Withdraw(ShelfItem item) {
  // A piece sold meanwhile comes back to nobody: its withdrawal must not be reported a success.
  const bool wasOnSale = item->IsOnSale();
  const bool withdrawn = DataHelper::DelSalingItem(item) == 1 && wasOnSale;
  ReloadWithoutDetails();
  if (withdrawn) {
    UITextTip::ShowTip(TextCode::TakenOffShelf);
  } else {
    UITextTip::ShowTip(caption("goods.sold-meanwhile"));
  }
}

void UIShopSJ::Reprice(ShelfItem item, int price) {
  // A new price starts a new listing: a piece sold meanwhile would be on sale twice.
  if (!item->IsOnSale()) {
    ReloadWithoutDetails();
    return UITextTip::ShowTip(caption("goods.sold-meanwhile"));
  }
  item->price = price;
  item->listTime = engine::Clock::seconds();
  Inspect(std::move(item));
}

void UIShopSJ::ReloadWithoutDetails() {
  UIShopSJItemInfo::CloseIfOpen();
  ReloadInPlace();
}
