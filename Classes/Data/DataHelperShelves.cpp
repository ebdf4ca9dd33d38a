#include <fmt/format.h>

#include <algorithm>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Shelves.h"

namespace {

ShelfList* ShelfHolding(const ShelfItem& item) {
  if (!item) return nullptr;
  for (auto& [seller, shelf] : DataManager::Instance().shelves) {
    if (std::ranges::find(shelf, item) != shelf.end()) return &shelf;
  }
  return nullptr;
}

}  // namespace

int DataHelper::StandardPrice(int itemId) {
  const float factor = Tuning::Float(fmt::format("Material.Quality{}CostE", ItemQualityOf(itemId)));
  const int price = itemConfigMgr::Instance().Get(ItemRowOf(itemId)).price;
  return static_cast<int>(static_cast<float>(price) * factor);
}

int DataHelper::Markdown(const shopItemInfo& item) {
  return Shelf::Markdown(item, MarkdownRules::Read());
}

int DataHelper::CurrentPrice(const shopItemInfo& item) {
  return Shelf::CurrentPrice(item, MarkdownRules::Read());
}

int DataHelper::DelSalingItem(ShelfItem item) {
  ShelfList* shelf = ShelfHolding(item);
  if (!shelf) return -1;
  if (item->IsOnSale()) DataManager::Instance().UpdateWorldBagItemNum(item->itemId, 1);
  std::erase(*shelf, item);
  Shelf::Changed();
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
  return 1;
}
