// The store's side of a purchase that goes through the server.

#include "Classes/Actions/StoreActions.h"
#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Pay/StoreEvents.h"
#include "Classes/UI/Pay/StoreTerms.h"
#include "Classes/UI/Pay/UIBigShop.h"
#include "Classes/UI/Pay/UIPayStart.h"
#include "Classes/UI/Pay/UIPayWaiting.h"
#include "Classes/Util/PlatformServices.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/ServiceEvents.h"
#include "engine/base/Log.h"

namespace {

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
  // The fields are tested in this order, so an order with both appid and responseBody goes out as
  // kAppOrder. For responseBody only that field's string is passed on; the other two kinds send
  // the whole order text.
  if (order.Has("appid")) {
    DoAndroidPay(packId, order.Text(), kAppOrder);
  } else if (order.Has("responseBody")) {
    DoAndroidPay(packId, order["responseBody"].AsString(), kOrderBody);
  } else if (order.Has("orderSign")) {
    DoAndroidPay(packId, order.Text(), kSignedOrder);
  } else if (!ChecksReceipts()) {
    return false;
  }
  // On the receipt channel an order with none of the three fields still counts as usable, because
  // this call goes out with an empty order text.
  if (ChecksReceipts()) DoAndroidPay(packId, "", kSignedOrder);
  return true;
}

}  // namespace

// Only packs sold for diamonds or fish coins are quoted here. A money pack gets a default Quote,
// and BuyPack ignores `agreed` for it.
Quote UIBigShop::QuoteOf(const tokenshopConfig& pack) {
  switch (pack.payKind) {
    case PaidWith::kDiamonds: return StoreActions::QuoteGoldPack(pack);
    case PaidWith::kFishCoins: return StoreActions::QuoteFishCoinPack(pack);
    default: return {};
  }
}

// The in-game currencies give their Refusal before this returns. A money pack is only set going
// here, and its outcome arrives later.
void UIBigShop::BuyPack(int packId, const Quote& agreed) {
  const tokenshopConfig& pack = tokenshopConfigMgr::Instance().Get(packId);
  switch (pack.payKind) {
    case PaidWith::kMoney: return BuyWithMoney(pack.id);
    case PaidWith::kDiamonds:
      if (const Refusal why = StoreActions::BuyGoldWithDiamonds(pack, agreed))
        return UITextTip::Show(why);
      return UITextTip::ShowTip(TextCode::PurchaseDone);
    case PaidWith::kFishCoins:
      if (const Refusal why = StoreActions::BuyWithFishCoins(pack, agreed)) {
        // Quiet: the same pack is still on its way.
        why.HasText() ? UITextTip::Show(why) : UITextTip::ShowTip(caption("store.under-way"));
      }
      // A fish coin purchase that goes through shows no tip from here, unlike one with diamonds.
      return;
    default: return;
  }
}

// The open SDKs are tested before the channel id, so an open SDK wins over the channel's own
// branch. The branches that call DoAndroidPay start no order with HttpHelper.
void UIBigShop::BuyWithMoney(int packId) {
  const SdkHelper& sdk = SdkHelper::Instance();
  const int channel = sdk.GetChannelId();
  if (sdk.IsYingYongBaoOpen()) return DoAndroidPay(packId, "", 0);
  if (sdk.IsHuoXingOpen()) return DoAndroidPay(packId, "HuoXingSdk", Channel::kHuoXing);
  if (sdk.IsYiJieOpen()) return DoAndroidPay(packId, "YiJieSdk", Channel::kYiJie);
  if (channel == Channel::kUc) return DoAndroidPay(packId, "UcSdk", channel);
  if (channel == Channel::kSogou) return DoAndroidPay(packId, "sougouSdk", channel);
  if (channel == Channel::kLianXiang) {
    // No order is started on this channel, so the pack id travels as the dialog's tag, which
    // UIPayStart::Pay hands to the platform.
    RunningScene()->addChild(UIPayStart::createNode("UIPayStart_Lenovo.ccbi"), 0, packId);
    return;
  }
  if (channel == Channel::kStoreLogin || channel == Channel::kReceiptCheck) {
    // StartOrder comes first because PrePay passes on a pay type alone and relies on the current
    // order for the pack. The pay type is fixed here, so UIPayStart is not opened.
    StartOrder(packId);
    PrePay(HttpHelper::kPayTypeReceipt);
    UIPayWaiting::Open()->UpdateInfo(UIPayWaiting::kPlacing);
  } else {
    SlePay(packId, true);
  }
}

// These events carry a server purchase forward: kPayTypeChosen places the order, kOrderPlaced
// hands it to the platform, kOrderPaid asks for confirmation, and kOrderConfirmed ends in
// PaySuccess or PayFail. PaySuccess posts kPackPaid, whose handler below has the pack granted, and
// kPacksGranted redraws the tab on show.
void UIBigShop::AddEventListener() {
  listen(StoreEvent::kTabChosen, [this](const EventData& button) { OnBtn(button.number); });
  listen(ServiceEvent::kPacksGranted, [this](const EventData&) { LoadItems(tab_); });
  listen(StoreEvent::kPayTypeChosen, [this](const EventData& type) { PrePay(type.number); });
  listen(StoreEvent::kWaitTimedOut, [this](const EventData&) { PayFail(); });
  listen(ServiceEvent::kOrderPlaced, std::bind_front(&UIBigShop::OnOrderPlaced, this));
  listen(ServiceEvent::kOrderPaid, std::bind_front(&UIBigShop::OnPaid, this));
  listen(ServiceEvent::kOrderConfirmed, std::bind_front(&UIBigShop::OnOrderConfirmed, this));
  listen(ServiceEvent::kOrdersChanged, [this](const EventData&) { UpdateRewardBtnState(); });
  listen(ServiceEvent::kPackPaid,
         [](const EventData& pack) { HttpHelper::Instance().GrantPaidPack(pack.number); });
  listen(ServiceEvent::kPayLimitAnswered, [this](const EventData& allowed) {
    if (!allowed.number) return;
    scheduleOnce("CheckPayLimitMsg", kPayLimitDelay, [this] { SlePay(kPackAwaitingLimit, false); });
  });
}

// Starts an order and lets the player choose how to pay. While that dialog is open nothing
// happens, so a second call cannot replace the order it is about to pay for.
void UIBigShop::SlePay(int packId, bool) {
  if (HttpHelper::Instance().userID == HttpHelper::kNoUser) {
    UITextTip::ShowTip(TextCode::StoreOffline);
  } else if (!UIPayStart::Self()) {
    StartOrder(packId);
    UIPayStart::Open();
  }
}

void UIBigShop::StartOrder(int packId) {
  HttpHelper::Instance().StartOrder(packId);
}

void UIBigShop::PrePay(int payType) {
  HttpHelper::Instance().PlaceCurOrder(payType);
}

void UIBigShop::OnOrderPlaced(const EventData& event) {
  HttpHelper& http = HttpHelper::Instance();
  // The purchase has timed out, or a later one is past this step.
  if (http.curPayType == HttpHelper::kNoPayType || !http.curOrderId.empty()) return;

  const ServerReply reply(event);
  if (!reply.IsGood()) return PayFail();
  // Turns the waiting dialog's text from placing to paying. HttpHelper then gets the trade number
  // before the platform gets the order, so it is there when the payment's answer comes.
  engine::Events::instance().post(StoreEvent::kPaying);
  http.OrderPlaced(reply.Data()["tradeNo"].AsString());
  if (!HandToPlatform(http.curRewardIndex, reply.Data())) PayFail();
}

// An event without text counts as a failed payment. With text, the order goes on to be confirmed,
// and the pack waits for OnOrderConfirmed.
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
  // The reply is adopted before the ids are compared, so the comparison sees whatever this leaves
  // in curOrderId.
  if (ChecksReceipts()) http.AdoptConfirmedOrder(reply);
  engine::Log::debug("2---- 订单号:{}, 订单号:{}", http.curOrderId, orderId);
  // The empty test matters when there is no current order id either: two empty strings are equal,
  // and a reply without an orderId would pass for a confirmation.
  if (!orderId.empty() && orderId == http.curOrderId) {
    // Mends the wrong pack granted when a late answer to an order given up was taken for a later's.
    http.TakeConfirmedPack(reply);
    // Has to follow TakeConfirmedPack, because PaySuccess reads the pack from the current order.
    PaySuccess();
  } else {
    http.OnOrderRefused(reply);
    PayFail();
  }
}

void UIBigShop::PaySuccess() {
  UIPayWaiting::CloseIfOpen();
  HttpHelper& http = HttpHelper::Instance();
  // The id and the pack are copied first, so UpdateQueryMap at the end gets this order's values
  // whatever CloseCurOrder does to the current one.
  const std::string orderId = http.curOrderId;
  const int pack = http.curRewardIndex;
  engine::Log::debug("3---- 订单号:{}, 奖励索引:{}, 支付类型:{}", orderId, pack, http.curPayType);
  // The order is closed before kPackPaid goes out, so handlers find it closed. An order that is
  // not valid posts nothing, yet still reaches UpdateQueryMap.
  if (http.IsValidOrder()) {
    http.CloseCurOrder();
    engine::Events::instance().post(ServiceEvent::kPackPaid, pack);
  }
  http.UpdateQueryMap(orderId, pack);
}

// Ends a purchase whose placing, payment or confirmation failed, or whose wait ran out. In the
// last case the waiting dialog has already closed itself, hence CloseIfOpen.
void UIBigShop::PayFail() {
  UIPayWaiting::CloseIfOpen();
  HttpHelper::Instance().UpdateQueryMap("", HttpHelper::kNoPack);
}
