#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/base/Forever.h"

namespace engine {
namespace {

struct ClockSource {
  std::function<double()> read;
};

}  // namespace

double Clock::now() {
  if (const auto& read = forever<ClockSource>().read) return read();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::int64_t Clock::seconds() {
  return wholeSeconds(now());
}

std::int64_t Clock::wholeSeconds(double time) {
  using Limits = std::numeric_limits<std::int64_t>;
  // 2^63, the first double past the largest 64-bit value; converting it or more is undefined.
  constexpr double kBeyond = 0x1p63;
  if (std::isnan(time)) return 0;
  if (time >= kBeyond) return Limits::max();
  if (time <= -kBeyond) return Limits::min();
  return static_cast<std::int64_t>(time);
}

std::optional<std::tm> Clock::localTime(std::int64_t unixSeconds) {
  const std::time_t time = unixSeconds;
  std::tm result{};
  // Where it fails, the year it leaves behind is cut to an int, and reckoning with it overflowed.
  if (!localtime_r(&time, &result)) return std::nullopt;
  return result;
}

void Clock::setSource(std::function<double()> source) {
  forever<ClockSource>().read = std::move(source);
}

}  // namespace engine
