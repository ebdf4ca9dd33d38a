/*
 * Turns game-server calls into form posts whose replies come back as events. doPost gives the
 * event name to the HTTP client as the tag, onHttpRequestCompleted posts the reply under that tag,
 * and the handlers bound in the constructor pick it up. OnRegistered stores the user id that later
 * requests carry, then starts the follow-up reads and any waiting coin change. Work that relies on
 * stored notes goes through AfterSave, which runs it after the write has been tried.
 */
#include "Classes/Services/HttpHelper.h"

#include <algorithm>
#include <utility>

#include "Classes/Data/DataManager.h"
#include "Classes/Util/FormBody.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Scheduler.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Settings.h"

using engine::Events;

namespace {

std::string s_baseUrl;

}  // namespace

HttpHelper& HttpHelper::Instance() {
  return Restartable<HttpHelper>::Get();
}

void HttpHelper::Destroy() {
  Restartable<HttpHelper>::Destroy();
}

// Trailing slashes go first, as the count depends on it: a scheme and host alone then hold two
// slashes and get "/app", while an address with a path holds three or more and stays as given.
void HttpHelper::SetBaseUrl(std::string url) {
  while (url.ends_with('/')) url.pop_back();
  // Players tend to give only the host.
  if (!url.empty() && std::ranges::count(url, '/') <= 2) url += "/app";
  s_baseUrl = std::move(url);
}

HttpHelper::HttpHelper(Restartable<HttpHelper>::Key)
    : channelId(SdkHelper::Instance().GetChannelId()) {
  Listen(ServiceEvent::kRegistered, &HttpHelper::OnRegistered);
  Listen(ServiceEvent::kPaidOrders, &HttpHelper::OnOrders);
  Listen(ServiceEvent::kRedeemed, &HttpHelper::OnAward);
  Listen(ServiceEvent::kLoginCounterRead, &HttpHelper::OnLoginState);
  Listen(ServiceEvent::kLoginCounterWritten, &HttpHelper::OnLoginStateSet);
  Listen(ServiceEvent::kReceiptChecked, &HttpHelper::OnReceiptChecked);
  Listen(ServiceEvent::kRealNameWanted, &HttpHelper::OnRealNameWanted);
  Listen(ServiceEvent::kRealNameChecked, &HttpHelper::OnRealNameChecked);
  Listen(ServiceEvent::kFishCoinsRead, &HttpHelper::OnCoinsRead);
  Listen(ServiceEvent::kFishCoinsWritten, &HttpHelper::OnCoinsWritten);
}

// The listeners were bound to the raw `this`, so they must be removed before the object is gone,
// or the next event would call into freed memory.
HttpHelper::~HttpHelper() {
  for (const engine::ListenerId listener : mListeners) Events::instance().remove(listener);
  engine::Scheduler::instance().unscheduleAll(this);
}

void HttpHelper::Listen(const char* eventName, void (HttpHelper::*handler)(const Event&)) {
  mListeners.push_back(Events::instance().listen(eventName, std::bind_front(handler, this)));
}

// The callback captures a weak pointer to a shared cell holding this client's address. The cell
// dies with the client, so lock() then fails and the work is skipped.
void HttpHelper::AfterSave(std::function<void(HttpHelper&, bool written)> work) {
  engine::Settings::instance().flushThen(
      [self = std::weak_ptr(mSelf), work = std::move(work)](bool written) {
        if (const std::shared_ptr<HttpHelper*> client = self.lock()) work(**client, written);
      });
}

void HttpHelper::SendOnceSaved(std::string eventName, std::function<void(HttpHelper&)> send) {
  AfterSave(
      [eventName = std::move(eventName), send = std::move(send)](HttpHelper& http, bool written) {
        // Mends sending after a failed save: a coin credit sent so was paid twice in the next run.
        if (!written) return Events::instance().post(eventName, Event());
        send(http);
      });
}

void HttpHelper::doPost(const std::string& path, const std::string& params,
                        const std::string& eventName, bool immediate) {
  // Without a base the whole URL stays empty, not a bare path. The post is still made, so the
  // failure reaches the caller through its event.
  const std::string url = s_baseUrl.empty() ? "" : s_baseUrl + path;
  engine::HttpClient::instance().post({url, params, eventName, immediate}, onHttpRequestCompleted);
}

void HttpHelper::onHttpRequestCompleted(const engine::HttpResponse& response) {
  // A body that does not open a JSON object, such as an HTML error page, counts as no reply even
  // when the transfer succeeded.
  const bool usable = response.succeeded && response.body.starts_with('{');
  Events::instance().post(response.tag, usable ? Event(response.body) : Event());
}

void HttpHelper::registerUser(const std::string& deviceId) {
  if (!deviceId.empty()) uuid = deviceId;
  if (uuid.empty()) return;
  const std::string channel = "AND" + std::to_string(channelId);
  doPost("/api/regist", FormBody().Add("uuid", uuid).Add("channelId", channel),
         ServiceEvent::kRegistered);
}

void HttpHelper::OnRegistered(const Event& event) {
  const std::optional<int> assigned = ServerReply(event).Int("userID");
  // A negative id is no account, and would be stored and sent with every request.
  if (!assigned || *assigned < 0) return;
  // Set before the event and the requests below, which read it.
  userID = *assigned;
  engine::Settings::instance().setInt(GlobalKey::kUserId, userID);
  Events::instance().post(ServiceEvent::kUserIdChanged);

  if (!DataManager::Instance().townName.empty()) queryUserPay();
  // Registration can be repeated, but the login counter is asked for only once per client.
  if (!std::exchange(mLoginStateAsked, true)) GetLoginState();
  UpdateFishCoin(0, true, kNoEvent);
  SendNextCoinChange();
}

void HttpHelper::QueryState(int stateId, const std::string& eventName) {
  doPost("/api/state", FormBody().Add("userID", userID).Add("stateId", stateId), eventName);
}

void HttpHelper::UpdateState(int stateId, std::int64_t value, const std::string& eventName) {
  doPost("/api/stateUpdate",
         FormBody().Add("userID", userID).Add("stateId", stateId).Add("stateData", value),
         eventName);
}

void HttpHelper::GetSkinData() {
  static constexpr const char* kSkinEvent = ServiceEvent::kSkinsRead;
  // Calls made before the reply share one listener. It removes itself after any reply, even an
  // unusable one, so a later call listens afresh.
  if (!Events::instance().hasListener(kSkinEvent)) {
    Events::instance().listen(kSkinEvent, [](const Event& event) {
      const std::optional<int> skins = ServerReply(event).IntState(PlayerState::kSkins);
      if (skins) DataManager::Instance().SetSkinData(*skins);
      Events::instance().removeAll(kSkinEvent);
    });
  }
  QueryState(PlayerState::kSkins, kSkinEvent);
}

void HttpHelper::SetSkinData(int /*unused*/) {
  UpdateState(PlayerState::kSkins, DataManager::Instance().GetSkinData(), kNoEvent);
}
