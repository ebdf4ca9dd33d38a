/*
 * Exercises the actions behind the store, town slots, gift codes, sign-in cards and cloud copies
 * against a simulated game server and a real saved slot. An action answers with a Refusal, which
 * converts to true when it was refused, so EXPECT_FALSE around an action means that it went
 * through. Requests are answered when a test calls Settle or Wait, and what is checked between
 * sending and settling is the state while an answer is still due. Reload reads the slot back, so
 * checks after it prove what was saved and not merely what is in memory. Server calls that need an
 * account come after Register.
 */
#include <algorithm>

#include "Classes/Actions/StoreActions.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Config/ShopTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/TownTables.h"
#include "Classes/Data/CloudLimits.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/FSM/NewTown.h"
#include "Classes/FSM/SlotSummary.h"
#include "Classes/Services/SignIn.h"
#include "Classes/Town/CloudKitManager_Bridge.h"
#include "Classes/Town/SlotArchive.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/TimeHelper.h"
#include "Classes/Util/UserData.h"
#include "engine/storage/Settings.h"
#include "tests/support/OnlineTest.h"
#include "tests/support/TempFolder.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Field;

// Matches a recorded event by its number alone, so that a list of answers can be compared in order
// without regard to the other fields of EventData.
auto Number(int n) {
  return Field(&engine::EventData::number, n);
}

// A town just founded in slot 0, with the game server at hand but not yet registered with.
class StoreActionsTest : public OnlineTest {
 protected:
  StoreActionsTest() { NewTown::InitGame(); }
  // These singletons would otherwise carry their state, such as sign-in progress, into the next
  // test. The derived destructor runs before that of OnlineTest, so they go while the fixture's
  // own members still exist.
  ~StoreActionsTest() override {
    CloudKitManager_Bridge::Destroy();
    SignIn::Destroy();
    Helper::TimeHelper::Destroy();
  }

  // Sets just the fields that a gold purchase is tested with; the others keep the defaults of
  // tokenshopConfig.
  static tokenshopConfig GoldPack(int price, int gold, int firstBuyBonus) {
    tokenshopConfig pack;
    pack.id = 1;
    pack.payKind = 2;
    pack.price = price;
    pack.firstBuyBonus = firstBuyBonus;
    pack.reward1Amount = gold;
    return pack;
  }

  // A pack of the store that is paid in fish coins and may be bought only so often.
  static const tokenshopConfig& LimitedFishCoinPack() {
    for (const auto& [id, pack] : tokenshopConfigMgr::Instance()) {
      if (pack.payKind == 3 && pack.buyLimit != tokenshopConfig::kNoLimit) return pack;
    }
    // A table without such a pack must fail the test loudly, since there would be nothing to buy.
    throw std::logic_error("the store has no limited fish-coin pack");
  }

  static bool TeamsAreEmpty() {
    return std::ranges::all_of(DataManager::Instance().teamSlots,
                               [](int id) { return id == kEmptySlot; });
  }
};

TEST_F(StoreActionsTest, GoldForDiamondsIsRefusedWholeOrPaidWhole) {
  struct Case {
    const char* what;
    int roomInVault;
    int diamonds;
    int firstBuyBonus;
    int refusal;  // 0: bought
  };
  // The pack costs 300 diamonds for 600 gold, or 1,200 with its first-purchase bonus.
  const Case cases[] = {
      {"bought", 5000, 300, 0, 0},
      {"bought with the bonus", 1200, 300, 1, 0},
      {"the bonus overflows the vault", 1199, 300, 1, TextCode::VaultFull},
      {"the vault is tested before the purse", 100, 10, 0, TextCode::VaultFull},
      {"one diamond short", 5000, 299, 0, TextCode::LackDiamonds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Leaves exactly roomInVault below the limit. With the bonus the pack brings 600 * 2 = 1200
    // gold, so room for 1200 is just enough and room for 1199 is refused.
    data.gold = data.MaxCoin() - c.roomInVault;
    data.diamonds = c.diamonds;
    // The starting amounts must be on disk before the purchase: after a refusal the Reload below
    // would otherwise bring back the amounts of an earlier case.
    data.Save();
    const int gold = data.gold;

    const tokenshopConfig pack = GoldPack(300, 600, c.firstBuyBonus);
    const Refusal why = StoreActions::BuyGoldWithDiamonds(pack, StoreActions::QuoteGoldPack(pack));
    // Code() is 0 for a purchase that went through, which is why 0 in the table can stand for
    // "bought".
    EXPECT_EQ(why.Code(), c.refusal);
    EXPECT_EQ(static_cast<bool>(why), c.refusal != 0);
    // What the purchase did is on disk, and a refusal did nothing at all.
    Reload();
    if (c.refusal != 0) {
      EXPECT_EQ(data.gold, gold);
      EXPECT_EQ(data.diamonds, c.diamonds);
    } else {
      // A firstBuyBonus of 1 doubles the gold: 600 * (1 + 1) = 1200, and without it 600 * (0 + 1)
      // = 600. The price stays 300 diamonds either way.
      EXPECT_EQ(data.gold, gold + 600 * (c.firstBuyBonus + 1));
      EXPECT_EQ(data.diamonds, c.diamonds - 300);
    }
  }
}

TEST_F(StoreActionsTest, AFishCoinPackIsAskedOfTheServerOnceItsCoinsAreHere) {
  const tokenshopConfig& pack = LimitedFishCoinPack();
  Register();
  SetServerState(PlayerState::kFishCoins, pack.price - 1);
  // The balance was changed on the server's side alone. A change of 0 spends nothing but lets the
  // client learn the new balance, which the purchase is then judged by.
  Http().UpdateFishCoin(0, true, HttpHelper::kNoEvent);
  Settle();
  // Counted after settling, so that any further request could come only from the refused purchase.
  const std::size_t sent = requests.size();

  EXPECT_EQ(StoreActions::BuyWithFishCoins(pack, StoreActions::QuoteFishCoinPack(pack)),
            Refusal::Because(TextCode::LackFishCoins));
  Settle();
  EXPECT_EQ(requests.size(), sent);
  EXPECT_EQ(ServerState(PlayerState::kFishCoins), pack.price - 1);

  // One coin more than the price: a single charge leaves 1, which the last check uses to show that
  // the pack was paid for once.
  SetServerState(PlayerState::kFishCoins, pack.price + 1);
  Http().UpdateFishCoin(0, true, HttpHelper::kNoEvent);
  Settle();
  // There is no Settle between the two purchases on purpose, because the second must meet the
  // first while it is still unanswered.
  EXPECT_FALSE(StoreActions::BuyWithFishCoins(pack, StoreActions::QuoteFishCoinPack(pack)));
  // The first purchase is not counted yet, and may have been the last one allowed.
  EXPECT_EQ(StoreActions::BuyWithFishCoins(pack, StoreActions::QuoteFishCoinPack(pack)),
            Refusal::Quietly());
  Settle();
  EXPECT_EQ(ServerState(PlayerState::kFishCoins), 1);
}

TEST_F(StoreActionsTest, DiamondPacksAndShareRewardsPayAndSave) {
  tokenbuyConfig diamonds;
  diamonds.diamonds = 60;
  diamonds.bonusDiamonds = 6;
  const int before = data.diamonds;
  EXPECT_EQ(StoreActions::BuyDiamonds(diamonds), 66);
  Reload();
  EXPECT_EQ(data.diamonds, before + 66);

  const std::string key = SlotKey::ShareReward(1);
  EXPECT_FALSE(StoreActions::GetReward(key, 100));
  Reload();
  EXPECT_EQ(data.diamonds, before + 166);
  // Each key pays once, in this run and the next.
  EXPECT_EQ(StoreActions::GetReward(key, 100), Refusal::Because(TextCode::ShareDone));
  EXPECT_EQ(data.diamonds, before + 166);
  // Another key is a separate reward, so it still pays after the first was taken: 66 + 100 + 100 =
  // 266 above the start.
  EXPECT_FALSE(StoreActions::GetReward(SlotKey::ShareReward(10), 100));
  EXPECT_EQ(data.diamonds, before + 266);
}

// A new version of the game pays each platform's share once more in the slot, and only once.
TEST_F(StoreActionsTest, ShareRewardsAreRenewedOnceForEachVersion) {
  const std::string microblog = SlotKey::ShareReward(1);
  const std::string page = SlotKey::ShareReward(10);
  ASSERT_FALSE(StoreActions::GetReward(microblog, 100));
  ASSERT_FALSE(StoreActions::GetReward(page, 100));
  ASSERT_TRUE(SdkHelper::Instance().IsCanShare());

  // Both rewards were taken above, but the list names 1 and not 10, so just the first of them
  // becomes payable again.
  StoreActions::RenewShareRewards({1, 23});
  EXPECT_FALSE(SdkHelper::Instance().IsCanShare());
  EXPECT_EQ(UserData::GetIntValue(microblog, 7), SlotKey::kAbsent);
  EXPECT_EQ(StoreActions::GetReward(page, 100), Refusal::Because(TextCode::ShareDone))
      << "a platform not named keeps its reward taken";
  const int diamonds = data.diamonds;
  EXPECT_FALSE(StoreActions::GetReward(microblog, 100));
  EXPECT_EQ(data.diamonds, diamonds + 100);

  // The same call a second time must change nothing. If it renewed the reward again, the 100
  // diamonds could be collected without end.
  StoreActions::RenewShareRewards({1, 23});
  EXPECT_EQ(StoreActions::GetReward(microblog, 100), Refusal::Because(TextCode::ShareDone));
  EXPECT_EQ(data.diamonds, diamonds + 100);
}

TEST_F(StoreActionsTest, ATownIsOpenedUnderItsNameAndDeletedWholly) {
  // The name has to come from the table, because FindNameId is expected to lead back to its row.
  const townnameConfig& drawn = std::prev(townnameConfigMgr::Instance().end())->second;
  StoreActions::OpenTown(1, drawn.name);
  EXPECT_EQ(UserData::ArchiveIndex(), 1);
  EXPECT_EQ(data.townName, drawn.name);
  // The id makes a drawn name follow the language.
  EXPECT_EQ(data.townNameId, Helper::FindNameId(drawn.name));
  // Going through slot 0 and back makes slot 1 load from storage. Without a name, OpenTown opens
  // the town that is there and keeps its name.
  StoreActions::OpenTown(0, std::nullopt);
  StoreActions::OpenTown(1, std::nullopt);
  EXPECT_EQ(data.townName, drawn.name);

  // Slot 1 is the open one. Deleting it empties the slot but does not move the archive index
  // elsewhere.
  StoreActions::DelArchive(1);
  EXPECT_TRUE(SlotSummary::IsEmpty(1));
  EXPECT_FALSE(SlotSummary::IsEmpty(0));
  EXPECT_EQ(UserData::ArchiveIndex(), 1);

  // Set beforehand so that its absence afterwards shows that deleting all towns clears this global
  // key too, not just the slots.
  engine::Settings::instance().setInt(GlobalKey::kLoginCounter, 7);
  StoreActions::DelAllArchive();
  for (int slot = 0; slot < UserData::kSlotCount; ++slot) EXPECT_TRUE(SlotSummary::IsEmpty(slot));
  EXPECT_FALSE(engine::Settings::instance().has(GlobalKey::kLoginCounter));
}

TEST_F(StoreActionsTest, TownsHandedOverAreKeptBeforeTheyAreDeleted) {
  TempFolder folder;
  // Nothing has created this subfolder, so the towns cannot be kept there. The refusal must then
  // leave both the slot and the cloud copies as they were.
  KeptTowns::SetFolder(folder / "gone");
  CloudKitManager_Bridge::s_archiveMap[0] = SlotArchive::Make();
  EXPECT_EQ(StoreActions::HandOverTowns(KeptTowns::Reason::Exported), Refusal::Quietly());
  EXPECT_FALSE(SlotSummary::IsEmpty(0));
  EXPECT_FALSE(CloudKitManager_Bridge::s_archiveMap.empty());

  KeptTowns::SetFolder(folder.path());
  EXPECT_FALSE(StoreActions::HandOverTowns(KeptTowns::Reason::Exported));
  EXPECT_TRUE(SlotSummary::IsEmpty(0));
  EXPECT_TRUE(CloudKitManager_Bridge::s_archiveMap.empty());
  ASSERT_EQ(KeptTowns::List().size(), 1U);
  EXPECT_EQ(KeptTowns::List()[0].reason, KeptTowns::Reason::Exported);
  // The folder setting is static and would otherwise go on naming a temporary folder after the
  // test has ended.
  KeptTowns::SetFolder({});
}

TEST_F(StoreActionsTest, ARepairDisbandsTheTeamsOfTheSavedTown) {
  AddHero();
  data.teamSlots[0] = 1;
  // The repair works on the saved town, so the filled team has to be on disk first.
  data.Save();
  ASSERT_FALSE(TeamsAreEmpty());
  StoreActions::RepairTown();
  EXPECT_TRUE(TeamsAreEmpty());
  Reload();
  EXPECT_TRUE(TeamsAreEmpty());
}

TEST_F(StoreActionsTest, ADownloadReplacesTheTownOnlyWithAWholeCopy) {
  data.townName = "Cloudford";
  data.Save();
  // The copy holds "Cloudford" while the slot is then saved as "Fernlea", so the name in the slot
  // tells whether the download replaced it.
  const std::string copy = SlotArchive::Make();
  data.townName = "Fernlea";
  data.Save();
  std::map<int, std::string>& copies = CloudKitManager_Bridge::s_archiveMap;

  EXPECT_EQ(StoreActions::DownloadTown(0), Refusal::Because(TextCode::NoCloudArchive));
  copies[0] = copy;
  // Without the server nothing can be fetched; the bridge has said so.
  EXPECT_EQ(StoreActions::DownloadTown(0), Refusal::Quietly());
  Register();
  // Half a copy is refused before anything is overwritten, and it does not start the wait for the
  // next download either; only the successful one below does.
  copies[0] = copy.substr(0, copy.size() / 2);
  EXPECT_EQ(StoreActions::DownloadTown(0), Refusal::Quietly());
  EXPECT_EQ(SlotSummary::OfSlot(0).townName, "Fernlea");
  EXPECT_EQ(CloudLimits::HoursUntilDownload(0), 0);

  copies[0] = copy;
  EXPECT_FALSE(StoreActions::DownloadTown(0));
  EXPECT_EQ(SlotSummary::OfSlot(0).townName, "Cloudford");
  EXPECT_GT(CloudLimits::HoursUntilDownload(0), 0);
}

TEST_F(StoreActionsTest, AGiftCodeIsSentOnlyWhole) {
  struct Case {
    const char* what;
    std::string code;
    bool registered;
    bool underWay;
    Refusal outcome;
  };
  const Case cases[] = {
      {"too short", "1234567", true, false, Refusal::Because(TextCode::RedeemLength)},
      {"the length before the wait", "123456789", true, true,
       Refusal::Because(TextCode::RedeemLength)},
      {"an earlier code waits", "12345678", true, true, Refusal::Quietly()},
      {"no account", "12345678", false, false, Refusal::Because(TextCode::StoreOffline)},
      {"sent", "12345678", true, false, Refusal()},
  };
  const auto& answers = Record(ServiceEvent::kRedeemed);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the account left by the case before, so that each case has one only if it asks for it.
    Http().userID = HttpHelper::kNoUser;
    if (c.registered) Register();
    // With a required length of 8, both 7 and 9 characters are refused.
    EXPECT_EQ(StoreActions::RedeemCode(c.code, 8, c.underWay), c.outcome);
    Settle();
    // Only a code that was sent is answered, here with the server's refusal of an unknown one.
    EXPECT_EQ(answers.size(), c.outcome ? 0U : 1U);
  }
}

TEST_F(StoreActionsTest, AHalfFilledRealNameFormIsNotSent) {
  const auto& results = Record(ServiceEvent::kRealNameResult);
  Register();
  EXPECT_EQ(StoreActions::SubmitRealName("", "123456789012345678"), Refusal::Quietly());
  EXPECT_EQ(StoreActions::SubmitRealName("Wang Fang", ""), Refusal::Quietly());
  Settle();
  EXPECT_THAT(results, ::testing::IsEmpty());
  EXPECT_FALSE(StoreActions::SubmitRealName("Wang Fang", "123456789012345678"));
  Settle();
  EXPECT_EQ(results.size(), 1U);
}

// The server hears of a pack paid in money only from the channels that keep such records, and only
// of a pack that the store knows and has granted.
TEST_F(StoreActionsTest, APackPaidInMoneyIsGrantedWithThanksAndRecordedWhereTheChannelWants) {
  Register();
  struct Case {
    int channel;
    int pack;
    bool granted;
    bool recorded;
  };
  const Case cases[] = {
      {Channel::kBuiltIn, 10001, true, false},
      {Channel::kTest, 10001, true, true},
      {Channel::kHuoXing, 10002, true, true},
      {Channel::kTest, 12345, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("pack {} on channel {}", c.pack, c.channel));
    SdkHelper::Instance().SetChannelId(c.channel);
    tips.clear();
    const std::size_t sent = requests.size();
    const int diamonds = data.diamonds;

    Http().GrantPaidPack(c.pack);
    Wait(1);
    std::vector<std::string> records;
    // Starts at the count taken before the grant, so that records of earlier cases are not counted
    // again.
    for (std::size_t i = sent; i < requests.size(); ++i) {
      if (requests[i].url.ends_with("/api/record")) records.push_back(requests[i].body);
    }
    // Compares for an increase only, so the test does not depend on how many diamonds a pack
    // holds.
    EXPECT_EQ(data.diamonds > diamonds, c.granted);
    EXPECT_EQ(tips.size(), c.granted ? 1U : 0U);
    if (c.recorded) {
      EXPECT_THAT(
          records,
          ElementsAre(::testing::HasSubstr(fmt::format("rewardIndex={}&payType=", c.pack))));
    } else {
      EXPECT_THAT(records, ::testing::IsEmpty());
    }
  }
}

TEST_F(StoreActionsTest, OnlyTheNextCardIsClaimedAndOnlyOnceADay) {
  // Cards are claimed only on the server's time.
  Helper::TimeHelper::Instance();
  Register();
  // One card claimed 24 * 3600 = 86400 seconds before the start, so a new one is due. Cards count
  // from 0: card 0 is taken and card 1 is next.
  const SignIn::Progress yesterday{kStartTime - 24 * 3600, 1};
  SetServerState(PlayerState::kSignIn, yesterday.Encode());
  SignIn& signIn = SignIn::Instance();
  signIn.Query();
  Settle();
  ASSERT_TRUE(signIn.Current());
  const std::size_t sent = requests.size();

  // Card 2 would skip one and card 0 is already taken; both are turned down without asking the
  // server.
  EXPECT_EQ(signIn.Claim(2), Refusal::Quietly());
  EXPECT_EQ(signIn.Claim(0), Refusal::Quietly());
  EXPECT_EQ(requests.size(), sent);
  EXPECT_FALSE(signIn.Claim(1));
  // Until the server has answered, no other claim goes out.
  EXPECT_EQ(signIn.Claim(2), Refusal::Quietly());
  Settle();
  EXPECT_EQ(signIn.Current()->claimed, 2);
  // Card 2 is now the next in order, but today's claim has been used. Of all the claims here one
  // request went out.
  EXPECT_EQ(signIn.Claim(2), Refusal::Quietly());
  EXPECT_EQ(requests.size(), sent + 1);
}

// The town chooser hears of the server's answers only through these.
TEST_F(StoreActionsTest, TheCloudBridgeAnnouncesWhatTheServerAnswered) {
  CloudKitManager_Bridge& cloud = CloudKitManager_Bridge::Instance();
  const auto& fetched = Record(ServiceEvent::kCloudCopiesFetched);
  const auto& uploaded = Record(ServiceEvent::kCloudUploadAnswered);
  // Nobody is registered yet, so neither call sends anything, and no event is recorded for them.
  EXPECT_FALSE(cloud.InitArchive());
  EXPECT_FALSE(cloud.SaveArchive(0));

  Register();
  ASSERT_TRUE(cloud.InitArchive());
  Settle();
  EXPECT_THAT(fetched, ElementsAre(Number(1)));

  ASSERT_TRUE(cloud.SaveArchive(0));
  Settle();
  EXPECT_EQ(cloud.GetArchive(0), SlotArchive::Make());
  // Once a day.
  ASSERT_TRUE(cloud.SaveArchive(0));
  Settle();
  // The second upload was sent as well, since SaveArchive returned true; it is the answer that
  // turns it down, announced as 0 after the 1 of the first.
  EXPECT_THAT(uploaded, ElementsAre(Number(1), Number(0)));

  // Copies that are here already are not fetched again.
  EXPECT_FALSE(cloud.InitArchive());
  // Makes the fetch fail, and clearing the copies makes the bridge ask again. The failure must
  // still be announced, as 0, or the chooser would go on waiting.
  unreachable.insert(ServiceEvent::kCloudCopiesRead);
  CloudKitManager_Bridge::s_archiveMap.clear();
  ASSERT_TRUE(cloud.InitArchive());
  Settle();
  EXPECT_THAT(fetched, ElementsAre(Number(1), Number(0)));
}

}  // namespace
