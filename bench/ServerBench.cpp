/*
 * Measures how many API requests a second one in-process game server answers when 32 benchmark
 * threads play against it at once. Each thread registers its own player before the timed loop,
 * then plays rounds whose requests go out one after another. The threads share the server and its
 * database, while each player keeps its own HTTP client and counts.
 */
#include <benchmark/benchmark.h>

#include "Classes/Util/FormBody.h"
#include "Classes/Util/Json.h"
#include "bench/Runs.h"
#include "engine/net/HttpClient.h"
#include "server/GameServer.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kClients = 32;

// One player's game, which waits for each reply.
class Player {
 public:
  Player(std::string baseUrl, int number) : baseUrl_(std::move(baseUrl)) {
    user_ =
        Ask("regist", FormBody().Add("uuid", number).Add("channelId", "AND1"))["userID"].AsInt();
  }

  // The usual requests of a game, with one purchase among them.
  void Play(int round) {
    Ask("gettime", FormBody());
    Ask("state", AsUser().Add("stateId", 5));
    Ask("stateUpdate", AsUser().Add("stateId", 5).Add("stateData", round));
    Ask("orders", AsUser().Add("archiveId", 0).Add("flag", 2));
    FormBody order = AsUser().Add("rewardIndex", 91001).Add("payType", 1).Add("txAmount", 1200);
    order.Add("channelId", 1).Add("archiveId", 0).Add("chargeDesc", "12 Token").Add("ver", "2.911");
    // The inner request runs first, since the reward needs the tradeNo of the order just placed. A
    // round is thus seven requests.
    Ask("reward", AsUser().Add("orderId", Ask("placeorder", order)["tradeNo"].AsString()));
    Ask("archiveDownloadTest", AsUser().Add("userCode", ""));
  }

  int requests = 0;
  int errors = 0;

 private:
  FormBody AsUser() const { return FormBody().Add("userID", user_); }

  Json Ask(const std::string& path, const FormBody& body) {
    Json reply;
    client_.post({baseUrl_ + "/api/" + path, body, "", true},
                 [&](const engine::HttpResponse& response) { reply = Json::Parse(response.body); });
    // The callback fills the local reply by reference, so it must have run before the reply is
    // read below.
    client_.settle();
    ++requests;
    if (reply["reCode"].AsInt() != 200) ++errors;
    return reply["data"];
  }

  std::string baseUrl_;
  engine::HttpClient client_;
  int user_ = 0;
};

const server::GameServer& SharedServer() {
  // Threads arriving together wait while one of them builds these. The folder is declared first so
  // that it outlives the server whose database it holds.
  static const TempFolder folder;
  static const server::GameServer gameServer([] {
    server::GameServer::Options options;
    options.database = folder / "server.db";
    options.threads = kClients;
    return options;
  }());
  return gameServer;
}

// The goal is 2,000 requests a second with no errors.
void ServeMixedRequests(benchmark::State& state) {
  Player player(SharedServer().baseUrl(), state.thread_index());
  int round = 0;
  for (auto _ : state) player.Play(++round);
  // Summed over the threads; with 50 rounds each counts 351, its untimed registration included.
  state.counters["requests"] = benchmark::Counter(player.requests, benchmark::Counter::kIsRate);
  state.counters["errors"] = player.errors;
}
BENCHMARK(ServeMixedRequests)
    ->Threads(kClients)
    ->Iterations(Runs(50))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
