/*
 * Lets adventurers buy from a shop's shelves and put their own goods there. Buy has FindOffers
 * pick one best offer per slot, using Shopper to score each kind of item once for all its
 * listings, and then passes the picks to DoBuy one by one. DoBuy checks each offer again, since
 * earlier purchases have lowered the buyer's coins, and pays either the town or the consigning
 * adventurer. Slots count from 1, while equipment keys are one lower.
 */
#include "Classes/FSM/Game_State/Shop.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/Data/Shelves.h"
#include "Classes/Data/TownLog.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/ItemScore.h"
#include "Classes/View/TownView.h"
#include "engine/base/Random.h"

namespace {

const Tuning::Constant kSellPoundage{"World.AdventurersSellPoundageP"_tuning};
const Tuning::Constant kLeastWhim{"World.SellMinP"_tuning};
const Tuning::Constant kGreatestWhim{"World.SellMaxP"_tuning};

// What an adventurer weighs when looking along the shelves, worked out once for the whole look.
class Shopper {
 public:
  Shopper(const Shop& shop, const Hero& buyer)
      : shop_(shop), buyer_(buyer), taste_(heroConfigMgr::Instance().Get(buyer.classId)) {
    // For the armor shop's slots 2 to 4 this looks up the equipment keys 1 to 3. An empty place
    // gets no score, so Judge accepts whatever the adventurer can wear there.
    for (int slot = shop.firstSlot; slot <= shop.lastSlot; ++slot) {
      const auto worn = buyer.equipment.find(slot - 1);
      if (worn != buyer.equipment.end())
        wornScore_[slot] = Helper::BetterItem(buyer.classId, worn->second);
    }
  }

  // The slot that the item would fill and what it is worth there, or slot 0 when it is of no use:
  // what the adventurer can wear, of the shop's slots, that beats what is worn.
  std::pair<int, float> Judge(const Shelf::Kind& kind) {
    const itemConfig& row = *kind.row;
    if (row.slot < shop_.firstSlot || row.slot > shop_.lastSlot || row.level > buyer_.level) {
      return {0, 0.f};
    }
    if (!buyer_.IsCanUse(row.classes)) return {0, 0.f};
    const float score = Helper::ItemWorth(row, taste_, QualityWorth(kind.itemId));
    const auto worn = wornScore_.find(row.slot);
    // A piece has to score strictly higher than the worn one; an equal score counts as no use.
    return worn == wornScore_.end() || score > worn->second ? std::pair{row.slot, score}
                                                            : std::pair{0, 0.f};
  }

 private:
  // The first item of a quality fills the cache for the rest, which relies on the worth depending
  // on the quality alone. Qualities outside 0 to 9 have no place in the array and are worked out
  // each time.
  float QualityWorth(int itemId) {
    const int quality = ItemQualityOf(itemId);
    if (quality < 0 || quality >= std::ssize(qualityWorth_)) return Helper::QualityWorth(itemId);
    auto& worth = qualityWorth_[quality];
    if (!worth) worth = Helper::QualityWorth(itemId);
    return *worth;
  }

  // The shop, the buyer and the class row are held by reference and must outlive the Shopper.
  const Shop& shop_;
  const Hero& buyer_;
  const heroConfig& taste_;
  std::map<int, float> wornScore_;
  std::array<std::optional<float>, 10> qualityWorth_{};
};

// The best offer for a slot, and where the shelves list it.
struct BestOffer {
  ShopOffer offer;
  float worth = 0.f;  // for the price
  // Settles ties while FindOffers runs; Buy reads just the offer.
  const Shelf::Listing* listing = nullptr;
};

// By slot: the offer that gives the most for its price and, of equals, the one that the shelves
// list first. The adventurer's own goods are not for them.
std::array<std::optional<BestOffer>, ItemSlot::kRing + 1> FindOffers(const Shop& shop,
                                                                     const Hero* buyer) {
  // Indexed by slot. Place 0 stays empty, because slot 0 is Judge's answer for a piece of no use.
  std::array<std::optional<BestOffer>, ItemSlot::kRing + 1> best;
  Shopper shopper(shop, *buyer);
  const MarkdownRules markdown = MarkdownRules::Read();
  for (const Shelf::Kind& kind : Shelf::KindsOf(shop.category)) {
    const auto [slot, score] = shopper.Judge(kind);
    if (slot == 0) continue;
    for (const Shelf::Listing& listing : kind.listings) {
      if (listing.seller == buyer->ID() || !listing.record->IsOnSale()) continue;
      const int price = Shelf::CurrentPrice(*listing.record, markdown);
      // Each slot is measured against the full purse. With 100 coins, pieces at 70 and 60 for two
      // slots both pass here, and DoBuy turns the second down when 30 coins are left.
      if (price > buyer->coin) continue;
      // A price of at least 1 keeps the division below defined.
      const ShopOffer offer{score, std::max(price, 1), listing.record.get()};
      // A score of 30 at price 10 is worth 3 and beats a score of 50 at price 25, which is worth
      // 2.
      const float worth = offer.score / offer.price;
      std::optional<BestOffer>& kept = best[slot];
      if (!kept || kept->worth < worth ||
          (kept->worth == worth && listing.ListedBefore(*kept->listing))) {
        kept = BestOffer{offer, worth, &listing};
      }
    }
  }
  return best;
}

// Logs name an item without its quality.
std::string ItemToken(int itemId) {
  return fmt::format("i{}", ItemRowOf(itemId));
}

// For the town's own goods the town takes the whole price. The sales quest advances here, by one
// for each piece, and not for consigned goods.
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
  // The fee drops its fraction: a price of 15 at a rate of 0.1 brings the town 1 coin.
  DataManager::Instance().AddCoin(static_cast<int>(offer.price * kSellPoundage.Float()));
  seller.AddCoin(offer.price);
  WriteTownLog(shop.building, LogLine::kConsignedGoodsSold, seller.LogToken(), item,
               buyer.LogToken(), offer.price);
  WriteTownLog(shop.building, LogLine::kBought, buyer.LogToken(), offer.price, item);
  NpcBufferHelper::CalExp6(shop.building, offer.price);
}

// Rolled anew for each piece, so equal items can be listed at different prices. The fraction is
// dropped: a standard price of 30 at a whim of 1.25 asks 37.
int AskingPrice(int itemId) {
  const int standard = DataHelper::StandardPrice(itemId);
  const float whim = engine::Random::rules().real(kLeastWhim.Float(), kGreatestWhim.Float());
  return static_cast<int>(standard * whim);
}

}  // namespace

void ShopTrade::Buy(const Shop& shop, Hero* buyer) {
  const auto offers = FindOffers(shop, buyer);
  bool foundAll = true;
  for (int slot = shop.firstSlot; slot <= shop.lastSlot; ++slot) {
    if (!offers[slot]) {
      foundAll = false;
    } else {
      DoBuy(shop, buyer, slot - 1, offers[slot]->offer);
    }
  }
  // One slot without an offer is enough for this line, even if other slots were filled.
  if (!foundAll) WriteTownLog(shop.building, shop.nothingFoundLog, buyer->LogToken());
}

bool ShopTrade::SortFun(const ShopOffer& first, const ShopOffer& second) {
  return first.score / first.price < second.score / second.price;
}

void ShopTrade::DoBuy(const Shop& shop, Hero* buyer, int key,
                      const std::vector<ShopOffer>& offers) {
  // Of equal offers max_element returns the first, so the order of the list settles ties.
  if (!offers.empty()) DoBuy(shop, buyer, key, *std::ranges::max_element(offers, SortFun));
}

void ShopTrade::DoBuy(const Shop& shop, Hero* buyer, int key, const ShopOffer& offer) {
  shopItemInfo* record = offer.record;
  if (!record || !record->IsOnSale() || buyer->coin < offer.price) return;

  // The record is marked sold but not removed, as its item and seller are still read below.
  record->listTime = shopItemInfo::kSold;
  buyer->AddCoin(-offer.price);
  // The replaced piece goes into the bag before UpdateEquipment puts the new one in its place;
  // from there Consign can offer it for sale.
  if (buyer->equipment.contains(key)) ++buyer->bag[buyer->equipment[key]];
  buyer->UpdateEquipment(key, record->itemId);

  if (record->sellerId == kTownSeller) {
    // If a consigning seller is no longer found, the purchase still stands and no payment is made.
    PayTown(shop, *buyer, offer);
  } else if (Hero* seller = EntityManager::Instance().GetEntityFromID(record->sellerId)) {
    PaySeller(shop, *seller, *buyer, offer);
  }
  TownView::Instance().ShowCoin(shop.building);
}

void ShopTrade::Consign(const Shop& shop, Hero* seller) {
  for (auto& [itemId, count] : seller->bag) {
    if (count <= 0 || DataHelper::FilterItems(itemId) != shop.category) continue;
    // The count is a reference into the bag, so the entry ends at 0 but is not erased, which would
    // upset the loop over the map.
    for (; count > 0; --count) {
      Shelf::AddShelfItem(seller->ID(), itemId, AskingPrice(itemId));
      WriteTownLog(shop.building, LogLine::kConsigned, seller->LogToken(), ItemToken(itemId));
    }
  }
}
