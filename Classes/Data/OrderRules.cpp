/*
 * Prices, opens and cancels the town's material orders, which DataManager keeps in materialOrders
 * beside a separate heat for each material. The sums start from UnitPrice, which includes the
 * residents' bonus and so can move between two calls. QuoteOrder makes a quote from it, and
 * Publish quotes again, pays, and only then books the units. Cancel empties the record but leaves
 * it in the map, so the material can still be ordered. Totals are worked in double and clamped, so
 * that large counts do not wrap.
 */
#include "Classes/Data/OrderRules.h"

#include <algorithm>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/NpcBufferHelper.h"

namespace {

constexpr int kOrdinaryMaterial = 1;

// The gold that rides on an order draws adventurers to it. A negative amount is a refund.
void WarmOrder(int materialId, int gold) {
  // With a value8 of 0.5, an order of 200 gold adds 100 heat and a refund of 50 takes 25 away. An
  // unknown material leaves the heat as it was.
  DataManager& town = DataManager::Instance();
  const materialConfig* material = DataHelper::FindMaterial(materialId);
  const float heatPerGold = material ? material->value8 : 0.f;
  int& heat = town.orderHeat[materialId];
  heat = ClampToInt(static_cast<float>(heat) + static_cast<float>(gold) * heatPerGold);
}

}  // namespace

namespace Orders {

std::vector<const materialConfig*> Orderable(int family) {
  std::vector<const materialConfig*> materials;
  for (const auto& [id, material] : materialConfigMgr::Instance().Get(family)) {
    // Having a record is what counts here, even one whose counts are both 0.
    if (material.kind == kOrdinaryMaterial && DataManager::Instance().materialOrders.contains(id)) {
      materials.push_back(&material);
    }
  }
  return materials;
}

std::vector<const materialConfig*> Open() {
  std::vector<const materialConfig*> materials;
  for (const auto& [id, order] : DataManager::Instance().materialOrders) {
    const materialConfig* material = DataHelper::FindMaterial(id);
    // Passes over the emptied records that Cancel leaves behind.
    if (material && order.remaining > 0 && order.ordered > 0) materials.push_back(material);
  }
  return materials;
}

int UnitPrice(const materialConfig& material) {
  return WithPercentBonus(material.orderPrice, NpcBufferHelper::NpcBuffer(NpcBonus::kOrderPrice));
}

int Cap() {
  // The bonus is a sum of fractions at most, and whole units are what remains after truncation.
  return static_cast<int>(NpcBufferHelper::NpcBuffer(NpcBonus::kOrderSize));
}

int RoomFor(int materialId) {
  const auto& orders = DataManager::Instance().materialOrders;
  const auto order = orders.find(materialId);
  // A damaged count below 0 left room beyond the cap, for orders whose price overflowed to nothing.
  const int remaining = order == orders.end() ? 0 : std::max(0, order->second.remaining);
  // With a cap of 50 and 30 units outstanding, 20 more fit; more outstanding than the cap allows
  // leaves 0, not a negative room.
  return std::max(0, Cap() - remaining);
}

namespace {

int UnitPriceOf(int materialId) {
  const materialConfig* material = DataHelper::FindMaterial(materialId);
  return material ? UnitPrice(*material) : 0;
}

}  // namespace

int OrderedGold(int materialId) {
  const auto& orders = DataManager::Instance().materialOrders;
  const auto order = orders.find(materialId);
  if (order == orders.end()) return 0;
  return ClampToInt(static_cast<double>(order->second.ordered) * UnitPriceOf(materialId));
}

int Affordable(int materialId) {
  const int unitPrice = UnitPriceOf(materialId);
  // The check guards the division, and an unknown material, priced 0, ends here too. The division
  // rounds down: 100 gold at 30 a unit pays for 3.
  return unitPrice > 0 ? DataManager::Instance().gold / unitPrice : 0;
}

Quote QuoteOrder(int materialId, int count) {
  const int price = ClampToInt(static_cast<double>(count) * UnitPriceOf(materialId));
  Quote quote = Quote::Of(Currency::kGold, price);
  // Refused before the balance is checked, so the empty count stays the reason given.
  if (count <= 0) quote.Refuse(Refusal::Because(TextCode::OrderCountEmpty));
  return DataManager::Instance().Checked(quote);
}

Refusal Publish(int materialId, int count, const Quote& shown) {
  DataManager& town = DataManager::Instance();
  const Quote now = QuoteOrder(materialId, count);
  // Nothing has changed yet at this point, so a refusal leaves the order and the heat untouched.
  if (const Refusal why = town.Pay(now, shown)) return why;
  const int price = now.Amount(Currency::kGold);
  MaterialOrder& order = town.materialOrders[materialId];
  order.remaining += count;
  order.ordered += count;
  WarmOrder(materialId, price);
  return {};
}

Refusal Cancel(int materialId, int unitPrice) {
  DataManager& town = DataManager::Instance();
  const auto order = town.materialOrders.find(materialId);
  if (order == town.materialOrders.end()) return Refusal::Quietly();
  // Mends a coin lost to rounding: the refund is the units undelivered at the price on screen.
  // A damaged count beyond what was ordered refunded gold never paid, or took gold when below 0.
  const int undelivered =
      std::clamp(order->second.remaining, 0, std::max(0, order->second.ordered));
  const int refund = ClampToInt(static_cast<double>(undelivered) * unitPrice);
  // Cleared only after the undelivered units are counted. With 20 ordered, 8 remaining and a price
  // of 15, the refund is 120.
  order->second = {};
  town.Earn(Currency::kGold, refund);
  // Takes back heat for the refunded gold only, so what the delivered units brought stays.
  WarmOrder(materialId, -refund);
  return {};
}

}  // namespace Orders
