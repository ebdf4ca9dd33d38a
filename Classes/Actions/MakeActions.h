#pragma once

#include <vector>

#include "Classes/Data/ManufactureJobs.h"
#include "Classes/Data/Quote.h"
#include "Classes/Data/Records.h"
#include "Classes/Util/Refusal.h"

// What the mayor does in the workshops, the warehouse, on the shelves and in the market. Each of
// these refuses with the reason and changes nothing, or does the whole of it; the screens only
// show the outcome.
namespace MakeActions {

// Refused while the town has no shop for the category, whose goods are then neither made nor
// shown.
Refusal CheckShopOpen(int category);

// --- Manufacture.

// What the manufacture panel shows of a formula's needs, which is what its make button goes by
// until the panel is refreshed.
struct CraftStock {
  static CraftStock Now(int formulaId);

  bool materials = false;
  bool gold = false;
};

// Whether a job of the formula may be set up, in a shop of the category at that level: the
// materials, then the gold, then the shop's level, which the text takes as its number.
Refusal CheckCraft(int formulaId, const CraftStock& shown, int category, int shopLevel);

// The gold for `count` pieces.
Quote QuoteCraft(int formulaId, int count);
// Takes the gold and the goods for `count` pieces and queues the job. Refused for want of gold,
// and otherwise for want of goods, which is also what a second job of a running formula is told;
// quietly when the quote has moved from `shown`.
Refusal StartCraft(int formulaId, int count, const ExtraPieces& extras, const Quote& shown);

// Finishing the formula's job now: the diamonds for its time left. Once the job is due, or gone,
// there is nothing left to pay for.
Quote QuoteFinishCraft(int formulaId);
// Pays the quoted diamonds and makes the job due at once; a due job is left as it is. Refused for
// short diamonds, and quietly when the quote has moved from `shown`.
Refusal FinishCraftNow(int formulaId, const Quote& shown);

// Removes the job and gives back everything that it took; quietly refused for a job that has gone.
Refusal CancelCraft(int formulaId);

// --- The warehouse.

// The gold for melting those of the pieces that the warehouse still holds.
int MeltOffer(const std::vector<int>& pieces);
// Refused when the vault could not hold that gold.
Refusal CheckMelt(const std::vector<int>& pieces);
// Melts them for that gold.
Refusal Melt(const std::vector<int>& pieces);

// The price of a piece that is put on sale with others, all at the markup chosen on `basePrice`;
// a piece put on sale alone gets the chosen price.
int ShelfPrice(int itemId, bool soldAlone, int basePrice, int chosenPrice);
// Refused while the town has no shop for the category.
Refusal CheckShelving(int category);
// Moves the pieces that the warehouse still holds to the shelves, at ShelfPrice.
Refusal PutOnShelves(int category, const std::vector<int>& pieces, int basePrice, int chosenPrice);

// --- The shelves.

// Takes a piece of the town's off its shelf, back to the warehouse. Quietly refused once an
// adventurer has bought it: it comes back to nobody.
Refusal Withdraw(const ShelfItem& item);
// Lists the piece anew at the price. Quietly refused once it is sold: it would be on sale twice.
Refusal Reprice(const ShelfItem& item, int price);
// Changes only the asking price, and keeps the listing's time and thus its markdown.
Refusal SetAskingPrice(const ShelfItem& item, int price);

// --- The market.

// Buys a record for its price now. Refused for want of gold, and quietly when it is gone.
Refusal Buy(const ShelfItem& item);
// Buys a consigned piece from its stall, and the shop's keeper learns from the trade.
Refusal BuyFromStall(const ShelfItem& item);
// What the goods cost together now.
int TotalPrice(const ShelfList& goods);
// Refused when the gold does not cover them all.
Refusal CheckBuyAll(const ShelfList& goods);
// Buys every one of them that is still on sale.
Refusal BuyAll(const ShelfList& goods);

}  // namespace MakeActions
