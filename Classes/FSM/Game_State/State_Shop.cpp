/*
 * Takes an adventurer through a shop, with the shop's constants as template argument. It walks in,
 * stops at the counter if it has goods on consignment here, browses and buys, consigns goods if it
 * has some to sell, and leaves. Each state sets waitTime anew on entering, and the trading itself
 * is done by ShopTrade from the Execute methods.
 */
#include "Classes/FSM/Game_State/State_Shop.h"

using namespace Visit;

namespace {

// Numbers of the speech rows, counted from 1 for kBuying to 5 for kBrowsing; changing the order
// changes which lines are spoken.
enum ShopTalk { kBuying = 1, kSelling, kEntering, kLeaving, kBrowsing };

constexpr int kMiddleX = 640;
constexpr int kLanes = 18;

engine::Vec2 CounterSpot() {
  return {600 + Steps(20, -5, 5), 150 + Steps(10, -9, 3)};
}
engine::Vec2 BrowsingSpot() {
  return {300 + Steps(80, 0, 10), 130 + Steps(10, 0, 10)};
}
engine::Vec2 ConsigningSpot() {
  return {150 + Steps(20, -5, 5), 100 + Steps(10, -3, 3)};
}

}  // namespace

template <const Shop& shop>
void InShop<shop>::Enter(Hero* hero) {
  Begin(hero, shop.location, shop.enterTrace);
  OpenIfFollowed(hero, shop.stage);
  hero->waitTime = 0.f;
  WalkIn(hero, kRightDoorX, kMiddleX, kLanes, {shop.building, kEntering});
}

template <const Shop& shop>
void InShop<shop>::Execute(Hero* hero) {
  if (!Walked(hero)) return;
  if (hero->IsShopSaling(shop.location)) {
    Become<InShop_SaleResult<shop>>(hero);
  } else {
    Become<InShop_Buy<shop>>(hero);
  }
}

template <const Shop& shop>
void InShop_SaleResult<shop>::Enter(Hero* hero) {
  Begin(hero, shop.location, "上次寄卖收入");
  hero->waitTime = Seconds(1, 2);
  WalkTo(hero, CounterSpot());
}

template <const Shop& shop>
void InShop_SaleResult<shop>::Execute(Hero* hero) {
  if (Walked(hero) && Waited(hero)) Become<InShop_Buy<shop>>(hero);
}

template <const Shop& shop>
void InShop_Buy<shop>::Enter(Hero* hero) {
  Begin(hero, shop.location, shop.buyTrace);
  hero->waitTime = Seconds(3, 5);
  WalkTo(hero, BrowsingSpot(), {shop.building, kBuying});
}

template <const Shop& shop>
void InShop_Buy<shop>::Execute(Hero* hero) {
  // The wait, not the walk, ends the browsing. While time is left, each finished walk leads to
  // another spot; when it is up, the adventurer buys even in the middle of a walk.
  if (!Waited(hero)) {
    if (Walked(hero)) {
      const engine::Vec2 spot = BrowsingSpot();
      WalkTo(hero, spot, {shop.building, kBrowsing}, Seconds(1, 1.5f));
    }
    return;
  }
  ShopTrade::Buy(shop, hero);
  // Asked after Buy, so that the answer reflects what the adventurer holds once its purchases are
  // made.
  if (hero->IsHasItemForSaling(shop.location)) {
    Become<InShop_Sale<shop>>(hero);
  } else {
    Become<OutShop<shop>>(hero);
  }
}

template <const Shop& shop>
void InShop_Sale<shop>::Enter(Hero* hero) {
  Begin(hero, shop.location, shop.consignTrace);
  hero->waitTime = Seconds(1, 2);
  WalkTo(hero, ConsigningSpot(), {shop.building, kSelling});
}

template <const Shop& shop>
void InShop_Sale<shop>::Execute(Hero* hero) {
  if (!Walked(hero)) return;
  // Runs on each Execute from the end of the walk until the wait is over, so at least once however
  // short the wait.
  ShopTrade::Consign(shop, hero);
  if (Waited(hero)) Become<OutShop<shop>>(hero);
}

template <const Shop& shop>
void OutShop<shop>::Enter(Hero* hero) {
  Begin(hero, shop.location, shop.leaveTrace);
  hero->waitTime = 0.f;
  WalkAcross(hero, kRightDoorX, {shop.building, kLeaving});
}

// A further shop needs all five of its states listed here, since their bodies are visible only in
// this file.
template class InShop<kWeaponsShop>;
template class InShop_SaleResult<kWeaponsShop>;
template class InShop_Buy<kWeaponsShop>;
template class InShop_Sale<kWeaponsShop>;
template class OutShop<kWeaponsShop>;
template class InShop<kArmorShop>;
template class InShop_SaleResult<kArmorShop>;
template class InShop_Buy<kArmorShop>;
template class InShop_Sale<kArmorShop>;
template class OutShop<kArmorShop>;
template class InShop<kJewelryShop>;
template class InShop_SaleResult<kJewelryShop>;
template class InShop_Buy<kJewelryShop>;
template class InShop_Sale<kJewelryShop>;
template class OutShop<kJewelryShop>;
