#include "Classes/UI/Town/UICoinShopItem.h"

#include <fmt/format.h>

#include "Classes/Actions/TownActions.h"
#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/Util/Format.h"

void UICoinShopItem::Bind(Binder& b) {
  b.Member("mIcon", mIcon);
  b.Members("mText", mText);
  b.Member("mState", mState);
  b.LoggedButton("OnBuy", &UICoinShopItem::OnBuy);
}

void UICoinShopItem::UpdateInfo(const goldbuyConfig& offer, Tell tell) {
  offer_ = &offer;
  tell_ = std::move(tell);
  UpdateFrame(mIcon, fmt::format("town_gold{}.png", offer.id));
  mText[kTitle]->setCaption(fmt::format("coinshop.offer{}", offer.id));
  UpdateCoin(mText[kGold], offer.gold);
  UpdateLable(mText[kPrice], offer.price);

  const goldbuyConfig& smallest = goldbuyConfigMgr::Instance().Get(1);
  const int plainGold = smallest.gold * offer.price / smallest.price;
  UpdateLable(mText[kBonus], "+%d%%", (offer.gold - plainGold) * 100 / plainGold);
  mState->setVisible(offer.gold > plainGold);
}

void UICoinShopItem::OnBuy(Sender, Event) {
  if (!tell_ || !offer_) return;
  if (const Refusal why = TownActions::BuyGold(*offer_)) {
    return tell_(Helper::TextFromCode(why.Code()));
  }
  engine::Events::instance().post(TownEvent::kGoldBought, offer_->gold);
  tell_(Helper::Format(Helper::TextFromCode(TextCode::GoldBought), offer_->gold));
}
