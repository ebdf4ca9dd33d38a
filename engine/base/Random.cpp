/*
 * Turns a 64-bit state into whole and real numbers, each scaled from one unit() draw that lies
 * from 0 up to, but not including, 1. The two shared generators start from a random seed.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {

Random& Random::rules() {
  static Random random(std::random_device{}());
  return random;
}

Random& Random::display() {
  static Random random(std::random_device{}());
  return random;
}

// SplitMix64, cut to the 53 bits that a double holds.
double Random::unit() {
  // The state does not move here, so the generator later resumes where it stopped.
  if (source_) return source_();
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  bits ^= bits >> 31;
  return static_cast<double>(bits >> 11) * 0x1p-53;
}

int Random::range(int low, int high) {
  if (high < low) return low;
  // In 64 bits, as the full int range holds 2^32 values. For 1 to 6 the count is 6, and a draw of
  // 0.5 gives step 3, so 4.
  const std::int64_t count = std::int64_t{high} - low + 1;
  const auto step = static_cast<std::int64_t>(unit() * static_cast<double>(count));
  return static_cast<int>(low + std::min(step, count - 1));
}

float Random::real(float low, float high) {
  const auto value = static_cast<float>(low + unit() * (double{high} - low));
  // Rounding to float can land on the excluded end.
  return value == high ? std::nextafter(high, low) : value;
}

}  // namespace engine
