#include "Classes/FSM/Game_State/Shop.h"

#include <algorithm>
#include <array>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/ItemScore.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/TownLog.h"
#include "Classes/Util/AchievementHelper.h"
#include "Classes/Util/NpcBufferHelper.h"
#include "Classes/View/TownView.h"
#include "engine/base/Random.h"

namespace {

// By slot.
using Offers = std::array<std::vector<ShopOffer>, ItemSlot::kRing + 1>;

// What an adventurer thinks of an item, whatever its price.
struct Opinion {
  int wantedForSlot = 0;  // 0 when it is of no use.
  float score = 0.f;
};

Opinion Judge(const Shop& shop, const Hero* buyer, int itemId) {
  const itemConfig& row = itemConfigMgr::Instance().Get(ItemRowOf(itemId));
  if (row.slot < shop.firstSlot || row.slot > shop.lastSlot || row.level > buyer->level) return {};
  if (DataHelper::FilterItems(itemId) != shop.category || !buyer->IsCanUse(row.classes)) return {};
  const float score = Helper::BetterItem(buyer, itemId);
  return Helper::BetterItem(score, buyer, row.slot) ? Opinion{row.slot, score} : Opinion{};
}

Offers FindOffers(const Shop& shop, const Hero* buyer) {
  Offers offers;
  for (const auto& [sellerId, shelf] : DataManager::Instance().shelves) {
    if (sellerId == buyer->ID()) continue;
    // Goods are listed in batches, so one opinion often does for a whole run of records.
    int judgedId = 0;
    Opinion opinion;
    for (const ShelfItem& record : shelf) {
      if (!record || !record->IsOnSale()) continue;
      if (record->itemId != judgedId) {
        judgedId = record->itemId;
        opinion = Judge(shop, buyer, judgedId);
      }
      if (opinion.wantedForSlot == 0) continue;
      const int price = DataHelper::CurrentPrice(*record);
      if (price > buyer->coin) continue;
      offers[opinion.wantedForSlot].push_back({opinion.score, std::max(price, 1), record.get()});
    }
  }
  return offers;
}

// Logs name an item without its quality.
std::string ItemToken(int itemId) {
  return fmt::format("i{}", ItemRowOf(itemId));
}

void PayTown(const Shop& shop, const Hero& buyer, const ShopOffer& offer) {
  const std::string item = ItemToken(offer.record->itemId);
  DataManager::Instance().AddCoin(offer.price);
  WriteTownLog(shop.building, LogLine::kTownGoodsSold, item, buyer.LogToken(), offer.price);
  WriteTownLog(shop.building, LogLine::kBought, buyer.LogToken(), offer.price, item);
  NpcBufferHelper::CalExp5(shop.building, offer.price);
  AchievementHelper::Instance().UpdateAchievement(shop.salesQuest, AchievementHelper::kAnyTarget, 1,
                                                  true);
}

// The town's fee comes on top; the seller keeps the whole price.
void PaySeller(const Shop& shop, Hero& seller, const Hero& buyer, const ShopOffer& offer) {
  const std::string item = ItemToken(offer.record->itemId);
  DataManager::Instance().AddCoin(
      static_cast<int>(offer.price * Tuning::Float("World.AdventurersSellPoundageP")));
  seller.AddCoin(offer.price);
  WriteTownLog(shop.building, LogLine::kConsignedGoodsSold, seller.LogToken(), item,
               buyer.LogToken(), offer.price);
  WriteTownLog(shop.building, LogLine::kBought, buyer.LogToken(), offer.price, item);
  NpcBufferHelper::CalExp6(shop.building, offer.price);
}

int AskingPrice(int itemId) {
  const int base = itemConfigMgr::Instance().Get(ItemRowOf(itemId)).price;
  const float forQuality =
      Tuning::Float(fmt::format("Material.Quality{}CostE", ItemQualityOf(itemId)));
  const float whim = engine::Random::rules().real(Tuning::Float("World.SellMinP"),
                                                  Tuning::Float("World.SellMaxP"));
  return static_cast<int>(static_cast<int>(base * forQuality) * whim);
}

}  // namespace

void ShopTrade::Buy(const Shop& shop, Hero* buyer) {
  const Offers offers = FindOffers(shop, buyer);
  bool foundAll = true;
  for (int slot = shop.firstSlot; slot <= shop.lastSlot; ++slot) {
    if (offers[slot].empty()) {
      foundAll = false;
    } else {
      DoBuy(shop, buyer, slot - 1, offers[slot]);
    }
  }
  if (!foundAll) WriteTownLog(shop.building, shop.nothingFoundLog, buyer->LogToken());
}

bool ShopTrade::SortFun(const ShopOffer& first, const ShopOffer& second) {
  return first.score / first.price < second.score / second.price;
}

void ShopTrade::DoBuy(const Shop& shop, Hero* buyer, int key,
                      const std::vector<ShopOffer>& offers) {
  if (!offers.empty()) DoBuy(shop, buyer, key, *std::ranges::max_element(offers, SortFun));
}

void ShopTrade::DoBuy(const Shop& shop, Hero* buyer, int key, const ShopOffer& offer) {
  shopItemInfo* record = offer.record;
  if (!record || !record->IsOnSale() || buyer->coin < offer.price) return;

  record->listTime = shopItemInfo::kSold;
  buyer->AddCoin(-offer.price);
  if (buyer->equipment.contains(key)) ++buyer->bag[buyer->equipment[key]];
  buyer->UpdateEquipment(key, record->itemId);

  if (record->sellerId == kTownSeller) {
    PayTown(shop, *buyer, offer);
  } else if (Hero* seller = EntityManager::Instance().GetEntityFromID(record->sellerId)) {
    PaySeller(shop, *seller, *buyer, offer);
  }
  TownView::Instance().ShowCoin(shop.building);
}

void ShopTrade::Consign(const Shop& shop, Hero* seller) {
  for (auto& [itemId, count] : seller->bag) {
    if (count <= 0 || DataHelper::FilterItems(itemId) != shop.category) continue;
    for (; count > 0; --count) {
      DataManager::Instance().AddShelfItem(seller->ID(), itemId, AskingPrice(itemId));
      WriteTownLog(shop.building, LogLine::kConsigned, seller->LogToken(), ItemToken(itemId));
    }
  }
}
