#include <fmt/format.h>

#include <ctime>

#include "Classes/Config/GoodsTables.h"
#include "Classes/Config/HeroTables.h"
#include "Classes/Config/RewardKind.h"
#include "Classes/Config/RewardTables.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/ManufactureJobs.h"
#include "Classes/FSM/Hero.h"
#include "Classes/HelloWorld.h"
#include "Classes/Services/HttpHelper.h"
#include "Classes/UI/Ad/UIAdmobStep1.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Gashapon/UIGashapon.h"
#include "Classes/UI/Gashapon/UIGashaponItem.h"
#include "Classes/UI/Misson/UIMisson.h"
#include "Classes/UI/Pay/UIBigShop.h"
#include "Classes/UI/Pay/UIRedeemCode.h"
#include "Classes/UI/Profit/UIProfit0.h"
#include "Classes/UI/Share/UIShare.h"
#include "Classes/UI/Sign/UISign.h"
#include "Classes/UI/Sign/UITreasure.h"
#include "Classes/UI/Town/UITown.h"
#include "Classes/Util/Calendar.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/net/HttpClient.h"
#include "engine/text/Captions.h"
#include "engine/widgets/EditBox.h"
#include "server/GameServer.h"
#include "tests/ui/UiTest.h"
#include "tools/drive/SceneQueries.h"

namespace {

using engine::HttpClient, engine::HttpRequest, engine::HttpResponse;

constexpr int kDay = 24 * 60 * 60;
constexpr int kEnglish = 2;
constexpr int kFirstMission = 1011;
constexpr int kCopper = 201;
constexpr int kKnife = 999101;

class RewardScreens : public UiTest {
 protected:
  void SetUp() override { Launch(drive::Driver::Town::Mid); }
  void TearDown() override {
    Reconnect();
    UiTest::TearDown();
  }

  void OpenFromMenu(std::string_view handler) {
    Play(fmt::format("tap UITownMenu.OnMenu\nwait 0.5\ntap UITownMenu.{}\nwait 0.5", handler));
  }

  // From now on requests to the path fail without reaching the server.
  void Drop(std::string path) {
    HttpClient::instance().setInterceptor(
        [this, path](const HttpRequest& request) -> std::optional<HttpResponse> {
          if (request.url.find(path) == std::string::npos) return std::nullopt;
          dropped.push_back(request);
          return HttpResponse{};
        });
  }
  void Reconnect() { HttpClient::instance().setInterceptor(nullptr); }
  // The dropped requests reach the server after all; their answers reach nobody.
  void DeliverDropped() {
    Reconnect();
    for (const HttpRequest& request : std::exchange(dropped, {}))
      HttpClient::instance().post(request, nullptr);
    HttpClient::instance().waitForReplies();
  }

  // A new run on the same data, in a prepared town.
  void Launch(drive::Driver::Town town) {
    Start({.dataFolder = folder_.path(), .language = kEnglish, .town = town});
    Play("wait 1");
  }

  // A new run on the same data, which keeps only what was saved.
  void Restart(int secondsLater = 0) { RestartAt(kStartTime + secondsLater); }
  void RestartAt(std::int64_t time) {
    Reconnect();
    Start({.dataFolder = folder_.path(), .language = kEnglish, .time = time});
    Play("wait 3");
    HelloWorld::EnterTown(0);
    Play("until UITown\nwait 1");
  }

  std::vector<HttpRequest> dropped;

 private:
  TempFolder folder_;
};

// The second card's material shows how often a claim was paid: nothing else brings any.
class SignInScreen : public RewardScreens {
 protected:
  void SetUp() override {
    RewardScreens::SetUp();
    const SignIn::Progress yesterday{kStartTime - kDay, 1};
    HttpHelper::Instance().UpdateState(PlayerState::kSignIn, yesterday.Encode(),
                                       HttpHelper::kNoEvent);
    reward_ = signConfigMgr::Instance().Get(data.GetCurTownClassLevel()).Rewards()[1];
    before_ = data.worldBag[reward_.id];
    OpenFromMenu("OnReward");
  }
  int TimesPaid() { return (data.worldBag[reward_.id] - before_) / reward_.amount; }
  // No frame passes, so the answer is still to come.
  static void BeginClaim() { UISign::Self()->UpdateData(1); }

 private:
  Reward reward_;
  int before_ = 0;
};

TEST_F(SignInScreen, OnlyTheNextCardPaysAndOnlyOnceADay) {
  Play("tap UISign.OnClick3\ntap UISign.OnClick1\nwait 0.2\nexpect-no UIBoxDrop");
  Play("tap UISign.OnClick2\nuntil UIBoxDrop\nwait 0.5\ntap 640 40");
  Play("tap UISign.OnClick2\ntap UISign.OnClick3\nwait 0.2\nexpect-no UIBoxDrop");
  Restart();
  OpenFromMenu("OnReward");
  // The second card shows as claimed, and the third waits for tomorrow, without a word.
  EXPECT_TRUE(UISign::Self()->find("mCan2")->isVisible());
  EXPECT_FALSE(UISign::Self()->find("mCan3")->isVisible());
  EXPECT_FALSE(drive::showsText("tomorrow"));
  EXPECT_EQ(TimesPaid(), 1);
}

TEST_F(SignInScreen, TheSeventhCardStartsTheCycleAgain) {
  const SignIn::Progress lastWeek{kStartTime - 7 * kDay, 6};
  HttpHelper::Instance().UpdateState(PlayerState::kSignIn, lastWeek.Encode(), HttpHelper::kNoEvent);
  Play("tap UISign.OnBack");
  OpenFromMenu("OnReward");
  const auto formulas = data.formulas.size();
  Play("tap UISign.OnClick7\nuntil UIBoxDrop");
  EXPECT_EQ(data.formulas.size(), formulas + 1);
  EXPECT_EQ(SignIn::Instance().Current()->claimed, 0);
  EXPECT_FALSE(SignIn::Instance().Current()->IsDue());
}

TEST_F(SignInScreen, WithoutTheServerTheCardsShowTheirRewardsAndTapsDoNothing) {
  Play("tap UISign.OnBack");
  Drop("state");
  OpenFromMenu("OnReward");
  Play(
      "wait 0.5\nexpect-text Copper ore*50\ntap UISign.OnClick2\nwait 0.5\nexpect-no "
      "UIBoxDrop\nexpect-no UITextTip");
  for (int card = 1; card <= SignIn::kCards; ++card) {
    EXPECT_FALSE(UISign::Self()->find(fmt::format("mCan{}", card))->isVisible()) << card;
  }
  EXPECT_EQ(TimesPaid(), 0);
}

TEST_F(SignInScreen, AClaimThatNeverArrivesPaysNothingAndCanBeRepeated) {
  Drop("stateUpdate");
  Play("tap UISign.OnClick2\nwait 0.5\nexpect-no UIBoxDrop");
  EXPECT_EQ(TimesPaid(), 0);
  Reconnect();
  Play("tap UISign.OnClick2\nuntil UIBoxDrop");
  EXPECT_EQ(TimesPaid(), 1);
}

TEST_F(SignInScreen, ALateAnswerPaysOnceThoughTheScreenWasClosedAndOpenedAgain) {
  BeginClaim();
  UISign::CloseIfOpen();
  UISign::Open();
  BeginClaim();
  UISign::CloseIfOpen();
  Play("wait 0.5\nexpect UIBoxDrop");
  EXPECT_EQ(TimesPaid(), 1);
}

TEST_F(SignInScreen, AClaimWhoseAnswerIsLostIsPaidAtOnce) {
  Drop("stateUpdate");
  BeginClaim();
  DeliverDropped();
  Play("wait 0.5\nexpect UIBoxDrop");
  EXPECT_EQ(TimesPaid(), 1);
}

TEST_F(SignInScreen, AClaimThatArrivesAfterTheGameGaveUpIsPaidOnceInTheNextRun) {
  Drop("stateUpdate");
  Play("tap UISign.OnClick2\nwait 0.5");
  DeliverDropped();
  ASSERT_EQ(TimesPaid(), 0);
  Restart();
  EXPECT_EQ(TimesPaid(), 1);
  Restart();
  OpenFromMenu("OnReward");
  EXPECT_EQ(TimesPaid(), 1);
}

class RedeemPad : public RewardScreens {
 protected:
  void SetUp() override {
    constexpr int kHundredDiamonds = 17091401;
    RewardScreens::SetUp();
    OpenFromMenu("OnReward");
    Play("tap UISign.OnTreasure\nwait 0.5");
    code = driver->application().embeddedServer()->issueCode(kHundredDiamonds);
    for (const char digit : code) Play(fmt::format("tap UITreasure.OnNum{}", digit));
    before = data.diamonds;
  }
  static void Send() { UITreasure::Self()->Redeem(); }

  std::string code;
  int before = 0;
};

TEST_F(RedeemPad, TakesExactlyTenDigitsAndWithoutAnAccountWaitsUntilOpenedAgain) {
  Play(
      "tap UITreasure.OnNum5\ntap UITreasure.OnDel\ntap UITreasure.OnYes\nexpect-text length of "
      "10");
  Play(fmt::format("tap UITreasure.OnNum{}\nuntil-no UITextTip", code.back()));
  const int user = std::exchange(HttpHelper::Instance().userID, HttpHelper::kNoUser);
  Send();
  HttpHelper::Instance().userID = user;
  // Nothing went out and no answer comes, so the pad says nothing and sends no more.
  Play("wait 0.2\nexpect-no UITextTip\ntap UITreasure.OnYes\nwait 0.5\nexpect-no UIBoxDrop");
  EXPECT_EQ(data.diamonds, before);

  Play("tap UITreasure.OnBack\ntap UISign.OnTreasure\nwait 0.5");
  for (const char digit : code) Play(fmt::format("tap UITreasure.OnNum{}", digit));
  Play("tap UITreasure.OnYes\nuntil UIBoxDrop");
  EXPECT_EQ(data.diamonds, before + 100);
}

TEST_F(RedeemPad, AUsedCodeAndAnUnknownOneAreRefusedWithTheirReasons) {
  Play("tap UITreasure.OnYes\nuntil UIBoxDrop\nwait 1\ntap 640 40\nuntil-no UIBoxDrop");
  Play("tap UITreasure.OnYes\nwait 0.2\nexpect-text has been received");
  Play(fmt::format("tap UITreasure.OnDel\ntap UITreasure.OnNum{}", code.back() == '0' ? 1 : 0));
  Play("tap UITreasure.OnYes\nwait 0.2\nexpect-text does not exist");
  EXPECT_EQ(data.diamonds, before + 100);
}

TEST_F(RedeemPad, ACodeWhoseAnswerIsLostPaysOnceWhenSentAgain) {
  Drop("award");
  Send();
  Send();
  // A code goes out once it is noted on disk as sent, which the next frame hears of.
  Play("wait 0.02");
  EXPECT_EQ(dropped.size(), 1u);
  DeliverDropped();
  Play("wait 0.2\nexpect-no UITextTip");
  EXPECT_EQ(data.diamonds, before);

  // Two attempts overlap, and the pad closes before either is answered.
  Send();
  UISign::CloseIfOpen();
  HttpHelper& client = HttpHelper::Instance();
  client.RedeemCode(client.userID, code.c_str());
  Play("wait 0.2");
  client.RedeemCode(client.userID, code.c_str());
  Play("wait 0.2");
  EXPECT_EQ(data.diamonds, before + 100);
}

TEST_F(RewardScreens, TheGiftCodeDialogLightsSendWhenTheEditingEndsWithEightBytes) {
  const struct {
    const char* typed;
    const char* picture;
  } cases[] = {{"ABCDEFG", "UI_dhm_dh_3.png"},
               {"ABCDEFGH", "UI_dhm_dh_1.png"},
               {"ABCDEFG\u00e9", "UI_dhm_dh_3.png"}};
  for (const auto& [typed, picture] : cases) {
    SCOPED_TRACE(typed);
    RunningScene()->addChild(UIRedeemCode::createNode());
    Play("wait 0.2");
    auto* box = UIRedeemCode::Self()->find<EditBox>("mCode");
    const Button* send = UIRedeemCode::Self()->find<Button>("mSend");
    box->insert(typed);
    // Typing alone leaves the button as the editing began.
    EXPECT_EQ(send->picture(), "UI_dhm_dh_3.png");
    box->pressReturn();
    EXPECT_EQ(send->picture(), picture);
    UIRedeemCode::CloseIfOpen();
    Play("wait 0.2");
  }
}

TEST_F(RewardScreens, TheGiftCodeDialogNamesItsOwnLengthForACodeTooShort) {
  Drop("award");
  RunningScene()->addChild(UIRedeemCode::createNode());
  Play("wait 0.2\ntype ABCDEFG\nreturn\ntap UIRedeemCode.OnReward");
  // The ten digits are the code pad's.
  Play("expect-text 8 characters\nexpect-no-text length of 10");
  EXPECT_TRUE(dropped.empty());
}

TEST_F(RewardScreens, EachPlatformPaysOnceEvenWhenTheServerMissesTheUpdate) {
  const int before = data.diamonds;
  OpenFromMenu("OnMenu1");
  Drop("stateUpdate");
  // Nothing is really posted from here, and the dialog says so beside the reward.
  Play("wait 0.2\nexpect-text nothing is really posted");
  Play("tap UIShare.OnShare1\nwait 0.7\nexpect-text 100 diamonds!\ntap UIShare.OnShare1\nwait 0.7");
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_THAT(dropped[0].body, testing::EndsWith("stateData=29110002"));
  EXPECT_FALSE(UIShare::Self()->find("mShare1")->isVisible());

  Restart();
  OpenFromMenu("OnMenu1");
  Play("tap UIShare.OnShare1\nwait 0.7\nexpect-text thank you");
  EXPECT_EQ(data.diamonds, before + 100);
  Play("tap UIShare.OnShare0\ntap UIShare.OnShare2\nwait 0.7");
  EXPECT_EQ(data.diamonds, before + 300);
}

// These screens say what they hold by their pictures and figures; none adds a sentence of its own
// about how to use it.
TEST_F(RewardScreens, TheDrawTheSharingTheOrdersAndTheBookAddNoLineOfHelp) {
  // The sharing dialog's note is no help: it keeps a share from being reported as posted when
  // nothing is posted.
  const std::set<std::string> town = [] {
    std::set<std::string> texts = ShownTexts();
    texts.insert(engine::caption("share.note"));
    return texts;
  }();
  for (const char* screen :
       {"UIGashapon", "UIShare", "UITask", "UIPokekdexPage1", "UIPokekdexPage3_2"}) {
    const std::vector<engine::Node*> before = RunningScene()->children();
    Play(fmt::format("open {}\nwait 0.5", screen));
    std::vector<std::string> added;
    std::ranges::set_difference(ShownTexts(), town, std::back_inserter(added));
    for (const std::string& text : added) {
      EXPECT_FALSE(text.ends_with('.') && text.find(' ') != std::string::npos)
          << screen << ": " << text;
    }
    for (engine::Node* node : RunningScene()->children()) {
      if (std::ranges::find(before, node) == before.end()) node->removeFromParent();
    }
  }
}

TEST_F(RewardScreens, SharingPaysNothingWithoutTheServer) {
  const int before = data.diamonds;
  Drop("state");
  OpenFromMenu("OnMenu1");
  Play("tap UIShare.OnShare0\nwait 1\nexpect-no UITextTip\nexpect-no-text the reward is yours");
  EXPECT_EQ(data.diamonds, before);
}

TEST_F(RewardScreens, AchievementsAreClaimedOnceAndOnlyFromTheAchievedList) {
  AchievementHelper::Instance().UpdateAchievement(QuestType::kTimedRecruitment,
                                                  AchievementHelper::kAnyTarget, 1, true);
  OpenFromMenu("OnAchieve");
  Play("expect-text 0/126\nexpect-text 0/3725\ntap UIAchievement.OnCheck");
  EXPECT_THROW(Play("tap UIAchievement.OnRec"), drive::Failure);
  const int before = data.diamonds;
  Play(
      "tap UIAchievement.OnCheck\ntap UIAchievement.OnRec\nwait 0.5\ntap 640 40\n"
      "expect-text 2027/01/1");
  const int paid = data.diamonds;
  EXPECT_GT(paid, before);
  // A claim with nothing complete says nothing.
  Play("tap UIAchievement.OnRec\nwait 0.2\nexpect-no UITextTip\nexpect-no UIBoxDrop");
  EXPECT_EQ(data.diamonds, paid);
}

TEST_F(RewardScreens, AnAchievementListWithNothingInItSaysSo) {
  const std::string empty = engine::caption("empty");
  OpenFromMenu("OnAchieve");
  // The mid town has reached rows of the first tab and none of the second.
  Play("expect-no-text " + empty + "\ntap UIAchievement.OnClick2\nexpect-text " + empty);
  Play("tap UIAchievement.OnClick1\nexpect-no-text " + empty);
}

TEST_F(RewardScreens, ATenDrawCostsNineRunesAndShowsOnePrizeForEachTouch) {
  data.runes = 8;
  Play("tap UITown.OnGashapon\nwait 0.5");
  // A store that is open already stays on its page.
  UIBigShop::OpenAt(StoreTab::kGold);
  UIGashapon::Self()->Summon(RewardActions::Summoning::kTen);
  EXPECT_EQ(UIBigShop::Self()->Tab(), StoreTab::kGold);
  UIBigShop::CloseIfOpen();
  UIGashapon::CloseIfOpen();
  // Too few runes open the store's runes, without a word.
  Play(
      "tap UITown.OnGashapon\nwait 0.5\ntap UIGashapon.OnDraw10\nexpect UIBigShop\nexpect-no "
      "UITextTip");
  EXPECT_EQ(data.runes, 8);

  Restart();
  data.runes = 9;
  Play(
      "tap UITown.OnGashapon\nwait 0.5\ntap UIGashapon.OnDraw10\ntap 640 400\nuntil "
      "UIGashaponItem");
  EXPECT_EQ(data.runes, 0);
  for (int shown = 0; shown < 10; ++shown) Play("expect UIGashaponItem\nwait 0.4\ntap 640 400");
  data.runes = 1;
  Play("expect-no UIGashaponItem\nwait 1.5\ntap UIGashapon.OnDraw1\nuntil UIGashaponItem");
  EXPECT_EQ(data.runes, 0);
}

TEST_F(RewardScreens, APrizeCellNamesItsPrizeInTheColourOfItsQuality) {
  const spheroConfig& special = spheroConfigMgr::Instance().begin()->second;
  const struct {
    int id;
    int kind;
    int amount;
    std::string text;
    engine::Color colour;
  } prizes[] = {
      {101, RewardKind::Material, 5, DataHelper::FindMaterial(101)->name + "x5",
       Hero::QualityColor(0)},
      {CurrencyId::Gold, RewardKind::Gold, 800,
       DataHelper::FindMaterial(CurrencyId::Gold)->name + "x800", Hero::QualityColor(0)},
      {1, RewardKind::Hero, -1, "Lv.0" + heroConfigMgr::Instance().Get(1).name,
       Hero::QualityColor(0)},
      {spheroConfigMgr::Instance().begin()->first, RewardKind::SpecialHero, 1, special.name,
       Hero::QualityColor(special.quality)},
  };
  for (const auto& prize : prizes) {
    Play("open UIGashaponItem");
    UIGashaponItem::Self()->UpdateInfo(prize.id, prize.kind, prize.amount);
    const Label& text = *UIGashaponItem::Self()->find<Label>("mText");
    EXPECT_EQ(text.text(), prize.text);
    EXPECT_EQ(text.textColor(), prize.colour) << prize.text;
    UIGashaponItem::Self()->removeFromParent();
  }
}

TEST_F(RewardScreens, TheVisitorGivesOneGiftADayAndReturnsAtMidnight) {
  const int untilMidnight = kDay - Helper::GetDaySeconds(kStartTime);
  Restart(untilMidnight - 40);
  Play("tap UIAdmobStep1.OnAdmob\nwait 0.5\ntap 640 40");
  Restart(untilMidnight - 30);
  EXPECT_FALSE(UIAdmobStep1::Self()->isVisible());

  Play("wait 35");
  EXPECT_TRUE(UIAdmobStep1::Self()->find("mAdmob")->isShown());
  Play("open UIAdmobStep2\nwait 0.5\ntap UIAdmobStep2.OnYes\nuntil UIBoxDrop");
  EXPECT_FALSE(UIAdmobStep1::Self()->isVisible());
}

// The last gift's time is kept in 64 bits: its seconds since the end of 2017 outgrow an int in
// 2086, where they wrapped round to a gift long ago and the day's gift came again at every start.
TEST_F(RewardScreens, TheVisitorGivesOneGiftADayBeforeAndAfter2086) {
  for (const std::int64_t day : {std::int64_t{kStartTime}, std::int64_t{2'147'483'648},
                                 std::int64_t{3'662'300'000}, std::int64_t{4'102'444'800}}) {
    const std::int64_t noon = day - Helper::GetDaySeconds(day) + kDay / 2;
    RestartAt(noon);
    ASSERT_TRUE(UIAdmobStep1::Self()->find("mAdmob")->isShown()) << day;
    Play("tap UIAdmobStep1.OnAdmob\nwait 0.5\ntap 640 40");
    RestartAt(noon + 3600);
    EXPECT_FALSE(UIAdmobStep1::Self()->isVisible()) << day;
    RestartAt(noon + kDay);
    EXPECT_TRUE(UIAdmobStep1::Self()->find("mAdmob")->isShown()) << day;
    Play("tap UIAdmobStep1.OnAdmob\nwait 0.5\ntap 640 40");
  }
}

TEST_F(RewardScreens, TheVisitorIsBackOnTheNewYearsDayAfterALeapYear) {
  std::tm lastDay{};
  lastDay.tm_year = 2028 - 1900;
  lastDay.tm_mon = 11;
  lastDay.tm_mday = 31;
  lastDay.tm_hour = 12;
  lastDay.tm_isdst = -1;
  const auto noon = static_cast<int>(std::mktime(&lastDay) - kStartTime);
  Restart(noon);
  Play("tap UIAdmobStep1.OnAdmob\nwait 0.5\ntap 640 40");
  Restart(noon + kDay);
  EXPECT_TRUE(UIAdmobStep1::Self()->find("mAdmob")->isShown());
}

TEST_F(RewardScreens, TheReportShowsOnlyThePagesThatHaveSomethingAndSurvivesATip) {
  OfflineReport report{.offlineTime = 28800,
                       .trueOfflineTime = 20160,
                       .newCoin = -50,
                       .newMap = {{201, 3}, {999104, 2}},
                       .newLog1 = 1};
  UIProfit0::Open()->Show(report);
  Play(
      "until UIProfit1\nwait 0.5\nexpect-text 8 hours 0 minutes\nexpect-text 5 hours and 36 "
      "minutes");
  // Gold spent while away reads as a fall, never as "+-50".
  Play("expect-text -50\nexpect-no-text +-50");
  UITextTip::ShowTip("A passing message");
  Play("tap UIProfit1.OnClick\nwait 0.5\ntap UIProfit2.cell 2\nexpect UIEquInfo\nwait 0.4");
  // A gained piece is named in the plainest colour whatever its quality.
  EXPECT_EQ(dynamic_cast<Label&>(drive::findTarget("UIEquInfo.mText0", 1)).textColor(),
            Hero::QualityColor(1));
  Play("tap 52 680\nexpect-no UIEquInfo\ntap UIProfit2.OnClick\nwait 0.5");
  // Only a tap outside its panel closes the log.
  Play("tap 640 360\nexpect UIProfit3");
  EXPECT_THROW(Play("tap UIProfit3.OnClose"), drive::Failure);
  Play("tap 40 360\nexpect-no UIProfit3");

  report.newMap.clear();
  report.newLog1 = 0;
  UIProfit0::Open()->Show(report);
  Play("tap 640 360\nwait 0.5\ntap UIProfit1.OnClick\nexpect-no UIProfit2\nexpect-no UIProfit3");
}

TEST_F(RewardScreens, ADoubleTapTurnsTheReportOnByOnePageOnly) {
  const OfflineReport report{
      .offlineTime = 28800, .trueOfflineTime = 20160, .newMap = {{201, 3}}, .newLog1 = 1};
  UIProfit0::Open()->Show(report);
  Play("until UIProfit1\nwait 0.5");
  // The summary's button lies over the goods page's, which the second touch then meets.
  const Rect button = drive::findTarget("UIProfit1.OnClick", 1).stageBox();
  const std::string tap = fmt::format("tap {} {}\n", button.center().x, button.bottom() + 8);
  Play(tap + "wait 0.1\n" + tap + "wait 0.1\nexpect UIProfit2\nexpect-no UIProfit3");
  Play("wait 0.5\ntap UIProfit2.OnClick\nexpect UIProfit3");
}

TEST_F(RewardScreens, AReturnAfterEightHoursEndsInTheReport) {
  // Time away is counted from the first launch that finds the town past its tutorial.
  Restart();
  Restart(8 * 60 * 60);
  Play("until UIProfit1\nexpect-no UIProfit4\nexpect-text been away for");
  EXPECT_GT(HelloWorld::lastReport.newExp, 0);
}

// A team's mission, an expedition or a job in the workshop ends during the catch-up of a night
// away, or a gift code pays as the town is entered. What happened while the player was away is
// read first, alone, page by page, and the result follows it, once.
TEST_F(RewardScreens, AResultThatCameWhileAwayShowsAfterTheReport) {
  const auto sendOnMission = [this] {
    data.missionList[0] = {kFirstMission, MissionState::kOffered};
    Play("wait 1\ntap UITownBottomMenuNew.OnBattleMap\nwait 0.5");
    UIMisson::Self()->SlideList(false);
    Play(R"(wait 0.5
            tap UIMisson.OnClick1
            wait 1
            tap UIMissonAward.OnClick
            wait 0.5
            tap UIMissonIntro.OnClick
            wait 0.5
            tap UIMissonGarrison.OnClick
            tap UIMissonGarrisonView.OnGoTaskClick
            wait 3)");
  };
  // Its teams are out on expeditions.
  const auto leaveTheLateTown = [this] { Launch(drive::Driver::Town::Late); };
  // The workshop makes a knife in ten seconds.
  const auto startAJob = [this] {
    Launch(drive::Driver::Town::Mid);
    data.manufactureQueue.clear();
    data.manufactureMaterials.clear();
    data.worldBag[kCopper] = 50;
    data.gold = 20'000;
    ASSERT_TRUE(StartManufacture(kKnife, 1, ExtraPieces::Forecast(kKnife)));
  };
  // A gift code's answer comes once the player has left the town: its goods wait for the next
  // entry into it.
  const auto leaveWithACodeAsked = [this] {
    constexpr int kHundredDiamonds = 17091401;
    Launch(drive::Driver::Town::Mid);
    const std::string code = driver->application().embeddedServer()->issueCode(kHundredDiamonds);
    HttpHelper& client = HttpHelper::Instance();
    client.RedeemCode(client.userID, code.c_str());
    UITown::Self()->LeaveTown();
    Play("until Login\nwait 1");
  };
  const struct {
    std::function<void()> leaving;
    std::string result;
  } cases[] = {{sendOnMission, "UIMissonWin"},
               {leaveTheLateTown, "UIOfflineStep2"},
               {startAJob, "UIManufactureResult"},
               {leaveWithACodeAsked, "UIBoxDrop"}};
  for (const auto& [leaving, result] : cases) {
    SCOPED_TRACE(result);
    leaving();
    Play("quit");
    Restart(8 * 60 * 60);
    const auto resultsShown = [&result] {
      int shown = 0;
      RunningScene()->walk([&](Node& node) {
        const auto* screen = dynamic_cast<engine::LayoutRoot*>(&node);
        if (screen && node.isVisible() && screen->className() == result) ++shown;
        return true;
      });
      return shown;
    };
    Play("until UIProfit0");
    EXPECT_GE(ReadTheReport([&] { EXPECT_EQ(resultsShown(), 0); }), 2);
    Play("expect-no UIProfit1\nuntil " + result + " 2");
    EXPECT_EQ(resultsShown(), 1);
  }
}

}  // namespace
