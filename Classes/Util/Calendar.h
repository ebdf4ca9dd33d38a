#pragma once

#include "engine/base/Clock.h"

namespace Helper {

// The times of claimed rewards are stored as seconds from this moment.
inline constexpr int kRewardEpoch = 1514739661;

// The number of a time's local day. It is stored, and counts 365 days to every year.
inline int GetDays(std::int64_t seconds) {
  const std::tm local = engine::Clock::localTime(seconds);
  return local.tm_year * 365 + local.tm_yday;
}

// The seconds since a time's local midnight.
inline int GetDaySeconds(std::int64_t seconds) {
  const std::tm local = engine::Clock::localTime(seconds);
  return (local.tm_hour * 60 + local.tm_min) * 60 + local.tm_sec;
}

}  // namespace Helper
