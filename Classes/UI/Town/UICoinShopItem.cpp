/*
 * Shows one gold offer and sells it. UpdateInfo has to come first, as it stores the offer, the tip
 * callback and the quoted price that OnBuy then uses. A sale is announced by an event, and its
 * outcome is told through the callback.
 */
#include "Classes/UI/Town/UICoinShopItem.h"

#include <fmt/format.h>

#include "Classes/Actions/TownActions.h"
#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/Util/Format.h"

void UICoinShopItem::Bind(Binder& b) {
  b.Member("mIcon", mIcon);
  b.Members("mText", mText);
  b.Member("mState", mState);
  b.LoggedButton("OnBuy", &UICoinShopItem::OnBuy);
}

void UICoinShopItem::UpdateInfo(const goldbuyConfig& offer, Tell tell) {
  // Only the address is kept, so the offer must outlive the cell's use of it.
  offer_ = &offer;
  tell_ = std::move(tell);
  UpdateFrame(mIcon, fmt::format("town_gold{}.png", offer.id));
  mText[kTitle]->setCaption(fmt::format("coinshop.offer{}", offer.id));
  UpdateCoin(mText[kGold], offer.gold);
  price_ = TownActions::QuoteGold(offer);
  UpdateLable(mText[kPrice], price_.Amount(Currency::kDiamonds));

  const int bonus = TownActions::GoldBonusPercent(offer);
  UpdateLable(mText[kBonus], "+%d%%", bonus);
  // The tag shows only for a bonus above zero; 20 reads as +20%.
  mState->setVisible(bonus > 0);
}

void UICoinShopItem::OnBuy(Sender, Event) {
  if (!tell_ || !offer_) return;
  // The purchase is made at the price quoted when the cell was filled.
  if (const Refusal why = TownActions::BuyGold(*offer_, price_)) {
    // The cell's price is the table's, which does not move while it is open.
    if (why.HasText()) tell_(UITextTip::TextOf(why));
    return;
  }
  engine::Events::instance().post(TownEvent::kGoldBought, offer_->gold);
  tell_(Helper::Format(Helper::TextFromCode(TextCode::GoldBought), offer_->gold));
}
