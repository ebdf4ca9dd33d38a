#pragma once

#include <vector>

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

// Pays, and adds the units to the material's order. Refuses an empty order and one the gold does
// not cover. The count is not held to RoomFor: the board keeps its quantities within it.
Refusal Publish(int materialId, int count, int unitPrice);
// Closes the order and refunds what has not been delivered; refuses quietly when there is none.
Refusal Cancel(int materialId, int unitPrice);

}  // namespace Orders
