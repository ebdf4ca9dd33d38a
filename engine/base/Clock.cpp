#include "engine/base/Clock.h"

#include <chrono>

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

std::tm Clock::localTime(std::int64_t unixSeconds) {
  const std::time_t time = unixSeconds;
  std::tm result{};
  localtime_r(&time, &result);
  return result;
}

void Clock::setSource(std::function<double()> source) {
  forever<ClockSource>().read = std::move(source);
}

}  // namespace engine
