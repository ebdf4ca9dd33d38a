#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>

namespace engine {

// A small generator that gives the same numbers for a seed on every machine.
class Random {
 public:
  // Decides what happens in the game.
  static Random& rules();
  // Decides only what is shown, so that watching a town does not change its course.
  static Random& display();

  explicit Random(std::uint64_t seed) : state_(seed) {}

  void seed(std::uint64_t seed) { state_ = seed; }

  // A whole number from low to high, both included. Gives low when high is below it.
  int range(int low, int high);
  // A real number from low up to, but not including, high.
  float real(float low = 0.f, float high = 1.f);

  // An element of a list that is not empty.
  template <class List>
  const auto& pick(const List& list) {
    return list[range(0, static_cast<int>(std::size(list)) - 1)];
  }
  template <class List>
  void shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
      std::swap(list[i], list[range(0, i)]);
    }
  }

  // Lets a test decide every draw: 0 gives the low end of a range, just under 1 the high end.
  // Pass null to go back to the generator.
  void setSource(std::function<double()> source) { source_ = std::move(source); }

 private:
  double unit();

  std::uint64_t state_;
  std::function<double()> source_;
};

}  // namespace engine
