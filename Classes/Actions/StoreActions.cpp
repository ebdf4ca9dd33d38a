#include "Classes/Actions/StoreActions.h"

#include <string_view>

#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/CloudLimits.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/NewTown.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Town/CloudKitManager_Bridge.h"
#include "Classes/Town/SlotLoading.h"
#include "Classes/Util/NativeCallbacks.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/UserData.h"
#include "engine/storage/Settings.h"

namespace StoreActions {

namespace {

int GoldOf(const tokenshopConfig& pack) {
  return pack.reward1Amount * (pack.firstBuyBonus + 1);
}

// The server's answer names the pack to grant.
std::string ResultOf(const tokenshopConfig& pack) {
  return std::to_string(pack.id);
}

}  // namespace

Quote QuoteGoldPack(const tokenshopConfig& pack) {
  DataManager& town = DataManager::Instance();
  return town.Checked(
      Quote::Of(Currency::kDiamonds, pack.price).Refuse(town.CheckVaultRoom(GoldOf(pack))));
}

Refusal BuyGoldWithDiamonds(const tokenshopConfig& pack, const Quote& shown) {
  DataManager& town = DataManager::Instance();
  if (const Refusal why = town.Pay(QuoteGoldPack(pack), shown)) return why;
  town.Earn(Currency::kGold, GoldOf(pack));
  town.Save(true);
  return {};
}

Quote QuoteFishCoinPack(const tokenshopConfig& pack) {
  Quote quote = DataManager::Instance().Checked(Quote::Of(Currency::kFishCoins, pack.price),
                                                Refusal::Because(TextCode::LackFishCoins));
  // The purchase under way is not counted yet, and may be the last one allowed.
  if (pack.buyLimit != tokenshopConfig::kNoLimit &&
      HttpHelper::Instance().IsCoinChangeWaiting(ResultOf(pack))) {
    quote.Refuse(Refusal::Quietly());
  }
  return quote;
}

Refusal BuyWithFishCoins(const tokenshopConfig& pack, const Quote& shown) {
  const Quote now = QuoteFishCoinPack(pack);
  if (const Refusal why = Confirm(now, shown)) return why;
  // The server keeps the fish coins and takes them itself.
  HttpHelper::Instance().UpdateFishCoin(now.Amount(Currency::kFishCoins), false, ResultOf(pack));
  return {};
}

Refusal RedeemCode(const std::string& code, std::size_t length, bool underWay) {
  if (code.size() != length) return Refusal::Because(TextCode::RedeemLength);
  if (underWay) return Refusal::Quietly();
  HttpHelper& server = HttpHelper::Instance();
  if (server.userID == HttpHelper::kNoUser) return Refusal::Because(TextCode::StoreOffline);
  server.RedeemCode(server.userID, code.c_str());
  return {};
}

Refusal SubmitRealName(const std::string& name, const std::string& idNumber) {
  if (name.empty() || idNumber.empty()) return Refusal::Quietly();
  Native::RealNameCheck(name, idNumber);
  return {};
}

void RenewRealNameIfDue() {
  constexpr int kRenewingVersion = 2901;
  constexpr std::string_view kRenewedKey = "2901";
  engine::Settings& settings = engine::Settings::instance();
  if (SdkHelper::Instance().GetVersion() != kRenewingVersion || settings.has(kRenewedKey)) return;
  settings.setInt(kRenewedKey, 1);
  settings.setString(GlobalKey::kRealNameRecord, "");
}

int BuyDiamonds(const tokenbuyConfig& pack) {
  const int amount = pack.diamonds + pack.bonusDiamonds;
  DataManager::Instance().Earn(Currency::kDiamonds, amount);
  DataManager::Instance().Save(true);
  return amount;
}

Refusal GetReward(const std::string& key, int diamonds) {
  if (UserData::GetIntValue(key, SlotKey::kAbsent) != SlotKey::kAbsent) {
    return Refusal::Because(TextCode::ShareDone);
  }
  UserData::SetIntValue(key, 1);
  DataManager::Instance().Earn(Currency::kDiamonds, diamonds);
  AchievementHelper::Instance().UpdateAchievement(QuestType::kShares, AchievementHelper::kAnyTarget,
                                                  1, true);
  DataManager::Instance().Save();
  return {};
}

void RenewShareRewards(const std::vector<int>& platforms) {
  SdkHelper& sdk = SdkHelper::Instance();
  if (!sdk.IsCanShare()) return;
  sdk.UpdateShareVersion();
  for (const int platform : platforms) {
    UserData::SetIntValue(SlotKey::ShareReward(platform), SlotKey::kAbsent);
  }
}

void FinishStory() {
  UserData::SetIntValue(SlotKey::kStoryShown, 1);
}

void OpenTown(int slot, const std::optional<std::string>& newName) {
  ClearSlot(false);
  UserData::LoadArchive(slot);
  LoadSlot();
  if (newName) {
    DataManager& town = DataManager::Instance();
    town.townName = *newName;
    // With its id a drawn name follows the language.
    town.townNameId = Helper::FindNameId(*newName);
  }
  NewTown::InitGame();
}

void DelArchive(int slot) {
  UserData::LoadArchive(slot);
  // The player's own choice: the copies of the store that hold the town are set aside, rather
  // than kept from the next copy.
  engine::Settings::instance().startAfresh();
  ClearSlot(true);
  CloudLimits::ForgetDownloadOfCurrentSlot();
  UserData::Save();
}

void DelAllArchive() {
  HttpHelper::ForgetLoginState();
  for (int slot = 0; slot < UserData::kSlotCount; ++slot) DelArchive(slot);
}

Refusal HandOverTowns(KeptTowns::Reason reason) {
  // A reply that only says yes deletes every town, so each is kept until the player lets it go.
  if (!KeptTowns::KeepAll(reason)) return Refusal::Quietly();
  DelAllArchive();
  // Copies fetched before stand for towns the server no longer keeps for this account, and while
  // any is held no new ones would be fetched.
  CloudKitManager_Bridge::s_archiveMap.clear();
  return {};
}

void RepairTown() {
  LoadSlot();
  Dispatch::ClearMisson(true);
  Dispatch::RecallAll();
  DataManager::Instance().Save();
}

Refusal DownloadTown(int slot) {
  CloudKitManager_Bridge& cloud = CloudKitManager_Bridge::Instance();
  if (cloud.GetArchive(slot).empty()) return Refusal::Because(TextCode::NoCloudArchive);
  if (!cloud.LoadArchive(slot)) return Refusal::Quietly();
  CloudLimits::RecordDownload(slot);
  return {};
}

}  // namespace StoreActions
