#pragma once

#include <algorithm>
#include <chrono>

namespace engine {

// When a window shows a frame: every frame that differs from the last one shown, whatever moves
// in it and however slowly, so that a walker or a scrolling road steps a pixel or two a picture and
// never four or more; and a frame that must be shown (the window uncovered or resized, the scene
// changed) even when it does not differ. The input itself never asks for a picture: a pointer
// moving over nothing that changes what is drawn costs no frame. The rules run every frame whatever
// is shown.
class PresentPace {
 public:
  using Clock = std::chrono::steady_clock;

  struct Frame {
    // It differs from the last one shown.
    bool changed = false;
    // It must be shown: the window was uncovered or resized, the scene changed.
    bool urgent = false;
  };

  // A frame held back for its pictures is tried again this soon after its input was handled,
  // rather than a frame later: what it waits for is mostly being decoded, and is ready at some
  // moment within the frame. From the late town with xdotool's instant click, the recruiting
  // screen's room (1950 by 900) was decoded between 18 and 35 ms after the click, and the screen
  // waited for the frame that began at 33-35 ms; now it shows 40-44 ms after the click, not 50-53.
  static constexpr Clock::duration kHeldRetry = std::chrono::milliseconds(4);

  // When the next frame begins, given when this one began, when its input was handled and how
  // long a frame lasts: a frame after it began, or kHeldRetry after its input when it was held back
  // for its pictures. Counted from its input, a frame whose input took long put the next one off
  // by as much: the pointer coming over a building's door, whose room is made ahead then, showed
  // the next picture 19-20 ms after the one before.
  static Clock::time_point nextFrame(Clock::time_point began, Clock::time_point handled,
                                     Clock::duration frame, bool held) {
    return held ? handled + std::min(frame, kHeldRetry) : began + frame;
  }

  // True when the frame is to be shown, which the caller then does.
  static bool present(const Frame& frame) { return frame.changed || frame.urgent; }
};

}  // namespace engine
