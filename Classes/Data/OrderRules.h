#pragma once

#include <vector>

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

// Pays, and adds to the material's order. The caller has checked the gold.
void Publish(int materialId, int count, int unitPrice);
// Closes the order and refunds what has not been delivered.
void Cancel(int materialId, int unitPrice);

}  // namespace Orders
