/*
 * Draws one pack from its config and its saved purchase count, and passes a press on to the
 * callback given to Show. The sold-out state is worked out in Show and kept in the sign of the
 * tag, which OnBuy reads, so Show must run again once the count has changed.
 */
#include "Classes/UI/Pay/UIBigShopItem.h"

#include "Classes/Config/ShopTables.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/Util/Format.h"
#include "Classes/Util/UserData.h"

void UIBigShopItem::Bind(Binder& b) {
  b.Member("mBg", mBg);
  b.Member("mExtraReward", mExtraReward);
  b.LoggedButton("OnBuy", &UIBigShopItem::OnBuy);
}

namespace {

// Show takes a result of kAbsent for a pack never bought, and only then shows a first-buy bonus.
int Bought(const tokenshopConfig& pack) {
  return UserData::GetIntValue(SlotKey::PackCounter(pack.id), SlotKey::kAbsent);
}

// With a buyLimit of 3, a count of 3 sells the pack out and a count of 2 does not.
bool SoldOut(const tokenshopConfig& pack) {
  return pack.buyLimit != tokenshopConfig::kNoLimit && Bought(pack) >= pack.buyLimit;
}

}  // namespace

void UIBigShopItem::Show(const tokenshopConfig& pack, std::function<void(int packId)> offer) {
  offer_ = std::move(offer);
  mExtraReward->setVisible(Bought(pack) == SlotKey::kAbsent && pack.firstBuyBonus > 0);
  UpdateFrame(mBg, PictureOf(pack));
  setTag(SoldOut(pack) ? -pack.id : pack.id);
}

std::string UIBigShopItem::PictureOf(const tokenshopConfig& pack) {
  return Helper::Format(SoldOut(pack) ? "sj_%d_1.png" : "sj_%d.png", pack.id);
}

void UIBigShopItem::OnBuy(Sender, Event) {
  if (tag() < 0 || !offer_) return;
  offer_(tag());
}
