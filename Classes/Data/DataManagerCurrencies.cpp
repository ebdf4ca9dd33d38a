/*
 * Holds the town's balances and the rules for spending and earning them. Spending is checked first
 * and then goes through the same adders as earning, which keep a balance from going below 0. The
 * vault's cap is not applied by the gold adder: callers ask for room beforehand or trim the gold
 * afterwards. Fish coins are stored in a setting of their own, and world experience drives the
 * world level.
 */
#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Data/TownLogLines.h"
#include "Classes/Util/Json.h"
#include "Classes/Util/UserData.h"
#include "engine/audio/Audio.h"
#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/storage/Settings.h"

namespace {

// The largest gains that are believed.
constexpr int kMaxDiamondGain = 40000;
constexpr int kMaxHeroCardGain = 100;
constexpr int kMaxTokenGain = 9999;
constexpr int kMaxWorldExpGain = 60000;

constexpr int kMaxWorldLevel = 100;

const Tuning::Constant kWorldExp{"World.Exp"_tuning};
const Tuning::Constant kMostWorldExp{"World.ExpMax"_tuning};
const Tuning::Constant kHallGoldCap{"World.LvGoldMaxE"_tuning};

constexpr int kMaxVaultExpansions = 10;

// One key for all slots.
constexpr const char* kFishCoinKey = "fc";

// What an adder's arguments mean for the balance.
int Change(int amount, bool spend, int maxGain) {
  // A negative amount takes away in either mode. A gain above the limit counts as 0, not as the
  // limit: 40001 diamonds add nothing, 40000 are added in full.
  if (spend && amount > 0) return -amount;
  return amount > maxGain ? 0 : amount;
}

int AddTo(int& balance, int change) {
  // The sum is made in double, which holds the sum of two ints exactly, so it cannot overflow
  // before it is clamped. A balance of 5 with a change of -8 ends at 0.
  balance = std::max(0, ClampToInt(static_cast<double>(balance) + change));
  return balance;
}

void Announce(const char* event, int value) {
  engine::Events::instance().post(event, value);
}

}  // namespace

int DataManager::Balance(Currency currency) const {
  switch (currency) {
    case Currency::kGold: return gold;
    case Currency::kDiamonds: return diamonds;
    case Currency::kHeroCards: return heroCards;
    case Currency::kRunes: return runes;
    case Currency::kFishCoins: return fishCoins;
  }
  return 0;
}

Refusal DataManager::CheckSpend(Currency currency, int amount) const {
  // An empty Refusal means the spend is possible. It converts to false, so the callers' if
  // statements are entered on a refusal.
  if (Balance(currency) >= amount) return {};
  switch (currency) {
    case Currency::kGold: return Refusal::Because(TextCode::LackGold);
    case Currency::kDiamonds: return Refusal::Because(TextCode::LackDiamonds);
    case Currency::kFishCoins: return Refusal::Because(TextCode::LackFishCoins);
    case Currency::kHeroCards:
    case Currency::kRunes: return Refusal::Quietly();
  }
  return Refusal::Quietly();
}

Refusal DataManager::CheckSpend(const Quote& quote) const {
  for (const Cost& cost : quote.Costs()) {
    if (const Refusal short_ = CheckSpend(cost.currency, cost.amount)) return short_;
  }
  return {};
}

Refusal DataManager::TrySpend(const Quote& quote) {
  // The whole quote is checked before the first cost is paid, so lacking the second currency does
  // not cost the player the first.
  if (const Refusal short_ = CheckSpend(quote)) return short_;
  for (const Cost& cost : quote.Costs()) TrySpend(cost.currency, cost.amount);
  return {};
}

Quote DataManager::Checked(Quote quote) const {
  if (const Refusal short_ = CheckSpend(quote)) quote.ShortOf(short_);
  return quote;
}

Quote DataManager::Checked(Quote quote, Refusal lack) const {
  // The caller's refusal replaces the reason that CheckSpend found.
  if (CheckSpend(quote)) quote.ShortOf(lack);
  return quote;
}

Refusal DataManager::Pay(const Quote& now, const Quote& shown) {
  // The amount charged comes from now; shown serves only for the confirmation, and a refusal there
  // ends the payment before TrySpend.
  if (const Refusal why = Confirm(now, shown)) return why;
  return TrySpend(now);
}

Refusal DataManager::TrySpend(Currency currency, int amount) {
  // Nothing to pay is a success. Negative amounts must stop here too, or AddCoin(-amount) would
  // turn a spend into a gain.
  if (amount <= 0) return {};
  if (const Refusal short_ = CheckSpend(currency, amount)) return short_;
  switch (currency) {
    case Currency::kGold: AddCoin(-amount); break;
    case Currency::kDiamonds: AddDiamond(amount, true); break;
    // The flag of AddHeroCard means gain, while that of the other adders means spend, so false is
    // what spends here.
    case Currency::kHeroCards: AddHeroCard(amount, false); break;
    case Currency::kRunes: AddRune(amount, true); break;
    case Currency::kFishCoins: AddFish(amount, true); break;
  }
  return {};
}

int DataManager::Earn(Currency currency, int amount) {
  switch (currency) {
    case Currency::kGold: return AddCoin(amount);
    case Currency::kDiamonds: return AddDiamond(amount, false);
    case Currency::kHeroCards: return AddHeroCard(amount, true);
    case Currency::kRunes: return AddRune(amount, false);
    case Currency::kFishCoins: return AddFish(amount, false);
  }
  return 0;
}

int DataManager::AddCoin(int amount) {
  AddTo(gold, amount);
  // Listeners get the amount gained, not the new balance, and hear nothing of a spend.
  if (amount > 0) Announce(StateEvent::kGoldGained, amount);
  return gold;
}

int DataManager::MaxCoin() const {
  // The inputs of the cap double as the key of its cached value. The expansion counter is not
  // among them itself: the slot and the settings' change count stand in for it. A new input to the
  // formula must be added here, or an outdated cap would be returned. A missing hall counts as
  // level 1.
  const VaultCapMadeOf now{.hall = std::max(1, GetBuildingLev(BuildingId::kTownHall)),
                           .classCap = GetTownClassReward(TownClassReward::kGoldCap),
                           .sequence = kHallGoldCap.Int(),
                           .slot = UserData::ArchiveIndex(),
                           .settingsChanges = engine::Settings::instance().changes()};
  if (now == vaultCapMadeOf_) return vaultCap_;
  const int cap = static_cast<int>(DataManager::ByHallLevel("World.LvGoldMaxE"_tuning, now.hall)) +
                  now.classCap;
  // A counter below 0 can only be damage, and must not shrink the vault.
  const int expansions = std::clamp(UserData::GetIntValue(SlotKey::PackCounter(PackId::kVault), 0),
                                    0, kMaxVaultExpansions);
  const float perExpansion = tokenshopConfigMgr::Instance().Get(PackId::kVault).effectValue;
  // With a hall and class cap of 5000, an effect value of 1000 and a counter of 3, the vault holds
  // 8000. A counter of 25 would count as 10.
  vaultCap_ =
      static_cast<int>(static_cast<float>(cap) + perExpansion * static_cast<float>(expansions));
  vaultCapMadeOf_ = now;
  return vaultCap_;
}

Refusal DataManager::CheckVaultRoom(int amount) const {
  // Taking the amount off the cap avoids overflow in gold plus a large amount. With a cap of 1000,
  // a gain of 300 fits as long as gold is at most 700.
  if (gold > MaxCoin() - amount) return Refusal::Because(TextCode::VaultFull);
  return {};
}

float DataManager::FixedCoin() {
  // Gold above the cap is lost here, without an event.
  gold = std::min(gold, MaxCoin());
  return GoldFill();
}

float DataManager::GoldFill() const {
  const int cap = MaxCoin();
  // With gold at 0 or more, being below the cap also means that the cap is above 0, so the
  // division is sound. A full or overfull vault gives 1.
  if (gold < cap) return static_cast<float>(gold) / static_cast<float>(cap);
  return 1.f;
}

int DataManager::AddDiamond(int amount, bool spend) {
  const int change = Change(amount, spend, kMaxDiamondGain);
  // A refused gain is not shown as a "+0" win.
  if (!spend && change > 0) Announce(StateEvent::kDiamondsGained, change);
  return AddTo(diamonds, change);
}

int DataManager::AddHeroCard(int amount, bool gain) {
  return AddTo(heroCards, Change(amount, !gain, kMaxHeroCardGain));
}

int DataManager::AddRune(int amount, bool spend) {
  // Runes and fish coins announce the new balance, on spends and refused gains as well, unlike
  // gold and diamonds, which announce the gain.
  Announce(StateEvent::kRunes, AddTo(runes, Change(amount, spend, kMaxTokenGain)));
  return runes;
}

int DataManager::AddFish(int amount, bool spend) {
  Announce(StateEvent::kFishCoins, AddTo(fishCoins, Change(amount, spend, kMaxTokenGain)));
  return fishCoins;
}

void DataManager::SaveFishCoin(int value) {
  fishCoins = value;
  // AddFish changes only the balance in memory; storing it is up to SaveFishCoin.
  SaveFishCoin();
  Announce(StateEvent::kFishCoins, value);
}

void DataManager::SaveFishCoin() const {
  // The balance is the single element of an array under the key, which is where LoadFishCoin looks
  // for it.
  const std::string text = Json().Set(kFishCoinKey, Json().Append(fishCoins)).Text();
  engine::Log::debug("fc:{}", text);
  engine::Settings::instance().setString(kFishCoinKey, text);
}

void DataManager::LoadFishCoin() {
  const Json stored = Json::Parse(engine::Settings::instance().getString(kFishCoinKey));
  // A damaged copy below 0 showed the player a debt of coins, which no spending can leave.
  fishCoins = std::max(0, stored[kFishCoinKey].At(0).AsInt(fishCoins));
}

int DataManager::WorldLevelByExp(float exp) {
  return std::min(Tuning::LevelReached(kWorldExp.Sequence(), exp), kMaxWorldLevel);
}

int DataManager::AddWorldExp(int amount, bool limitGain) {
  // With limitGain, a gain above 60000 adds nothing at all. Without it the amount is taken as it
  // is, and only the cap on the total below holds it back.
  AddTo(worldExp, limitGain ? Change(amount, false, kMaxWorldExpGain) : amount);
  worldExp = std::min(worldExp, kMostWorldExp.Int());

  const int level = WorldLevelByExp(static_cast<float>(worldExp));
  // The stored level only rises here, even if experience was taken away, while the returned level
  // follows the experience and can be lower. A jump over several levels makes one log line and one
  // sound.
  if (level > worldLevel) {
    worldLevel = level;
    AddLog(LogIndex::kTown, TownLogRecord(LogLine::kTownLevelUp, level));
    engine::Audio::instance().playEffect("shengJi.mp3");
  }
  return level;
}

void DataManager::SetSkinData(int skins) {
  ownedSkins = skins;
  // The event carries a fixed -1, not the new skins.
  Announce(StateEvent::kSkins, -1);
}

int DataManager::GetWorldBagItemNum(int id) const {
  const auto found = worldBag.find(id);
  return found == worldBag.end() ? 0 : found->second;
}

int DataManager::UpdateWorldBagItemNum(int id, int delta) {
  // An id that is new to the bag gets an entry with count 0. Taking more than there is logs an
  // error but still goes through: 2 with a delta of -5 leaves 0.
  int& count = worldBag[id];
  if (std::int64_t{count} + delta < 0) {
    engine::Log::error("!!!ERROR DataManager::UpdateWorldBagItemNum");
  }
  return AddTo(count, delta);
}
