/*
 * Answers a press on the row's button by running BuyDiamonds on the config attached to the row,
 * and posts the result for UIDiamondShop to show.
 */
#include "Classes/UI/Pay/UIDiamondShopItem.h"

#include "Classes/Actions/StoreActions.h"
#include "Classes/Config/ShopTables.h"
#include "Classes/UI/Pay/StoreEvents.h"

void UIDiamondShopItem::Bind(Binder& b) {
  b.Button("OnBuy", &UIDiamondShopItem::OnBuy);
}

void UIDiamondShopItem::OnBuy(Sender, Event) {
  // This form of any_cast gives null, and does not throw, when userData is empty or holds another
  // type. The second test below catches a stored null pointer.
  const auto* attached = std::any_cast<const tokenbuyConfig*>(&userData);
  if (!attached || !*attached) return;
  engine::Events::instance().post(StoreEvent::kDiamondsBought,
                                  StoreActions::BuyDiamonds(**attached));
}
