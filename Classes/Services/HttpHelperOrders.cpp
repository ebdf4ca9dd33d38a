/*
 * Carries an order from placing to delivery and keeps the record of orders paid but not yet
 * granted. The current order (id, pack, pay type) is filled step by step by StartOrder,
 * PlaceCurOrder and OrderPlaced, or at once by ConfirmPaidOrder, and ConfirmCurOrder then asks the
 * server about it. orderMap lists the slot's orders by id, with the pack positive while owed and
 * negative once delivered; the server's list and the notes on disk both feed it. CloseCurOrder
 * must run before UpdateQueryMap, which marks the order and clears the current one.
 */
#include <algorithm>

#include "Classes/Config/ShopTables.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Util/FormBody.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

using engine::Events;
using engine::Log;

namespace {

constexpr int kPaidButUndelivered = 2;
constexpr int kNoSuchOpenOrder = 404;
constexpr int kCentsPerUnit = 100;
// The payKind of a pack sold for money.
constexpr int kPaidInMoney = 1;

// Holds the slot's orders that the server was asked to confirm and that are not granted yet, as a
// JSON object of packs by order id.
std::string UnsettledKey() {
  return "unsettledOrders" + std::to_string(UserData::s_archiveIndex);
}

Json UnsettledOrders() {
  return Json::Parse(engine::Settings::instance().getString(UnsettledKey()));
}

void StoreUnsettledOrders(const Json& orders) {
  engine::Settings::instance().setString(UnsettledKey(), orders.Text());
}

void SettleOrder(const std::string& orderId) {
  const Json unsettled = UnsettledOrders();
  Json others = Json::Object();
  for (const auto& [id, pack] : unsettled.Members()) {
    if (id != orderId) others.Set(id, pack);
  }
  StoreUnsettledOrders(others);
}

}  // namespace

void HttpHelper::queryUserPay() {
  if (userID == kNoUser) return;
  doPost("/api/orders",
         FormBody()
             .Add("userID", userID)
             .Add("archiveId", UserData::s_archiveIndex)
             .Add("flag", kPaidButUndelivered),
         ServiceEvent::kPaidOrders);
}

void HttpHelper::OnOrders(const Event& event) {
  DropOrdersOfOtherSlots();
  const ServerReply reply(event);
  for (const Json& order : reply.Data()["itemList"].Items()) {
    JsonCheck check;
    const std::string& id = check.String(order["orderID"]);
    const int slot = check.Int(order["archiveId"]);
    const std::string& time = check.String(order["rewardTime"]);
    const int pack = check.Int(order["rewardIndex"]);
    if (!check.Ok() || !ReplyForm::IsOrderId(id)) continue;
    Log::debug("{}\n{}\n{}\n{}", id, slot, time, pack);
    // The reply may have been asked for in another slot.
    // It may also be older than a delivery, which must stay marked.
    if (slot == mOrdersSlot) orderMap.try_emplace(id, pack);
  }
  // An order whose confirmation was asked for but never settled is listed again from its note on
  // disk, whatever the reply held. One already marked -10001 is not turned back into 10001, as
  // try_emplace leaves a listed id alone.
  const Json unsettled = UnsettledOrders();
  for (const auto& [id, pack] : unsettled.Members()) orderMap.try_emplace(id, pack.AsInt());
  Events::instance().post(ServiceEvent::kOrdersChanged);
}

// An order belongs to the town it was bought in. The server lists it again there.
void HttpHelper::DropOrdersOfOtherSlots() {
  if (mOrdersSlot == UserData::s_archiveIndex) return;
  mOrdersSlot = UserData::s_archiveIndex;
  orderMap.clear();
}

int HttpHelper::ExecuteQueryMap(bool deliver) {
  DropOrdersOfOtherSlots();
  const auto order = std::ranges::find_if(
      orderMap, [](const auto& entry) { return !entry.first.empty() && entry.second > 0; });
  if (order == orderMap.end()) return kNoPack;

  // Copied out of the map, because listeners to the event posted below may change orderMap before
  // pack is returned.
  const auto [id, pack] = *order;
  if (deliver) {
    Log::debug("请求补单={}, {}", id, pack);
    ConfirmPaidOrder(id, pack, kPayTypeClaimed);
  }
  return pack;
}

// Clearing first removes the id and pay type of an earlier order, so IsValidOrder stays false
// until both are filled in anew.
void HttpHelper::StartOrder(int packId) {
  ClearCurOrder();
  curRewardIndex = packId;
}

// Needs StartOrder to have set the pack. The amount goes out in hundredths: a price of 6 is sent
// as 600.
void HttpHelper::PlaceCurOrder(int payType) {
  curPayType = payType;
  const tokenshopConfig& pack = tokenshopConfigMgr::Instance().Get(curRewardIndex);
  doPost("/api/placeorder",
         FormBody()
             .Add("userID", userID)
             .Add("rewardIndex", curRewardIndex)
             .Add("payType", payType)
             .Add("txAmount", pack.price * kCentsPerUnit)
             .Add("channelId", channelId)
             .Add("archiveId", UserData::s_archiveIndex)
             .Add("chargeDesc", pack.name)
             .Add("ver", SdkHelper::Instance().GetVersionText()),
         ServiceEvent::kOrderPlaced);
}

void HttpHelper::OrderPlaced(const std::string& orderId) {
  curOrderId = orderId;
}

void HttpHelper::AdoptConfirmedOrder(const ServerReply& reply) {
  curOrderId = reply.Data()["orderId"].AsString();
  curRewardIndex = reply.Int("rewardIndex").value_or(kNoPack);
  curPayType = kPayTypeReceipt;
}

void HttpHelper::TakeConfirmedPack(const ServerReply& reply) {
  const tokenshopConfig* pack =
      tokenshopConfigMgr::Instance().Find(reply.Int("rewardIndex").value_or(kNoPack));
  if (pack && pack->payKind == kPaidInMoney) curRewardIndex = pack->id;
}

void HttpHelper::ConfirmPaidOrder(const std::string& orderId, int pack, int payType) {
  curOrderId = orderId;
  curRewardIndex = pack;
  curPayType = payType;
  Events::instance().post(ServiceEvent::kOrderPaid, "success");
}

void HttpHelper::ConfirmCurOrder() {
  Json unsettled = UnsettledOrders();
  // Must be read before the order is noted below, or every valid order would look like a repeated
  // one.
  mRepeatedOrder = unsettled.Has(curOrderId) ? curOrderId : "";
  const std::string body = FormBody().Add("orderId", curOrderId).Add("userID", userID);
  // An incomplete order is asked about at once and leaves no note, so nothing on disk would list
  // it again.
  if (!IsValidOrder()) return doPost("/api/reward", body, ServiceEvent::kOrderConfirmed);
  StoreUnsettledOrders(unsettled.Set(curOrderId, curRewardIndex));
  // The confirmation is asked for once the order is noted on disk.
  SendOnceSaved(ServiceEvent::kOrderConfirmed, [body](HttpHelper& http) {
    http.doPost("/api/reward", body, ServiceEvent::kOrderConfirmed);
  });
}

// A confirmation whose reply was lost leaves the order noted; asked again, the server answers 404
// because the order is no longer open. Without the earlier note the same code does not count as
// confirmed.
bool HttpHelper::WasConfirmedBefore(const ServerReply& reply) const {
  return reply.Code() == kNoSuchOpenOrder && IsValidOrder() && curOrderId == mRepeatedOrder;
}

void HttpHelper::OnOrderRefused(const ServerReply& reply) {
  if (reply.Code() != kNoSuchOpenOrder) return;
  SettleOrder(curOrderId);
  // Nothing waits on it: an order still noted is only asked for again, and turned down again.
  engine::Settings::instance().flushSoon();
  orderMap.erase(curOrderId);
}

void HttpHelper::CloseCurOrder() {
  SettleOrder(curOrderId);
  // Listed, so that UpdateQueryMap can mark it.
  DropOrdersOfOtherSlots();
  orderMap.try_emplace(curOrderId, curRewardIndex);
}

// Marks by turning the sign: pack 10001 becomes -10001, which ExecuteQueryMap passes over. A
// second call for the same order no longer matches and returns false.
bool HttpHelper::UpdateQueryMap(const std::string& orderId, int rewardIndex) {
  const auto order = orderMap.find(orderId);
  const bool listed = order != orderMap.end() && order->second == rewardIndex;
  if (listed) {
    order->second = -rewardIndex;
    Log::debug("补单成功={}, {}", orderId, order->second);
  }
  // From here on orderId must not be read: it may refer to curOrderId, which this empties.
  ClearCurOrder();
  Events::instance().post(ServiceEvent::kPaidOrders);
  return listed;
}

bool HttpHelper::IsValidOrder() const {
  return ReplyForm::IsOrderId(curOrderId) && curRewardIndex != kNoPack && curPayType != kNoPayType;
}

void HttpHelper::ClearCurOrder() {
  curOrderId.clear();
  curRewardIndex = kNoPack;
  curPayType = kNoPayType;
}

void HttpHelper::googleCheck(const std::string& payInfo) {
  doPost("/api/googleCheck",
         FormBody().Add("userID", userID).Add("orderId", curOrderId).Add("payInfo", payInfo),
         ServiceEvent::kReceiptChecked);
}

// The order is taken from the reply, not from the current one, and replaces the current one only
// if the id is well formed and a pack is named.
void HttpHelper::OnReceiptChecked(const Event& event) {
  const ServerReply reply(event);
  const Json& orderId = reply.Data()["orderId"];
  const std::optional<int> pack = reply.Int("rewardIndex");
  if (ReplyForm::IsOrderId(orderId.AsString()) && pack)
    ConfirmPaidOrder(orderId.AsString(), *pack, kPayTypeReceipt);
}
