#pragma once

#include <algorithm>
#include <chrono>

namespace engine {

// When a window shows a frame that differs from the last one shown. Slow motion (adventurers on a
// street, a figure's own frames, a glow) is shown some fifteen times a second rather than in every
// frame; what the player does, and anything that moves or fades fast, in every frame that changes.
// The rules run every frame whatever is shown.
class PresentPace {
 public:
  using Clock = std::chrono::steady_clock;

  // Slow motion is shown at most this often: every fourth frame at 60 frames a second.
  static constexpr Clock::duration kSlowEvery = std::chrono::milliseconds(62);
  // After the last touch, wheel or key: a button's highlight, a drag, a scroll running on after
  // the finger left, a dialog opening.
  static constexpr Clock::duration kAfterInput = std::chrono::milliseconds(1500);
  // Faster than this, in pixels a second or colour steps a second, motion is shown in every frame.
  static constexpr float kFastShift = 150.f;
  static constexpr float kFastFade = 600.f;

  struct Frame {
    // It differs from the last one shown.
    bool changed = false;
    // It must be shown: the window was uncovered or resized, the scene changed.
    bool urgent = false;
    // How far it moved from the last one shown, in pixels and colour steps; 0 when its quads
    // differ.
    float shift = 0.f;
    int colourStep = 0;
  };

  // A frame held back for its pictures is tried again this soon after its input was handled,
  // rather than a frame later: what it waits for is mostly being decoded, and is ready at some
  // moment within the frame. From the late town with xdotool's instant click, the recruiting
  // screen's room (1950 by 900) was decoded between 18 and 35 ms after the click, and the screen
  // waited for the frame that began at 33-35 ms; now it shows 40-44 ms after the click, not 50-53.
  static constexpr Clock::duration kHeldRetry = std::chrono::milliseconds(4);

  // When the next frame begins, given when this one's input was handled and how long a frame
  // lasts: a frame later, or kHeldRetry later when this one was held back for its pictures.
  static Clock::time_point nextFrame(Clock::time_point handled, Clock::duration frame, bool held) {
    return handled + (held ? std::min(frame, kHeldRetry) : frame);
  }

  // Something the player did: a touch, its motion, the wheel, a key.
  void input(Clock::time_point now) {
    inputOnce_ = true;
    lastInput_ = now;
  }
  // True when the frame is to be shown, which the caller then does.
  bool present(Clock::time_point now, const Frame& frame);

 private:
  bool inputOnce_ = false;
  bool shownOnce_ = false;
  Clock::time_point lastInput_;
  Clock::time_point lastShown_;
};

}  // namespace engine
