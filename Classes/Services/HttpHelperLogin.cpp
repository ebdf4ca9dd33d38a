// The login counter and the real-name check.

#include <limits>

#include "Classes/Services/HttpHelper.h"
#include "Classes/Util/BlockingNotice.h"
#include "Classes/Util/Calendar.h"
#include "Classes/Util/FormBody.h"
#include "Classes/Util/NativeCallbacks.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/ServiceEvents.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Clock.h"
#include "engine/storage/Settings.h"

using engine::Settings;

namespace {

// The counter that was last sent and not confirmed; the server may hold it or the one before.
// Kept so that one lost reply does not brand the next run "incompatible" every few seconds.
constexpr std::string_view kPendingCounter = "lgidPending";

constexpr std::size_t kIdentifierLength = 32;
// Reports are dated back, because the service refuses any that seem to lie in the future.
constexpr int kReportLeadSeconds = 60;

int NextCounter(int counter) {
  return counter < std::numeric_limits<int>::max() ? counter + 1 : 1;
}

}  // namespace

void HttpHelper::GetLoginState() {
  QueryState(PlayerState::kLoginCounter, ServiceEvent::kLoginCounterRead);
}

void HttpHelper::SetLoginState(int value) {
  UpdateState(PlayerState::kLoginCounter, value, ServiceEvent::kLoginCounterWritten);
}

void HttpHelper::ForgetLoginState() {
  Settings::instance().remove(GlobalKey::kLoginCounter);
  Settings::instance().remove(kPendingCounter);
}

void HttpHelper::OnLoginState(const Event& event) {
  const std::optional<int> onServer = ServerReply(event).IntState(PlayerState::kLoginCounter);
  if (!onServer) return;

  Settings& settings = Settings::instance();
  // Mends a lockout: a counter back from an older copy of the store is behind the server's as if
  // another device had played, so it cannot vouch for itself and is taken as a missing one.
  const int confirmed = settings.cameFromCopyApart(GlobalKey::kLoginCounter)
                            ? 0
                            : settings.getInt(GlobalKey::kLoginCounter);
  const bool ours = *onServer == confirmed || *onServer == settings.getInt(kPendingCounter);
  if (*onServer != 0 && confirmed != 0 && !ours) {
    StartBlockingNotice(this, "notice.incompatible");
    return;
  }
  const int next = NextCounter(*onServer);
  settings.setInt(GlobalKey::kLoginCounter, *onServer);
  settings.setInt(kPendingCounter, next);
  // A counter that this device could not note down would lock it out of the next run. Sent only
  // if nothing has noted another since: a later counter, the server's answer or forgetting all.
  const int note = ++mLoginNotes;
  AfterSave([note, confirmed = *onServer, next](HttpHelper& http, bool written) {
    const Settings& now = Settings::instance();
    const bool latest = note == http.mLoginNotes &&
                        now.getInt(GlobalKey::kLoginCounter) == confirmed &&
                        now.getInt(kPendingCounter) == next;
    if (written && latest) http.SetLoginState(next);
  });
}

void HttpHelper::OnLoginStateSet(const Event& event) {
  Settings& settings = Settings::instance();
  const std::optional<int> stored = ServerReply(event).Int("stateData");
  if (stored != NextCounter(settings.getInt(GlobalKey::kLoginCounter))) return;
  settings.setInt(GlobalKey::kLoginCounter, *stored);
  settings.remove(kPendingCounter);
  // Nothing waits on it: lost, the next run finds the server holding the counter still pending.
  settings.flushSoon();
}

std::string HttpHelper::ShortDeviceId() const {
  return uuid.substr(0, kIdentifierLength);
}

void HttpHelper::OnRealNameWanted(const Event&) {
  const Native::Person& person = Native::PersonToCheck();
  NppaCheck(ShortDeviceId(), person.name, person.idNumber);
}

void HttpHelper::NppaCheck(const std::string& ai, const std::string& name,
                           const std::string& idNum) {
  doPost("/api/nppaCheck", FormBody().Add("ai", ai).Add("name", name).Add("idNum", idNum),
         ServiceEvent::kRealNameChecked);
}

void HttpHelper::NppaQuery(const std::string& ai) {
  doPost("/api/nppaQuery", FormBody().Add("ai", ai), ServiceEvent::kRealNameQueried);
}

void HttpHelper::OnRealNameChecked(const Event& event) {
  // Mends a server that could not be reached being told nothing: the wait stood for its whole
  // timeline and went, and the player never learned why the form was still there.
  if (!event.hasText) return NppaCheckResult(ServiceEvent::kRealNameUnanswered);
  const Json reply = Json::Parse(event.text);
  const Json& result = reply["data"]["result"];
  const Json& person = result["pi"];
  const bool verified = reply["errcode"].AsInt(-1) == 0 && result["status"].AsInt(-1) == 0 &&
                        result.Has("pi") && (person.IsString() || person.IsNull());

  Settings& settings = Settings::instance();
  // A record opens the way to the towns, so a person the check turned down must not leave one.
  if (verified && ReplyForm::IsPersonId(person.AsString()) &&
      settings.getString(GlobalKey::kRealNameRecord).empty()) {
    settings.setString(GlobalKey::kRealNameRecord, person.AsString());
  }
  NppaCheckResult(verified ? 1 : 0);
}

void HttpHelper::NppaCheckResult(int result) {
  engine::Events::instance().post(ServiceEvent::kRealNameResult, result);
}

void HttpHelper::NppaLoginout(int no, const std::string& si, int bt, std::int64_t ot, int ct,
                              const std::string& di, const std::string& pi) {
  FormBody body;
  body.Add("no", no).Add("si", si).Add("bt", bt).Add("ot", ot);
  body.Add("ct", ct).Add("di", di).Add("pi", pi);
  doPost("/api/nppaLoginout", body, ServiceEvent::kPlayReported);
}

void HttpHelper::ReportPlay(bool started) {
  const std::string person = Settings::instance().getString(GlobalKey::kRealNameRecord);
  const int isGuest = person.empty() ? 1 : 0;
  NppaLoginout(1, ShortDeviceId(), started ? 1 : 0,
               Helper::AddSeconds(engine::Clock::seconds(), -kReportLeadSeconds), isGuest,
               ShortDeviceId(), person);
}
