#pragma once

// What a grabber sees of a window: how many distinct pictures it showed, how far apart in time,
// and how far what moves in them moved from one picture to the next. Knows nothing of X: it is
// given the screen's pixels, 32 bits each (blue, green, red, unused), as each poll read them.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace screenpoll {

// One read of the screen: `width` by `height` pixels, `stride` bytes a row.
struct Grab {
  const std::uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

// A piece of the picture is looked for this far from where it was, in pixels each way, at every
// place...
inline constexpr int kSearch = 8;
// ...and, where it is not found so near, this far on a picture a quarter the size, then at every
// place about the best three found there: a map dragged at a hand's speed, or a frame missed while
// it moves, steps 10 to 25 pixels a picture, and a nearer search alone does not see those steps.
inline constexpr int kFarSearch = 32;
inline constexpr int kCoarse = 4;
// Pieces of the picture are squares of this many pixels a side.
inline constexpr int kBlock = 16;
// At most this many changed squares are followed in each new picture, spread over all that
// changed, so that the grabber keeps up with sixty pictures a second.
inline constexpr int kFollowed = 96;

// How far, in pixels, a square moved between two grey pictures of the same size, the distance
// rounded to the nearest pixel; -1 when it did not simply move (it changed in place, as a figure's
// next pose does, or is too plain to tell where it went). `left`, `top` are the square's place in
// `now`, which must lie inside it; only places within the picture are looked at.
int stepOfSquare(std::span<const std::uint8_t> before, std::span<const std::uint8_t> now,
                 int width, int left, int top);

class Pictures {
 public:
  // Steps of 0 up to kFarSearch pixels and more (the last counts all beyond).
  using Steps = std::array<std::uint64_t, kFarSearch + 2>;

  // A read of the screen at `seconds` (any clock). True when it shows a picture unlike the last
  // one read.
  bool add(const Grab& grab, double seconds);

  std::uint64_t pictures() const { return pictures_; }
  // The longest time between two pictures, in seconds, from the first new picture on.
  double longestGap() const { return longestGap_; }
  // How many followed squares moved each number of pixels, over all the pictures.
  const Steps& steps() const { return steps_; }
  // The step that this share of the squares that moved (a step of 1 or more) did not pass.
  int stepAtShare(double share) const;
  std::uint64_t moved() const;

 private:
  void follow(const Grab& grab);

  std::vector<std::uint8_t> last_;
  std::vector<std::uint8_t> grey_, greyBefore_;
  int width_ = 0, height_ = 0;
  bool any_ = false;
  std::uint64_t pictures_ = 0;
  double lastPicture_ = -1.;
  double longestGap_ = 0.;
  Steps steps_{};
};

// The share of a window's pixels in `now` that are as they are in `then`, both of the same size.
double shareAlike(const Grab& then, const Grab& now);

}  // namespace screenpoll
