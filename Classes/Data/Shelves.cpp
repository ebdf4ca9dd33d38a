/*
 * Prices goods by how long they have been listed, and keeps the shelves, the warehouse and the
 * town's gold in step as goods come and go. The shelves live in DataManager, and adding or
 * removing a record here is followed by telling the index of kinds through Listed or Changed.
 * Buying ends in the same removal as withdrawing, which is what moves the item into the warehouse.
 */
#include "Classes/Data/Shelves.h"

#include <algorithm>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "engine/base/Clock.h"

namespace {

const Tuning::Constant kProtectedSeconds{"Adventurers.SellProtectTime"_tuning};
const Tuning::Constant kStepSeconds{"Adventurers.SellTimeP"_tuning};
const Tuning::Constant kStepPercent{"Adventurers.SellDownP"_tuning};
const Tuning::Constant kLowestPercent{"Adventurers.SellDownMin"_tuning};

// Compares the pointers, so two records of the same item and price stay distinct. An empty item is
// turned away first, as it would match an empty place on a shelf.
ShelfList* ShelfHolding(const ShelfItem& item) {
  if (!item) return nullptr;
  for (auto& [seller, shelf] : DataManager::Instance().shelves) {
    if (std::ranges::find(shelf, item) != shelf.end()) return &shelf;
  }
  return nullptr;
}

}  // namespace

MarkdownRules MarkdownRules::Read() {
  return {
      .protectedSeconds = kProtectedSeconds.Int(),
      .stepSeconds = kStepSeconds.Int(),
      .stepPercent = kStepPercent.Int(),
      .lowestPercent = kLowestPercent.Int(),
      .now = engine::Clock::now(),
  };
}

int Shelf::SecondsUnprotected(const shopItemInfo& item, const MarkdownRules& rules) {
  const double listed = rules.now - static_cast<double>(item.listTime);
  return ClampToInt(listed - rules.protectedSeconds);
}

int Shelf::Markdown(const shopItemInfo& item, const MarkdownRules& rules) {
  const int unprotected = std::max(0, SecondsUnprotected(item, rules));
  // Only whole steps count: with 5 percent every 3600 seconds, 7500 unprotected seconds make 2
  // steps, so 10 percent.
  const int steps = rules.stepSeconds == 0 ? 0 : unprotected / rules.stepSeconds;
  return rules.stepPercent * steps;
}

int Shelf::CurrentPrice(const shopItemInfo& item, const MarkdownRules& rules) {
  if (!item.IsOnSale()) return 0;
  const int askingPrice = std::max(0, item.price);
  if (item.sellerId == kTownSeller) return askingPrice;

  // With 30 percent fallen off and a lowest percent of 80, an asking price of 250 becomes 200, not
  // 175.
  const int percent = std::max(100 - Markdown(item, rules), rules.lowestPercent);
  return ClampToInt(static_cast<float>(percent) / 100.f * static_cast<float>(askingPrice));
}

int Shelf::Markdown(const shopItemInfo& item) {
  return Markdown(item, MarkdownRules::Read());
}

int Shelf::CurrentPrice(const shopItemInfo& item) {
  return CurrentPrice(item, MarkdownRules::Read());
}

std::int64_t Shelf::ListingTime() {
  return std::max<std::int64_t>(1, engine::Clock::seconds());
}

ShelfItem Shelf::AddShelfItem(int sellerId, int itemId, int price) {
  ShelfList& shelf = DataManager::Instance().shelves[sellerId];
  shelf.push_back(
      std::make_shared<shopItemInfo>(shopItemInfo{sellerId, itemId, ListingTime(), price}));
  // Comes after the push, because Listed expects the shelf to be one longer than it knew and
  // indexes the last record.
  Listed(sellerId, shelf);
  return shelf.back();
}

int Shelf::DelSalingItem(ShelfItem item) {
  ShelfList* shelf = ShelfHolding(item);
  if (!shelf) return -1;
  if (item->IsOnSale()) DataManager::Instance().UpdateWorldBagItemNum(item->itemId, 1);
  std::erase(*shelf, item);
  Changed();
  return 1;
}

int Shelf::BuySalingItem(ShelfItem item) {
  // The town goes on while the market is open, so an adventurer may have been quicker.
  if (!ShelfHolding(item) || !item->IsOnSale()) return -1;
  DataManager& data = DataManager::Instance();
  const int price = CurrentPrice(*item);
  if (!data.IsEnoughCoin(price)) return 0;

  data.AddCoin(-price);
  // The record is still on sale here, so the removal adds its item to the warehouse.
  DelSalingItem(item);
  return 1;
}
