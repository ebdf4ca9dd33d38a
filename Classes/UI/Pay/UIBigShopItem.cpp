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

void UIBigShopItem::Show(const tokenshopConfig& pack, std::function<void(int packId)> offer) {
  offer_ = std::move(offer);
  const int bought = UserData::GetIntValue(SlotKey::PackCounter(pack.id), SlotKey::kAbsent);
  const bool soldOut = pack.buyLimit != tokenshopConfig::kNoLimit && bought >= pack.buyLimit;
  mExtraReward->setVisible(bought == SlotKey::kAbsent && pack.firstBuyBonus > 0);
  UpdateFrame(mBg, Helper::Format(soldOut ? "sj_%d_1.png" : "sj_%d.png", pack.id));
  setTag(soldOut ? -pack.id : pack.id);
}

void UIBigShopItem::OnBuy(Sender, Event) {
  if (tag() < 0 || !offer_) return;
  offer_(tag());
}
