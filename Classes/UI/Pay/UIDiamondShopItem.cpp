#include "Classes/UI/Pay/UIDiamondShopItem.h"

#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Pay/UIDiamondShop.h"
#include "Classes/Util/Format.h"

void UIDiamondShopItem::Bind(Binder& b) {
  b.Button("OnBuy", &UIDiamondShopItem::OnBuy);
}

void UIDiamondShopItem::OnBuy(Sender, Event) {
  UIDiamondShop* page = UIDiamondShop::Self();
  const auto* attached = std::any_cast<const tokenbuyConfig*>(&userData);
  if (!page || !attached || !*attached) return;

  const int amount = (*attached)->diamonds + (*attached)->extraDiamonds;
  DataManager::Instance().AddDiamond(amount, false);
  page->ShowBalance();
  UITextTip::ShowTip(page, Helper::Format(Helper::TextFromCode(TextCode::DiamondsBought), amount));
  DataManager::Instance().Save(true);
}
