/*
 * Turns the device's callbacks into events, so that no callback needs to know a screen. Logins,
 * exits, adverts and pay limits become a single post. Payments branch on the sales channel: some
 * post their outcome directly, while receipts and claimed orders go to ServerRequests first. The
 * person of the real-name check is the one state kept here, and is read through PersonToCheck
 * instead of travelling in the event.
 */
#include "Classes/Util/NativeCallbacks.h"

#include "Classes/Config/ShopTables.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServerRequests.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Log.h"

using engine::Events;
using engine::Log;

namespace Native {
namespace {

Person s_person;

}  // namespace

void DoLoginCb(int ok) {
  if (ok == 1) Events::instance().post(ServiceEvent::kChannelLoggedIn);
}

void Exit(int value) {
  Events::instance().post(ServiceEvent::kExitWanted, value);
}

void RealNameCheck(const std::string& name, const std::string& idNumber) {
  // Stored before the post, so that a listener that calls PersonToCheck finds the new person.
  s_person = {name, idNumber};
  Events::instance().post(ServiceEvent::kRealNameWanted);
}

const Person& PersonToCheck() {
  return s_person;
}

void PayResult(int code, const std::string& info) {
  const int channel = SdkHelper::Instance().GetChannelId();
  // A range over channel numbers 2 to 7, so renumbering the Channel constants changes who pays by
  // pack. The info goes unread here.
  if (channel >= Channel::kYingYongBao && channel <= Channel::kLianXiang) {
    Events::instance().post(ServiceEvent::kPackPaid, code);
  } else if (channel == Channel::kReceiptCheck) {
    // Posting without text is what marks the order as failed; any other info is taken for a
    // receipt.
    if (info == "fail") return Events::instance().post(ServiceEvent::kOrderPaid);
    ServerRequests::Instance().CheckReceipt(info);
  } else if (!info.empty()) {
    Log::debug("{}", info);
    if (info == "success") Events::instance().post(ServiceEvent::kOrderPaid, info);
    if (info == "fail") Events::instance().post(ServiceEvent::kOrderPaid);
  }
}

std::string OrderData(int packId) {
  const SdkHelper& sdk = SdkHelper::Instance();
  // User 12 buying pack 5 at a price of 6 on channel 8 with archive index 0 gives "12_5_3_6_8_0".
  return fmt::format("{}_{}_{}_{}_{}_{}", ServerRequests::Instance().UserId(), packId,
                     sdk.GetPayType(), tokenshopConfigMgr::Instance().Get(packId).price,
                     sdk.GetChannelId(), UserData::s_archiveIndex);
}

void ChannelOrder(int packId, const std::string& orderId) {
  if (packId == ServerRequests::kNoPack) {
    Events::instance().post(ServiceEvent::kOrderPaid);
    return;
  }
  Log::debug("1---- 订单号:{}, 奖励索引:{}, 支付类型:{}", orderId, packId,
             ServerRequests::kPayTypeClaimed);
  ServerRequests::Instance().ConfirmPaidOrder(orderId, packId, ServerRequests::kPayTypeClaimed);
}

void PayLimitResult(int allowed) {
  Events::instance().post(ServiceEvent::kPayLimitAnswered, allowed ? 1 : 0);
}

void nativeShowAdComplete(int result) {
  if (result == 1) Events::instance().post(ServiceEvent::kAdWatched);
}

}  // namespace Native
