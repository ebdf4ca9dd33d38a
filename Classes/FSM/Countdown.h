#pragma once

// Runs a timer down. The end is reported one call after the timer reaches zero, where it then
// stays.
inline bool CountDown(float& timer, float dt) {
  if (timer > 0.f) {
    timer -= dt;
    return false;
  }
  timer = 0.f;
  return true;
}
