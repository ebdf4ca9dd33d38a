/*
 * Plays the store through scripted taps and checks the coins, the diamonds, the pack counters and
 * the orders still owed. A coin purchase runs through Buy, a payment, the payStep1 and payStep3
 * exchanges and then the grant, while packs paid in coins also send step2Msg. Tests break that
 * road with Lose, by removing event listeners or by ending the game with Restart, then claim the
 * order and expect the coins exactly once. The HTTP interceptor is shared by the whole process, so
 * TearDown has to clear it after a test.
 */
#include <fmt/format.h>

#include "Classes/Data/SlotKeys.h"
#include "Classes/HelloWorld.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/Services/PackGrant.h"
#include "Classes/UI/Pay/UIBigShop.h"
#include "Classes/UI/Pay/UIBigShopDlg.h"
#include "Classes/Util/NativeCallbacks.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/UserData.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/text/Captions.h"
#include "engine/widgets/ScrollView.h"
#include "tests/ui/UiTest.h"

namespace {

using engine::HttpClient, engine::HttpRequest, engine::HttpResponse;

// The interceptor set by Lose points back to this fixture, and one test's own interceptor points
// to its locals. Both have to go before the rest is torn down.
class Store : public UiTest {
 protected:
  // Request fails before anything is sent, so the server knows nothing of it. Reply lets the
  // server act and fails only what the game hears.
  enum class Lost { Request, Reply };

  void SetUp() override { Play("wait 1"); }
  void TearDown() override {
    HttpClient::instance().setInterceptor(nullptr);
    UiTest::TearDown();
  }

  // Fails the next request of the event, before or after the server has acted on it.
  void Lose(Lost part, const std::string& event) {
    // Arms the interceptor for one failure. The tag is compared first, so requests of other events
    // leave the flag alone. The first match turns it true and fails, and later ones pass, which is
    // what lets a retry succeed.
    lost_ = false;
    HttpClient::instance().setInterceptor([=, this](const HttpRequest& request) {
      if (request.tag != event || std::exchange(lost_, true)) return std::optional<HttpResponse>();
      // The flag is already true here, so the copy sent on cannot be caught as a second loss. Its
      // real answer goes to an empty handler.
      if (part == Lost::Reply) HttpClient::instance().post(request, [](const HttpResponse&) {});
      return std::optional(HttpResponse{.tag = event, .succeeded = false, .body = {}});
    });
  }

  // The wait is needed because the question ignores touches in its first moment, as the double tap
  // test shows; a Yes tapped at once would buy nothing.
  void Buy(int tab, int place) {
    UIBigShop::OpenAt(tab);
    Play("tap UIBigShopItem.OnBuy " + std::to_string(place) + "\nwait 0.4\ntap UIBigShopDlg.OnYes");
  }
  void PayForSixtyCoins() {
    Buy(StoreTab::kFishCoins, 2);
    Play("tap UIPayStart.OnPay1");
  }
  // Closing first makes the store open as a new one, with fresh listeners and another look at what
  // is owed.
  void Reopen() {
    UIBigShop::CloseIfOpen();
    UIBigShop::OpenAt(StoreTab::kFishCoins);
    Play("wait 1");
  }
  // A new run, which keeps only what was on disk.
  void Restart(const TempFolder& folder) {
    Start({.dataFolder = folder.path()});
    Play("wait 3");
    HelloWorld::EnterTown(0);
    Play("until UITown");
  }
  // The store is reopened before the balance is read, so a second grant made on opening would show
  // as more than 60. A query result of -1 stands for no order left to ask about.
  void ExpectSixtyCoinsAndNothingOwed() {
    Play("wait 2");
    Reopen();
    EXPECT_EQ(data.GetFishCoin(), 60);
    EXPECT_EQ(HttpHelper::Instance().ExecuteQueryMap(false), -1);
  }

 private:
  bool lost_ = false;
};

// Two taps, the first on the store's reward button and the second in the window that it opens.
constexpr const char* kClaim = "tap UIBigShop.OnReward\ntap UIPayReward.OnReward";

TEST_F(Store, CoinsArriveThoughTheStoreClosesAndThenBuyPacks) {
  PayForSixtyCoins();
  Play("until-no UIPayWaiting");
  UIBigShop::CloseIfOpen();
  ExpectSixtyCoinsAndNothingOwed();

  const int diamonds = data.diamonds;
  Buy(StoreTab::kDiamonds, 1);
  Play("wait 1");
  Buy(StoreTab::kDiamonds, 1);
  Play("wait 1");
  Buy(StoreTab::kDiamonds, 2);
  Play("expect-text Lack of token");
  // The same pack is bought twice at 12 coins, so 60 - 24 = 36 coins remain. The pack in second
  // place costs more than that and is refused.
  EXPECT_EQ(data.diamonds, diamonds + 480 + 240);
  EXPECT_EQ(data.GetFishCoin(), 36);
}

TEST_F(Store, GoldIsSoldOnlyWhileItFitsTheVault) {
  data.diamonds = 100;
  // The pack holds 50,000 gold and the room left is 49,999, so the sale is refused and the
  // diamonds stay. One gold less makes it fit exactly, and the vault ends full.
  data.gold = data.MaxCoin() - 49'999;
  Buy(StoreTab::kGold, 1);
  EXPECT_EQ(data.diamonds, 100);
  --data.gold;
  Buy(StoreTab::kGold, 1);
  EXPECT_EQ(data.diamonds, 0);
  EXPECT_EQ(data.gold, data.MaxCoin());
}

// The question opens under the finger that asked: the second touch of a quick double tap on a
// pack's price must not buy it unread, while a Yes a moment later does.
TEST_F(Store, ADoubleTapOnAPackDoesNotAnswerItsQuestion) {
  data.diamonds = 1000;
  data.gold = 0;
  UIBigShop::OpenAt(StoreTab::kGold);
  // Where Yes shows over the dearest pack, found by asking once and saying no.
  Play("tap UIBigShopItem.OnBuy 3\nwait 0.4");
  ASSERT_TRUE(UIBigShopDlg::OpenControl("OnYes"));
  const engine::Vec2 yes = UIBigShopDlg::OpenControl("OnYes")->stageBox().center();
  // A bare position is tapped rather than the named control, because the second touch of a double
  // tap lands on a place, whatever has opened there.
  const std::string tapYes = fmt::format("tap {} {}\n", yes.x, yes.y);
  Play("tap UIBigShopDlg.OnNo\nwait 0.4");

  Play("tap UIBigShopItem.OnBuy 3\n" + tapYes + "expect UIBigShopDlg");
  EXPECT_EQ(data.diamonds, 1000);
  Play("wait 0.4\n" + tapYes + "expect-no UIBigShopDlg");
  EXPECT_EQ(data.diamonds, 0);
}

// Around its packs the stall says one thing on every tab: that nothing is charged.
TEST_F(Store, TheStallAddsNoWordsToItsPacksButThatNothingIsCharged) {
  UIBigShop::OpenAt(StoreTab::kFeatured);
  Play("wait 1");
  engine::Node* row = UIBigShop::Self()->find("mContainer");
  for (const int tab : StoreTab::kOfButton) {
    UIBigShop::Self()->LoadItems(tab);
    Play("wait 0.3");
    std::vector<std::string> beside;
    // Both sets are ordered, as set_difference requires. What remains are the texts under the
    // row's parent that no pack shows.
    std::ranges::set_difference(ShownTexts(row->parent()), ShownTexts(row),
                                std::back_inserter(beside));
    EXPECT_THAT(beside, ::testing::ElementsAre(engine::caption("store.free"))) << tab;
  }
}

TEST_F(Store, AGrantShowsTheOpenTabAgainFromItsLeftEnd) {
  UIBigShop::OpenAt(StoreTab::kFeatured);
  Play("wait 1");
  auto* row = UIBigShop::Self()->find<engine::ScrollView>("mContainer");
  const engine::Vec2 leftEnd = row->offset();
  row->setOffset(row->minOffset());
  // If the row could not scroll, it would already be at its left end and the last check would
  // prove nothing.
  ASSERT_NE(row->offset().x, leftEnd.x);
  Helper::BuySuccess("30001", false);
  EXPECT_EQ(UIBigShop::Self()->Tab(), StoreTab::kFeatured);
  EXPECT_EQ(row->offset().x, leftEnd.x);
}

TEST_F(Store, AnOrderIsClaimedOnceWhereverItsRoadBroke) {
  const std::pair<Lost, const char*> breaks[] = {
      {Lost::Reply, "payStep1"}, {Lost::Request, "payStep3"}, {Lost::Reply, "payStep3"}};
  for (const auto& [part, event] : breaks) {
    SCOPED_TRACE(event);
    // A folder for each break, so that no order of an earlier round can be claimed in a later one.
    const TempFolder folder;
    Start({.dataFolder = folder.path(), .town = drive::Driver::Town::Mid});
    Play("wait 1");
    Lose(part, event);
    PayForSixtyCoins();
    Play("until-no UIPayWaiting\nwait 1");
    EXPECT_EQ(data.GetFishCoin(), 0);
    Restart(folder);
    Reopen();
    Play(kClaim);
    Play("until-no UIPayWaiting");
    // The game ends again in the moment between the confirmation and the grant.
    EXPECT_EQ(data.GetFishCoin(), 0);
    // Nobody taps the claim after this restart. The confirmed order has to be found again from
    // what was on disk.
    Restart(folder);
    ExpectSixtyCoinsAndNothingOwed();
    // The game must stop before the folder it writes to is removed at the end of the round.
    Stop();
  }
}

TEST_F(Store, AReplyThatComesAfterTheTimeoutLeavesTheOrderClaimable) {
  Reopen();
  // The store does not get to hear the confirmation.
  engine::Events::instance().removeAll("payStep3");
  PayForSixtyCoins();
  Play(
      "wait 5\nexpect UIPayWaiting\nexpect-text order. Please stay online!\nuntil-no UIPayWaiting");
  // The reopened store listens for the confirmation again, in place of the listeners removed
  // above.
  Reopen();
  Play(kClaim);
  ExpectSixtyCoinsAndNothingOwed();
}

TEST_F(Store, ALateAnswerToAGivenUpOrderGrantsThatOrdersPack) {
  engine::Events& events = engine::Events::instance();
  Reopen();
  // The store does not hear that sixty coins have been ordered; the answer is kept.
  events.removeAll("payStep1");
  std::string late;
  const engine::ListenerId keeper =
      events.listen("payStep1", [&](const engine::EventData& answer) { late = answer.text; });
  PayForSixtyCoins();
  Play("until-no UIPayWaiting");
  // Left in place, the keeper would also catch the answer for twelve and fill the string again.
  events.remove(keeper);
  ASSERT_FALSE(late.empty());

  // The player buys twelve instead, and sixty's answer comes just after twelve are ordered.
  Reopen();
  HttpClient::instance().setInterceptor([&](const HttpRequest& request) {
    if (request.tag == "payStep1" && !late.empty()) {
      // The exchange empties the string, so the old answer is posted once, while the order for
      // twelve is on its way.
      events.post("payStep1", std::exchange(late, ""));
    }
    return std::optional<HttpResponse>();
  });
  Buy(StoreTab::kFishCoins, 1);
  Play("tap UIPayStart.OnPay1\nuntil-no UIPayWaiting\nwait 1");
  // The late answer names its own order, so it brings 60 and not the 12 chosen last. The claim
  // then adds those: 60 + 12 = 72.
  EXPECT_EQ(data.GetFishCoin(), 60);
  // Twelve were paid for too.
  Reopen();
  Play(kClaim);
  Play("wait 2");
  Reopen();
  EXPECT_EQ(data.GetFishCoin(), 72);
  EXPECT_EQ(HttpHelper::Instance().ExecuteQueryMap(false), -1);
}

TEST_F(Store, ALostBalanceWriteNeitherLosesNorDoublesAnything) {
  for (const Lost part : {Lost::Request, Lost::Reply}) {
    Start();
    Play("wait 1");
    Lose(part, "step2Msg");
    PayForSixtyCoins();
    Play("until-no UIPayWaiting");
    ExpectSixtyCoinsAndNothingOwed();

    Lose(part, "step2Msg");
    Buy(StoreTab::kDiamonds, 1);
    // A refused spend says nothing of its own.
    Play("wait 0.3\nexpect-no UITextTip");
    Reopen();
    Reopen();
    // With the request lost, nothing was bought and 60 coins stay. With the reply lost, the server
    // did sell the pack, so the counter is 1 and 48 coins stay.
    const int bought = part == Lost::Reply ? 1 : 0;
    EXPECT_EQ(UserData::GetIntValue(SlotKey::PackCounter(10001), 0), bought);
    EXPECT_EQ(data.GetFishCoin(), 60 - 12 * bought);
  }
}

// The dialog once entered before it knew its pack, and showed an empty frame.
TEST_F(Store, TheDialogShowsThePackItAsksAbout) {
  for (const int tab : {StoreTab::kFishCoins, StoreTab::kDiamonds, StoreTab::kBundles}) {
    SCOPED_TRACE(tab);
    UIBigShop::OpenAt(tab);
    Play("tap UIBigShopItem.OnBuy 1\nexpect UIBigShopDlg");
    const std::string& shown = UIBigShopDlg::Self()->find<Sprite>("mBg")->picture();
    EXPECT_TRUE(shown.starts_with("sj_tk_")) << shown;
    Play("wait 0.4\ntap UIBigShopDlg.OnNo\nexpect-no UIBigShopDlg");
    UIBigShop::CloseIfOpen();
  }
}

TEST_F(Store, TryingAgainAfterALostAnswerBuysThePackOnce) {
  PayForSixtyCoins();
  ExpectSixtyCoinsAndNothingOwed();
  Lose(Lost::Reply, "step2Msg");
  Buy(StoreTab::kBundles, 1);
  Play("wait 0.3\nexpect-no UITextTip");
  Buy(StoreTab::kBundles, 1);
  Play("wait 1");
  // The first try was carried out although its answer was lost, so the second must not charge
  // again: 60 - 25 = 35.
  EXPECT_EQ(UserData::GetIntValue(SlotKey::PackCounter(20001), 0), 1);
  EXPECT_EQ(data.GetFishCoin(), 60 - 25);
}

TEST_F(Store, AnOrderThatTheServerTurnsDownIsNeverGranted) {
  Reopen();
  // The second attempt checks that a refused order leaves nothing behind that could be claimed.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Native::ChannelOrder(91002, "never-placed");
    Play("wait 2");
    EXPECT_FALSE(UIBigShop::Self()->find("mReward")->isVisible());
  }
  EXPECT_EQ(data.GetFishCoin(), 0);
}

TEST_F(Store, APaymentHeardByBothTheStoreAndTheTownIsGrantedOnce) {
  SdkHelper::Instance().SetChannelId(Channel::kHuoXing);
  // The scene is replaced after the channel is set, so that the town is created under that
  // channel.
  engine::Director::instance().replaceScene(HelloWorld::createScene());
  Play("wait 1");
  // On this channel the purchase completes without the tap on UIPayStart.
  Buy(StoreTab::kFishCoins, 2);
  ExpectSixtyCoinsAndNothingOwed();
}

}  // namespace
