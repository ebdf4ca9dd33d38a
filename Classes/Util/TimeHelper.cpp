#include "Classes/Util/TimeHelper.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <utility>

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

// Credits the time since the slot was last settled, less the seconds that the game has run.
void SettleTimeAway(int slot, int now) {
  const int last = GetIntData(kLastServerTime, slot, kUnset);
  // A town backed up before it was first settled comes back with 0: taken as a time, it would be
  // credited with decades away.
  if (last != kUnset && last != 0) {
    const std::int64_t away = std::int64_t{now} - last - GetIntData(kSecondsRun, slot, 0);
    if (away > 0) {
      SetIntData(kSecondsAway, slot, Saturated(GetIntData(kSecondsAway, slot, kUnset) + away));
    }
    SetIntData(kSecondsRun, slot, 0);
  }
  SetIntData(kLastServerTime, slot, now);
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
  startTime = static_cast<int>(engine::Clock::seconds());
  onlineTime = 0.f;
  ServerTime(true);
}

int TimeHelper::GetTime() const {
  return Saturated(std::int64_t{startTime} + static_cast<int>(onlineTime) + offset);
}

void TimeHelper::GetServerTime(const std::string& eventName) {
  ServerRequests::Instance().Post("/api/gettime", "", eventName);
}

void TimeHelper::ServerTime(bool ask, int timestamp) {
  if (ask) {
    GetServerTime(kServerTimeEvent);
  } else {
    offset = Saturated(std::int64_t{timestamp} - startTime - static_cast<int>(onlineTime));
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
  const std::optional<int> now = ServerReply(event).Int("timestamp");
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

std::string ToTimeString(int time) {
  const std::tm local = engine::Clock::localTime(time);
  char text[64];
  return {text, std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local)};
}

}  // namespace Helper
