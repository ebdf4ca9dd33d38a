#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Classes/Services/HttpHelper.h"
#include "Classes/View/ShellView.h"
#include "engine/net/HttpClient.h"
#include "server/GameServer.h"
#include "tests/support/RulesTest.h"

// RulesTest with the real game server, in memory and on the same clock. Replies arrive only inside
// Settle(), Step() and Wait(), and so do the requests sent once a save has reached the disk.
class OnlineTest : public RulesTest {
 protected:
  OnlineTest();
  ~OnlineTest() override;

  static HttpHelper& Http() { return HttpHelper::Instance(); }

  // Delivers every reply, also to the requests that replies cause.
  static void Settle();
  // Delivers the replies to the requests sent so far, and no more.
  static void Step();
  // Lets whole seconds pass on the clock and the scheduler.
  void Wait(int seconds);

  static void Register(const std::string& deviceId = "device");
  // Ends the run, losing the replies under way. The store and the server carry on.
  static void StartNewRun();

  // A PlayerState of the registered user, straight from and to the server.
  static std::optional<std::int64_t> ServerState(int stateId);
  static void SetServerState(int stateId, std::int64_t value);

  // Collects what is posted under the name from now on.
  const std::vector<engine::EventData>& Record(const std::string& eventName);

  server::GameServer gameServer;
  // Every request so far.
  std::vector<engine::HttpRequest> requests;
  // Requests with these reply events fail without reaching the server.
  std::set<std::string> unreachable;
  // The transient messages shown so far.
  std::vector<std::string> tips;

 private:
  std::unique_ptr<ShellView> view_;
  std::map<std::string, std::vector<engine::EventData>> recorded_;
};
