#pragma once

#include <vector>

#include "Classes/Data/Records.h"

struct itemConfig;

// How far the price of an adventurer's consigned goods falls with time, read from the tuning and
// the clock once for a whole look along the shelves.
struct MarkdownRules {
  int protectedSeconds = 0;  // before the first cut
  int stepSeconds = 0;       // between cuts; none when 0
  int stepPercent = 0;       // off the asking price at each cut
  int lowestPercent = 0;     // of the asking price, however long it has been on sale
  double now = 0;            // the game clock's seconds

  static MarkdownRules Read();
};

namespace Shelf {

// The seconds that the town's own goods stay on sale.
inline constexpr int kShelfLife = 24 * 60 * 60;

// How long a consigned item's price has been falling; negative while it is still protected.
int SecondsUnprotected(const shopItemInfo& item, const MarkdownRules& rules);
// The percent that has fallen off a consigned item's asking price, before the lowest price holds.
int Markdown(const shopItemInfo& item, const MarkdownRules& rules);
// What the item costs now; 0 once it is sold.
int CurrentPrice(const shopItemInfo& item, const MarkdownRules& rules);
// The same by the rules of the moment.
int Markdown(const shopItemInfo& item);
int CurrentPrice(const shopItemInfo& item);

// The time that a good listed now is listed at. Mends a good listed in the clock's first second:
// its time, 0, is that of a record never listed, which is shown but never offered nor taken back.
std::int64_t ListingTime();
// Puts an item on a seller's shelf, listed now.
ShelfItem AddShelfItem(int sellerId, int itemId, int price);
// Takes a record off its shelf, and its item back to the warehouse unless it was sold.
// Returns 1, or -1 when it is on no shelf.
int DelSalingItem(ShelfItem item);
// The town pays for a record and takes its item into the warehouse. Returns 1, 0 for lack of
// gold, or -1 when it is no longer on sale. The adventurer who consigned it is paid by
// MakeActions::Buy.
int BuySalingItem(ShelfItem item);

// A record, and where the shelves list it: by seller, then in the seller's order.
struct Listing {
  ShelfItem record;
  int seller = 0;
  int place = 0;

  bool ListedBefore(const Listing& other) const;
};

// The records of one item, sold ones included, and the item's row.
struct Kind {
  int itemId = 0;
  const itemConfig* row = nullptr;
  std::vector<Listing> listings;
};

// The goods of a shop category on all shelves, by item. A shopper reads this in place of walking
// every record. A record listed through AddShelfItem joins it at once; after records leave a
// shelf, or a shelf is replaced, it is made again.
const std::vector<Kind>& KindsOf(int category);

// Told of the record just added at the end of the seller's shelf.
void Listed(int seller, const ShelfList& shelf);
// Told by what takes records off a shelf or replaces shelves, so that the kinds are made again.
void Changed();

}  // namespace Shelf
