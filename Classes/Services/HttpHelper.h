#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/Util/Restartable.h"
#include "Classes/Util/ServerRequests.h"
#include "Classes/Util/ServiceEvents.h"
#include "engine/base/Events.h"

namespace engine {
struct HttpResponse;
}

class ServerReply;

// The numbers that the server keeps for each user.
namespace PlayerState {

inline constexpr int kShare = 1;
// Plus the slot.
inline constexpr int kSignIn = 2;
inline constexpr int kFishCoins = 5;
inline constexpr int kSkins = 8;
inline constexpr int kLoginCounter = 10;

}  // namespace PlayerState

// The game's one client of the game server. Each request names an event; on a later frame that
// event is posted with the reply text, or with nothing when there is no usable reply. Build bodies
// with FormBody and read replies with ServerReply.
class HttpHelper {
 public:
  static constexpr int kNoUser = ServerRequests::kNoUser;
  // No pack, and no pay type: the order that the payment flow works on is none.
  static constexpr int kNoPack = ServerRequests::kNoPack;
  static constexpr int kNoPayType = -1;
  // The event of a reply or result that nobody waits for.
  static constexpr const char* kNoEvent = ServiceEvent::kNone;

  static HttpHelper& Instance();
  // Drops the client, so that the next Instance() starts as in a new run.
  static void Destroy();
  // Such as "http://127.0.0.1:8080/app". While it is empty every request fails.
  static void SetBaseUrl(std::string url);

  explicit HttpHelper(Restartable<HttpHelper>::Key);
  ~HttpHelper();

  void doPost(const std::string& path, const std::string& params, const std::string& eventName,
              bool immediate = true);
  static void onHttpRequestCompleted(const engine::HttpResponse& response);

  // Gets the user id (ServiceEvent::kRegistered). An empty device id repeats the last registration.
  void registerUser(const std::string& deviceId);

  // Reads a PlayerState (ServerReply::State) or writes one (the reply holds "stateData").
  void QueryState(int stateId, const std::string& eventName);
  void UpdateState(int stateId, std::int64_t value, const std::string& eventName);

  // Call these once a slot's town is on screen, and when the player leaves it. Goods that the
  // server confirms while their town is not open are kept, and handed over when it is next entered.
  void OnSlotEntered();
  void OnSlotLeft();
  // Whether that slot's town is the one on screen.
  bool IsTownOpen(int slot) const;

  // Paid orders.

  // Asks for the current slot's paid orders (ServiceEvent::kPaidOrders).
  void queryUserPay();
  // The pack of the first undelivered order, or kNoPack. With `deliver` that order becomes the
  // current one and ServiceEvent::kOrderPaid is posted.
  int ExecuteQueryMap(bool deliver);
  // Marks the order delivered and ends the current order. False when the order was not listed.
  bool UpdateQueryMap(const std::string& orderId, int rewardIndex);
  // Makes the pack the current order, not yet placed.
  void StartOrder(int packId);
  // Has the server place the current order, to be paid that way (ServiceEvent::kOrderPlaced).
  void PlaceCurOrder(int payType);
  // The server has placed the current order under this id.
  void OrderPlaced(const std::string& orderId);
  // On a channel that has the server check receipts, the order that the server confirmed becomes
  // the current one, paid by receipt, whatever the current one was.
  void AdoptConfirmedOrder(const ServerReply& reply);
  // The server has confirmed the current order: its pack is the one that the server names for it,
  // where that is a pack sold for money.
  void TakeConfirmedPack(const ServerReply& reply);
  // Makes a paid order the current one and posts ServiceEvent::kOrderPaid, on which the store
  // confirms it.
  void ConfirmPaidOrder(const std::string& orderId, int pack, int payType);
  static constexpr int kPayTypeClaimed = ServerRequests::kPayTypeClaimed;
  static constexpr int kPayTypeReceipt = 3;
  // Has the server confirm the current order (ServiceEvent::kOrderConfirmed). The server does so
  // only once, so the order is noted on disk, and stays claimable, until CloseCurOrder.
  void ConfirmCurOrder();
  // The reply refuses the current order because an earlier confirmation, whose answer never
  // arrived, has gone through.
  bool WasConfirmedBefore(const ServerReply& reply) const;
  // Takes note of a reply that does not confirm the current order. One that the server has turned
  // down at its first confirmation is not owed, and a second refusal must not pass for a success.
  void OnOrderRefused(const ServerReply& reply);
  // The current order's pack is about to be granted: it can never be claimed again.
  void CloseCurOrder();
  // Grants a pack that was paid in money, after a moment. Leaving the town or the game meanwhile
  // only puts that off.
  void GrantPaidPack(int pack);
  bool IsValidOrder() const;
  void ClearCurOrder();
  // Has the server check a store's receipt; a good one posts ServiceEvent::kOrderPaid.
  void googleCheck(const std::string& payInfo);

  // Redeems a code (ServiceEvent::kRedeemed) and grants its gift or shows the refusal. 1 when sent,
  // else -1.
  int RedeemCode(int userId, const char* code);

  // Cloud archives. The server numbers the slots from 1.

  // An empty password asks for the transfer code (ServiceEvent::kTransferCodeRead); any other sets
  // up an export (ServiceEvent::kTransferCodeSet).
  void archiveCode(int userId, const std::string& password);
  // Replies as ServiceEvent::kTownsTransferred.
  void archiveTransfer(int userId, const std::string& userCode, const std::string& password);
  // Replies as ServiceEvent::kCloudCopiesRead. Decode each archive with ZLibHelper::zlibUncompress.
  void archiveDownload(int userId, const std::string& userCode);
  // Replies as ServiceEvent::CloudCopyStored(serverSlot).
  void archiveUpload(int userId, int serverSlot, std::int64_t createTime,
                     const std::string& archive);
  // The text last sent for each server slot.
  static inline std::map<int, std::string> s_archiveMapCache;

  // The login counter, which tells when the account has been played elsewhere.

  void GetLoginState();
  void SetLoginState(int value);
  // For deleting all saves: the next run adopts whatever the server holds.
  static void ForgetLoginState();

  // The real-name check of Native::PersonToCheck(). Native::RealNameCheck starts it;
  // ServiceEvent::kRealNameResult carries 1, 0 or ServiceEvent::kRealNameUnanswered.

  void NppaCheck(const std::string& ai, const std::string& name, const std::string& idNum);
  // Asks the service after the device's check again. Nothing in the game waits for the answer.
  void NppaQuery(const std::string& ai);
  void NppaLoginout(int no, const std::string& si, int bt, std::int64_t ot, int ct,
                    const std::string& di, const std::string& pi);
  void NppaCheckResult(int result);
  // Sends NppaLoginout for play that starts or ends now.
  void ReportPlay(bool started);

  // Fish coins.

  // Changes the server's balance by the size of the amount; 0 only refreshes the local copy. Each
  // change is kept in the store under an id of its own until the server has answered it, and is
  // sent again, with that id, in a later try or run; the server applies it once. A purchase tried
  // again while the last try's answer is unknown is that same purchase.
  // The result event carries nothing on success and -1 on failure. Its name is also the pack to
  // grant, unless it is kNoEvent or one of the summoning hall's.
  void UpdateFishCoin(int amount, bool add, const std::string& resultEvent);
  bool IsCoinChangeWaiting(const std::string& resultEvent) const;

  // The server's copy of the owned skins.

  void GetSkinData();
  void SetSkinData(int unused);

  // The device id. Never log or show it.
  std::string uuid;
  int channelId;
  int userID = kNoUser;

  // The order that the payment flow is working on.
  int curPayType = kNoPayType;
  std::string curOrderId;
  int curRewardIndex = kNoPack;
  // The pack of each paid order, negated once it is delivered.
  std::map<std::string, int> orderMap;

 private:
  using Event = engine::EventData;

  // The stay in a town during which something was asked for.
  struct Visit {
    int slot;
    int selection;
    bool operator==(const Visit&) const = default;
  };
  // A change of fish coins that someone waits for in this run.
  struct CoinChange {
    std::string id;
    std::string resultEvent;
    Visit visit;
  };
  // The change whose answer is awaited. One being settled is an earlier purchase that nobody asks
  // for again: the server is told to turn it down if it never arrived.
  struct SentCoinChange {
    std::string id;
    bool settling;
  };
  // The numbers are stored.
  enum class Goods { Pack = 0, Award = 1, PaidPack = 2 };

  void Listen(const char* eventName, void (HttpHelper::*handler)(const Event&));
  // Puts the store's changes on their way to disk, and once the writer has tried them, does the
  // work with whether they are there. Work for a client that is gone by then, as after a quit or
  // in a new run, is dropped.
  void AfterSave(std::function<void(HttpHelper&, bool written)> work);
  // Sends a request once the notes it depends on are on disk. Where they could not be written it
  // is not sent, and `eventName` gets the reply of a request lost on its way: granted, it would
  // have left the next run no note to settle it by. The notes go again with the next flush.
  void SendOnceSaved(std::string eventName, std::function<void(HttpHelper&)> send);
  void OnRegistered(const Event& event);
  void OnOrders(const Event& event);
  void DropOrdersOfOtherSlots();
  void OnReceiptChecked(const Event& event);
  void OnAward(const Event& event);
  void OnLoginState(const Event& event);
  void OnLoginStateSet(const Event& event);
  void OnRealNameWanted(const Event& event);
  void OnRealNameChecked(const Event& event);
  std::string ShortDeviceId() const;

  void RefreshCoins();
  void OnCoinsRead(const Event& event);
  // Sends the oldest change in the store, once it is on disk, unless one is under way.
  void SendNextCoinChange();
  void OnCoinsWritten(const Event& event);
  // The answer did not come: the changes stay in the store for a later try, and whoever waits
  // hears of a failure.
  void CoinChangesFailed();
  // Takes over what an earlier version of the game left, which sent balances whole.
  void TakeOverUnsentCoins();
  void SettleOldCoinWrite(int balance);

  Visit CurrentVisit() const;
  void Deliver(Goods goods, int id, const Visit& visit);
  bool IsInTownOf(const Visit& visit) const;
  static void Keep(Goods goods, int id, int slot);
  static void GrantKeptGoods();
  static void Grant(Goods goods, int id);

  std::vector<engine::ListenerId> mListeners;
  // Lives as long as this client; the saves' callbacks hold it weakly.
  std::shared_ptr<HttpHelper*> mSelf = std::make_shared<HttpHelper*>(this);
  bool mLoginStateAsked = false;
  // Counts the login counters noted down, so that only the latest is sent once it is on disk.
  int mLoginNotes = 0;
  // At most one of these is set: the visit that began or ended last.
  std::optional<Visit> mEntered;
  std::optional<Visit> mLeft;
  // The slot that orderMap was asked for.
  int mOrdersSlot = 0;
  // The order whose confirmation is being asked for again.
  std::string mRepeatedOrder;
  std::deque<Visit> mRedemptions;
  // In the order they were asked for.
  std::deque<CoinChange> mCoinChanges;
  std::optional<SentCoinChange> mCoinChangeSent;
  bool mCoinsRefreshing = false;
  // Whether a balance from the server was taken in this run.
  bool mBalanceRead = false;
};
