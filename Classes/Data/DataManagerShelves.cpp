/*
 * Lists goods on the sellers' shelves and takes the town's own goods back into the bag when their
 * shelf life is over. The time stamped at listing is what the return is measured by. The version
 * without a category goes through the three equipment categories, keeps count of the returns and
 * saves.
 */
#include "Classes/Config/GameIds.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Shelves.h"
#include "engine/base/Clock.h"

ShelfItem DataManager::AddShelfItem(int sellerId, int itemId, int price) {
  // A seller without a shelf gets an empty one here.
  ShelfList& shelf = shelves[sellerId];
  shelf.push_back(std::make_shared<shopItemInfo>(
      shopItemInfo{sellerId, itemId, engine::Clock::seconds(), price}));
  Shelf::Listed(sellerId, shelf);
  return shelf.back();
}

int DataManager::UpdateShopSJ(int category) {
  const auto shelf = shelves.find(kTownSeller);
  if (shelf == shelves.end()) return 0;

  const std::int64_t cutoff = engine::Clock::seconds() - Shelf::kShelfLife;
  const auto isStale = [&](const ShelfItem& item) {
    return item && item->IsOnSale() && item->listTime < cutoff &&
           (category == -1 || DataHelper::FilterItems(item->itemId) == category);
  };
  // Items go back to the bag before they are erased, as their ids are gone afterwards. Both passes
  // use one test with a fixed cutoff, so they pick the same items.
  for (const ShelfItem& item : shelf->second) {
    if (isStale(item)) UpdateWorldBagItemNum(item->itemId, 1);
  }
  const auto returned = std::erase_if(shelf->second, isStale);
  if (returned > 0) Shelf::Changed();
  return static_cast<int>(returned);
}

int DataManager::UpdateShopSJ() {
  int total = 0;
  for (int category : {ShopCategory::kWeapon, ShopCategory::kArmour, ShopCategory::kJewellery}) {
    ownShelfReturns[category] += UpdateShopSJ(category);
    // Adds the running count, not just this call's returns: 2 counted earlier and 1 now make 3.
    total += ownShelfReturns[category];
  }
  Save();
  return total;
}
