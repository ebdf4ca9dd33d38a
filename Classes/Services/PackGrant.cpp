/*
 * Grants the contents of a shop pack to the current town. BuySuccess looks the pack up by its id
 * and gives PackageGift the key of its purchase counter; PackageGift counts the purchase, works
 * out the goods with any first-purchase bonus, hands them out one by one, starts the pack's card
 * and saves last, so that the save follows all of these changes.
 */
#include "Classes/Services/PackGrant.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Drops.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/FSM/Rewards.h"
#include "Classes/Util/Calendar.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/UserData.h"
#include "Classes/View/ShellView.h"
#include "engine/base/Events.h"
#include "engine/base/Log.h"

namespace {

enum CardKind { kTimedCard = 1, kLastingCard = 2 };

// The premium currencies in a pack, by pack id. These amounts hold over the pack's row.
using Amounts = RowMap<int, int>;
const Amounts kDiamonds{{
    {10001, 240},  {10002, 1320}, {10003, 3000}, {10004, 6000}, {10005, 9200}, {10006, 20000},
    {20001, 500},  {20003, 1000}, {20004, 1000}, {20005, 1000}, {20006, 1000}, {20007, 1000},
    {20008, 1000}, {20009, 1000}, {20010, 1000}, {20011, 1000}, {20012, 1000}, {30001, 120},
    {30002, 300},  {30003, 500},  {32002, 1200},
}};
const Amounts kRunes{{{92001, 1}, {92002, 9}, {92003, 45}, {92004, 90}}};
const Amounts kFishCoins{
    {{91001, 12}, {91002, 60}, {91003, 123}, {91004, 228}, {91005, 328}, {91006, 648}}};

// True for the first purchase.
bool CountPurchase(const char* counterKey) {
  const int before = UserData::GetIntValue(counterKey, SlotKey::kAbsent);
  // The sum is made in double, so a counter at the top of int is clamped instead of overflowing.
  UserData::SetIntValue(counterKey, before == SlotKey::kAbsent ? 1 : ClampToInt(before + 1.0));
  return before == SlotKey::kAbsent;
}

// The pack needs at least one reward, as the first is read without a test. Where that first reward
// is diamonds the bonus raises the table's amount, but not where it is runes: with a multiplier of
// 2, pack 10001 gives 480 diamonds and pack 92002 still 9 runes.
DropList Contents(const tokenshopConfig& pack, int multiplier) {
  DropList goods;
  for (const Reward& reward : pack.Rewards()) {
    goods.push_back({reward.kind, reward.id, reward.amount * multiplier});
  }
  Reward& first = goods.front();
  if (first.id == CurrencyId::Diamonds) first.amount = kDiamonds.Get(pack.id) * multiplier;
  if (first.id == CurrencyId::Runes) first.amount = kRunes.Get(pack.id);
  // Added once and unmultiplied, and only if the row has no fish coins itself. The reference first
  // is not used after this, since growing the list may move its elements.
  if (kFishCoins.contains(pack.id) &&
      std::ranges::count(goods, RewardKind::FishCoins, &Reward::kind) == 0) {
    goods.push_back({RewardKind::FishCoins, CurrencyId::FishCoins, kFishCoins.Get(pack.id)});
  }
  return goods;
}

// A restored town has kAbsent written out under the cards that it does not own. The times are
// kept in 64 bits: held in an int, a card that ran past January 2038 ended there.
std::int64_t CardTimeOrNow(const char* cardKey) {
  const std::int64_t stored = UserData::GetTimeValue(cardKey, SlotKey::kAbsent);
  return stored == SlotKey::kAbsent ? WallClockTime() : stored;
}

void StartCard(const tokenshopConfig& pack) {
  if (pack.effectKind == kTimedCard) {
    // Counting on from the stored end keeps the time left: three days left and a pack of thirty
    // make thirty-three.
    const std::int64_t end = CardTimeOrNow(SlotKey::kTimedCard);
    UserData::SetTimeValue(SlotKey::kTimedCard, Helper::AddSeconds(end, pack.effectSeconds));
  } else if (pack.effectKind == kLastingCard) {
    UserData::SetTimeValue(SlotKey::kLastingCard, CardTimeOrNow(SlotKey::kLastingCard));
  }
}

}  // namespace

void Helper::PackageGift(const tokenshopConfig& pack, const char* counterKey) {
  // A null counterKey counts nothing and gives no bonus.
  const bool first = counterKey && CountPurchase(counterKey);
  for (const Reward& reward : Contents(pack, first ? 1 + pack.firstBuyBonus : 1)) {
    newDropFun(reward, nullptr, true);
  }
  StartCard(pack);
  DataManager::Instance().Save(true);
}

void Helper::BuySuccess(const std::string& packId, bool online) {
  const tokenshopConfig* pack = tokenshopConfigMgr::Instance().Find(ToInt(packId));
  if (!pack) {
    fmt::print("error identifier = {}\n", packId);
    std::fflush(stdout);
    return;
  }
  // The key's text lives only until this call returns, so PackageGift must not keep the pointer.
  PackageGift(*pack, SlotKey::PackCounter(pack->id).c_str());
  engine::Events::instance().post(ServiceEvent::kPacksGranted);
  if (!online) return;
  ShellView::Instance().ShowTip(TextFromCode(TextCode::PaidPurchaseDone));
}
