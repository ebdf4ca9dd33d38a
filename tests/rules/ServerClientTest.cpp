#include <httplib.h>
#include <sys/resource.h>

#include <csignal>

#include "Classes/Data/DataManager.h"
#include "Classes/Data/Helper.h"
#include "Classes/Town/SlotArchive.h"
#include "Classes/Util/FormBody.h"
#include "Classes/Util/NativeCallbacks.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/TimeHelper.h"
#include "Classes/Util/UserData.h"
#include "Classes/Util/ZLibHelper.h"
#include "engine/base/MessageBox.h"
#include "engine/storage/Settings.h"
#include "tests/support/LongForm.h"
#include "tests/support/Mutator.h"
#include "tests/support/OnlineTest.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::EventData;
using engine::Events;
using Helper::TextFromCode;
using testing::_;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pair;

constexpr int kHundredDiamonds = 17091401;

auto Carries(int number) {
  return Field(&EventData::number, number);
}

// A disk too full for more than 64 KB of any file, while it lives.
class FullDisk {
 public:
  FullDisk() : previous_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit full{64 << 10, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, previous_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit usual_{};
  void (*previous_)(int);
};

class ServerClientTest : public OnlineTest {
 protected:
  std::string PlaceOrder(int pack) {
    const auto& replies = Record("payStep1");
    FormBody body;
    body.Add("userID", Http().userID).Add("rewardIndex", pack).Add("payType", 1);
    body.Add("txAmount", 1200).Add("channelId", 1).Add("archiveId", UserData::s_archiveIndex);
    Http().doPost("/api/placeorder", body.Add("chargeDesc", "12 代币").Add("ver", "2.911"),
                  "payStep1");
    Settle();
    return ServerReply(replies.back()).Data()["tradeNo"].AsString();
  }
  void Redeem(const std::string& code) { Http().RedeemCode(Http().userID, code.c_str()); }
  void EnterSlot(int slot) {
    UserData::LoadArchive(slot);
    Reload();
    Http().OnSlotEntered();
  }
  bool IsLockedOut() {
    Wait(3);
    return engine::takeMessage().has_value();
  }

  engine::Settings& settings = engine::Settings::instance();
};

TEST_F(ServerClientTest, RegistersAndRefreshesTheBalance) {
  Register("");
  EXPECT_THAT(requests, IsEmpty());
  Register("a device");
  EXPECT_EQ(requests[0].body, "uuid=a%20device&channelId=AND1");
  EXPECT_EQ(settings.getInt("muid"), Http().userID);

  SetServerState(PlayerState::kFishCoins, 12000);
  Register("");
  EXPECT_EQ(data.GetFishCoin(), 9999);
  EXPECT_EQ(ServerState(PlayerState::kLoginCounter), 1) << "once a run";
}

TEST_F(ServerClientTest, RubbishRepliesChangeNothing) {
  Register();
  Helper::TimeHelper::Instance();
  Settle();
  const int user = Http().userID;
  const auto before = settings.values();
  const char* const wrongTypes = R"({"reCode":200,"errcode":0,"data":{"userID":"7","timestamp":1.5,
    "version":"9999","itemList":[3,{"orderID":1},{"orderID":"A"}],"AwardIndexId":[],"s10":{},
    "s8":null,"stateData":9999999999,"orderId":5,"rewardIndex":1,"result":{"status":"0","pi":7}}})";
  const auto& payments = Record("payStep2");
  for (const char* reply : {wrongTypes, "{", R"({"reCode":"200","data":{"userID":7}})",
                            R"({"reCode":200,"data":[]})", R"({"reCode":-2147483648})"}) {
    for (const char* name : {"MyMsg1", "MyMsg2", "MyMsg3", "GetLoginStateMsg", "SetLoginStateMsg",
                             "googleCheck", "nppaMsg1", "serverTime", "versionMsg", "step2Msg"}) {
      Events::instance().post(name, reply);
    }
  }
  EXPECT_EQ(Http().userID, user);
  EXPECT_EQ(settings.values(), before);
  EXPECT_THAT(Http().orderMap, IsEmpty());
  EXPECT_THAT(payments, IsEmpty());
  EXPECT_THAT(tips, IsEmpty());
  EXPECT_EQ(Helper::TimeHelper::Instance().GetTime(), kStartTime);
  EXPECT_FALSE(IsLockedOut());

  const auto& replies = Record("probe");
  for (const char* body : {"", " {}", "[]"}) Http().onHttpRequestCompleted({"probe", true, body});
  EXPECT_THAT(replies, testing::Each(Field(&EventData::hasText, false)));
}

// What a reply hands over is kept only in its own form: a server that lies cannot make the game
// store ten megabytes under a key, nor an identifier or an order of another shape.
TEST_F(ServerClientTest, RepliesStoreNothingOfAnotherForm) {
  Register();
  Settle();
  const std::string huge(10 << 20, '7');
  const std::string giftReply = Json()
                                    .Set("reCode", 200)
                                    .Set("data", Json().Set("AwardIndexId", 1).Set("giftID", huge))
                                    .Text();
  const std::string personReply =
      Json()
          .Set("errcode", 0)
          .Set("data", Json().Set("result", Json().Set("status", 0).Set("pi", huge)))
          .Text();
  const std::string orders =
      Json()
          .Set("reCode", 200)
          .Set("data",
               Json().Set("itemList", Json::ArrayOf(std::array{Json()
                                                                   .Set("orderID", huge)
                                                                   .Set("archiveId", 0)
                                                                   .Set("rewardTime", "t")
                                                                   .Set("rewardIndex", 1)})))
          .Text();
  const std::string receipt = Json()
                                  .Set("reCode", 200)
                                  .Set("data", Json().Set("orderId", huge).Set("rewardIndex", 1))
                                  .Text();
  const auto& payments = Record("payStep2");
  const std::pair<const char*, std::string> lies[] = {
      {"MyMsg3", giftReply},
      {"nppaMsg1", personReply},
      {"nppaMsg1",
       R"({"errcode":0,"data":{"result":{"status":0,"pi":"a person of 32 chars; or so 1234"}}})"},
      {"MyMsg2", orders},
      {"googleCheck", receipt},
      {"MyMsg1", R"({"reCode":200,"data":{"userID":-7}})"}};
  for (const auto& [event, reply] : lies) Events::instance().post(event, reply);

  // The made-up award is still granted, as any award the server names; it is the code that is
  // not kept.
  for (const auto& [key, value] : settings.values()) {
    EXPECT_LT(key.size(), 64U);
    EXPECT_EQ(value.find("7777777777"), std::string::npos) << key;
  }
  EXPECT_FALSE(settings.has(GlobalKey::kRealNameRecord));
  EXPECT_THAT(Http().orderMap, IsEmpty());
  EXPECT_THAT(payments, IsEmpty());
  EXPECT_NE(Http().userID, -7);
}

// Every reply is damaged on its way back, in ways the real server never would: the game neither
// crashes nor touches the slots that are not being played.
TEST_F(ServerClientTest, DamagedRepliesLeaveTheOtherSlotsAlone) {
  Mutator mutator(LongFormSeed(77));
  std::string cookie;
  engine::HttpClient::instance().setInterceptor([&](const engine::HttpRequest& request) {
    requests.push_back(request);
    const std::size_t path = request.url.find('/', request.url.find("//") + 2);
    auto answer = httplib::Client(request.url.substr(0, path))
                      .Post(request.url.substr(path), {{"Cookie", cookie}}, request.body,
                            "application/x-www-form-urlencoded");
    engine::HttpResponse response{request.tag, answer && answer->status == 200, ""};
    if (!answer) return std::optional(response);
    if (const std::string set = answer->get_header_value("Set-Cookie"); !set.empty()) {
      cookie = set.substr(0, set.find(';'));
    }
    response.body = mutator.random().range(0, 4) == 0 ? answer->body : mutator.Damage(answer->body);
    return std::optional(response);
  });

  EnterSlot(1);
  data.gold = 4321;
  DataManager::Instance().Save();
  EnterSlot(0);
  const auto otherSlots = [this] {
    std::vector<std::pair<std::string, std::string>> kept;
    for (const auto& [key, value] : settings.values()) {
      if (key.starts_with("b_") || key.starts_with("c_")) kept.emplace_back(key, value);
    }
    return kept;
  };
  const auto before = otherSlots();
  ASSERT_FALSE(before.empty());

  for (int round = 0; round < 25 * LongForm(); ++round) {
    Register(round % 3 == 0 ? "device" : "");
    Helper::TimeHelper::Instance();
    PlaceOrder(91001 + round % 3);
    Http().queryUserPay();
    Settle();
    Http().ExecuteQueryMap(true);
    Redeem(gameServer.issueCode(kHundredDiamonds));
    Http().UpdateFishCoin(12, round % 2 == 0, "10001");
    Http().archiveUpload(Http().userID, 1 + round % 3, 1000 + round, SlotArchive::Make());
    Http().archiveDownload(Http().userID, "");
    Http().GetLoginState();
    Http().GetSkinData();
    Wait(2);
    ASSERT_EQ(otherSlots(), before) << "round " << round;
    ASSERT_GE(data.diamonds, 0);
  }
  EXPECT_GE(requests.size(), 250u * LongForm());
}

TEST_F(ServerClientTest, ALostCounterReplyDoesNotLockThePlayerOutButAnotherDeviceDoes) {
  Register();
  StartNewRun();
  Http().registerUser("device");
  Step();
  Step();
  StartNewRun();
  EXPECT_EQ(settings.getInt("lgid"), 1) << "the server holds 2 by now";
  Register();
  EXPECT_FALSE(IsLockedOut());
  EXPECT_EQ(settings.getInt("lgid"), 3);

  SetServerState(PlayerState::kLoginCounter, 4);
  StartNewRun();
  Register();
  EXPECT_TRUE(IsLockedOut());
  EXPECT_EQ(settings.getInt("lgid"), 3);

  HttpHelper::ForgetLoginState();
  StartNewRun();
  Register();
  EXPECT_FALSE(IsLockedOut());
}

// The counter noted down goes to the server once the disk has it, and never when it could not be
// written. Nor does one go that is stale by then: a later counter was noted, the server's answer
// came, or the client is gone with its run.
TEST_F(ServerClientTest, TheLoginCounterIsSentOnlyOnceItIsOnDisk) {
  TempFolder folder;
  const std::filesystem::path file = folder / "settings.db";
  settings.open(file);
  // Each counter sent, with the pending counter that the disk held as it went.
  std::vector<std::pair<std::string, std::string>> sent;
  engine::HttpClient::instance().setInterceptor([&](const engine::HttpRequest& request) {
    if (request.tag == ServiceEvent::kLoginCounterWritten) {
      engine::Settings onDisk;
      onDisk.open(file);
      sent.emplace_back(request.body.substr(request.body.rfind('=') + 1),
                        onDisk.getString("lgidPending"));
    }
    return std::optional<engine::HttpResponse>();
  });

  // A disk too full for the batch that holds the counter.
  settings.setString("town", std::string(1 << 20, 'x'));
  {
    const FullDisk full;
    Register();
  }
  EXPECT_THAT(sent, IsEmpty());

  StartNewRun();
  Register();
  EXPECT_THAT(sent, ElementsAre(Pair("1", "1")));

  // The server's answers, as if they had come: the counter it holds, and the one it took.
  const auto reply = [](const char* event, const char* field, int counter) {
    Events::instance().post(event,
                            fmt::format(R"({{"reCode":200,"data":{{"{}":{}}}}})", field, counter));
  };
  const auto counterRead = std::bind_front(reply, ServiceEvent::kLoginCounterRead, "s10");
  const auto counterWritten =
      std::bind_front(reply, ServiceEvent::kLoginCounterWritten, "stateData");
  counterRead(1);
  counterRead(2);
  Settle();
  counterRead(3);
  counterWritten(4);
  Settle();
  // The same counter noted again after all was forgotten: the first noting is stale.
  counterRead(4);
  counterWritten(5);
  HttpHelper::ForgetLoginState();
  counterRead(4);
  Settle();
  counterRead(5);
  StartNewRun();
  Settle();
  EXPECT_THAT(sent, ElementsAre(Pair("1", "1"), Pair("3", "3"), Pair("5", "5")));
  EXPECT_EQ(settings.getInt("lgidPending"), 6);
  engine::HttpClient::instance().setInterceptor(nullptr);
  settings.reset();
}

// What pays or grants goes out only once its note is on disk. A note that could not be written
// sends nothing: the player hears of a failed request, and whether the game is killed then or
// goes on, the coins are credited and the gift given once.
TEST_F(ServerClientTest, NothingThatPaysOrGrantsIsSentBeforeItsNoteIsOnDisk) {
  TempFolder folder;
  const std::filesystem::path file = folder / "settings.db";
  settings.open(file);
  Register();
  const auto& confirmed = Record(ServiceEvent::kOrderConfirmed);
  const auto& redeemed = Record(ServiceEvent::kRedeemed);
  for (const bool killed : {true, false}) {
    SCOPED_TRACE(killed ? "killed with the disk full" : "going on");
    const std::int64_t coins = ServerState(PlayerState::kFishCoins).value_or(0);
    const int diamonds = data.diamonds;
    const std::string code = gameServer.issueCode(kHundredDiamonds);
    const std::string order = PlaceOrder(91003);
    Http().UpdateFishCoin(60, true, HttpHelper::kNoEvent);
    // The save that follows a grant puts the change on disk, and then it goes.
    settings.flush();
    Settle();
    requests.clear();
    settings.setString("town", std::string(1 << 20, 'x'));
    {
      const FullDisk full;
      Settle();
      Http().StartOrder(91003);
      Http().OrderPlaced(order);
      Http().curPayType = 1;
      Http().ConfirmCurOrder();
      Http().UpdateFishCoin(12, true, HttpHelper::kNoEvent);
      Redeem(code);
      Settle();
      // Sent again, as the player may once the pad answers: its note is still in memory alone.
      Redeem(code);
      Settle();
    }
    EXPECT_THAT(settings.getString("coinChanges"), testing::HasSubstr(R"("change":12)"));
    for (const engine::HttpRequest& request : requests) {
      EXPECT_THAT(request.tag, testing::Not(testing::AnyOf(ServiceEvent::kFishCoinsWritten,
                                                           ServiceEvent::kOrderConfirmed,
                                                           ServiceEvent::kRedeemed)));
    }
    EXPECT_EQ(ServerState(PlayerState::kFishCoins).value_or(0), coins + 60);
    ASSERT_FALSE(confirmed.empty());
    EXPECT_FALSE(ServerReply(confirmed.back()).IsGood());
    ASSERT_FALSE(redeemed.empty());
    EXPECT_FALSE(ServerReply(redeemed.back()).IsGood());

    settings.remove("town");
    if (killed) {
      settings.reset();
      settings.open(file);
    }
    StartNewRun();
    Register();
    if (!killed) Http().UpdateFishCoin(0, true, HttpHelper::kNoEvent);
    Redeem(code);
    Settle();
    Reload();
    // Killed, the second credit goes with the grant that earned it, which never reached the disk.
    EXPECT_EQ(ServerState(PlayerState::kFishCoins).value_or(0), coins + 60 + (killed ? 0 : 12));
    EXPECT_EQ(data.diamonds, diamonds + 100);
  }
  settings.reset();
}

// Two credits, the disk full: the first one's write cannot be noted, so neither is sent, and the
// second does not set the first going again (which would set the second going, for ever). Both are
// paid in the next run.
TEST_F(ServerClientTest, CreditsThatCannotBeNotedWaitForTheNextRun) {
  TempFolder folder;
  settings.open(folder / "settings.db");
  Register();
  const std::int64_t coins = ServerState(PlayerState::kFishCoins).value_or(0);
  settings.flush();
  requests.clear();
  settings.setString("town", std::string(1 << 20, 'x'));
  {
    const FullDisk full;
    Http().UpdateFishCoin(60, true, HttpHelper::kNoEvent);
    Http().UpdateFishCoin(12, true, HttpHelper::kNoEvent);
    for (int frame = 0; frame < 40; ++frame) {
      Step();
      settings.waitForWrites();
    }
  }
  EXPECT_EQ(std::ranges::count(requests, std::string(ServiceEvent::kFishCoinsWritten),
                               &engine::HttpRequest::tag),
            0);
  EXPECT_EQ(ServerState(PlayerState::kFishCoins).value_or(0), coins);

  settings.remove("town");
  StartNewRun();
  Register();
  EXPECT_EQ(ServerState(PlayerState::kFishCoins).value_or(0), coins + 72);
  settings.reset();
}

TEST_F(ServerClientTest, APersonTheCheckTurnsDownLeavesNoRecordToOpenTheTowns) {
  Register(std::string(40, 'd'));
  const auto& results = Record("NppaCheckResultMsg");
  Events::instance().post("nppaMsg1", R"({"errcode":0,"data":{"result":{"status":1,"pi":")" +
                                          std::string(32, 'p') + R"("}}})");
  Native::RealNameCheck("张三", "12");
  Settle();
  EXPECT_FALSE(settings.has("rRcroed"));
  Http().ReportPlay(true);
  EXPECT_EQ(requests.back().body, fmt::format("no=1&si={0}&bt=1&ot={1}&ct=1&di={0}&pi=",
                                              std::string(32, 'd'), kStartTime - 60));

  Native::RealNameCheck("张三", "000000000000000001");
  Settle();
  EXPECT_GE(settings.getString("rRcroed").size(), 32);
  EXPECT_THAT(results, ElementsAre(Carries(0), Carries(0), Carries(1)));
}

// The query after a check reaches the server's real-name path and is answered in its envelope.
TEST_F(ServerClientTest, TheRealNameQueryIsAnsweredAndChangesNothing) {
  Register(std::string(40, 'd'));
  Settle();
  const auto before = settings.values();
  const auto& replies = Record(ServiceEvent::kRealNameQueried);
  Http().NppaQuery(std::string(32, 'd'));
  Http().NppaQuery("");
  Settle();
  ASSERT_THAT(replies, testing::SizeIs(2));
  EXPECT_EQ(Json::Parse(replies[0].text)["errcode"].AsInt(-1), 0);
  EXPECT_NE(Json::Parse(replies[1].text)["errcode"].AsInt(0), 0) << "an empty device is refused";
  EXPECT_THAT(requests.back().url, testing::EndsWith("/api/nppaQuery"));
  EXPECT_EQ(requests.back().body, "ai=");
  EXPECT_EQ(settings.values(), before);
}

TEST_F(ServerClientTest, AnUndeliveredOrderCanBeClaimedInItsOwnSlotOnly) {
  Register();
  const std::string order = PlaceOrder(91002);
  Http().queryUserPay();
  Settle();
  EXPECT_EQ(Http().ExecuteQueryMap(false), 91002);

  Http().queryUserPay();
  EnterSlot(1);
  Settle();
  EXPECT_EQ(Http().ExecuteQueryMap(true), -1);

  EnterSlot(0);
  Http().queryUserPay();
  Settle();
  const auto& payments = Record("payStep2");
  EXPECT_EQ(Http().ExecuteQueryMap(true), 91002);
  EXPECT_THAT(payments, ElementsAre(Field(&EventData::text, "success")));
  EXPECT_EQ(Http().curOrderId, order);
  EXPECT_TRUE(Http().UpdateQueryMap(Http().curOrderId, Http().curRewardIndex));
  EXPECT_FALSE(Http().IsValidOrder());
  EXPECT_EQ(Http().ExecuteQueryMap(false), -1);
}

// The current order from its start to the server's confirmation, as the store drives it: the
// server takes the placed order as sent, and a confirmation can be adopted in place of another.
TEST_F(ServerClientTest, AStartedOrderIsPlacedConfirmedAndCanBeAdopted) {
  Register();
  const auto& placed = Record(ServiceEvent::kOrderPlaced);
  const auto& confirmed = Record(ServiceEvent::kOrderConfirmed);
  Http().StartOrder(91003);
  EXPECT_FALSE(Http().IsValidOrder());
  Http().PlaceCurOrder(1);
  Settle();
  ASSERT_EQ(placed.size(), 1);
  const ServerReply reply(placed.back());
  ASSERT_TRUE(reply.IsGood());
  const std::string order = reply.Data()["tradeNo"].AsString();
  Http().OrderPlaced(order);
  EXPECT_TRUE(Http().IsValidOrder());
  Http().ConfirmCurOrder();
  Settle();
  ASSERT_EQ(confirmed.size(), 1);

  // A new start forgets the order that was there, and the confirmation then takes its place.
  Http().StartOrder(91005);
  Http().curPayType = 1;
  EXPECT_EQ(Http().curOrderId, "");
  Http().AdoptConfirmedOrder(ServerReply(confirmed.back()));
  EXPECT_EQ(std::tuple(Http().curOrderId, Http().curRewardIndex, Http().curPayType),
            std::tuple(order, 91003, HttpHelper::kPayTypeReceipt));
}

TEST_F(ServerClientTest, PaymentResultsTakeTheirChannelsRoad) {
  Register();
  const auto& steps = Record("payStep2");
  const auto& grants = Record("AndroidPayMsg");
  for (const char* info : {"success", "fail", "Success", ""}) Native::PayResult(91001, info);
  EXPECT_THAT(steps,
              ElementsAre(Field(&EventData::hasText, true), Field(&EventData::hasText, false)));
  EXPECT_EQ(Native::OrderData(91002), fmt::format("{}_91002_-1_60_1_0", Http().userID));

  SdkHelper::Instance().SetChannelId(Channel::kHuoXing);
  Native::PayResult(10003, "fail");
  EXPECT_THAT(grants, ElementsAre(Carries(10003)));

  SdkHelper::Instance().SetChannelId(Channel::kReceiptCheck);
  Http().curOrderId = PlaceOrder(91003);
  Native::PayResult(0, "a receipt");
  Settle();
  EXPECT_EQ(steps.size(), 3);
  EXPECT_EQ(Http().curRewardIndex, 91003);

  // A refused receipt is not sent for checking, and a failed channel order keeps the last one.
  const std::string order = Http().curOrderId;
  Native::PayResult(0, "fail");
  Native::ChannelOrder(-1, "lost");
  Settle();
  EXPECT_THAT(steps, ElementsAre(_, _, _, Field(&EventData::hasText, false),
                                 Field(&EventData::hasText, false)));
  EXPECT_EQ(Http().curOrderId, order);
  Native::ChannelOrder(91004, "placed-by-the-store");
  EXPECT_EQ(steps.back().text, "success");
  EXPECT_EQ(Http().curOrderId, "placed-by-the-store");
  EXPECT_EQ(Http().curRewardIndex, 91004);
  EXPECT_EQ(Http().curPayType, HttpHelper::kPayTypeClaimed);
}

TEST_F(ServerClientTest, ARedeemedGiftIsSavedAndRefusalsAreExplained) {
  EXPECT_EQ(Http().RedeemCode(Http().userID, "0123456789"), -1);
  Register();
  const std::string code = gameServer.issueCode(kHundredDiamonds);
  const int before = data.diamonds;
  for (const std::string& typed : {code, code, std::string("0000000000")}) {
    Redeem(typed);
    Settle();
  }
  Reload();
  EXPECT_EQ(data.diamonds, before + 100);
  EXPECT_THAT(tips, ElementsAre(TextFromCode(2046), TextFromCode(2043)));
}

TEST_F(ServerClientTest, LateGoodsWaitForTheirOwnTown) {
  Register();
  SetServerState(PlayerState::kFishCoins, 12);
  EnterSlot(0);
  const int before = data.diamonds;
  Redeem(gameServer.issueCode(kHundredDiamonds));
  Http().UpdateFishCoin(12, false, "10001");
  Http().OnSlotLeft();
  Step();
  UserData::LoadArchive(1);
  Settle();
  EXPECT_FALSE(settings.has("b_base")) << "the town in memory was saved over slot 1";

  StartNewRun();
  EnterSlot(1);
  EXPECT_EQ(data.diamonds, before);
  for (int visits = 0; visits < 2; ++visits) {
    EnterSlot(0);
    EXPECT_EQ(data.diamonds, before + 100 + 480);
  }
}

TEST_F(ServerClientTest, OverlappingCoinChangesTakeTurnsAndNoneIsLost) {
  Register();
  const int before = data.diamonds;
  const auto& results = Record("10001");
  Http().registerUser("");
  Step();
  Http().UpdateFishCoin(-7, true, HttpHelper::kNoEvent);
  Http().UpdateFishCoin(5, true, HttpHelper::kNoEvent);
  Http().registerUser("");
  Http().UpdateFishCoin(12, false, "10001");
  Http().UpdateFishCoin(12, false, "10001");
  Settle();
  EXPECT_THAT(results, ElementsAre(Carries(0), Carries(-1)));
  EXPECT_EQ(data.diamonds, before + 480);
  EXPECT_EQ(data.GetFishCoin(), 0);
  EXPECT_EQ(ServerState(PlayerState::kFishCoins), 0);
  EXPECT_THAT(tips, ElementsAre(TextFromCode(2057)));
}

TEST_F(ServerClientTest, CoinsBeyondWhatTheGameShowsStayOnTheServer) {
  Register();
  SetServerState(PlayerState::kFishCoins, 12000);
  Http().UpdateFishCoin(12, false, "10001");
  Settle();
  EXPECT_EQ(ServerState(PlayerState::kFishCoins), 11988);
  EXPECT_EQ(data.GetFishCoin(), 9999);

  SetServerState(PlayerState::kFishCoins, std::numeric_limits<int>::max());
  Http().UpdateFishCoin(12, true, HttpHelper::kNoEvent);
  Settle();
  EXPECT_EQ(ServerState(PlayerState::kFishCoins), std::numeric_limits<int>::max())
      << "the most that the server counts, with no overflow";
}

// As when the server's store was damaged and set aside.
TEST_F(ServerClientTest, AServerWithNoRecordOfTheBalanceIsGivenTheGamesOwn) {
  // No town is entered yet, so the balance is on disk alone, as the last run saved it.
  settings.setString("fc", R"({"fc":[120]})");
  ASSERT_EQ(data.GetFishCoin(), 0);
  Register();
  EXPECT_EQ(data.GetFishCoin(), 120);
  EXPECT_EQ(ServerState(PlayerState::kFishCoins), 120);

  StartNewRun();
  data.SaveFishCoin(50);
  Register("another device");
  Http().UpdateFishCoin(12, false, "10001");
  Settle();
  EXPECT_EQ(ServerState(PlayerState::kFishCoins), 38);

  // A lower balance that nothing of the game's own explains does not lower its copy; a spend that
  // the server turns down for want of coins does.
  SetServerState(PlayerState::kFishCoins, 0);
  Http().registerUser("another device");
  Settle();
  EXPECT_EQ(data.GetFishCoin(), 38);
  const auto& results = Record("10001");
  Http().UpdateFishCoin(12, false, "10001");
  Settle();
  EXPECT_THAT(results, ElementsAre(Carries(-1)));
  EXPECT_EQ(data.GetFishCoin(), 0);
}

TEST_F(ServerClientTest, ACreditIsNotLostToAFailedRequestButNeverSentTwice) {
  Register();
  unreachable = {"step1Msg"};
  Http().UpdateFishCoin(60, true, HttpHelper::kNoEvent);
  Settle();
  Register();
  unreachable.clear();
  StartNewRun();
  Http().registerUser("device");
  Register();
  EXPECT_EQ(ServerState(PlayerState::kFishCoins), 60);

  Http().UpdateFishCoin(12, true, HttpHelper::kNoEvent);
  Step();
  StartNewRun();
  Register();
  EXPECT_EQ(data.GetFishCoin(), 72);
}

// Two copies of one device's data folder buy at the same moment: the other copy's purchases land
// on the server while each request of this one is on its way, and none of them is lost.
TEST_F(ServerClientTest, TwoCopiesOfOneDeviceBuyingAtOnceLoseNoCoin) {
  Register();
  SetServerState(PlayerState::kFishCoins, 72);
  httplib::Client otherCopy(gameServer.baseUrl().substr(0, gameServer.baseUrl().rfind('/')));
  const auto joined = otherCopy.Post("/app/api/regist", "uuid=device&channelId=AND1",
                                     "application/x-www-form-urlencoded");
  ASSERT_TRUE(joined);
  const std::string setCookie = joined->get_header_value("Set-Cookie");
  const std::string cookie = setCookie.substr(0, setCookie.find(';'));
  int others = 0;
  engine::HttpClient::instance().setInterceptor([&](const engine::HttpRequest& request) {
    requests.push_back(request);
    if (request.tag == ServiceEvent::kFishCoinsRead ||
        request.tag == ServiceEvent::kFishCoinsWritten) {
      const std::string body =
          fmt::format("userID={}&changeId=other-copy-{}&change=12", Http().userID, ++others);
      const auto bought = otherCopy.Post("/app/api/coins", {{"Cookie", cookie}}, body,
                                         "application/x-www-form-urlencoded");
      EXPECT_TRUE(bought && bought->body.find(R"("applied":1)") != std::string::npos);
    }
    return std::optional<engine::HttpResponse>();
  });
  Http().UpdateFishCoin(12, true, HttpHelper::kNoEvent);
  Settle();
  engine::HttpClient::instance().setInterceptor(nullptr);
  EXPECT_EQ(ServerState(PlayerState::kFishCoins), 72 + 12 + 12 * others);
}

// A reply that lies about the balance neither lowers the game's copy nor reaches the server's.
TEST_F(ServerClientTest, ALyingBalanceLosesNoCoin) {
  for (const int lie : {0, -1, 5}) {
    SCOPED_TRACE(lie);
    Register();
    SetServerState(PlayerState::kFishCoins, 72);
    data.SaveFishCoin(72);
    bool lied = false;
    engine::HttpClient::instance().setInterceptor([&](const engine::HttpRequest& request) {
      requests.push_back(request);
      if (lied || request.tag != ServiceEvent::kFishCoinsRead)
        return std::optional<engine::HttpResponse>();
      lied = true;
      return std::optional(engine::HttpResponse{
          request.tag, true, fmt::format(R"({{"reCode":200,"data":{{"s5":{}}}}})", lie)});
    });
    Http().UpdateFishCoin(12, true, HttpHelper::kNoEvent);
    Http().UpdateFishCoin(0, true, HttpHelper::kNoEvent);
    Settle();
    engine::HttpClient::instance().setInterceptor(nullptr);
    EXPECT_TRUE(lied);
    EXPECT_EQ(data.GetFishCoin(), 84);
    EXPECT_EQ(ServerState(PlayerState::kFishCoins), 84);
  }
}

// A change whose answer never came is kept in the store and sent again in the next run, under its
// own id, so that it counts once. A purchase is settled so: paid for, its pack is granted; lost on
// its way, it is never made.
TEST_F(ServerClientTest, AChangeWithoutItsAnswerIsSentAgainUnderItsIdAndCountsOnce) {
  Register();
  Http().UpdateFishCoin(60, true, HttpHelper::kNoEvent);
  Step();
  StartNewRun();
  EXPECT_THAT(settings.getString("coinChanges"), testing::HasSubstr(R"("change":60)"));
  Register();
  EXPECT_EQ(ServerState(PlayerState::kFishCoins), 60);
  EXPECT_EQ(settings.getString("coinChanges"), "");
  std::vector<std::string> ids;
  for (const engine::HttpRequest& request : requests) {
    const std::size_t at = request.body.find("changeId=");
    if (at != std::string::npos) ids.push_back(request.body.substr(at, 41));
  }
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[0], ids[1]);

  EnterSlot(0);
  const int diamonds = data.diamonds;
  for (const bool arrived : {true, false}) {
    SCOPED_TRACE(arrived ? "paid for" : "lost on its way");
    if (!arrived) unreachable = {ServiceEvent::kFishCoinsWritten};
    Http().UpdateFishCoin(12, false, "10001");
    Step();
    StartNewRun();
    unreachable.clear();
    Register();
    EnterSlot(0);
  }
  EXPECT_EQ(ServerState(PlayerState::kFishCoins), 48);
  EXPECT_EQ(data.diamonds, diamonds + 480);
  EXPECT_EQ(settings.getString("coinChanges"), "");
}

// An earlier version wrote balances whole and noted the write whose answer had not come. It was
// applied exactly when the server still holds its balance: a purchase so paid is granted, and a
// credit that never arrived is sent again as a change.
TEST_F(ServerClientTest, AWholeBalanceWriteOfAnEarlierVersionIsSettledOnce) {
  Register();
  EnterSlot(0);
  const int diamonds = data.diamonds;
  const auto note = [&](const std::string& rest) {
    settings.setString("unansweredCoinWrite",
                       fmt::format(R"({{"user":{},{}}})", Http().userID, rest));
  };
  SetServerState(PlayerState::kFishCoins, 60);
  note(R"("balance":72,"credit":12)");
  Http().registerUser("");
  Settle();
  EXPECT_EQ(ServerState(PlayerState::kFishCoins), 72) << "the credit had not arrived";
  note(R"("balance":72,"credit":12)");
  Http().registerUser("");
  Settle();
  EXPECT_EQ(ServerState(PlayerState::kFishCoins), 72) << "the credit had arrived";
  note(R"("balance":72,"pack":10001,"slot":0)");
  Http().registerUser("");
  Settle();
  EXPECT_EQ(data.diamonds, diamonds + 480);
  EXPECT_FALSE(settings.has("unansweredCoinWrite"));
}

TEST_F(ServerClientTest, ADamagedChangeInTheStoreHoldsUpNoOther) {
  Register();
  settings.setString("coinChanges", R"([{"id":"0123456789abcdef0123456789abcdeX","change":5},)"
                                    R"({"id":"0123456789abcdef0123456789abcdef","change":1e99},)"
                                    R"({"id":"00000000000000000000000000000012","change":12}])");
  Http().registerUser("");
  Settle();
  EXPECT_EQ(ServerState(PlayerState::kFishCoins), 12);
  EXPECT_FALSE(settings.has("coinChanges"));
}

// Coins at the limits of an int, as an earlier version left them or a caller gives them, are
// neither sent nor counted as anything below nothing.
TEST_F(ServerClientTest, CoinsAtTheLimitsOfAnIntNeverTurnNegative) {
  Register();
  settings.setInt("unsentFishCoins", std::numeric_limits<int>::max());
  Http().UpdateFishCoin(std::numeric_limits<int>::min(), true, HttpHelper::kNoEvent);
  Settle();
  EXPECT_EQ(ServerState(PlayerState::kFishCoins), std::numeric_limits<int>::max());
  EXPECT_EQ(data.GetFishCoin(), 9999);
  for (const engine::HttpRequest& request : requests) {
    EXPECT_THAT(request.body, testing::Not(testing::HasSubstr("=-"))) << request.body;
  }
}

TEST_F(ServerClientTest, ATownReachesASecondDeviceUnlessItCannotBeDecodedBack) {
  const std::string town = SlotArchive::Make();
  const auto& uploads = Record("archiveUpload3");
  const auto& exports = Record("archiveCode");
  const auto& downloads = Record("archiveDownload");
  Register("old device");
  // Far beyond forty to one: it would not decode within twenty times its text.
  Http().archiveUpload(Http().userID, 3, 99, std::string(400'000, 'x'));
  Settle();
  EXPECT_THAT(uploads, IsEmpty());
  EXPECT_FALSE(HttpHelper::s_archiveMapCache.contains(3));

  Http().archiveUpload(Http().userID, 3, 1234, town);
  Settle();
  ASSERT_EQ(uploads.size(), 1);
  EXPECT_TRUE(ServerReply(uploads[0]).IsGood());
  EXPECT_TRUE(HttpHelper::s_archiveMapCache[3] == town);
  Http().archiveCode(Http().userID, "1&3=5%");
  Settle();

  StartNewRun();
  Register("new device");
  const std::string code = ServerReply(exports.at(0)).Data()["usercode"].AsString();
  Http().archiveTransfer(Http().userID, code, "1&3=5%");
  Settle();
  Http().archiveDownload(Http().userID, "");
  Settle();
  const ServerReply reply(downloads.at(0));
  EXPECT_EQ(reply.Int("ArchiveCreateTime3"), 1234);
  std::string received = reply.Data()["ArchiveData3"].AsString();
  ZLibHelper::zlibUncompress(received);
  EXPECT_TRUE(received == town);
}

TEST_F(ServerClientTest, OwnedSkinsCanBeKeptOnTheServer) {
  Register();
  data.SetSkinData(3);
  Http().SetSkinData(7);
  Settle();
  data.SetSkinData(1);
  Http().GetSkinData();
  Settle();
  EXPECT_EQ(data.GetSkinData(), 3);
  EXPECT_FALSE(Events::instance().hasListener("HttpSkinMsg"));
}

}  // namespace
