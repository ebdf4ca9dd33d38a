#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "engine/net/HttpClient.h"
#include "tests/support/SelfSigned.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A TLS server for 127.0.0.1, whose certificate is sound but signed by itself alone.
std::unique_ptr<httplib::SSLServer> selfSignedServer() {
  const SelfSigned signedAlone;
  return std::make_unique<httplib::SSLServer>(signedAlone.certificate.get(), signedAlone.key.get());
}

class HttpClientTest : public testing::Test {
 protected:
  HttpClientTest() {
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.set_header("Set-Cookie", "seen=yes");
      response.set_content(request.body + request.get_header_value("Cookie"), "text/plain");
    });
    server.Post("/silent", [this](const httplib::Request&, httplib::Response&) { ending.wait(); });
    // Turns the first requests away as too busy, saying when to come back, if it says so.
    server.Post("/busy", [this](const httplib::Request& request, httplib::Response& response) {
      if (++asked <= busyTimes) {
        response.status = 503;
        if (!retryAfter.empty()) response.set_header("Retry-After", retryAfter);
        response.set_content(R"({"reCode":503})", "application/json");
        return;
      }
      response.set_content(request.body, "text/plain");
    });
    server.set_keep_alive_max_count(1);
    base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    listener = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~HttpClientTest() override {
    end.set_value();
    server.stop();
    listener.join();
  }

  void post(const std::string& url, const std::string& tag, bool immediate = true) {
    client.post({url, "a=1;", tag, immediate}, [this](const HttpResponse& response) {
      replies.push_back(response.tag + ":" + (response.succeeded ? response.body : "failed"));
    });
  }

  std::atomic<int> asked = 0;
  std::atomic<int> busyTimes = 0;
  std::string retryAfter;
  std::promise<void> end;
  std::shared_future<void> ending = end.get_future();
  httplib::Server server;
  std::thread listener;
  std::string base;
  HttpClient client;
  std::vector<std::string> replies;
};

TEST_F(HttpClientTest, EveryRequestEndsInOneCallbackAndOnlyInsidePoll) {
  client.setTimeout(300ms);
  post(base + "/silent", "silent");
  post(base + "/missing", "missing");
  post("http://127.0.0.1:1/", "refused");
  post("file:///etc/passwd", "file");
  post("", "nowhere");
  client.waitForReplies();
  EXPECT_THAT(replies, testing::IsEmpty());

  client.poll();
  EXPECT_THAT(replies, ElementsAre("silent:failed", "missing:failed", "refused:failed",
                                   "file:failed", "nowhere:failed"));
  EXPECT_TRUE(client.idle());
}

TEST_F(HttpClientTest, QueuedRequestsTakeTurnsAndReturnCookies) {
  post(base + "/echo", "first", false);
  post(base + "/echo", "second", false);
  client.settle();
  EXPECT_THAT(replies, ElementsAre("first:a=1;", "second:a=1;seen=yes"));
}

TEST_F(HttpClientTest, NothingIsSentToAServerWhoseCertificateIsNotTrusted) {
  const auto impostor = selfSignedServer();
  std::atomic<int> received = 0;
  impostor->Post("/", [&](const httplib::Request&, httplib::Response&) { ++received; });
  const int port = impostor->bind_to_any_port("127.0.0.1");
  const std::jthread serving([&] { impostor->listen_after_bind(); });

  post("https://127.0.0.1:" + std::to_string(port), "secret");
  client.settle();
  EXPECT_THAT(replies, ElementsAre("secret:failed"));
  EXPECT_EQ(received, 0);

  httplib::SSLClient careless("127.0.0.1", port);
  careless.enable_server_certificate_verification(false);
  careless.Post("/", "a=1", "text/plain");
  EXPECT_EQ(received, 1) << "the certificate was the only thing wrong";
  impostor->stop();
}

TEST_F(HttpClientTest, ASilentServerHoldsUpNeitherOtherRequestsNorTheExit) {
  const auto start = std::chrono::steady_clock::now();
  post(base + "/silent", "silent");
  post(base + "/echo", "echo");
  while (replies.empty()) client.poll();
  client.reset();
  client.poll();
  EXPECT_THAT(replies, ElementsAre("echo:a=1;"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

// A server too busy for a moment says when to come back. The request goes once more after that
// wait, off the game's thread, and its one callback tells how the second try went; a queue waits
// for it. A second refusal fails as before, and so does at once a refusal that asks for a wait
// beyond ten seconds, or one that is not a number of seconds. Before, every refusal failed at once.
TEST_F(HttpClientTest, ARequestTurnedAwayForAMomentGoesOnceMoreAfterTheWaitAsked) {
  using Clock = std::chrono::steady_clock;
  struct Case {
    std::string retryAfter;
    int busyTimes;
    std::string reply;
    int asked;
  };
  const Case cases[] = {
      {"1", 1, "busy:a=1;", 2},
      {"0", 1, "busy:a=1;", 2},
      {"1", 2, "busy:failed", 2},
      {"", 1, "busy:failed", 1},
      {"11", 1, "busy:failed", 1},
      {"99999999999999999999", 1, "busy:failed", 1},
      {"-1", 1, "busy:failed", 1},
      {"1.5", 1, "busy:failed", 1},
      {"Wed, 21 Oct 2037 07:28:00 GMT", 1, "busy:failed", 1},
  };
  for (const Case& busy : cases) {
    SCOPED_TRACE("Retry-After: " + busy.retryAfter);
    asked = 0;
    busyTimes = busy.busyTimes;
    retryAfter = busy.retryAfter;
    replies.clear();
    const auto start = Clock::now();
    post(base + "/busy", "busy", false);
    post(base + "/echo", "queued", false);
    while (asked == 0) std::this_thread::yield();
    const auto polled = Clock::now();
    client.poll();
    EXPECT_LT(Clock::now() - polled, 100ms) << "the game's thread never waits";
    client.settle();
    EXPECT_THAT(replies, ElementsAre(busy.reply, testing::StartsWith("queued:a=1;")));
    EXPECT_EQ(asked, busy.asked);
    if (busy.asked == 2 && busy.retryAfter == "1") {
      EXPECT_GE(Clock::now() - start, 1s);
    }
  }
}

// A frame waits for the answers to what it sent, a silent server no longer than it was told, and a
// request sent in an earlier frame not again.
TEST_F(HttpClientTest, AFrameWaitsOnlyForItsOwnRequestsAndNoLongerThanItWasTold) {
  using Clock = std::chrono::steady_clock;
  post(base + "/echo", "echo");
  client.waitForNewReplies(5s);
  client.poll();
  EXPECT_THAT(replies, ElementsAre("echo:a=1;"));

  post(base + "/silent", "silent");
  auto start = Clock::now();
  client.waitForNewReplies(50ms);
  EXPECT_LT(Clock::now() - start, 2s);
  client.poll();
  start = Clock::now();
  client.waitForNewReplies(5s);
  EXPECT_LT(Clock::now() - start, 2s) << "waited again for an earlier frame's request";
  client.reset();
}

}  // namespace
}  // namespace engine
