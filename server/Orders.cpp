// No payment service stands behind the store, so an order counts as paid once it is placed.

#include <fmt/chrono.h>

#include <algorithm>
#include <ctime>

#include "server/Handlers.h"
#include "server/Secrets.h"

namespace server {
namespace {

constexpr int kFirstPack = 91001;
constexpr int kLastPack = 91006;
constexpr int kLastPayType = 4;
constexpr int kPaidButUndelivered = 2;
constexpr std::size_t kOrderSuffixLength = 12;
constexpr std::size_t kMaxReceiptBytes = 16 << 10;

// The time of an order in 14 digits, as its id begins, so that ids sort as their times do. A clock
// outside the years 0 to 9999 is held at their ends: the year had more digits there, and two
// billion years on it had none, and the order failed.
std::string orderTime(std::int64_t now) {
  constexpr std::int64_t kFirstSecond = -62'167'219'200;  // 0000-01-01 00:00:00 UTC
  constexpr std::int64_t kLastSecond = 253'402'300'799;   // 9999-12-31 23:59:59 UTC
  const std::time_t time = std::clamp(now, kFirstSecond, kLastSecond);
  return fmt::format("{:%Y%m%d%H%M%S}", fmt::gmtime(time));
}

// Checks the fields that an order and a purchase record share, and returns the slot.
std::int64_t purchaseSlot(const Form& form) {
  form.number("payType", -1, kLastPayType);
  form.number("txAmount", 0);
  form.number("channelId", 0);
  return form.number("archiveId", 0, kSlotCount - 1);
}

// The order that the request names, which must be the user's and not yet delivered.
Object openOrder(Call& call) {
  const std::string& id = call.form.text("orderId");
  const auto pack = call.db.number(
      "SELECT pack FROM orders WHERE id = ? AND user = ? AND NOT delivered", id, call.user);
  if (pack == 0) throw Refusal{Code::NotFound};
  return Object().add("orderId", id).add("rewardIndex", pack);
}

}  // namespace

Object placeOrder(Call& call) {
  const auto pack = call.form.number("rewardIndex", kFirstPack, kLastPack);
  const auto slot = purchaseSlot(call.form);
  call.form.text("chargeDesc", 0);
  call.form.text("ver");

  // The game claims orders in the order of their ids, so the time comes first.
  const std::string id = orderTime(call.now) + randomText(kOrderSuffixLength, kHexDigits);
  call.db.run("INSERT INTO orders(id, user, slot, pack, placed_at) VALUES(?, ?, ?, ?, ?)", id,
              call.user, slot, pack, call.now);
  return Object().add("tradeNo", id).add("responseBody", id);
}

Object confirmOrder(Call& call) {
  Object order = openOrder(call);
  call.db.run("UPDATE orders SET delivered = 1 WHERE id = ?", call.form.text("orderId"));
  return order;
}

Object listOrders(Call& call) {
  const auto slot = call.form.number("archiveId", 0, kSlotCount - 1);
  call.form.number("flag", kPaidButUndelivered, kPaidButUndelivered);

  std::vector<Object> orders;
  Rows rows = call.db.query(
      "SELECT id, datetime(placed_at, 'unixepoch'), pack FROM orders"
      " WHERE user = ? AND slot = ? AND NOT delivered ORDER BY id LIMIT 100",
      call.user, slot);
  while (rows.next()) {
    orders.push_back(Object()
                         .add("orderID", rows.text(0))
                         .add("archiveId", slot)
                         .add("rewardTime", rows.text(1))
                         .add("rewardIndex", rows.number(2)));
  }
  return Object().add("itemList", orders);
}

Object checkReceipt(Call& call) {
  call.form.text("payInfo", 1, kMaxReceiptBytes);
  return openOrder(call);
}

Object recordPurchase(Call& call) {
  call.form.number("rewardIndex", 1);
  purchaseSlot(call.form);
  return {};
}

}  // namespace server
