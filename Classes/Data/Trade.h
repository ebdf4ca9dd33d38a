#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "Classes/Data/Records.h"

// What a list of goods is ordered by.
namespace SortKey {
enum : int {
  kLevel,
  kAttack,
  kMagicAttack,
  kDefence,
  kMagicDefence,
  kHp,
  kRecovery,
  kQuality,
  kCount,
};
}

// The rules behind the warehouse, the shelves and the second-hand market.
namespace Trade {

// What the key compares: a value of the item's row, whatever its quality, or the quality itself.
float SortValue(int itemId, int sortKey);
// Largest first. Equal goods keep their order, so a list does not shuffle when it is rebuilt.
void Sort(std::vector<int>& itemIds, int sortKey);
void Sort(ShelfList& goods, int sortKey);

// The town's own goods that are on sale, and those of the adventurers.
ShelfList OwnGoods();
ShelfList ConsignedGoods();

// Those of the pieces that the warehouse still holds. An id may be given once for each piece.
std::vector<int> PiecesInStock(const std::vector<int>& pieces);
// Moves a piece from the warehouse to the town's shelves.
void PutOnSale(int itemId, int price);
// The gold for melting the pieces, which a better workshop raises.
int MeltValue(const std::vector<int>& pieces);

// The share of its day on the shelf that a piece of the town's has left, from 1 to 0.
float ShelfLifeLeft(const shopItemInfo& item);
// Takes the town's goods that have been on sale for over a day back to the warehouse, and
// returns their number. The category -1 stands for all.
int UpdateShopSJ(int category);
// Does so in every shop and saves. Returns the total since the program started.
int UpdateShopSJ();
// How long a consigned item's price has been falling; negative while it is still protected.
int SecondsUnprotected(const shopItemInfo& item);
// The percent that is off a consigned item's asking price now.
int Discount(const shopItemInfo& item);
// The seconds until that grows; nothing once the price is at its floor.
std::optional<int> SecondsToNextDiscount(const shopItemInfo& item);

}  // namespace Trade
