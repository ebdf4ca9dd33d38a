/*
 * Drives the game server over real HTTP on the loopback network, then the store behind it
 * directly. The fixture holds a temporary folder, a clock that tests move by hand and the running
 * server; its helpers send one form request each and read the JSON that comes back. Tests reach
 * limits of time by adding to `now` and limits by address by setting `from`. A restart opens the
 * same database with a new server, so what is read afterwards came from the disk. The store tests
 * call `answer` and `Transaction` themselves, since they need a transaction held open while others
 * read.
 */
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <rapidjson/document.h>
#include <rapidjson/pointer.h>
#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <future>
#include <limits>
#include <random>
#include <thread>

#include "server/DamagedDatabase.h"
#include "server/GameServer.h"
#include "server/Handlers.h"
#include "server/Routes.h"
#include "tests/support/LongForm.h"
#include "tests/support/TempFolder.h"

namespace server {
namespace {

using testing::HasSubstr;
using testing::Not;

// A parsed reply and the session cookie that came with it. Lookups never fail: a missing value
// reads as -1 or "(missing)", and tests expect those to show that a field is absent.
struct Answer {
  // A value of another type also gives -1, as does a number too large for 64 signed bits. A real
  // -1 in a reply would look the same as none.
  std::int64_t number(const std::string& pointer) const {
    const auto* value = rapidjson::Pointer(pointer.c_str()).Get(json);
    return value && value->IsInt64() ? value->GetInt64() : -1;
  }
  std::string text(const std::string& pointer) const {
    const auto* value = rapidjson::Pointer(pointer.c_str()).Get(json);
    return value && value->IsString() ? value->GetString() : "(missing)";
  }
  // The real-name replies carry `/errcode` instead, so their tests read that with `number`.
  std::int64_t code() const { return number("/reCode"); }

  rapidjson::Document json;
  // The name=value part alone, ready to be sent back as a Cookie header.
  std::string cookie;
};

// Who a request claims to be and what proves it. Tests pair one player's id with another's cookie
// to see the mismatch refused.
struct Player {
  std::int64_t id = 0;
  std::string cookie;
};

// The order fields that stay the same throughout. Each test puts rewardIndex and archiveId in
// front. The text is percent-encoded already, because request bodies are sent as they are.
constexpr const char* kOrder =
    "payType=1&txAmount=1200&channelId=1&chargeDesc=12%20Token&ver=2.911";

class GameServerTest : public testing::Test {
 protected:
  GameServerTest() { restart(); }

  // The server calls the clock from threads of its own, through `this`, so a test's change to
  // `now` takes effect at the next request without a restart.
  GameServer::Options options() {
    GameServer::Options options;
    options.database = folder / "server.db";
    options.clock = [this] { return now.load(); };
    return options;
  }
  // The old server is destroyed before another opens the same file. The new one may listen on a
  // different port, so `port` is set again and each request reads it afresh.
  void restart() {
    gameServer.reset();
    port = gameServer.emplace(options()).port();
  }

  // Refusals arrive as HTTP 200 with their code in the JSON. Anything else marks the test as
  // failed but lets it go on with an empty Answer, whose numbers read -1.
  Answer post(const std::string& path, const std::string& body, const std::string& cookie = "") {
    httplib::Client client("127.0.0.1", port);
    // Every address of the loopback network reaches the server, each as a client of its own.
    if (!from.empty()) {
      // Runs when the client makes its socket, before it connects: a socket bound to `from` is
      // seen by the server under that address. The port stays 0, which lets the system choose one.
      client.set_socket_options([this](socket_t socket) {
        sockaddr_in source{};
        source.sin_family = AF_INET;
        inet_pton(AF_INET, from.c_str(), &source.sin_addr);
        bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source);
      });
    }
    const auto result = client.Post("/app/api/" + path, {{"Cookie", cookie}}, body,
                                    "application/x-www-form-urlencoded");
    Answer answer;
    if (!result || result->status != 200 || !result->body.starts_with('{')) {
      ADD_FAILURE() << path << " gave no reply that the game could read";
      return answer;
    }
    answer.json.Parse(result->body.c_str());
    const std::string setCookie = result->get_header_value("Set-Cookie");
    // For a header "sid=abc; Path=/" this keeps "sid=abc". With no semicolon `find` gives npos and
    // the whole text is kept, which is empty when no cookie was set.
    answer.cookie = setCookie.substr(0, setCookie.find(';'));
    return answer;
  }
  // Puts the player's userID first, so a userID among `fields` makes a doubled field; the test of
  // bad input uses that.
  Answer post(const Player& player, const std::string& path, const std::string& fields) {
    return post(path, fmt::format("userID={}&{}", player.id, fields), player.cookie);
  }

  // Joining again with the same device name gives the same user with a new cookie, and the earlier
  // cookie goes on working.
  Player join(const std::string& device) {
    const Answer answer = post("regist", "uuid=" + device + "&channelId=AND1");
    return {answer.number("/data/userID"), answer.cookie};
  }
  // The reply names the value after its id: state 5 is read from `/data/s5`.
  std::int64_t state(const Player& player, int id) {
    return post(player, "state", fmt::format("stateId={}", id))
        .number(fmt::format("/data/s{}", id));
  }
  // Gives the reply code alone: 200 when stored, 505 when the slot has had its upload for the day.
  // `data` goes into the body unescaped, so a caller must encode it.
  std::int64_t upload(const Player& player, int slot, const std::string& data, int created = 77) {
    return post(player, "archiveUploadTest",
                fmt::format("arciveIndex={}&ArchiveCreateTime={}&ver=2.911&ArchiveData={}", slot,
                            created, data))
        .code();
  }
  // One request brings all the slots, and this picks one. A slot with nothing in it gives "".
  std::string archive(const Player& player, int slot) {
    return post(player, "archiveDownloadTest", "userCode=")
        .text(fmt::format("/data/ArchiveData{}", slot));
  }
  // A password makes a transfer code. An empty password asks for the code already made, and gives
  // "" if there is none.
  std::string exportCode(const Player& player, const std::string& password) {
    return post(player, "archiveCode", "password=" + password).text("/data/usercode");
  }
  // `player` is the one who receives the saves; the code and password come from the one who
  // exported them.
  std::int64_t import(const Player& player, const std::string& code, const std::string& password) {
    return post(player, "archiveTransfer", "userCode=" + code + "&password=" + password).code();
  }
  Answer redeem(const Player& player, const std::string& code) {
    return post(player, "award", "giftID=" + code + "&channelId=1");
  }

  // Every byte of the database and its journal.
  std::string storedBytes() const {
    // SQLite keeps committed pages in the -wal file until a checkpoint copies them over, so
    // server.db alone could lack the latest writes.
    std::ostringstream bytes;
    for (const char* name : {"server.db", "server.db-wal"}) {
      bytes << std::ifstream(folder / name).rdbuf();
    }
    return bytes.str();
  }

  // Declared before the server, as is the clock: members are destroyed in reverse order, so the
  // server stops while its folder and the clock it calls still exist.
  TempFolder folder;
  // The address that requests come from, when not 127.0.0.1.
  std::string from;
  // Atomic, because the test changes it while server threads read it. The start is 2027-01-15
  // 08:00:00 UTC.
  std::atomic<std::int64_t> now = 1'800'000'000;
  std::optional<GameServer> gameServer;
  int port = 0;
};

TEST_F(GameServerTest, TellsTheTimeAndAVersionBelowTheGames) {
  EXPECT_EQ(post("gettime", "").number("/data/timestamp"), now);
  EXPECT_EQ(post("getVersion", "").number("/data/version"), 2910);
}

TEST_F(GameServerTest, ADeviceKeepsItsUserItsCookieAndItsWideStatesAcrossARestart) {
  const Player ann = join("ann");
  // A state that was never written reads 0, the same as one written as 0. The `unset` field tells
  // them apart, and is left out, read here as -1, once a value is stored.
  const auto unset = [&](int id) {
    return post(ann, "state", fmt::format("stateId={}", id)).number("/data/unset");
  };
  EXPECT_EQ(state(ann, 2), 0);
  EXPECT_EQ(unset(2), 1) << "never written";
  // 2852603396 is above 2147483647, the most a signed 32-bit number holds, so a narrower type
  // anywhere on the way would change it.
  EXPECT_EQ(post(ann, "stateUpdate", "stateId=2&stateData=2852603396").number("/data/stateData"),
            2852603396);
  restart();
  EXPECT_EQ(join("ann").id, ann.id);
  EXPECT_EQ(state(ann, 2), 2852603396);
  EXPECT_EQ(unset(2), -1);
  EXPECT_EQ(state(join("bob"), 2), 0);
}

TEST_F(GameServerTest, EveryPathThatNamesAUserNeedsThatUsersCookie) {
  const Player ann = join("ann");
  const Player bob = join("bob");
  const std::string order = fmt::format("rewardIndex=91001&archiveId=0&{}", kOrder);
  const std::string orderId = post(ann, "placeorder", order).text("/data/tradeNo");
  upload(bob, 1, "BB");
  // Built before any is sent, so everything the requests name exists by then: the order, the gift
  // code, and the transfer code made from bob's upload.
  const std::pair<std::string, std::string> requests[] = {
      {"state", "stateId=5"},
      {"stateUpdate", "stateId=5&stateData=9"},
      {"award", "channelId=1&giftID=" + gameServer->issueCode(17091401)},
      {"placeorder", order},
      {"record", order},
      {"orders", "archiveId=0&flag=2"},
      {"googleCheck", "payInfo=receipt&orderId=" + orderId},
      {"reward", "orderId=" + orderId},
      {"archiveUploadTest", "arciveIndex=1&ArchiveCreateTime=1&ver=2.911&ArchiveData=AA"},
      {"archiveDownloadTest", "userCode="},
      {"archiveCode", "password=654321"},
      {"archiveTransfer", "password=123456&userCode=" + exportCode(bob, "123456")},
  };
  for (const auto& [path, fields] : requests) {
    SCOPED_TRACE(path);
    // `award` has a refusal code of its own.
    const int refusal = path == "award" ? 501 : 401;
    EXPECT_EQ(post({ann.id, bob.cookie}, path, fields).code(), refusal);
    EXPECT_EQ(post({ann.id, ""}, path, fields).code(), refusal);
    // The same request under the right cookie comes last. It shows that the cookie alone was at
    // fault before, and that the refused tries did not use up the gift code or the transfer code.
    EXPECT_EQ(post(ann, path, fields).code(), 200);
  }
}

TEST_F(GameServerTest, BadInputIsRefusedAndChangesNothing) {
  const Player ann = join("ann");
  // Taken after the join, whose own writes would otherwise count as a change.
  const std::string before = storedBytes();
  const std::string archive = "ver=2.911&ArchiveCreateTime=1&";
  // Among the cases are a number past 64 bits, a second userID beside the one `post` adds, an
  // escape cut short (%3), slots on either side of 1 to 3, a body of 9 MiB and a password one
  // character short of the six that other tests use.
  const std::tuple<std::string, std::string, int> cases[] = {
      {"stateUpdate", "stateId=5", 400},
      {"stateUpdate", "stateId=0&stateData=1", 400},
      {"stateUpdate", "stateId=5&stateData=-1", 400},
      {"stateUpdate", "stateId=2&stateData=99999999999999999999", 400},
      {"stateUpdate", "stateId=2&stateData=1%3BDROP%20TABLE%20states", 400},
      {"stateUpdate", "stateId=2&stateData=1&userID=2", 400},
      {"stateUpdate", "stateId=2&stateData=%3", 400},
      {"placeorder", fmt::format("rewardIndex=10001&archiveId=0&{}", kOrder), 400},
      {"placeorder", fmt::format("rewardIndex=91001&archiveId=3&{}", kOrder), 400},
      {"reward", "orderId=%27%20OR%201%3D1--", 404},
      {"archiveUploadTest", archive + "arciveIndex=0&ArchiveData=AA", 400},
      {"archiveUploadTest", archive + "arciveIndex=4&ArchiveData=AA", 400},
      {"archiveUploadTest", archive + "arciveIndex=1&ArchiveData=%22%7D", 400},
      {"archiveUploadTest", archive + "arciveIndex=1&ArchiveData=" + std::string(9 << 20, 'A'),
       413},
      {"archiveCode", "password=12345", 400},
      {"nothing", "a=b", 404},
  };
  for (const auto& [path, fields, code] : cases) {
    // Cut to 80 characters, since one case has megabytes of fields.
    EXPECT_EQ(post(ann, path, fields).code(), code) << path << " " << fields.substr(0, 80);
  }
  EXPECT_EQ(httplib::Client("127.0.0.1", port).Get("/")->body, R"({"reCode":404})");
  // The raw bytes are compared, so even a write that put back the same value would show in the
  // journal. EXPECT_EQ would print both files whole on a failure.
  EXPECT_TRUE(storedBytes() == before);
}

// Requests of damaged fields, under one player's cookie: the server keeps answering, and what the
// other player has stays as it was.
TEST_F(GameServerTest, DamagedRequestsLeaveOtherPlayersAlone) {
  const Player ann = join("ann");
  const Player bob = join("bob");
  ASSERT_EQ(upload(bob, 2, "AABB"), 200);
  post(bob, "stateUpdate", "stateId=2&stateData=7");
  // All that bob owns, read through his own cookie: here "|AABB|7|", for an empty slot 1, his
  // upload, his state and no transfer code. The empty password matters, as any other would make a
  // code and change what is compared.
  const auto bobsShare = [&] {
    return fmt::format("{}|{}|{}|{}", archive(bob, 1), archive(bob, 2), state(bob, 2),
                       exportCode(bob, ""));
  };
  const std::string before = bobsShare();

  constexpr std::array kPaths{"gettime",
                              "getVersion",
                              "regist",
                              "state",
                              "stateUpdate",
                              "award",
                              "placeorder",
                              "reward",
                              "orders",
                              "googleCheck",
                              "record",
                              "archiveUploadTest",
                              "archiveDownloadTest",
                              "archiveCode",
                              "archiveTransfer",
                              "nppaCheck",
                              "nppaLoginout",
                              "nppaQuery"};
  constexpr std::array kFields{"userID",
                               "stateId",
                               "stateData",
                               "giftID",
                               "channelId",
                               "rewardIndex",
                               "payType",
                               "txAmount",
                               "archiveId",
                               "chargeDesc",
                               "ver",
                               "orderId",
                               "flag",
                               "payInfo",
                               "arciveIndex",
                               "ArchiveCreateTime",
                               "ArchiveData",
                               "userCode",
                               "password",
                               "ai",
                               "name",
                               "idNum",
                               "uuid",
                               "no",
                               "pi",
                               "ot",
                               "x"};
  const std::string bobsId = std::to_string(bob.id);
  const std::string annsId = std::to_string(ann.id);
  // Edges of the number types, broken and odd escapes, bytes that are not UTF-8, and "a&b=c",
  // which splits into two fields because nothing encodes it. Ann's id stands twice among the
  // twenty, so that more requests match her cookie and get past the check of the user.
  const std::array values{std::string(),
                          std::string("0"),
                          std::string("1"),
                          std::string("-1"),
                          std::string("3"),
                          std::string("91001"),
                          std::string("2147483648"),
                          std::string("99999999999999999999"),
                          std::string("%"),
                          std::string("%00"),
                          std::string("%FF%FE"),
                          std::string("'%20OR%201=1"),
                          std::string("AND1"),
                          std::string("AABB"),
                          std::string("2.911"),
                          std::string(3000, 'A'),
                          std::string("a&b=c"),
                          bobsId,
                          annsId,
                          annsId};
  std::mt19937_64 random(LongFormSeed(5));
  // Gives 0 to end - 1, so `end` must not be 0. The insertion below passes body.size() + 1, which
  // suits an empty body and also lets the byte land after the last character.
  const auto below = [&random](std::size_t end) {
    return static_cast<std::size_t>(random() % end);
  };
  const auto pick = [&below](const auto& list) { return list[below(std::size(list))]; };
  httplib::Client client("127.0.0.1", port);
  for (int round = 0; round < 400 * LongForm(); ++round) {
    std::string body;
    // None to six fields, and a name may come up more than once.
    for (std::size_t field = below(7); field > 0; --field) {
      body += fmt::format("{}{}={}", body.empty() ? "" : "&", pick(kFields), pick(values));
    }
    // One body in ten gets a stray byte of any value at any place, which can break a name, an
    // escape or a separator.
    if (below(10) == 0) body.insert(below(body.size() + 1), 1, static_cast<char>(below(256)));
    // One request in ten carries a cookie of the usual form that belongs to nobody.
    const std::string cookie = below(10) == 0 ? "sid=" + std::string(40, 'f') : ann.cookie;
    const auto reply = client.Post(std::string("/app/api/") + pick(kPaths), {{"Cookie", cookie}},
                                   body, "application/x-www-form-urlencoded");
    // Any reply will do here, whatever its status. A connection closed without one fails the test,
    // and the start of the body is shown.
    ASSERT_TRUE(reply) << "no answer to " << body.substr(0, 200);
  }
  EXPECT_EQ(bobsShare(), before);
  EXPECT_EQ(post("getVersion", "").code(), 200);
}

TEST_F(GameServerTest, HeadersCannotMultiplyTheWorkOfAReply) {
  // The three ranges each cover the whole body, so a server that honoured them would send it three
  // times over; the other header asks for compression. The plain body must come back once.
  const auto reply = httplib::Client("127.0.0.1", port)
                         .Post("/app/api/getVersion",
                               {{"Range", "bytes=0-,0-,0-"}, {"Accept-Encoding", "br"}}, "", "");
  EXPECT_EQ(reply->body, R"({"reCode":200,"data":{"version":2910}})");
  EXPECT_FALSE(reply->has_header("Content-Encoding"));
}

TEST_F(GameServerTest, AnOrderIsListedInItsSlotUntilItsOwnerConfirmsItOnce) {
  const Player ann = join("ann");
  const Answer placed =
      post(ann, "placeorder", fmt::format("rewardIndex=91002&archiveId=1&{}", kOrder));
  const std::string id = placed.text("/data/tradeNo");
  EXPECT_EQ(placed.text("/data/responseBody"), id);
  // Gives the reward of the first order in the slot, or -1 when the list is empty.
  const auto listed = [&](int slot) {
    return post(ann, "orders", fmt::format("archiveId={}&flag=2", slot))
        .number("/data/itemList/0/rewardIndex");
  };
  EXPECT_EQ(listed(0), -1);
  EXPECT_EQ(listed(1), 91002);

  // An order of another player gets the same 404 as an id that does not exist, so the reply does
  // not tell bob that it is real.
  EXPECT_EQ(post(join("bob"), "reward", "orderId=" + id).code(), 404);
  std::vector<std::future<Answer>> racers;
  // Eight confirmations of one order that may overlap, each over a connection of its own. However
  // they interleave, one gets 200 and the others do not.
  for (int i = 0; i < 8; ++i) {
    racers.push_back(std::async([&] { return post(ann, "reward", "orderId=" + id); }));
  }
  EXPECT_EQ(std::ranges::count_if(racers, [](auto& racer) { return racer.get().code() == 200; }),
            1);
  EXPECT_EQ(listed(1), -1);
  EXPECT_EQ(state(ann, 5), 0) << "the game credits the coins";
}

// An order's id begins with its time in 14 digits, held at the years 0 and 9999. Past some 2^60
// seconds from 1970 a time has no year that an int holds: there an order failed, and an upload
// too, whose day then holds for good. At the far past a transfer's wait overflowed.
TEST_F(GameServerTest, OrdersAndUploadsGoOnOutToTheClocksEnds) {
  using Limits = std::numeric_limits<std::int64_t>;
  // 2^55 seconds is about 1.1 billion years, past the year 9999 but still a year that an int
  // holds. 2^60 is about 36 billion, which an int does not hold.
  constexpr std::int64_t kFar = std::int64_t{1} << 55, kBeyond = std::int64_t{1} << 60;
  // Clock, the first 14 digits of the order's id, and the code for a second upload one day later.
  // The second row is one past the signed 32-bit limit. The fourth stops a day short of the
  // maximum, so that adding kDay below ends exactly on it and does not overflow.
  const struct {
    std::int64_t clock;
    const char* idTime;
    std::int64_t uploadNextDay;
  } cases[] = {
      {1'800'000'000, "20270115080000", 200}, {2'147'483'648, "20380119031408", 200},
      {kFar, "99991231235959", 200},          {Limits::max() - kDay, "99991231235959", 505},
      {-kBeyond, "00000101000000", 505},      {Limits::min(), "00000101000000", 505},
  };
  int players = 0;
  for (const auto& [clock, idTime, uploadNextDay] : cases) {
    now = clock;
    // New players for each row, as all rows share one database and an upload made under an earlier
    // clock would count against the slot.
    const Player ann = join(fmt::format("ann{}", ++players));
    const Answer placed =
        post(ann, "placeorder", fmt::format("rewardIndex=91002&archiveId=1&{}", kOrder));
    ASSERT_EQ(placed.code(), 200) << clock;
    const std::string id = placed.text("/data/tradeNo");
    EXPECT_EQ(id.substr(0, 14), idTime) << clock;
    EXPECT_EQ(post(ann, "orders", "archiveId=1&flag=2").number("/data/itemList/0/rewardIndex"),
              91002)
        << clock;
    EXPECT_EQ(post(ann, "reward", "orderId=" + id).code(), 200) << clock;

    EXPECT_EQ(upload(ann, 1, "AA"), 200) << clock;
    // At the same instant the slot is taken under every clock, including those whose day cannot be
    // told.
    EXPECT_EQ(upload(ann, 1, "BB"), 505) << clock;
    now = clock + kDay;
    EXPECT_EQ(upload(ann, 1, "BB"), uploadNextDay) << clock;
    const std::string code = exportCode(ann, "123456");
    EXPECT_FALSE(code.empty()) << clock;
    EXPECT_EQ(import(join(fmt::format("bob{}", players)), code, "123456"), 200) << clock;
  }
}

TEST_F(GameServerTest, ACodeWorksOnceAndCannotBeGuessedAt) {
  const Player ann = join("ann");
  const std::string code = gameServer->issueCode(17091401);
  EXPECT_THAT(code, testing::MatchesRegex("[0-9]{10}"));
  // Ten wrong guesses are looked up and answered 502. The next try gets 508 without being looked
  // up, though its code is right; otherwise a guesser would learn that it was.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(redeem(ann, "0000000000").code(), 502);
  EXPECT_EQ(redeem(ann, code).code(), 508);

  // An hour is enough for the wait to end. The refused try did not spend the code, so it still
  // works.
  now += kHour;
  EXPECT_EQ(redeem(ann, code).number("/data/AwardIndexId"), 17091401);
  EXPECT_EQ(redeem(ann, code).code(), 505);
  const Player bob = join("bob");
  EXPECT_EQ(redeem(bob, code).code(), 505);

  // A player whose answer was lost is told once more.
  const auto askAgain = [&](const Player& player) {
    return post(player, "award", "giftID=" + code + "&channelId=1&again=1");
  };
  // Bob asks first, to show that his asking neither gets him the award nor uses up the one repeat
  // that ann is due.
  EXPECT_EQ(askAgain(bob).code(), 505);
  EXPECT_EQ(askAgain(ann).number("/data/AwardIndexId"), 17091401);
  EXPECT_EQ(askAgain(ann).code(), 505);
  EXPECT_EQ(askAgain(bob).code(), 505);
}

// Behind a proxy, every player has the proxy's address.
TEST_F(GameServerTest, NewAccountsAtOneAddressAreSlowedAndItsOtherPlayersWaitAMinuteAtMost) {
  const std::string code = gameServer->issueCode(17091401);
  from = "127.0.0.2";
  // Counts the tries that were really looked up (502) rather than held off (508). Every guess
  // comes from a new account, so the limit that bites is the address's. The clock is part of the
  // name, which keeps accounts new from one call to the next, as `now` moves between calls.
  const auto guessesChecked = [&](int tries) {
    int checked = 0;
    for (int i = 0; i < tries; ++i) {
      checked += redeem(join(fmt::format("eve{}-{}", now.load(), i)), "1000000000").code() == 502;
    }
    return checked;
  };
  // The first fifty go through and the last ten are held off.
  EXPECT_EQ(guessesChecked(60), 50);
  const Player ann = join("ann");
  // Ann has guessed nothing, but shares the address and so shares its wait.
  EXPECT_EQ(redeem(ann, code).code(), 508);
  from = "127.0.0.3";
  EXPECT_EQ(redeem(join("cy"), "1000000000").code(), 502) << "another address";

  from = "127.0.0.2";
  // Each wait that ends lets one guess through, and that guess starts a longer wait: one second,
  // then two. The loop below shows that it stops growing at a minute at the latest, since one
  // guess still gets through every 60 seconds.
  now += 1;
  EXPECT_EQ(guessesChecked(5), 1);
  now += 2;
  EXPECT_EQ(guessesChecked(5), 1);
  for (int minute = 0; minute < 10; ++minute) {
    now += 60;
    EXPECT_EQ(guessesChecked(3), 1);
  }
  now += 60;
  // With the minute over, ann is first to ask and gets the one try.
  EXPECT_EQ(redeem(ann, code).number("/data/AwardIndexId"), 17091401);
}

TEST_F(GameServerTest, EachSlotTakesOneUploadADay) {
  const Player ann = join("ann");
  // 2 MiB, to show that a large save is stored and comes back whole.
  const std::string large(2 << 20, 'C');
  EXPECT_EQ(upload(ann, 1, large), 200);
  EXPECT_EQ(upload(ann, 1, "AA"), 505);
  EXPECT_EQ(upload(ann, 3, "BB"), 200);
  // A creation time of 0 is refused, because 0 is what the download gives for an empty slot, as
  // checked below.
  EXPECT_EQ(upload(ann, 2, "BB", /*created=*/0), 400);

  const Answer all = post(ann, "archiveDownloadTest", "userCode=");
  EXPECT_TRUE(all.text("/data/ArchiveData1") == large);
  EXPECT_EQ(all.number("/data/ArchiveCreateTime1"), 77);
  EXPECT_EQ(all.number("/data/ArchiveCreateTime2"), 0);
  EXPECT_EQ(all.number("/data/ArchiveFlag1"), 0);
  now += kDay;
  EXPECT_EQ(upload(ann, 1, "AA"), 200);
}

TEST_F(GameServerTest, ATransferMovesWhatWasExportedOnce) {
  const Player ann = join("device-of-ann");
  const Player bob = join("bob");
  EXPECT_EQ(exportCode(ann, "s3cr3t"), "(missing)") << "nothing is uploaded yet";
  upload(ann, 1, "AA");
  upload(ann, 2, "A2");
  upload(bob, 3, "BB");
  post(ann, "stateUpdate", "stateId=5&stateData=60");
  post(ann, "stateUpdate", "stateId=2&stateData=33");
  post(bob, "stateUpdate", "stateId=5&stateData=12");
  EXPECT_EQ(exportCode(ann, ""), "");
  const std::string code = exportCode(ann, "s3cr3t");
  EXPECT_EQ(code.size(), 10);
  EXPECT_EQ(exportCode(ann, ""), code);
  // The password, the device's name and the session token, which is the part of the cookie after
  // "=", must not be found in the files as plain text.
  for (const std::string& secret : {std::string("s3cr3t"), std::string("device-of-ann"),
                                    ann.cookie.substr(ann.cookie.find('=') + 1)}) {
    EXPECT_EQ(storedBytes().find(secret), std::string::npos);
  }

  now += kDay;
  // An upload made after the export. The transfer hands over what the slot held at the export,
  // "AA", and leaves this newer save with ann.
  upload(ann, 1, "EE", /*created=*/88);
  EXPECT_EQ(import(bob, code, "s3cr3T"), 403);
  EXPECT_EQ(import(bob, code, "s3cr3t"), 200);
  // Slots 1 and 2 come from ann. Slot 3 keeps bob's own save, as ann exported nothing for it.
  EXPECT_THAT((std::array{archive(bob, 1), archive(bob, 2), archive(bob, 3)}),
              testing::ElementsAre("AA", "A2", "BB"));
  EXPECT_THAT((std::array{archive(ann, 1), archive(ann, 2)}), testing::ElementsAre("EE", ""));
  // The coins are added, 60 + 12 = 72, and ann is left with 0. State 2 moves as well.
  EXPECT_THAT((std::array{state(ann, 5), state(bob, 5), state(bob, 2)}),
              testing::ElementsAre(0, 72, 33));
  EXPECT_EQ(post(ann, "state", "stateId=5").number("/data/unset"), -1)
      << "the exporter's game must not put its own balance back";
  // The code was used up by bob's transfer, so the right password no longer helps.
  EXPECT_EQ(import(join("eve"), code, "s3cr3t"), 403);

  // One second short of three days after the transfer, bob still cannot export; at three days
  // exactly he can.
  now += 3 * kDay - 1;
  EXPECT_EQ(exportCode(bob, "123456"), "(missing)");
  now += 1;
  // Bob takes back his own export: his saves stay, and his coins are still 72, not doubled.
  EXPECT_EQ(import(bob, exportCode(bob, "123456"), "123456"), 200) << "a change of mind";
  EXPECT_EQ(archive(bob, 1), "AA");
  EXPECT_EQ(state(bob, 5), 72);
}

TEST_F(GameServerTest, GuessersAtATransferCodeAreSlowedAndItsTakerIsNot) {
  const Player ann = join("ann");
  upload(ann, 1, "AA");
  const std::string code = exportCode(ann, "123456");
  from = "127.0.0.2";
  int checked = 0;
  for (int i = 0; i < 200; ++i) {
    // The guesses run from 000000 to 000199, so none hits the real password by chance. 403 means
    // that a password was checked and found wrong.
    checked += import(join(fmt::format("eve{}", i)), code, fmt::format("{:06}", i)) == 403;
  }
  EXPECT_EQ(checked, 10);
  // From the guessers' address even the right password is held off unchecked, and the code is not
  // used up by it.
  EXPECT_EQ(import(join("eve"), code, "123456"), 429);

  from = "127.0.0.3";
  EXPECT_EQ(import(join("bob"), code, "123456"), 200);
}

// Guessers at many addresses together: each of them is slowed, and whoever holds the code and its
// password gets through from an address of their own, also while the guessing goes on.
TEST_F(GameServerTest, GuessersAtManyAddressesDoNotShutTheHolderOut) {
  const Player ann = join("ann");
  upload(ann, 1, "AA");
  const std::string code = exportCode(ann, "123456");
  int guess = 0;
  // One guess from each of twelve addresses. The shared counter gives every guess a new account
  // and a new password.
  const auto guessFromEach = [&] {
    int checked = 0;
    for (int address = 2; address < 14; ++address) {
      from = fmt::format("127.0.1.{}", address);
      ++guess;
      checked +=
          import(join(fmt::format("eve{}", guess)), code, fmt::format("{:06}", guess)) == 403;
    }
    return checked;
  };
  int checked = 0;
  for (int round = 0; round < 10; ++round) checked += guessFromEach();
  // Of the 120 guesses in ten rounds, 100 are checked. No address made more than ten, so it is the
  // code's own count that holds the rest off.
  EXPECT_EQ(checked, 100) << "the code's free guesses";
  EXPECT_EQ(guessFromEach(), 0) << "every guesser waits now";
  now += 2;
  // The guessers go again just before bob tries, so he arrives while the code is under guessing.
  // He gets through because his address has no failed guess behind it.
  guessFromEach();

  from = "127.0.2.1";
  EXPECT_EQ(import(join("bob"), code, "123456"), 200);
}

TEST_F(GameServerTest, AnUnknownTransferCodeTakesAsLongAsAWrongPassword) {
  const Player ann = join("ann");
  upload(ann, 1, "AA");
  const std::string code = exportCode(ann, "123456");
  import(join("warm"), "ZZZZZZZZZZ", "000000");
  // The quickest of a few tries is what the check itself costs. The two codes take turns, so that
  // a busy spell of the machine slows both alike: tried five of one and then five of the other, a
  // machine with two threads to each core for the first five's whole span made the known code
  // take exactly twice as long, about one run in fifty.
  using Clock = std::chrono::steady_clock;
  Clock::duration known = Clock::duration::max(), unknown = known;
  // A new player makes each try. Joining is left outside the measured time, so the figure is that
  // of the transfer request alone.
  const auto tryCode = [&](const std::string& tried, int i, Clock::duration& quickest) {
    const Player eve = join(fmt::format("eve{}{}", tried, i));
    const auto start = Clock::now();
    EXPECT_EQ(import(eve, tried, "000000"), 403);
    quickest = std::min(quickest, Clock::now() - start);
  };
  for (int i = 0; i < 5; ++i) {
    tryCode(code, i, known);
    tryCode("ZZZZZZZZZZ", i, unknown);
  }
  const double knownSeconds = std::chrono::duration<double>(known).count();
  const double unknownSeconds = std::chrono::duration<double>(unknown).count();
  // With 0.10 s for the known code, the unknown one must take more than 0.05 s. An answer that
  // skipped the password check would come back far sooner and show which codes exist.
  EXPECT_GT(unknownSeconds, knownSeconds / 2)
      << knownSeconds << " s against " << unknownSeconds << " s";
}

TEST_F(GameServerTest, TheRealNameCheckKeepsNothingAndNamesNobodyItRefuses) {
  const Answer passed = post("nppaCheck", "ai=device&name=Zhang&idNum=11010119900307123X");
  EXPECT_EQ(passed.number("/errcode"), 0);
  EXPECT_EQ(passed.number("/data/result/status"), 0);
  EXPECT_GE(passed.text("/data/result/pi").size(), 32);
  // The test looks for the start of the number too, so a shortened copy would also be found.
  EXPECT_THAT(storedBytes(), Not(testing::AnyOf(HasSubstr("Zhang"), HasSubstr("1101011990"))));

  const Answer refused = post("nppaCheck", "ai=device&name=Zhang&idNum=12");
  EXPECT_GT(refused.number("/errcode"), 0);
  EXPECT_EQ(refused.text("/data/result/pi"), "(missing)");
  EXPECT_EQ(post("nppaLoginout", "no=1&si=d&bt=1&ot=4000000000&ct=1&di=d&pi=").number("/errcode"),
            0);
}

// Each change of fish coins counts once, whoever sends it and however often: two copies of one
// device's folder, each with a login of its own, buying at the same moment, lose nothing.
TEST_F(GameServerTest, CoinChangesFromTwoCopiesOfOneDeviceAddUpAndCountOnce) {
  const Player first = join("device");
  const Player second = join("device");
  ASSERT_EQ(first.id, second.id);
  ASSERT_NE(first.cookie, second.cookie);
  post(first, "stateUpdate", "stateId=5&stateData=72");
  // Change ids such as "first-00000003" carry the name of the copy, so the two threads send twelve
  // different changes between them.
  const auto buyAll = [&](const Player& copy, const std::string& name) {
    for (int i = 0; i < 6; ++i) {
      const std::string fields = fmt::format("changeId={}-{:08}&change=12", name, i);
      EXPECT_EQ(post(copy, "coins", fields).number("/data/applied"), 1);
      // Sent again, as after an answer that was lost.
      EXPECT_EQ(post(copy, "coins", fields).number("/data/applied"), 1);
    }
  };
  // The launch policy makes this run on a thread of its own. Without it the work could wait until
  // `get` and the two copies would never overlap.
  std::future<void> other = std::async(std::launch::async, buyAll, second, "second");
  buyAll(first, "first");
  other.get();
  // Twelve changes of 12 on top of 72 give 216. A lost update would give less, and a repeat
  // counted twice would give more.
  EXPECT_EQ(state(first, 5), 72 + 12 * 12);
  // The id is known for the user and not for the login: a change made by the first copy is
  // recognised when the second sends it.
  const Answer again = post(second, "coins", "changeId=first-00000000&change=12");
  EXPECT_EQ(again.number("/data/balance"), 72 + 12 * 12) << "answered with the balance of now";
  EXPECT_EQ(again.text("/data/changeId"), "first-00000000");
}

TEST_F(GameServerTest, ACoinChangeIsTurnedDownOrSettledForGood) {
  const Player ann = join("ann");
  const int most = std::numeric_limits<int>::max();
  // The rows below depend on each other. From 20, spending 25 is turned down and stays so even
  // when the balance is 30. The second spending leaves 5. Cancelling an id not seen before settles
  // it as not applied, while cancelling one already applied takes nothing back. A credit past the
  // int maximum stops there, so 5 + 2147483647 gives 2147483647.
  post(ann, "stateUpdate", "stateId=5&stateData=20");
  // Each change in turn, with the answer's applied and balance, or the refusal alone.
  const std::tuple<std::string, int, std::int64_t> cases[] = {
      {"changeId=spend-25x&change=-25", 0, 20},
      {"changeId=credit-10&change=10", 1, 30},
      {"changeId=spend-25x&change=-25", 0, 30},
      {"changeId=spend-25y&change=-25", 1, 5},
      {"changeId=spend-25y&change=-24", 400, -1},
      {"changeId=lost-one&change=-5&cancel=1", 0, 5},
      {"changeId=lost-one&change=-5", 0, 5},
      {"changeId=credit-10&change=10&cancel=1", 1, 5},
      {"changeId=short&change=1", 400, -1},
      {"changeId=" + std::string(65, 'a') + "&change=1", 400, -1},
      {"changeId=semi%3Bcolon&change=1", 400, -1},
      {"changeId=too-much&change=2147483648", 400, -1},
      {"changeId=at-the-top&change=2147483647", 1, most},
      {"changeId=beyond-it&change=1", 1, most},
      {"changeId=the-lowest&change=-2147483648", 0, most},
      {"changeId=everything&change=-2147483647", 1, 0},
  };
  for (const auto& [fields, applied, balance] : cases) {
    SCOPED_TRACE(fields);
    const Answer answer = post(ann, "coins", fields);
    // In the rows for refusals 400 stands in the place of `applied`, and their balance is not
    // looked at.
    if (applied == 400) {
      EXPECT_EQ(answer.code(), 400);
      continue;
    }
    EXPECT_EQ(answer.number("/data/applied"), applied);
    EXPECT_EQ(answer.number("/data/balance"), balance);
    // The stored state must agree with the balance that the reply told.
    EXPECT_EQ(state(ann, 5), balance);
  }
}

// As in a new store after a damaged one was set aside: the game's own copy is taken, once.
TEST_F(GameServerTest, AServerWithNoBalanceTakesTheGamesOwnCopy) {
  const Player ann = join("ann");
  EXPECT_EQ(post(ann, "coins", "changeId=restore-1&change=0&held=120").number("/data/balance"),
            120);
  // There is a balance by now, so the held 500 is ignored and 12 is added to 120.
  EXPECT_EQ(post(ann, "coins", "changeId=restore-2&change=12&held=500").number("/data/balance"),
            132);
  EXPECT_EQ(post(ann, "coins", "changeId=restore-3&change=0&held=-1").code(), 400);
}

TEST_F(GameServerTest, AnAcknowledgedWriteSurvivesAKill) {
  // Stopped before the fork: a child gets only the thread that calls fork, so a server carried
  // over would have none of its own threads, and both processes would have the database open.
  gameServer.reset();
  int portPipe[2];
  ASSERT_EQ(pipe(portPipe), 0);
  const pid_t child = fork();
  if (child == 0) {
    restart();
    // The port tells the parent that the server is up. The child then sleeps until it is killed,
    // so it never returns into the test runner.
    if (write(portPipe[1], &port, sizeof port) > 0) pause();
  }
  // Blocks until the child's server listens. `port` now holds the child's port, so the usual
  // helpers talk to that server.
  ASSERT_EQ(read(portPipe[0], &port, sizeof port), sizeof port);
  const Player ann = join("ann");
  post(ann, "stateUpdate", "stateId=5&stateData=648");
  // SIGKILL cannot be caught, so no destructor runs and nothing is flushed on the way out. What is
  // read later was on file when the write was answered.
  kill(child, SIGKILL);
  // Waits until the child is really gone, and its locks with it, before the parent opens the file.
  waitpid(child, nullptr, 0);

  restart();
  EXPECT_EQ(state(ann, 5), 648);
}

// A write under way holds the store's lock, as a large download did: the reads of the time, a
// state and the cloud saves go on meanwhile, each seeing what was last committed and nothing of
// the write. Before, each of them waited for the lock.
TEST(StoreTest, ReadsGoOnWhileAWriteIsUnderWayAndSeeOnlyWhatWasCommitted) {
  const TempFolder folder;
  Store store(folder / "server.db");
  const Response joined =
      answer(store, {"/app/api/regist", "uuid=ann&channelId=AND1", "127.0.0.1", "", 1, {}});
  // Cuts the number out of the text: the 9 is the length of `"userID":`, and the number runs up to
  // the closing brace that follows it.
  const std::string user = joined.body.substr(joined.body.find(R"("userID":)") + 9);
  const std::string id = user.substr(0, user.find('}'));
  const auto ask = [&](std::string_view path, const std::string& fields) {
    return answer(store,
                  {path, fmt::format("userID={}&{}", id, fields), "127.0.0.1", joined.token, 1, {}})
        .body;
  };
  ASSERT_THAT(ask("/app/api/stateUpdate", "stateId=5&stateData=648"), HasSubstr(R"("reCode":200)"));
  ASSERT_THAT(
      ask("/app/api/archiveUploadTest", "arciveIndex=2&ArchiveCreateTime=7&ver=1&ArchiveData=ABCD"),
      HasSubstr(R"("reCode":200)"));

  // Held in an optional so that it can be ended at a chosen line. It is never committed, so the
  // two updates below must not show in any read.
  std::optional<Transaction> writing(std::in_place, store);
  store.db.run("UPDATE states SET value = 1");
  store.db.run("UPDATE archives SET data = 'EEEE'");
  // Needs a thread of its own: a deferred task would not start during the timed wait, which would
  // then not report it as ready.
  auto reads = std::async(std::launch::async, [&] {
    return std::vector<std::string>{ask("/app/api/gettime", ""), ask("/app/api/state", "stateId=5"),
                                    ask("/app/api/archiveDownloadTest", "userCode=")};
  });
  // A limited wait makes a blocked read a failed test instead of one that hangs.
  const bool inTime = reads.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
  // Must come before the assertion. The destructor of `reads` waits for its thread, so leaving the
  // test with the lock still held would wait forever on a read that needs the lock.
  writing.reset();
  ASSERT_TRUE(inTime);
  const std::vector<std::string> answers = reads.get();
  EXPECT_THAT(answers[0], HasSubstr(R"("timestamp":1)"));
  EXPECT_THAT(answers[1], HasSubstr(R"("s5":648)"));
  EXPECT_THAT(answers[2], HasSubstr(R"("ArchiveData2":"ABCD")"));

  // A reader cannot write, even if a path that only reads were given a write by mistake.
  Database reader(folder / "server.db", Database::Use::Read);
  EXPECT_THROW(reader.run("UPDATE states SET value = 2"), std::runtime_error);
}

// Reads that never stop, each begun before the last has ended, so that some snapshot of the log is
// held at every moment, while 80 MiB are written. The log stays near its bound, and no read waits
// for the writes. Before, no checkpoint could start the log afresh, and it grew by every write.
TEST(StoreTest, TheLogStaysBoundedUnderReadsThatNeverStop) {
  using Clock = std::chrono::steady_clock;
  const TempFolder folder;
  Store store(folder / "server.db");
  std::atomic<bool> writing = true;
  std::atomic<Clock::duration::rep> slowestRead = 0;
  const auto read = [&](int offset) {
    // The readers start 0, 1 and 2 ms apart and hold on for 3 ms each, so their snapshots overlap.
    std::this_thread::sleep_for(std::chrono::milliseconds(offset));
    while (writing) {
      const auto start = Clock::now();
      Transaction reading(store, false, Transaction::Kind::Read);
      reading.db().number("SELECT count(*) FROM archives");
      // Measured before the sleep, so it covers the start of the read and the query but not the
      // time the snapshot is held.
      const auto took = (Clock::now() - start).count();
      // Keeps the highest of all threads' times. If another thread stores a value in between, the
      // exchange fails and loads that value into `slowest`, and the loop ends if it is no longer
      // below `took`.
      for (auto slowest = slowestRead.load();
           took > slowest && !slowestRead.compare_exchange_weak(slowest, took);) {
      }
      // Each holds its snapshot for a while, as a download does while its answer is made.
      std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
  };
  std::vector<std::thread> readers;
  for (int offset = 0; offset < 3; ++offset) readers.emplace_back(read, offset);

  const std::string data(512 << 10, 'A');
  std::uintmax_t largestLog = 0;
  // 160 commits of 512 KiB each make 80 MiB, a transaction for each, so that the log can be
  // started afresh between them.
  for (int user = 1; user <= 160; ++user) {
    Transaction write(store);
    write.db().run("REPLACE INTO archives VALUES(?, 1, 1, 1, ?)", std::int64_t{user}, data);
    write.commit();
    std::error_code missing;
    largestLog = std::max<std::uintmax_t>(
        largestLog, std::filesystem::file_size(folder / "server.db-wal", missing));
  }
  // Cleared before the joins, as the readers loop until they see it.
  writing = false;
  for (std::thread& reader : readers) reader.join();

  // 24 MiB, well below the 80 MiB that the log would reach if it kept every write.
  EXPECT_LT(largestLog, 24u << 20);
  EXPECT_LT(Clock::duration(slowestRead.load()), std::chrono::milliseconds(500));
}

TEST_F(GameServerTest, RefusesToStartOnABusyPortOrADamagedFile) {
  GameServer::Options busy;
  busy.port = port;
  EXPECT_THROW(GameServer{busy}, std::runtime_error);

  // The server has to let go of the file before it is overwritten.
  gameServer.reset();
  // Opening the stream empties the file, and the temporary closes at the end of the line, so the
  // text is on file when the next server opens it.
  std::ofstream(folder / "server.db") << "rubbish";
  EXPECT_THROW(GameServer{options()}, DamagedDatabase);
}

}  // namespace
}  // namespace server
