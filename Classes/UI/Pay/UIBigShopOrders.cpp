// The store's side of a purchase that goes through the server.

#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Pay/StoreTerms.h"
#include "Classes/UI/Pay/UIBigShop.h"
#include "Classes/UI/Pay/UIPayStart.h"
#include "Classes/UI/Pay/UIPayWaiting.h"
#include "Classes/Util/FormBody.h"
#include "Classes/Util/HttpHelper.h"
#include "Classes/Util/PlatformServices.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Log.h"

namespace {

constexpr int kCentsPerUnit = 100;
constexpr float kPayLimitDelay = 0.5f;
// The pack whose payment awaits the spending limit's answer. No purchase asks for one.
constexpr int kPackAwaitingLimit = 0;

// Tells the payment service what kind of order data it is given.
enum OrderData { kAppOrder = 1, kOrderBody = 2, kSignedOrder = 3 };

bool ChecksReceipts() {
  return SdkHelper::Instance().GetChannelId() == Channel::kReceiptCheck;
}

// False when the order holds nothing that a payment service could use.
bool HandToPlatform(int packId, const Json& order) {
  if (order.Has("appid")) {
    DoAndroidPay(packId, order.Text(), kAppOrder);
  } else if (order.Has("responseBody")) {
    DoAndroidPay(packId, order["responseBody"].AsString(), kOrderBody);
  } else if (order.Has("orderSign")) {
    DoAndroidPay(packId, order.Text(), kSignedOrder);
  } else if (!ChecksReceipts()) {
    return false;
  }
  if (ChecksReceipts()) DoAndroidPay(packId, "", kSignedOrder);
  return true;
}

}  // namespace

void UIBigShop::AddEventListener() {
  listen("payStep1", std::bind_front(&UIBigShop::OnOrderPlaced, this));
  listen("payStep2", std::bind_front(&UIBigShop::OnPaid, this));
  listen("payStep3", std::bind_front(&UIBigShop::OnOrderConfirmed, this));
  listen("AndroidPayMsg",
         [](const EventData& pack) { HttpHelper::Instance().GrantPaidPack(pack.number); });
  listen("CheckPayLimitMsg", [this](const EventData& allowed) {
    if (!allowed.number) return;
    scheduleOnce("CheckPayLimitMsg", kPayLimitDelay, [this] { SlePay(kPackAwaitingLimit, false); });
  });
}

void UIBigShop::SlePay(int packId, bool) {
  if (HttpHelper::Instance().userID == HttpHelper::kNoUser) {
    UITextTip::ShowTip(TextCode::StoreOffline);
  } else if (!UIPayStart::Self()) {
    StartOrder(packId);
    UIPayStart::Open();
  }
}

void UIBigShop::StartOrder(int packId) {
  HttpHelper::Instance().ClearCurOrder();
  HttpHelper::Instance().curRewardIndex = packId;
}

void UIBigShop::PrePay(int payType) {
  HttpHelper& http = HttpHelper::Instance();
  http.curPayType = payType;
  const tokenshopConfig& pack = tokenshopConfigMgr::Instance().Get(http.curRewardIndex);
  http.doPost("/api/placeorder",
              FormBody()
                  .Add("userID", http.userID)
                  .Add("rewardIndex", http.curRewardIndex)
                  .Add("payType", payType)
                  .Add("txAmount", pack.price * kCentsPerUnit)
                  .Add("channelId", http.channelId)
                  .Add("archiveId", UserData::s_archiveIndex)
                  .Add("chargeDesc", pack.name)
                  .Add("ver", SdkHelper::Instance().GetVersionText()),
              "payStep1");
}

void UIBigShop::OnOrderPlaced(const EventData& event) {
  HttpHelper& http = HttpHelper::Instance();
  // The purchase has timed out, or a later one is past this step.
  if (http.curPayType == -1 || !http.curOrderId.empty()) return;

  const ServerReply reply(event);
  if (!reply.IsGood()) return PayFail();
  if (UIPayWaiting* waiting = UIPayWaiting::Self()) waiting->UpdateInfo(UIPayWaiting::kPaying);
  http.curOrderId = reply.Data()["tradeNo"].AsString();
  if (!HandToPlatform(http.curRewardIndex, reply.Data())) PayFail();
}

void UIBigShop::OnPaid(const EventData& event) {
  if (!event.hasText) return PayFail();
  HttpHelper::Instance().ConfirmCurOrder();
}

void UIBigShop::OnOrderConfirmed(const EventData& event) {
  HttpHelper& http = HttpHelper::Instance();
  const ServerReply reply(event);
  // Mends a paid pack lost when the first confirmation went through but its answer never came.
  if (http.WasConfirmedBefore(reply)) return PaySuccess();

  const std::string& orderId = reply.Data()["orderId"].AsString();
  if (ChecksReceipts()) {
    http.curOrderId = orderId;
    http.curRewardIndex = reply.Int("rewardIndex").value_or(-1);
    http.curPayType = HttpHelper::kPayTypeReceipt;
  }
  engine::Log::debug("2---- 订单号:{}, 订单号:{}", http.curOrderId, orderId);
  if (!orderId.empty() && orderId == http.curOrderId) {
    PaySuccess();
  } else {
    http.OnOrderRefused(reply);
    PayFail();
  }
}

void UIBigShop::PaySuccess() {
  UIPayWaiting::CloseIfOpen();
  HttpHelper& http = HttpHelper::Instance();
  const std::string orderId = http.curOrderId;
  const int pack = http.curRewardIndex;
  engine::Log::debug("3---- 订单号:{}, 奖励索引:{}, 支付类型:{}", orderId, pack, http.curPayType);
  if (http.IsValidOrder()) {
    http.CloseCurOrder();
    engine::Events::instance().post("AndroidPayMsg", pack);
  }
  http.UpdateQueryMap(orderId, pack);
}

void UIBigShop::PayFail() {
  UIPayWaiting::CloseIfOpen();
  HttpHelper::Instance().UpdateQueryMap("", -1);
}
