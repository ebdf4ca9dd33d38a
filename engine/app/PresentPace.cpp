/*
 * Decides whether a frame is shown: an urgent one always is, an unchanged one otherwise not, and
 * slow changes wait out kSlowEvery unless input was recent.
 */
#include "engine/app/PresentPace.h"

namespace engine {

bool PresentPace::present(Clock::time_point now, const Frame& frame) {
  using Seconds = std::chrono::duration<float>;
  if (!frame.changed && !frame.urgent) return false;
  if (!frame.urgent && shownOnce_) {
    const bool playing = inputOnce_ && now - lastInput_ < kAfterInput;
    // Scaling the limits by this time compares speeds, not bare steps.
    const float since = Seconds(now - lastShown_).count();
    const bool fast = (frame.shift > 0.f && frame.shift >= kFastShift * since) ||
                      (frame.colourStep > 0 && frame.colourStep >= kFastFade * since);
    if (!playing && !fast && now - lastShown_ < kSlowEvery) return false;
  }
  shownOnce_ = true;
  lastShown_ = now;
  return true;
}

}  // namespace engine
