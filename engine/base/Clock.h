#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>

namespace engine {

// The one wall clock. Nothing else reads the system's time, so tests can replace it.
class Clock {
 public:
  // Seconds since 1970, with a fraction.
  static double now();
  // The whole seconds of now(), held at the ends of 64 bits for a clock set beyond them.
  static std::int64_t seconds();
  // The whole seconds of a time, toward zero, held at the ends of 64 bits; 0 for no number.
  static std::int64_t wholeSeconds(double time);

  // The calendar date and time of day in the player's time zone; none for a time whose year an
  // int cannot hold, some two billion years away.
  static std::optional<std::tm> localTime(std::int64_t unixSeconds);

  // Pass null to go back to the system's time.
  static void setSource(std::function<double()> source);
};

}  // namespace engine
