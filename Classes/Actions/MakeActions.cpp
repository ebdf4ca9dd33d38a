/*
 * Runs crafting, melting, shelving and market trade on the town's shared data. Screens show a
 * quote and hand it back to StartCraft or FinishCraftNow, which make a new one to hold against it.
 * Pieces chosen in the warehouse go through Trade::PiecesInStock again at the moment of use, since
 * the selection may be out of date. Market purchases all go through Buy, which also pays the
 * seller.
 */
#include "Classes/Actions/MakeActions.h"

#include "Classes/Config/GameIds.h"
#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/NpcBufferHelper.h"
#include "Classes/Data/Shelves.h"
#include "Classes/Data/TownLog.h"
#include "Classes/Data/Trade.h"
#include "Classes/FSM/EntityManager.h"
#include "engine/base/Clock.h"

namespace {

DataManager& Town() {
  return DataManager::Instance();
}

// A formula without a job counts as due as well. QuoteFinishCraft relies on that: past this test
// the job is there for `at` to find.
bool IsDue(int formulaId) {
  const auto& queue = Town().manufactureQueue;
  const auto job = queue.find(formulaId);
  return job == queue.end() || job->second.SecondsLeft() <= 0;
}

// What the town pays for an adventurer's consigned piece goes to the adventurer, and the shop logs
// the sale of equipment.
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

namespace MakeActions {

Refusal CheckShopOpen(int category) {
  if (Town().IsBuildingExist(ShopOfCategory(category), 1)) return {};
  // The texts must stand in the order of the categories, one code each: category 2 reads
  // NoWeaponShop + 2. CheckCraft and CheckShelving count on the same order.
  return Refusal::Because(TextCode::NoWeaponShop + category);
}

CraftStock CraftStock::Now(int formulaId) {
  return {.materials = HasMaterialsFor(formulaConfigMgr::Instance().Get(formulaId)),
          .gold = Town().IsEnoughCoin(PiecePrice(formulaId))};
}

Refusal CheckCraft(int formulaId, const CraftStock& shown, int category, int shopLevel) {
  if (!shown.materials) return Refusal::Because(TextCode::LackMaterial);
  if (!shown.gold) return Refusal::Because(TextCode::LackGold);
  const int needed = ShopLevelFor(formulaConfigMgr::Instance().Get(formulaId));
  if (shopLevel >= needed) return {};
  return Refusal::Because(TextCode::NeedWeaponShopLevel + category, needed);
}

Quote QuoteCraft(int formulaId, int count) {
  return Town().Checked(Quote::Of(Currency::kGold, PiecePrice(formulaId) * count));
}

Refusal StartCraft(int formulaId, int count, const ExtraPieces& extras, const Quote& shown) {
  // The job takes the quoted gold itself; a price that moved since it was shown is refused.
  if (QuoteCraft(formulaId, count).Costs() != shown.Costs()) return Refusal::Quietly();
  if (StartManufacture(formulaId, count, extras)) return {};
  // StartManufacture tells only that it failed, so the reason is worked out afterwards: gold
  // first, and goods for whatever else stopped it.
  const bool hasGold = Town().IsEnoughCoin(PiecePrice(formulaId) * count);
  return Refusal::Because(hasGold ? TextCode::LackMaterial : TextCode::LackGold);
}

Quote QuoteFinishCraft(int formulaId) {
  if (IsDue(formulaId)) return {};
  const int secondsLeft = Town().manufactureQueue.at(formulaId).SecondsLeft();
  return Town().Checked(
      Quote::Of(Currency::kDiamonds, DataHelper::RushPrice(Rush::kCraft, secondsLeft)));
}

Refusal FinishCraftNow(int formulaId, const Quote& shown) {
  const Quote now = QuoteFinishCraft(formulaId);
  // The time may have run out since the price was shown: the job is done without it.
  if (now.IsFree()) return {};
  if (const Refusal why = Town().Pay(now, shown)) return why;
  Town().FinishManufacture(formulaId);
  return {};
}

Refusal CancelCraft(int formulaId) {
  // A job that was delivered meanwhile has nothing left to cancel.
  if (!Town().manufactureQueue.contains(formulaId)) return Refusal::Quietly();
  CancelManufacture(formulaId);
  return {};
}

int MeltOffer(const std::vector<int>& pieces) {
  return Trade::MeltValue(Trade::PiecesInStock(pieces));
}

Refusal CheckMelt(const std::vector<int>& pieces) {
  return Town().CheckVaultRoom(MeltOffer(pieces));
}

Refusal Melt(const std::vector<int>& selected) {
  if (const Refusal why = CheckMelt(selected)) return why;
  DataManager& town = Town();
  // Only pieces still in the warehouse are paid for: one that has gone must not be.
  const std::vector<int> pieces = Trade::PiecesInStock(selected);
  town.Earn(Currency::kGold, Trade::MeltValue(pieces));
  for (int id : pieces) town.UpdateWorldBagItemNum(id, -1);
  return {};
}

int ShelfPrice(int itemId, bool soldAlone, int basePrice, int chosenPrice) {
  if (soldAlone) return chosenPrice;
  const int standard = DataHelper::StandardPrice(itemId);
  if (basePrice == 0) return standard;
  // Carries the markup over to each piece: 250 chosen on a base of 200 is 1.25, so a piece with a
  // standard price of 80 goes for 100. A base of 0 has returned above, as it cannot be divided by.
  const float markup = static_cast<float>(chosenPrice) / static_cast<float>(basePrice);
  return ClampToInt(static_cast<float>(standard) * markup);
}

Refusal CheckShelving(int category) {
  if (Town().IsBuildingExist(ShopOfCategory(category), 1)) return {};
  return Refusal::Because(TextCode::BuildWeaponShop + category);
}

Refusal PutOnShelves(int category, const std::vector<int>& pieces, int basePrice, int chosenPrice) {
  if (const Refusal why = CheckShelving(category)) return why;
  // Counts the pieces chosen, not those still in stock: if one of two has gone, the other still
  // gets the markup price.
  const bool soldAlone = pieces.size() == 1;
  for (int id : Trade::PiecesInStock(pieces)) {
    Trade::PutOnSale(id, ShelfPrice(id, soldAlone, basePrice, chosenPrice));
  }
  return {};
}

Refusal Withdraw(const ShelfItem& item) {
  if (!item || !item->IsOnSale()) return Refusal::Quietly();
  return Shelf::DelSalingItem(item) == 1 ? Refusal() : Refusal::Quietly();
}

Refusal Reprice(const ShelfItem& item, int price) {
  if (!item || !item->IsOnSale()) return Refusal::Quietly();
  item->price = price;
  item->listTime = Shelf::ListingTime();
  return {};
}

Refusal SetAskingPrice(const ShelfItem& item, int price) {
  if (!item) return Refusal::Quietly();
  item->price = price;
  return {};
}

Refusal Buy(const ShelfItem& item) {
  // Read before the sale, so that the seller gets the price that held when the piece was bought.
  const int price = item ? Shelf::CurrentPrice(*item) : 0;
  switch (Shelf::BuySalingItem(item)) {
    case 1: PaySeller(*item, price); return {};
    case 0: return Refusal::Because(TextCode::LackGold);
    default: return Refusal::Quietly();
  }
}

Refusal BuyFromStall(const ShelfItem& item) {
  if (const Refusal why = Buy(item)) return why;
  // Every shop's keeper has the id of the shop.
  const int keeper = ShopOfCategory(DataHelper::FilterItems(item->itemId));
  // Learning goes by the listed price, while the seller was paid CurrentPrice.
  if (item->price > 0) NpcBufferHelper::CalExp6(keeper, item->price);
  return {};
}

int TotalPrice(const ShelfList& goods) {
  // Summed as a double, since prices can exceed an int together: two of 2,000,000,000 make
  // 4,000,000,000, which ClampToInt brings back into range. The list must hold no null item.
  double total = 0;
  for (const ShelfItem& item : goods) total += Shelf::CurrentPrice(*item);
  return ClampToInt(total);
}

Refusal CheckBuyAll(const ShelfList& goods) {
  return Town().CheckSpend(Currency::kGold, TotalPrice(goods));
}

Refusal BuyAll(const ShelfList& goods) {
  if (const Refusal why = CheckBuyAll(goods)) return why;
  // One piece's refusal is ignored, so a piece that has gone does not keep the rest from being
  // bought.
  for (const ShelfItem& item : goods) static_cast<void>(Buy(item));
  return {};
}

}  // namespace MakeActions
