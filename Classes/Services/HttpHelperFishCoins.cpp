// The server keeps the balance; the game sends it what it earned or spent. Each change goes under
// an id of its own and stays in the store until the server has answered it, so that a change whose
// answer is lost is sent again, in this run or the next, and still counts once. Balances written
// whole lost coins: two copies of one folder, or one lying reply, overwrote what the other had
// paid.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <random>
#include <utility>

#include "Classes/Data/DataManager.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Util/FormBody.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/ServiceEvents.h"
#include "engine/storage/Settings.h"

using engine::Settings;

namespace {

constexpr int kMaxBalance = 9999;
constexpr int kFailed = -1;

// The changes that the server has not answered, oldest first, as a JSON list of objects: "id",
// "change" (earned above 0, spent below), for a purchase "pack" and "slot", and "sent" once it may
// have gone out.
constexpr std::string_view kCoinChanges = "coinChanges";

// Left by earlier versions of the game, which read the balance and wrote it whole: the coins earned
// and not yet sent, and the write whose answer never came (the balance that it set, and the coins
// that it credited or the pack that it paid for).
constexpr std::string_view kUnsentCoins = "unsentFishCoins";
constexpr std::string_view kUnansweredWrite = "unansweredCoinWrite";

// Random, not counted: two copies of one data folder must never give two changes the same id.
std::string NewChangeId() {
  static std::random_device source;
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string id;
  for (int word = 0; word < 4; ++word) {
    std::uint32_t bits = source();
    for (int digit = 0; digit < 8; ++digit, bits >>= 4) id += kDigits[bits & 0xF];
  }
  return id;
}

// An id as the server takes it, and as NewChangeId makes it.
bool IsChangeId(const std::string& id) {
  constexpr std::size_t kLength = 32;
  return id.size() == kLength && std::ranges::all_of(id, [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

// Only the changes of the stored form: a damaged one, which the server would refuse for ever,
// must not hold up the others.
Json StoredChanges() {
  const Json stored = Json::Parse(Settings::instance().getString(kCoinChanges));
  Json changes = Json::Array();
  for (const Json& change : stored.Items()) {
    if (IsChangeId(change["id"].AsString()) && change["change"].IsInt()) changes.Append(change);
  }
  return changes;
}

void StoreChanges(const Json& changes) {
  if (changes.Size() == 0) return Settings::instance().remove(kCoinChanges);
  Settings::instance().setString(kCoinChanges, changes.Text());
}

const Json* FindChange(const Json& changes, const std::string& id) {
  const auto found =
      std::ranges::find(changes.Items(), id, [](const Json& c) { return c["id"].AsString(); });
  return found == changes.Items().end() ? nullptr : &*found;
}

void AddChange(Json change) {
  StoreChanges(StoredChanges().Append(std::move(change)));
}

void ForgetChange(const std::string& id) {
  Json kept = Json::Array();
  const Json changes = StoredChanges();
  for (const Json& change : changes.Items()) {
    if (change["id"].AsString() != id) kept.Append(change);
  }
  StoreChanges(kept);
}

// The local copy as it was last stored, which is all the game holds before a town is entered.
// DataManager::SaveFishCoin keeps it under this key, with every change.
constexpr std::string_view kStoredBalance = "fc";

int HeldBalance() {
  const Json stored = Json::Parse(Settings::instance().getString(kStoredBalance));
  return std::clamp(stored[kStoredBalance].At(0).AsInt(0), 0, kMaxBalance);
}

void Hold(std::int64_t balance) {
  DataManager::Instance().SaveFishCoin(
      static_cast<int>(std::clamp<std::int64_t>(balance, 0, kMaxBalance)));
}

bool NamesPack(const std::string& resultEvent) {
  return resultEvent != HttpHelper::kNoEvent && resultEvent != ServiceEvent::kPaidForOneDraw &&
         resultEvent != ServiceEvent::kPaidForTenDraws;
}

// Without the sign, and within an int: the lowest int has no positive twin.
int SizeOf(int amount) {
  return amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max()
                                                   : std::abs(amount);
}

}  // namespace

void HttpHelper::UpdateFishCoin(int amount, bool add, const std::string& resultEvent) {
  const int size = SizeOf(amount);
  if (size == 0) return RefreshCoins();
  TakeOverUnsentCoins();

  const Visit visit = CurrentVisit();
  const bool buysPack = !add && NamesPack(resultEvent);
  const int pack = buysPack ? std::atoi(resultEvent.c_str()) : 0;
  std::string id;
  if (buysPack) {
    // A purchase whose answer was lost, tried again: the same change, so it is paid for once.
    const Json changes = StoredChanges();
    for (const Json& change : changes.Items()) {
      const bool same = change["change"].AsInt64() == -size && change["pack"].AsInt() == pack &&
                        change["slot"].AsInt() == visit.slot;
      const std::string& known = change["id"].AsString();
      if (same && !IsCoinChangeWaiting(resultEvent) &&
          std::ranges::count(mCoinChanges, known, &CoinChange::id) == 0) {
        id = known;
        break;
      }
    }
  }
  if (id.empty()) {
    id = NewChangeId();
    Json change = Json::Object().Set("id", id).Set("change", add ? size : -size);
    if (buysPack) change.Set("pack", pack).Set("slot", visit.slot);
    AddChange(std::move(change));
  }
  mCoinChanges.push_back({id, resultEvent, visit});
  SendNextCoinChange();
}

bool HttpHelper::IsCoinChangeWaiting(const std::string& resultEvent) const {
  return std::ranges::count(mCoinChanges, resultEvent, &CoinChange::resultEvent) > 0;
}

void HttpHelper::RefreshCoins() {
  if (std::exchange(mCoinsRefreshing, true)) return;
  QueryState(PlayerState::kFishCoins, ServiceEvent::kFishCoinsRead);
}

void HttpHelper::OnCoinsRead(const Event& event) {
  if (!std::exchange(mCoinsRefreshing, false)) return;
  const ServerReply reply(event);
  const std::optional<int> balance = reply.IntState(PlayerState::kFishCoins);
  if (!balance) return;

  SettleOldCoinWrite(*balance);
  // Our own server says when it has no record of the balance at all, as when its store was set
  // aside as damaged. Coins that were paid for are not given up to it: every change tells it the
  // game's own copy, and an empty change does that alone.
  const bool unset = reply.Data()["unset"].AsInt() == 1 && *balance == 0;
  if (unset && HeldBalance() > 0) {
    AddChange(Json::Object().Set("id", NewChangeId()).Set("change", 0));
  }
  // Mends a false balance: one back from an older copy of the store is from before coins that the
  // server holds spent, so the run's first balance from the server stands as it is.
  const bool olderCopy = Settings::instance().cameFromCopyApart(kStoredBalance) && !unset &&
                         !std::exchange(mBalanceRead, true);
  // The server's balance is lower than ours only through what nothing of ours explains: a lie, or
  // another copy's spending, which the server itself holds to.
  Hold(olderCopy ? *balance : std::max<std::int64_t>(*balance, HeldBalance()));
  SendNextCoinChange();
}

void HttpHelper::SendNextCoinChange() {
  if (mCoinChangeSent) return;
  TakeOverUnsentCoins();
  // An old write is settled by the balance first: a change applied before would hide the answer.
  if (Settings::instance().has(kUnansweredWrite)) return RefreshCoins();

  Json changes = StoredChanges();
  if (changes.Size() == 0) return;

  Json change = changes.Items().front();
  const std::string id = change["id"].AsString();
  const std::int64_t amount = change["change"].AsInt64();
  const bool settling = amount < 0 && std::ranges::count(mCoinChanges, id, &CoinChange::id) == 0;
  mCoinChangeSent = SentCoinChange{id, settling};
  // From here on it may reach the server, and must never pass for one that did not.
  change.Set("sent", 1);
  Json marked = Json::Array().Append(change);
  for (std::size_t i = 1; i < changes.Size(); ++i) marked.Append(changes.At(i));
  StoreChanges(marked);

  AfterSave([id, amount, settling](HttpHelper& http, bool written) {
    if (!http.mCoinChangeSent || http.mCoinChangeSent->id != id) return;
    // Mends sending after a failed save: a change sent so could be sent twice under two ids.
    if (!written) return http.CoinChangesFailed();
    FormBody body;
    body.Add("userID", http.userID).Add("changeId", id).Add("change", amount);
    body.Add("held", HeldBalance());
    if (settling) body.Add("cancel", 1);
    http.doPost("/api/coins", body, ServiceEvent::kFishCoinsWritten);
  });
}

void HttpHelper::OnCoinsWritten(const Event& event) {
  if (!mCoinChangeSent) return;
  const SentCoinChange sent = *std::exchange(mCoinChangeSent, std::nullopt);
  const ServerReply reply(event);
  const std::optional<int> applied = reply.Int("applied");
  const std::optional<int> balance = reply.Int("balance");
  const bool good = reply.Data()["changeId"].AsString() == sent.id && applied &&
                    (*applied == 0 || *applied == 1) && balance && *balance >= 0;
  const Json* stored = nullptr;
  const Json changes = StoredChanges();
  if (good) stored = FindChange(changes, sent.id);
  if (!stored) return CoinChangesFailed();

  const Json change = *stored;
  const std::int64_t amount = change["change"].AsInt64();
  ForgetChange(sent.id);
  std::optional<CoinChange> waiting;
  const auto found = std::ranges::find(mCoinChanges, sent.id, &CoinChange::id);
  if (found != mCoinChanges.end()) {
    waiting = *found;
    mCoinChanges.erase(found);
  }

  const std::int64_t held = HeldBalance();
  if (*applied == 1) {
    // The one balance lower than ours that we take: the one that our own spending explains. What
    // we earned is in the server's balance already, and perhaps in ours from an earlier answer.
    Hold(std::max<std::int64_t>(*balance, held + std::min<std::int64_t>(amount, 0)));
  } else if (!sent.settling) {
    // Turned down for want of coins, which the server's balance explains.
    Hold(*balance);
  }
  if (*applied == 1 && change.Has("pack")) {
    const int pack = change["pack"].AsInt();
    if (waiting) {
      Deliver(Goods::Pack, pack, waiting->visit);
    } else {
      const int slot = change["slot"].AsInt();
      Keep(Goods::Pack, pack, slot);
      if (IsTownOpen(slot)) GrantKeptGoods();
    }
  }
  SendNextCoinChange();
  if (waiting) {
    engine::Events::instance().post(waiting->resultEvent, *applied == 1 ? Event() : kFailed);
  }
}

void HttpHelper::CoinChangesFailed() {
  mCoinChangeSent.reset();
  // A purchase that never went out is given up with its failure, so that it is not made later
  // unasked. One that may have gone out stays, to be settled.
  const std::deque<CoinChange> failed = std::exchange(mCoinChanges, {});
  const Json changes = StoredChanges();
  for (const CoinChange& change : failed) {
    const Json* stored = FindChange(changes, change.id);
    if (stored && (*stored)["change"].AsInt64() < 0 && !stored->Has("sent")) {
      ForgetChange(change.id);
    }
  }
  for (const CoinChange& change : failed) {
    engine::Events::instance().post(change.resultEvent, kFailed);
  }
}

void HttpHelper::TakeOverUnsentCoins() {
  Settings& settings = Settings::instance();
  if (!settings.has(kUnsentCoins)) return;
  const int unsent = settings.getInt(kUnsentCoins);
  settings.remove(kUnsentCoins);
  if (unsent > 0) {
    AddChange(Json::Object().Set("id", NewChangeId()).Set("change", unsent));
  }
}

// The old write set the balance whole, so it was applied exactly when the server holds that
// balance still.
void HttpHelper::SettleOldCoinWrite(int balance) {
  Settings& settings = Settings::instance();
  if (!settings.has(kUnansweredWrite)) return;
  const Json write = Json::Parse(settings.getString(kUnansweredWrite));
  settings.remove(kUnansweredWrite);
  if (write["user"].AsInt(kNoUser) != userID) return;

  const bool applied = write["balance"].AsInt64(-1) == balance;
  if (applied && write.Has("pack")) {
    const int slot = write["slot"].AsInt();
    Keep(Goods::Pack, write["pack"].AsInt(), slot);
    if (IsTownOpen(slot)) GrantKeptGoods();
  }
  const int credit = write["credit"].AsInt();
  if (!applied && credit > 0) {
    AddChange(Json::Object().Set("id", NewChangeId()).Set("change", credit));
  }
}
