/*
 * Joins the game's HTTP client to a game server owned by the test and turns their asynchronous
 * exchange into calls that return once the replies are handled. The constructor clears what an
 * earlier run left before it installs the tip recorder, the server's address and the interceptor;
 * the destructor undoes these. Helpers that talk to the server send a request and then call
 * Settle.
 */
#include "tests/support/OnlineTest.h"

#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/TimeHelper.h"
#include "engine/base/Clock.h"
#include "engine/base/MessageBox.h"
#include "engine/base/Scheduler.h"
#include "engine/storage/Settings.h"

using engine::Events;
using engine::HttpClient;

namespace {

class TipRecorder : public ShellView {
 public:
  explicit TipRecorder(std::vector<std::string>& tips) : tips_(tips) {}
  void ShowTip(const std::string& text) override { tips_.push_back(text); }

 private:
  std::vector<std::string>& tips_;
};

server::GameServer::Options OnTheEnginesClock() {
  server::GameServer::Options options;
  options.clock = engine::Clock::seconds;
  return options;
}

}  // namespace

OnlineTest::OnlineTest()
    : gameServer(OnTheEnginesClock()), view_(std::make_unique<TipRecorder>(tips)) {
  StartNewRun();
  ShellView::Install(view_.get());
  HttpHelper::SetBaseUrl(gameServer.baseUrl());
  // Each request is recorded first, even one whose tag is in unreachable; that one gets a default
  // response, while nullopt lets the others go on.
  HttpClient::instance().setInterceptor([this](const engine::HttpRequest& request) {
    requests.push_back(request);
    return unreachable.contains(request.tag) ? std::optional(engine::HttpResponse()) : std::nullopt;
  });
}

OnlineTest::~OnlineTest() {
  StartNewRun();
  HttpClient::instance().setInterceptor(nullptr);
  HttpHelper::SetBaseUrl("");
  ShellView::Install(nullptr);
}

// As between the game's frames, the store is polled after the replies: a request that waits for
// its save to reach the disk is sent from there.
void OnlineTest::Settle() {
  do {
    HttpClient::instance().settle();
    engine::Settings::instance().settle();
  } while (!HttpClient::instance().idle());
}

// One round only: a request sent by a reply's handler or by the store's poll is left for the next
// Step or Settle.
void OnlineTest::Step() {
  HttpClient::instance().waitForReplies();
  HttpClient::instance().poll();
  engine::Settings::instance().poll();
}

void OnlineTest::Wait(int seconds) {
  Settle();
  // Time moves a second at a time, so Wait(3) settles after each of three ticks and replies are
  // handled before the next timers run.
  for (int i = 0; i < seconds; ++i) {
    now += 1;
    engine::Scheduler::instance().advance(1.f);
    Settle();
  }
}

void OnlineTest::Register(const std::string& deviceId) {
  Http().registerUser(deviceId);
  Settle();
}

void OnlineTest::StartNewRun() {
  HttpClient::instance().waitForReplies();
  HttpClient::instance().reset();
  Helper::TimeHelper::Destroy();
  HttpHelper::Destroy();
  SdkHelper::Destroy();
  // This cache is static, so it is cleared separately from the HttpHelper instance.
  HttpHelper::s_archiveMapCache.clear();
  engine::takeMessage();
}

std::optional<std::int64_t> OnlineTest::ServerState(int stateId) {
  std::optional<std::int64_t> state;
  const auto listener = Events::instance().listen("testState", [&](const engine::EventData& event) {
    state = ServerReply(event).State(stateId);
  });
  Http().QueryState(stateId, "testState");
  Settle();
  // The listener writes to a local variable, so it must be gone before the function returns.
  Events::instance().remove(listener);
  return state;
}

void OnlineTest::SetServerState(int stateId, std::int64_t value) {
  Http().UpdateState(stateId, value, HttpHelper::kNoEvent);
  Settle();
}

const std::vector<engine::EventData>& OnlineTest::Record(const std::string& eventName) {
  const auto [events, isNew] = recorded_.try_emplace(eventName);
  // Only the first call for a name adds a listener, so events sent before it are missed and later
  // calls do not record twice.
  if (isNew) {
    Events::instance().listen(eventName, [&list = events->second](const engine::EventData& event) {
      list.push_back(event);
    });
  }
  return events->second;
}
