/*
 * Runs a one-second timer on the owner that reports the time left and stops itself at the end.
 */
#include "Classes/UI/Offline/Countdown.h"

#include <algorithm>

#include "engine/base/Clock.h"

void CountDownTo(Node& owner, std::int64_t endTime, std::function<void(int)> show) {
  static constexpr std::string_view kTimer = "exploreTime";
  const std::function<void()> tick = [&owner, endTime, show = std::move(show)] {
    const double left = std::max(static_cast<double>(endTime) - engine::Clock::now(), 0.0);
    // The fraction is cut off, so 0.6 seconds left is reported as 0, and that same tick ends the
    // timer.
    show(static_cast<int>(left));
    if (left < 1) owner.unschedule(kTimer);
  };
  // Scheduled before the first tick, so that an end time already past can unschedule it at once.
  owner.schedule(kTimer, 1.f, tick);
  tick();
}
