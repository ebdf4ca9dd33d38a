#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "engine/base/Clock.h"

namespace Helper {

// The times of claimed rewards are stored as seconds from this moment.
inline constexpr int kRewardEpoch = 1514739661;

// A computer that has lost its time reads a clock before 1970, where the town's times stand for
// nothing (a good listed then reads as sold, a time away is reckoned from decades off): the game
// waits for the clock to be set. The clock's 0 is a time like any other.
inline bool ClockIsSet() {
  return engine::Clock::seconds() >= 0;
}

// A time moved by some seconds, held at the ends of 64 bits: a clock set far out, or a damaged
// saved time, must not wrap around.
inline std::int64_t AddSeconds(std::int64_t time, std::int64_t seconds) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(time, seconds, &sum)) return sum;
  return seconds > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
}

// The seconds from one time to another, held at the ends of 64 bits.
inline std::int64_t SecondsBetween(std::int64_t from, std::int64_t to) {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(to, from, &difference)) return difference;
  return to > from ? std::numeric_limits<std::int64_t>::max()
                   : std::numeric_limits<std::int64_t>::min();
}

// A time's local year, from 1900, and its day of the year, from 0. A time past the years that an
// int holds, some two billion years away, takes the nearest day that has a date.
struct LocalDay {
  std::int64_t year = 0;
  int yearDay = 0;
};
inline LocalDay GetLocalDay(std::int64_t seconds) {
  if (const std::optional<std::tm> local = engine::Clock::localTime(seconds)) {
    return {local->tm_year, local->tm_yday};
  }
  using Limits = std::numeric_limits<int>;
  return seconds < 0 ? LocalDay{Limits::min(), 0} : LocalDay{Limits::max(), 365};
}

// The number of a time's local day. It is stored, and counts 365 days to every year.
inline std::int64_t GetDays(std::int64_t seconds) {
  const LocalDay day = GetLocalDay(seconds);
  return day.year * 365 + day.yearDay;
}

// The seconds since a time's local midnight; 0 for a time that has no date.
inline int GetDaySeconds(std::int64_t seconds) {
  const std::optional<std::tm> local = engine::Clock::localTime(seconds);
  return local ? (local->tm_hour * 60 + local->tm_min) * 60 + local->tm_sec : 0;
}

}  // namespace Helper
