// The server keeps the balance. A change reads it and then writes it, so changes take turns.

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "Classes/Data/DataManager.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/ServiceEvents.h"
#include "engine/storage/Settings.h"

using engine::Settings;

namespace {

constexpr int kMaxBalance = 9999;
constexpr int kFailed = -1;

// Coins that the player has earned and the server has not been sent. They outlast the run, so a
// request that failed no longer loses them.
constexpr std::string_view kUnsentCoins = "unsentFishCoins";

// The write whose answer has not arrived, as JSON: the balance that it sets, and the coins that it
// credits or the pack that it pays for. The next balance read tells whether it was applied.
constexpr std::string_view kUnansweredWrite = "unansweredCoinWrite";

void AddUnsentCoins(int amount) {
  Settings& settings = Settings::instance();
  settings.setInt(kUnsentCoins, settings.getInt(kUnsentCoins) + amount);
}

int StoreLocalCopy(int serverBalance) {
  const int balance = std::clamp(serverBalance, 0, kMaxBalance);
  DataManager::Instance().SaveFishCoin(balance);
  return balance;
}

// The local copy as it was last stored, which is all the game holds before a town is entered.
// DataManager::SaveFishCoin keeps it under this key, with every change.
int StoredBalance() {
  constexpr std::string_view kStoredBalance = "fc";
  return Json::Parse(Settings::instance().getString(kStoredBalance))[kStoredBalance].At(0).AsInt(0);
}

// What a change starts from: the server's balance, which may hold more than the local copy can
// show. Starting from the copy threw away every coin above it, paid for, at the next spend.
int StartingBalance(int serverBalance, int localCopy, int amount) {
  const bool fits = serverBalance >= 0 && serverBalance <= std::numeric_limits<int>::max() - amount;
  return fits ? serverBalance : localCopy;
}

bool NamesPack(const std::string& resultEvent) {
  return resultEvent != HttpHelper::kNoEvent && resultEvent != ServiceEvent::kPaidForOneDraw &&
         resultEvent != ServiceEvent::kPaidForTenDraws;
}

}  // namespace

void HttpHelper::UpdateFishCoin(int amount, bool add, const std::string& resultEvent) {
  // The save that follows a grant puts the debt on disk, together with the rest of the grant.
  if (add) AddUnsentCoins(std::abs(amount));
  QueueCoinChange({std::abs(amount), add, resultEvent, CurrentVisit()});
}

bool HttpHelper::IsCoinChangeWaiting(const std::string& resultEvent) const {
  return std::ranges::count(mCoinChanges, resultEvent, &CoinChange::resultEvent) > 0;
}

void HttpHelper::ResendUnsentCoins() {
  const int unsent = Settings::instance().getInt(kUnsentCoins) - mQueuedCredits;
  if (unsent > 0) QueueCoinChange({unsent, true, kNoEvent, CurrentVisit()});
}

// Dropped while another change was under way, a credit of coins that were paid for was lost.
void HttpHelper::QueueCoinChange(CoinChange change) {
  if (change.add) mQueuedCredits += change.amount;
  mCoinChanges.push_back(std::move(change));
  if (mCoinChanges.size() == 1) StartCoinChange();
}

void HttpHelper::StartCoinChange() {
  QueryState(PlayerState::kFishCoins, ServiceEvent::kFishCoinsRead);
}

void HttpHelper::OnCoinsRead(const Event& event) {
  if (mCoinChanges.empty()) return;
  const CoinChange change = mCoinChanges.front();
  if (change.add) mQueuedCredits -= change.amount;

  const ServerReply reply(event);
  const std::optional<int> balance = reply.IntState(PlayerState::kFishCoins);
  if (!balance) return EndCoinChange(change.resultEvent, kFailed);

  // Our own server says when it has no record of the balance at all, as when its store was set
  // aside as damaged. Coins that were paid for are not given up to it: it is told the game's own.
  const int held = StoredBalance();
  const bool restore = reply.Data()["unset"].AsInt() == 1 && *balance == 0 && held > 0;
  const int coins = StoreLocalCopy(restore ? held : *balance);
  // A player who was told that a purchase failed, and tries again, wants the pack only once.
  if (SettleUnansweredWrite(*balance, change)) return EndCoinChange(change.resultEvent, Event());
  if (restore && change.amount == 0)
    return UpdateState(PlayerState::kFishCoins, coins, ServiceEvent::kFishCoinsWritten);
  UpdateFishCoin(restore ? coins : StartingBalance(*balance, coins, change.amount), change.amount,
                 change.add, change.resultEvent);
}

void HttpHelper::UpdateFishCoin(int balance, int amount, bool add, const std::string& resultEvent) {
  if (amount == 0) return EndCoinChange(resultEvent, std::nullopt);
  if (!add && balance < amount) return EndCoinChange(resultEvent, kFailed);
  const int newBalance = balance + (add ? amount : -amount);
  Json write = Json::Object();
  write.Set("user", userID).Set("balance", newBalance);
  if (add) {
    AddUnsentCoins(-amount);
    write.Set("credit", amount);
  } else if (NamesPack(resultEvent)) {
    write.Set("pack", std::atoi(resultEvent.c_str())).Set("slot", mCoinChanges.front().visit.slot);
  }
  Settings::instance().setString(kUnansweredWrite, write.Text());
  // The balance is sent once the write is noted on disk, so that a reply that never comes can be
  // settled in the next run.
  AfterSave([newBalance](HttpHelper& http, bool written) {
    if (!written) return http.GiveUpCoinChanges();
    http.UpdateState(PlayerState::kFishCoins, newBalance, ServiceEvent::kFishCoinsWritten);
  });
}

bool HttpHelper::SettleUnansweredWrite(int balance, const CoinChange& change) {
  const Json write = Json::Parse(Settings::instance().getString(kUnansweredWrite));
  Settings::instance().remove(kUnansweredWrite);
  if (write.IsNull() || write["user"].AsInt() != userID) return false;

  const bool applied = write["balance"].AsInt() == balance;
  if (applied && write.Has("pack")) {
    const int pack = write["pack"].AsInt();
    const int slot = write["slot"].AsInt();
    Keep(Goods::Pack, pack, slot);
    if (IsTownOpen(slot)) GrantKeptGoods();
    return change.resultEvent == std::to_string(pack) && change.visit.slot == slot;
  }
  if (!applied && write.Has("credit")) {
    AddUnsentCoins(write["credit"].AsInt());
    QueueCoinChange({write["credit"].AsInt(), true, kNoEvent, CurrentVisit()});
  }
  return false;
}

void HttpHelper::OnCoinsWritten(const Event& event) {
  if (mCoinChanges.empty()) return;
  const CoinChange change = mCoinChanges.front();
  const std::optional<int> balance = ServerReply(event).Int("stateData");
  if (!balance) return EndCoinChange(change.resultEvent, kFailed);

  Settings::instance().remove(kUnansweredWrite);
  StoreLocalCopy(*balance);
  if (NamesPack(change.resultEvent)) {
    Deliver(Goods::Pack, std::atoi(change.resultEvent.c_str()), change.visit);
  }
  EndCoinChange(change.resultEvent, Event());
}

// Mends a write sent after its note failed to save (a credit paid twice in the next run). Unsent,
// the write noted is settled by the next change as not made. The changes queued behind it fail
// too: the next would settle this one's note and queue its credit again, and while the disk fails
// the two would take turns for ever. What is owed stays owed, in the unsent coins and the note,
// for the next change or run.
void HttpHelper::GiveUpCoinChanges() {
  const std::deque<CoinChange> given = std::exchange(mCoinChanges, {});
  for (std::size_t i = 0; i < given.size(); ++i) {
    // The first change's credit left the queued credits as it started.
    if (i > 0 && given[i].add) mQueuedCredits -= given[i].amount;
    engine::Events::instance().post(given[i].resultEvent, kFailed);
  }
}

void HttpHelper::EndCoinChange(const std::string& resultEvent, const std::optional<Event>& result) {
  mCoinChanges.pop_front();
  if (!mCoinChanges.empty()) StartCoinChange();
  if (result) engine::Events::instance().post(resultEvent, *result);
}
