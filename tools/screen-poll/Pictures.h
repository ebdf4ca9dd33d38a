#pragma once

// What a grabber sees of a window: how many distinct pictures it showed, how far apart in time,
// and how far what moves in them moved from one picture to the next. Knows nothing of X: it is
// given the screen's pixels, 32 bits each (blue, green, red, unused), as each poll read them.

#include <array>
#include <cstdint>
#include <optional>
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
// A square found past 2 pixels away counts that step only where it fits there this many times
// better than at every place within 2 pixels, and else the best of those. A square that a nearly
// straight edge crosses (a hat's brim, a staff) fits almost as well anywhere along the edge: one
// whose edge moved half a pixel, or turned a little, read steps of 3 to 6 pixels, fitting there
// 1.0 to 2.2 times better. Art moved by 3 pixels fits far better there than 2 pixels off: the
// squares of a figure sliding in, mostly 5 to 40 times.
struct Ratio {
  long numerator, denominator;
};
inline constexpr Ratio kClearlyBetter{5, 2};

// Where a square came from: it stood `dx`, `dy` pixels away (right and down) in the picture before.
struct Move {
  int dx = 0, dy = 0;
  // The distance, rounded to the nearest pixel.
  int step() const;
};

// How a square moved between two grey pictures of the same size; none when it did not simply move
// (it changed in place, as a figure's next pose does, or is too plain to tell where it went).
// `left`, `top` are the square's place in `now`, which must lie inside it; only places within the
// picture are looked at.
std::optional<Move> moveOfSquare(std::span<const std::uint8_t> before,
                                 std::span<const std::uint8_t> now, int width, int left, int top);
// The move to count of a square found to have made `move`: the same, or where it steps past 2
// pixels and does not fit there kClearlyBetter than within 2 pixels, the best place within 2.
Move confirmedMove(std::span<const std::uint8_t> before, std::span<const std::uint8_t> now,
                   int width, int left, int top, Move move);
// The same as a step in pixels, -1 for none.
int stepOfSquare(std::span<const std::uint8_t> before, std::span<const std::uint8_t> now, int width,
                 int left, int top);

// What a square that stepped past 2 pixels is:
// - kCut: part of a cut or a fade, a picture in which most of the window changed and most of that
//   did not simply move; a square found far away fits there by chance.
// - kAlone: no square beside it moved alike (within a pixel each way): a part that moves by itself,
//   smaller than two squares (a limb swung, a spark, a number), or a chance fit (a figure gone from
//   a ground that repeats itself).
// - kFast: moved together with a square beside it, and where it came from had stepped past 2
//   pixels in the picture before as well: a motion faster than 2 pixels a picture at sixty a
//   second by its design (a figure sliding in or running off, a map dragged).
// - kStart: moved together, where it came from had stood still or not simply moved in the
//   picture before: a motion that began at speed (a figure sliding in), or something shown anew.
// - kJump: moved together, past 2 pixels after a step of 1 or 2: a walker or a scroll that jumped
//   (a frame late, or a picture missed), or a figure's pose changed at once from one that moved
//   slowly. The walkers' and scrolls' jumps are among these.
enum class FarKind { kCut, kAlone, kFast, kStart, kJump };

// A followed square that stepped past 2 pixels: when the picture before it was first read and last
// read, when its own was read, its place in its own, where it came from and what it is. A read late
// after the last one may have missed a picture between.
struct FarStep {
  double shown = 0., polled = 0., at = 0.;
  int left = 0, top = 0;
  Move move;
  FarKind kind = FarKind::kJump;
};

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
  // How many followed squares moved each number of pixels, over all the pictures but cuts.
  const Steps& steps() const { return steps_; }
  // Of the squares counted there past 2 pixels, those alone, of fast motions, of motions begun and
  // the jumps; and the pictures that were cuts or fades, whose squares count no step.
  std::uint64_t alone() const { return alone_; }
  std::uint64_t fastSteps() const { return fast_; }
  std::uint64_t starts() const { return starts_; }
  std::uint64_t jumps() const { return jumps_; }
  std::uint64_t cuts() const { return cuts_; }
  // The step that this share of the squares that moved (a step of 1 or more) did not pass.
  int stepAtShare(double share) const;
  std::uint64_t moved() const;

  // Keeps each square that stepped past 2 pixels (farSteps()), to trace what it was.
  void keepFarSteps(bool keep) { keepFar_ = keep; }
  const std::vector<FarStep>& farSteps() const { return far_; }

 private:
  void follow(const Grab& grab, double seconds);

  std::vector<std::uint8_t> last_;
  // The grey of this picture, the one before and the one before that.
  std::vector<std::uint8_t> grey_, greyBefore_, greyOlder_;
  bool older_ = false;
  std::uint64_t alone_ = 0, fast_ = 0, starts_ = 0, jumps_ = 0, cuts_ = 0;
  int width_ = 0, height_ = 0;
  bool any_ = false;
  std::uint64_t pictures_ = 0;
  double lastPicture_ = -1.;
  // When the picture before was first read, and the last read of the screen.
  double shown_ = 0., lastRead_ = 0.;
  bool keepFar_ = false;
  std::vector<FarStep> far_;
  double longestGap_ = 0.;
  Steps steps_{};
};

// The share of a window's pixels in `now` that are as they are in `then`, both of the same size.
double shareAlike(const Grab& then, const Grab& now);
// The share of the pixels in `now` that differ from `then`, of the same size, by more than
// `levels` in a colour: a picture that answers a click (a spark at the finger, a button pressed
// down) against one in which something only drifted by a part of a pixel, as a slow pulse does.
double shareChanged(const Grab& then, const Grab& now, int levels);
// What counts as the same screen in two pictures: squares of `side` pixels found in the other
// within `reach` pixels each way of their place, their colours `levels` apart on average at most
// once each square's own average is taken away, all but `tolerance` of those not plain either way;
// and the
// picture that a picture is held against, the first read `later` seconds after it or the last.
struct Whole {
  int side = 4;
  int reach = 8;
  int levels = 30;
  double tolerance = 0.05;
  double later = 0.1;
  // Squares whose pixels lie this close to their average on average are plain, and not counted.
  int plain = 8;
};
// Of the pictures a window showed from a click on (the one before the click first, the screen as
// it settled last), each read at `seconds`, the first of the screen that the click opened whole:
// the same screen as the picture read a little later (what moves behind it or within it, a walker,
// a crowd, a spark, a pop-up growing its last pixels into place, is still the same screen); none
// when none of them is.
std::optional<std::size_t> firstWhole(std::span<const Grab> shown, std::span<const double> seconds,
                                      const Whole& whole = {});
// What a strict grabber takes for the screen that a click opened, and its rule for the screen
// whole: the pixels that the click changed by more than `levels` in a colour and that then held
// still (read `settled` seconds after the press, and the same in every read after it until `still`
// seconds), kept to the box that they fill (the rows at least half as full of them as the
// fullest, then the columns at least half full within those rows), are the screen; a picture
// shows it whole where `share` of them are within `levels` of the settled picture. Figures that
// walk on to where they stand a second on (a shop's visitors, the square's crowd) are what moves in
// a picture, not the screen: the pixels of the screen that change by more than `levels` in at least
// `walked` of the pictures after it up to the settled one, and those within `reach` pixels of them,
// are left out of that picture's judging where they are at most `motion` of the screen. A dim or a
// fade changes all the screen at once, and a part drawn late changes once, so neither is left out.
struct Strict {
  int levels = 8;
  double share = 0.99;
  double settled = 1.0;
  double still = 2.2;
  // A click that changed fewer pixels than this opened no screen to judge.
  long least = 2000;
  int walked = 3;
  int reach = 4;
  double motion = 0.25;
};
// Marks in `moving` (a byte a pixel, `now`'s size) each pixel of `now` unlike the settled picture.
void markMoving(const Grab& settled, const Grab& now, std::vector<std::uint8_t>& moving);
// Of `pictures`, read after the press on the screen that stood as `before`, in order, the first of
// the screen whole by the strict rule, against the settled picture and the pixels that moved after
// it, what walks on in the pictures after each left out; none when none is, or when the click
// changed too little to judge.
std::optional<std::size_t> firstStrictlyWhole(const Grab& before, std::span<const Grab> pictures,
                                              const Grab& settled,
                                              std::span<const std::uint8_t> moving,
                                              const Strict& strict = {});
// A picture a `by`-th the size each way, each of its pixels the average of those it stands for
// (packed, `width / by` pixels a row): a pixel in four taken alone made a crowd's figures that
// moved by part of a pixel read as another picture.
std::vector<std::uint8_t> shrunk(const Grab& grab, int by);
// `grab`'s pixels from `left`, `top` on, as large as `size`.
Grab partOf(const Grab& grab, int left, int top, int width, int height);

}  // namespace screenpoll
