// Redeem codes, and handing over what the server has confirmed.

#include <algorithm>
#include <array>

#include "Classes/Battle/OpenBox.h"
#include "Classes/Config/RewardTables.h"
#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Services/PackGrant.h"
#include "Classes/Util/FormBody.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/UserData.h"
#include "Classes/View/ShellView.h"
#include "engine/base/Scheduler.h"
#include "engine/storage/Settings.h"

using engine::Events;
using engine::Settings;

namespace {

constexpr int kFirstRefusal = 501;
constexpr int kAlreadyRedeemed = 505;
constexpr std::array kRefusalTexts = {
    TextCode::RedeemNoUser,    TextCode::RedeemUnknown, TextCode::RedeemExpired,
    TextCode::RedeemBadGift,   TextCode::RedeemUsed,    TextCode::RedeemLimit,
    TextCode::RedeemOtherUser, TextCode::RedeemFailed,  TextCode::RedeemFailed};
constexpr float kPaidPackDelay = 0.5f;

// Holds the goods that wait for the slot's town, as a JSON list of [kind, id] pairs.
std::string KeptGoodsKey(int slot) {
  return "keptGoods" + std::to_string(slot);
}

void ShowRefusal(int code) {
  // A rubbish reply may carry any code at all, so test the range before subtracting.
  if (code < kFirstRefusal || code >= kFirstRefusal + std::ssize(kRefusalTexts)) return;
  ShellView::Instance().ShowTip(Helper::TextFromCode(kRefusalTexts[code - kFirstRefusal]));
}

// What became of a code that was sent, so that its gift is granted once however often it is sent.
enum CodeState { kUnsent, kUnanswered, kGranted };

std::string CodeKey(const std::string& code) {
  return "redeem" + code;
}

bool ChannelWantsRecord(const SdkHelper& sdk) {
  constexpr int kChannels[] = {Channel::kTest, Channel::kYingYongBao, Channel::kUc, Channel::kSogou,
                               Channel::kLianXiang};
  return sdk.IsYingYongBaoOpen() || sdk.IsHuoXingOpen() ||
         std::ranges::count(kChannels, sdk.GetChannelId()) > 0;
}

// Tells the server of a pack paid in money, where the channel wants that.
void RecordPurchase(const tokenshopConfig& pack, const std::string& packId) {
  const SdkHelper& sdk = SdkHelper::Instance();
  if (!ChannelWantsRecord(sdk)) return;
  HttpHelper& http = HttpHelper::Instance();
  http.doPost("/api/record",
              FormBody()
                  .Add("userID", http.userID)
                  .Add("rewardIndex", packId)
                  .Add("payType", sdk.GetPayType())
                  .Add("txAmount", pack.price)
                  .Add("channelId", sdk.GetChannelId())
                  .Add("archiveId", UserData::s_archiveIndex),
              "");
}

}  // namespace

int HttpHelper::RedeemCode(int userId, const char* code) {
  if (userId == kNoUser || !code) return -1;
  FormBody body;
  body.Add("userID", userId).Add("giftID", code).Add("channelId", channelId);

  Settings& settings = Settings::instance();
  const int state = settings.getInt(CodeKey(code), kUnsent);
  if (state == kUnanswered) body.Add("again", 1);
  const auto send = [visit = CurrentVisit(), body = std::string(body)](HttpHelper& http,
                                                                       bool written) {
    if (!written) {
      // As SendOnceSaved: unsent, with the reply of a request lost on its way, which takes this
      // code's own visit off the front and leaves those of the codes still waiting for theirs.
      http.mRedemptions.push_front(visit);
      return Events::instance().post(ServiceEvent::kRedeemed, Event());
    }
    http.mRedemptions.push_back(visit);
    http.doPost("/api/award", body, ServiceEvent::kRedeemed);
  };
  // A code is sent once it is noted on disk as sent, so that a second sending asks again for the
  // same gift. A code sent again waits too: its note may be one that a failed save left in memory.
  if (state == kUnsent) settings.setInt(CodeKey(code), kUnanswered);
  AfterSave(send);
  return 1;
}

void HttpHelper::OnAward(const Event& event) {
  Visit visit = CurrentVisit();
  if (!mRedemptions.empty()) {
    visit = mRedemptions.front();
    mRedemptions.pop_front();
  }

  const ServerReply reply(event);
  const int gift = reply.Int("AwardIndexId").value_or(-1);
  if (gift == -1) return ShowRefusal(reply.Code());

  const std::string key = CodeKey(reply.Data()["giftID"].AsString());
  if (reply.Data().Has("giftID")) {
    const int state = Settings::instance().getInt(key, kUnsent);
    if (state == kGranted) return ShowRefusal(kAlreadyRedeemed);
    // Only a code that this device sent is noted down, so that a reply cannot make up a key. The
    // delivery puts it on disk together with the gift.
    if (state == kUnanswered) Settings::instance().setInt(key, kGranted);
  }
  Deliver(Goods::Award, gift, visit);
}

HttpHelper::Visit HttpHelper::CurrentVisit() const {
  return {UserData::s_archiveIndex, UserData::SelectionCount()};
}

// A grant saves the town in memory into the current slot, so both must still be the right ones.
bool HttpHelper::IsInTownOf(const Visit& visit) const {
  const Visit now = CurrentVisit();
  const bool stillThere = now == visit && now != mLeft;
  const bool backAgain = now == mEntered && now.slot == visit.slot;
  return stillThere || backAgain;
}

void HttpHelper::Deliver(Goods goods, int id, const Visit& visit) {
  if (IsInTownOf(visit)) {
    Grant(goods, id);
  } else {
    Keep(goods, id, visit.slot);
  }
}

void HttpHelper::GrantPaidPack(int pack) {
  const Visit visit = CurrentVisit();
  Keep(Goods::PaidPack, pack, visit.slot);
  engine::Scheduler::instance().later(kPaidPackDelay, [visit] {
    if (Instance().IsInTownOf(visit)) GrantKeptGoods();
  });
}

void HttpHelper::Keep(Goods goods, int id, int slot) {
  Settings& settings = Settings::instance();
  const std::string key = KeptGoodsKey(slot);
  Json kept = Json::Parse(settings.getString(key));
  kept.Append(Json::ArrayOf(std::array{static_cast<int>(goods), id}));
  settings.setString(key, kept.Text());
  // Nothing waits on it: what is owed is granted from memory, and a grant's save goes after this.
  settings.flushSoon();
}

void HttpHelper::Grant(Goods goods, int id) {
  if (goods == Goods::PaidPack) {
    const std::string packId = std::to_string(id);
    Helper::BuySuccess(packId, true);
    if (const tokenshopConfig* pack = tokenshopConfigMgr::Instance().Find(id)) {
      RecordPurchase(*pack, packId);
    }
  } else if (goods == Goods::Pack) {
    Helper::BuySuccess(std::to_string(id), false);
    ShellView::Instance().ShowTip(Helper::TextFromCode(TextCode::PurchaseDone));
  } else {
    OpenBoxId(awardinfo_cmConfigMgr::Instance().Get(id).boxId, nullptr, false, true);
    // The server has spent the code.
    DataManager::Instance().Save();
  }
}

void HttpHelper::OnSlotEntered() {
  mEntered = CurrentVisit();
  mLeft.reset();
  GrantKeptGoods();
}

void HttpHelper::GrantKeptGoods() {
  const std::string key = KeptGoodsKey(UserData::s_archiveIndex);
  const Json kept = Json::Parse(Settings::instance().getString(key));
  const auto& items = kept.Items();
  for (auto goods = items.begin(); goods != items.end(); ++goods) {
    // Each grant saves, and so puts what is still owed on disk together with its goods.
    Json owed;
    for (auto later = std::next(goods); later != items.end(); ++later) owed.Append(*later);
    Settings::instance().setString(key, owed.Text());
    Grant(static_cast<Goods>(goods->At(0).AsInt()), goods->At(1).AsInt());
  }
  Settings::instance().remove(key);
}

bool HttpHelper::IsTownOpen(int slot) const {
  return mEntered == CurrentVisit() && mEntered->slot == slot;
}

void HttpHelper::OnSlotLeft() {
  mLeft = CurrentVisit();
  mEntered.reset();
}
