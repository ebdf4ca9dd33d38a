#include "Classes/Util/TimeHelper.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <optional>
#include <utility>

#include "Classes/Util/Calendar.h"
#include "Classes/Util/ServerReply.h"
#include "Classes/Util/ServerRequests.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Clock.h"
#include "engine/base/Scheduler.h"

namespace Helper {
namespace {

constexpr const char* kServerTimeEvent = "serverTime";
constexpr float kTickSeconds = 1.f;
constexpr float kResyncSeconds = 60.f;

constexpr int kUnset = -1;
constexpr std::string_view kLastServerTime = "lastServerTime";
constexpr std::string_view kSecondsRun = "delOfflineTime";
constexpr std::string_view kSecondsAway = "offlineTime";

engine::ListenerId s_serverTimelistener = 0;

// Time away counts only for towns that are far enough into the tutorial.
bool CountsTimeAway(int slot) {
  return GetIntData("YD4", slot, kUnset) != kUnset;
}

int Saturated(std::int64_t value) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

// Credits the time since the slot was last settled, less the seconds that the game has run. The
// time of the last settling is kept in 64 bits, so an absence across January 2038 still counts.
void SettleTimeAway(int slot, std::int64_t now) {
  const std::int64_t last = GetTimeData(kLastServerTime, slot, kUnset);
  // A saved 0 is a time like any other: a town first settled at the clock's 0 counts its time away
  // from then. A town backed up before it was first settled comes back with none (ArchivedKeys).
  if (last != kUnset) {
    const std::int64_t away =
        AddSeconds(SecondsBetween(last, now), -std::int64_t{GetIntData(kSecondsRun, slot, 0)});
    if (away > 0) {
      SetIntData(kSecondsAway, slot,
                 Saturated(AddSeconds(GetIntData(kSecondsAway, slot, kUnset), away)));
    }
    SetIntData(kSecondsRun, slot, 0);
  }
  SetTimeData(kLastServerTime, slot, now);
}

}  // namespace

TimeHelper& TimeHelper::Instance() {
  return Restartable<TimeHelper>::Get();
}

void TimeHelper::Destroy() {
  Restartable<TimeHelper>::Destroy();
}

TimeHelper::TimeHelper(Restartable<TimeHelper>::Key) {
  Init();
  auto& scheduler = engine::Scheduler::instance();
  scheduler.schedule(this, "localTime", kTickSeconds, [this](float dt) { OnTick(dt); });
  scheduler.schedule(this, "serverTime", kResyncSeconds, [this](float) { ServerTime(true); });
  s_serverTimelistener = engine::Events::instance().listen(
      kServerTimeEvent, std::bind_front(&TimeHelper::OnServerTime, this));
}

TimeHelper::~TimeHelper() {
  engine::Scheduler::instance().unscheduleAll(this);
  engine::Events::instance().remove(s_serverTimelistener);
}

void TimeHelper::Init() {
  startTime = engine::Clock::seconds();
  onlineTime = 0.f;
  ServerTime(true);
}

std::int64_t TimeHelper::GetTime() const {
  return AddSeconds(AddSeconds(startTime, static_cast<int>(onlineTime)), offset);
}

void TimeHelper::GetServerTime(const std::string& eventName) {
  ServerRequests::Instance().Post("/api/gettime", "", eventName);
}

void TimeHelper::ServerTime(bool ask, std::int64_t timestamp) {
  if (ask) {
    GetServerTime(kServerTimeEvent);
  } else {
    offset = SecondsBetween(AddSeconds(startTime, static_cast<int>(onlineTime)), timestamp);
  }
}

void TimeHelper::OnTick(float dt) {
  UpdateOnlineTime(dt);
  for (int slot = 0; slot < UserData::kSlotCount; ++slot) {
    if (!CountsTimeAway(slot)) continue;
    const std::int64_t secondsRun = GetIntData(kSecondsRun, slot, kUnset);
    SetIntData(kSecondsRun, slot, Saturated(secondsRun + 1));
  }
}

void TimeHelper::OnServerTime(const engine::EventData& event) {
  // Read in 64 bits: read as an int, a time past January 2038 was taken for no answer.
  const std::optional<std::int64_t> now = ServerReply(event).Int64("timestamp");
  if (event.hasText && !now) return;
  if (now) {
    hasNetwork = true;
    ServerTime(false, *now);
  }

  // After a failed first request the time away waits for a later run.
  if (std::exchange(firstReplySeen, true)) return;
  for (int slot = 0; now && slot < UserData::kSlotCount; ++slot) {
    if (CountsTimeAway(slot)) SettleTimeAway(slot, *now);
  }
  UserData::Save();
}

std::string ToTimeString(std::int64_t time) {
  const std::optional<std::tm> local = engine::Clock::localTime(time);
  if (!local) return {};
  char text[64];
  return {text, std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &*local)};
}

}  // namespace Helper
