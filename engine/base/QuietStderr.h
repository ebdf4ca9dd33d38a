#pragma once

namespace engine {

// Discards standard error while it lives. The system's display and sound libraries complain there
// about each driver they try, and the game says what matters in one line of its own. With the
// debug log on, nothing is discarded.
class QuietStderr {
 public:
  QuietStderr();
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;
  ~QuietStderr();

 private:
  int saved_ = -1;
};

}  // namespace engine
