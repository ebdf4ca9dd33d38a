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
