#pragma once

#include <cmath>

// A message from one entity to another.
struct Telegram {
  // The same message sent twice within this many seconds counts once.
  static constexpr double kSmallestDelay = 0.25;

  bool operator==(const Telegram& other) const {
    return std::abs(dispatchTime - other.dispatchTime) < kSmallestDelay && sender == other.sender &&
           receiver == other.receiver && msg == other.msg;
  }
  bool operator<(const Telegram& other) const {
    return !(*this == other) && dispatchTime < other.dispatchTime;
  }

  int sender = -1;
  int receiver = -1;
  int msg = -1;
  double dispatchTime = 0;  // On the wall clock; 0 for a message delivered at once.
  void* extraInfo = nullptr;
};
