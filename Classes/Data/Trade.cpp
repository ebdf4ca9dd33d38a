/*
 * Sorts and lists goods, prices scrap and times what lies on the shelves. The functions keep no
 * state of their own: stock, shelves and return counts live in DataManager, and limits such as the
 * price floor come from Tuning. Goods move both ways between warehouse and shelf, by PutOnSale and
 * by UpdateShopSJ, and each move changes both sides. SecondsToNextDiscount joins the capped
 * discount with the time unprotected.
 */
#include "Classes/Data/Trade.h"

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Shelves.h"

namespace {

// Looks each value up once rather than at every comparison.
template <class Goods, class IdOf>
void SortLargestFirst(std::vector<Goods>& list, int sortKey, IdOf idOf) {
  struct SortItem {
    float value;
    Goods goods;
  };
  std::vector<SortItem> items;
  items.reserve(list.size());
  for (const Goods& goods : list) items.push_back({Trade::SortValue(idOf(goods), sortKey), goods});
  std::ranges::stable_sort(items, std::greater{}, &SortItem::value);
  std::ranges::transform(items, list.begin(), &SortItem::goods);
}

ShelfList GoodsOnSale(bool townsOwn) {
  ShelfList goods;
  for (const auto& [seller, shelf] : DataManager::Instance().shelves) {
    if ((seller == kTownSeller) != townsOwn) continue;
    for (const ShelfItem& item : shelf) {
      if (item && item->IsOnSale()) goods.push_back(item);
    }
  }
  return goods;
}

// A material is worth its flat price, or 0 when it has no row; any other item's scrap value is
// scaled by its quality.
float ScrapValue(int id) {
  if (DataHelper::IsMaterial(id)) {
    const materialConfig* material = DataHelper::FindMaterial(id);
    return material ? static_cast<float>(material->price) : 0.f;
  }
  return static_cast<float>(itemConfigMgr::Instance().Get(ItemRowOf(id)).scrapValue) *
         Tuning::Series("Material.QualityPointE"_tuning, ItemQualityOf(id));
}

// With a floor of 40 percent of the asking price, at most 60 percent can come off.
int DeepestDiscount() {
  return 100 - Tuning::Int("Adventurers.SellDownMin"_tuning);
}

double SecondsListed(const shopItemInfo& item) {
  return engine::Clock::now() - static_cast<double>(item.listTime);
}

}  // namespace

float Trade::SortValue(int itemId, int sortKey) {
  const itemConfig& row = itemConfigMgr::Instance().Get(ItemRowOf(itemId));
  switch (sortKey) {
    case SortKey::kAttack: return row.attack;
    case SortKey::kMagicAttack: return row.magicAttack;
    case SortKey::kDefence: return row.defence;
    case SortKey::kMagicDefence: return row.magicDefence;
    case SortKey::kHp: return row.hp;
    case SortKey::kRecovery: return row.restore;
    case SortKey::kQuality: return static_cast<float>(ItemQualityOf(itemId));
    default: return static_cast<float>(row.level);
  }
}

void Trade::Sort(std::vector<int>& itemIds, int sortKey) {
  SortLargestFirst(itemIds, sortKey, std::identity{});
}

void Trade::Sort(ShelfList& goods, int sortKey) {
  SortLargestFirst(goods, sortKey, [](const ShelfItem& item) { return item->itemId; });
}

ShelfList Trade::OwnGoods() {
  return GoodsOnSale(true);
}

ShelfList Trade::ConsignedGoods() {
  return GoodsOnSale(false);
}

std::vector<int> Trade::PiecesInStock(const std::vector<int>& pieces) {
  std::map<int, int> wanted;
  std::vector<int> inStock;
  for (int id : pieces) {
    // Each repeat of an id asks for one more: with two of item 5 in stock, the list 5, 5, 5 asks
    // for 1, 2 and 3 and yields 5, 5.
    if (DataManager::Instance().IsBagItemEnough(id, ++wanted[id])) inStock.push_back(id);
  }
  return inStock;
}

void Trade::PutOnSale(int itemId, int price) {
  DataManager::Instance().UpdateWorldBagItemNum(itemId, -1);
  Shelf::AddShelfItem(kTownSeller, itemId, price);
}

int Trade::MeltValue(const std::vector<int>& pieces) {
  const int workshop = std::max(1, DataManager::Instance().GetBuildingLev(BuildingId::kWorkshop));
  const float rate = Tuning::Series("Material.WorkshopLvE"_tuning, workshop);
  int gold = 0;
  // The sum becomes a whole number after each piece, so a fraction never carries over to the next,
  // and it is clamped where it would overflow.
  for (int id : pieces) gold = ClampToInt(static_cast<float>(gold) + ScrapValue(id) * rate);
  return gold;
}

float Trade::ShelfLifeLeft(const shopItemInfo& item) {
  // Half the shelf life gone gives 0.5; a listing time in the future still gives 1.
  return 1.f - static_cast<float>(std::clamp(SecondsListed(item) / Shelf::kShelfLife, 0.0, 1.0));
}

int Trade::SecondsUnprotected(const shopItemInfo& item) {
  return Shelf::SecondsUnprotected(item, MarkdownRules::Read());
}

int Trade::Discount(const shopItemInfo& item) {
  return std::min(Shelf::Markdown(item), DeepestDiscount());
}

std::optional<int> Trade::SecondsToNextDiscount(const shopItemInfo& item) {
  const int step = Tuning::Int("Adventurers.SellTimeP"_tuning);
  // A step of 0 has to stop here, since the remainder below would divide by it.
  if (step <= 0 || Discount(item) >= DeepestDiscount()) return std::nullopt;
  const int elapsed = SecondsUnprotected(item);
  // With a step of 600, 1500 seconds elapsed leave 300, while 100 seconds of protection still to
  // run make 700. The double keeps that subtraction from overflowing.
  return elapsed < 0 ? ClampToInt(static_cast<double>(step) - elapsed) : step - elapsed % step;
}

int Trade::UpdateShopSJ(int category) {
  DataManager& town = DataManager::Instance();
  const auto shelf = town.shelves.find(kTownSeller);
  if (shelf == town.shelves.end()) return 0;

  // One cutoff serves both passes below, so that the pieces put back are exactly those erased.
  const std::int64_t cutoff = engine::Clock::seconds() - Shelf::kShelfLife;
  const auto isStale = [&](const ShelfItem& item) {
    return item && item->IsOnSale() && item->listTime < cutoff &&
           (category == -1 || DataHelper::FilterItems(item->itemId) == category);
  };
  for (const ShelfItem& item : shelf->second) {
    if (isStale(item)) town.UpdateWorldBagItemNum(item->itemId, 1);
  }
  const auto returned = std::erase_if(shelf->second, isStale);
  if (returned > 0) Shelf::Changed();
  return static_cast<int>(returned);
}

int Trade::UpdateShopSJ() {
  std::array<int, 3>& returns = DataManager::Instance().ownShelfReturns;
  int total = 0;
  for (int category : {ShopCategory::kWeapon, ShopCategory::kArmour, ShopCategory::kJewellery}) {
    // The counter adds up over calls: 2 from before and 1 now make 3, and the total takes all 3.
    returns[category] += UpdateShopSJ(category);
    total += returns[category];
  }
  DataManager::Instance().Save();
  return total;
}
