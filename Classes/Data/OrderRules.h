#pragma once

#include <vector>

#include "Classes/Data/Quote.h"
#include "Classes/Util/Refusal.h"

struct materialConfig;

// The material orders that the town publishes at the association. An order is paid for in advance.
namespace Orders {

// The materials of one family that the town has met and may order, by id.
std::vector<const materialConfig*> Orderable(int family);
// The materials with an order still open, by id.
std::vector<const materialConfig*> Open();

int UnitPrice(const materialConfig& material);
// The most units of one material that may be outstanding, and how many more that leaves.
int Cap();
int RoomFor(int materialId);

// The gold of all the units ordered of the material, at today's unit price; 0 without an order.
int OrderedGold(int materialId);
// How many units of the material the town's gold pays for.
int Affordable(int materialId);
// An order of `count` units: their gold at the unit price. Refused for an empty order, and for
// gold that does not cover it.
Quote QuoteOrder(int materialId, int count);
// Pays the quoted gold, and adds the units to the material's order. Refused for the quote's
// reason, and quietly when the quote has moved from `shown`. The count is not held to RoomFor:
// the board keeps its quantities within it.
Refusal Publish(int materialId, int count, const Quote& shown);
// Closes the order and refunds what has not been delivered; refuses quietly when there is none.
Refusal Cancel(int materialId, int unitPrice);

}  // namespace Orders
