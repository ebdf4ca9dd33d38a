#pragma once

#include <cstdint>
#include <string>

#include "Classes/Util/Restartable.h"
#include "engine/base/Events.h"

namespace Helper {

// The game clock, which rewards and limits trust. It starts from the device's time and follows the
// server's once that has answered. It also adds up each slot's time away ("offlineTime").
class TimeHelper {
 public:
  // The first call asks the server for the time and starts the clock's schedules.
  static TimeHelper& Instance();
  // Drops the clock, so that the next Instance() starts as in a new run.
  static void Destroy();

  explicit TimeHelper(Restartable<TimeHelper>::Key);
  ~TimeHelper();

  // Seconds since 1970. Kept in 64 bits: an int would stop in January 2038.
  std::int64_t GetTime() const;
  // The server has told the time at least once in this run.
  bool IsHasNetwork() const { return hasNetwork; }

  // Asks for the server's time; the reply, with "timestamp", arrives as the named event.
  static void GetServerTime(const std::string& eventName);
  // Asks the server again, or else sets the clock to the timestamp.
  void ServerTime(bool ask, std::int64_t timestamp = 0);
  void UpdateOnlineTime(float dt) { onlineTime += dt; }
  void Init();

 private:
  void OnTick(float dt);
  void OnServerTime(const engine::EventData& event);

  std::int64_t offset = 0;
  std::int64_t startTime = 0;
  float onlineTime = 0.f;
  bool hasNetwork = false;
  // Only the first reply of a run settles the time away.
  bool firstReplySeen = false;
};

// The local date and time, as "2026/01/31 08:05:00".
std::string ToTimeString(std::int64_t time);

}  // namespace Helper
