#include <fmt/format.h>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Trade.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/TownLog.h"

namespace {

ShelfList* ShelfHolding(const ShelfItem& item) {
  if (!item) return nullptr;
  for (auto& [seller, shelf] : DataManager::Instance().shelves) {
    if (std::ranges::find(shelf, item) != shelf.end()) return &shelf;
  }
  return nullptr;
}

void PaySeller(const shopItemInfo& item, int price) {
  Hero* seller = EntityManager::Instance().GetEntityFromID(item.sellerId);
  if (!seller) return;
  seller->AddCoin(price);

  const int category = DataHelper::FilterItems(item.itemId);
  if (category == ShopCategory::kNone || category == ShopCategory::kMaterial) return;
  WriteTownLog(ShopOfCategory(category), LogLine::kBoughtByTown, seller->LogToken(),
               fmt::format("i{}", ItemRowOf(item.itemId)), price);
}

}  // namespace

ShelfItem DataManager::AddShelfItem(int sellerId, int itemId, int price) {
  return shelves[sellerId].emplace_back(std::make_shared<shopItemInfo>(
      shopItemInfo{sellerId, itemId, engine::Clock::seconds(), price}));
}

int DataManager::UpdateShopSJ(int category) {
  const auto shelf = shelves.find(kTownSeller);
  if (shelf == shelves.end()) return 0;

  const std::int64_t cutoff = engine::Clock::seconds() - Trade::kShelfLife;
  const auto isStale = [&](const ShelfItem& item) {
    return item && item->IsOnSale() && item->listTime < cutoff &&
           (category == -1 || DataHelper::FilterItems(item->itemId) == category);
  };
  for (const ShelfItem& item : shelf->second) {
    if (isStale(item)) UpdateWorldBagItemNum(item->itemId, 1);
  }
  return static_cast<int>(std::erase_if(shelf->second, isStale));
}

int DataManager::UpdateShopSJ() {
  int total = 0;
  for (int category : {ShopCategory::kWeapon, ShopCategory::kArmour, ShopCategory::kJewellery}) {
    ownShelfReturns[category] += UpdateShopSJ(category);
    total += ownShelfReturns[category];
  }
  Save();
  return total;
}

int DataHelper::StandardPrice(int itemId) {
  const float factor = Tuning::Float(fmt::format("Material.Quality{}CostE", ItemQualityOf(itemId)));
  const int price = itemConfigMgr::Instance().Get(ItemRowOf(itemId)).price;
  return static_cast<int>(static_cast<float>(price) * factor);
}

int DataHelper::Markdown(const shopItemInfo& item) {
  const int unprotected = std::max(0, Trade::SecondsUnprotected(item));
  const int stepLength = Tuning::Int("Adventurers.SellTimeP");
  const int steps = stepLength == 0 ? 0 : unprotected / stepLength;
  return Tuning::Int("Adventurers.SellDownP") * steps;
}

int DataHelper::CurrentPrice(const shopItemInfo& item) {
  if (!item.IsOnSale()) return 0;
  const int askingPrice = std::max(0, item.price);
  if (item.sellerId == kTownSeller) return askingPrice;

  const int percent = std::max(100 - Markdown(item), Tuning::Int("Adventurers.SellDownMin"));
  return ClampToInt(static_cast<float>(percent) / 100.f * static_cast<float>(askingPrice));
}

int DataHelper::DelSalingItem(ShelfItem item) {
  ShelfList* shelf = ShelfHolding(item);
  if (!shelf) return -1;
  if (item->IsOnSale()) DataManager::Instance().UpdateWorldBagItemNum(item->itemId, 1);
  std::erase(*shelf, item);
  return 1;
}

int DataHelper::BuySalingItem(ShelfItem item) {
  // The town goes on while the market is open, so an adventurer may have been quicker.
  if (!ShelfHolding(item) || !item->IsOnSale()) return -1;
  DataManager& data = DataManager::Instance();
  const int price = CurrentPrice(*item);
  if (!data.IsEnoughCoin(price)) return 0;

  data.AddCoin(-price);
  DelSalingItem(item);
  PaySeller(*item, price);
  return 1;
}
