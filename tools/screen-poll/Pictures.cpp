#include "Pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace screenpoll {

namespace {

int rowBytes(const Grab& grab) {
  return grab.width * 4;
}

void toGrey(const Grab& grab, std::vector<std::uint8_t>& grey) {
  grey.resize(static_cast<std::size_t>(grab.width) * grab.height);
  for (int y = 0; y < grab.height; ++y) {
    const std::uint8_t* row = grab.pixels + static_cast<std::ptrdiff_t>(y) * grab.stride;
    std::uint8_t* out = grey.data() + static_cast<std::ptrdiff_t>(y) * grab.width;
    for (int x = 0; x < grab.width; ++x) {
      const std::uint8_t* pixel = row + x * 4;
      out[x] = static_cast<std::uint8_t>((pixel[2] * 77 + pixel[1] * 150 + pixel[0] * 29) >> 8);
    }
  }
}

// The sum of the differences between the square of `now` at (left, top) and that of `before` at
// (left - dx, top - dy): small where what is in the square now was there before. Once past
// `enough` the rest is not added up: that place is no better than one already found.
int difference(std::span<const std::uint8_t> before, std::span<const std::uint8_t> now, int width,
               int left, int top, int dx, int dy, int enough = std::numeric_limits<int>::max()) {
  int sum = 0;
  for (int y = 0; y < kBlock && sum <= enough; ++y) {
    const std::uint8_t* a = now.data() + static_cast<std::ptrdiff_t>(top + y) * width + left;
    const std::uint8_t* b =
        before.data() + static_cast<std::ptrdiff_t>(top + y - dy) * width + left - dx;
    for (int x = 0; x < kBlock; ++x) sum += std::abs(a[x] - b[x]);
  }
  return sum;
}

// How much the square varies within itself: a plain square matches anywhere.
int texture(std::span<const std::uint8_t> now, int width, int left, int top) {
  int sum = 0;
  for (int y = 0; y < kBlock; ++y) {
    const std::uint8_t* a = now.data() + static_cast<std::ptrdiff_t>(top + y) * width + left;
    for (int x = 0; x + 1 < kBlock; ++x) sum += std::abs(a[x + 1] - a[x]);
    if (y + 1 < kBlock) {
      for (int x = 0; x < kBlock; ++x) sum += std::abs(a[x + width] - a[x]);
    }
  }
  return sum;
}

}  // namespace

int Move::step() const {
  return static_cast<int>(std::lround(std::hypot(dx, dy)));
}

int stepOfSquare(std::span<const std::uint8_t> before, std::span<const std::uint8_t> now, int width,
                 int left, int top) {
  const auto move = moveOfSquare(before, now, width, left, top);
  return move ? move->step() : -1;
}

std::optional<Move> moveOfSquare(std::span<const std::uint8_t> before,
                                 std::span<const std::uint8_t> now, int width, int left, int top) {
  const int height = static_cast<int>(now.size()) / width;
  const int still = difference(before, now, width, left, top, 0, 0);
  if (still == 0) return Move{};
  // Two grey levels a pixel between neighbours, on average: flatter than that is sky or a panel.
  if (texture(now, width, left, top) < kBlock * kBlock * 2) return std::nullopt;
  // Only places whose square lies within the picture before.
  auto within = [&](int dx, int dy) {
    return left - dx >= 0 && top - dy >= 0 && left - dx + kBlock <= width &&
           top - dy + kBlock <= height;
  };
  int best = std::numeric_limits<int>::max();
  int bestDx = 0, bestDy = 0;
  auto consider = [&](int dx, int dy) {
    if (!within(dx, dy)) return;
    const int sum = difference(before, now, width, left, top, dx, dy, best);
    // Of two places that match as well, the nearer: a patterned ground repeats itself.
    if (sum < best || (sum == best && dx * dx + dy * dy < bestDx * bestDx + bestDy * bestDy)) {
      best = sum;
      bestDx = dx;
      bestDy = dy;
    }
  };
  // A square that moved matches its old place far better than where it stands, and nearly
  // exactly: six grey levels a pixel leave room for a scaled edge's rounding.
  auto moved = [&] { return best * 4 <= still && best <= kBlock * kBlock * 6; };
  for (int dy = -kSearch; dy <= kSearch; ++dy) {
    for (int dx = -kSearch; dx <= kSearch; ++dx) consider(dx, dy);
  }
  if (!moved()) {
    // Farther, first on sums of kCoarse by kCoarse pixels: the square's, and those of the
    // picture before about it (-1 off the picture).
    constexpr int kCells = kBlock / kCoarse, kReach = kFarSearch / kCoarse;
    constexpr int kSide = kCells + 2 * kReach;
    auto cell = [&](std::span<const std::uint8_t> grey, int x, int y) {
      if (x < 0 || y < 0 || x + kCoarse > width || y + kCoarse > height) return -1;
      int sum = 0;
      for (int row = 0; row < kCoarse; ++row) {
        const std::uint8_t* a = grey.data() + static_cast<std::ptrdiff_t>(y + row) * width + x;
        for (int column = 0; column < kCoarse; ++column) sum += a[column];
      }
      return sum;
    };
    std::array<int, kCells * kCells> square{};
    for (int v = 0; v < kCells; ++v) {
      for (int u = 0; u < kCells; ++u) {
        square[v * kCells + u] = cell(now, left + u * kCoarse, top + v * kCoarse);
      }
    }
    std::array<int, kSide * kSide> around{};
    for (int j = 0; j < kSide; ++j) {
      for (int i = 0; i < kSide; ++i) {
        around[j * kSide + i] =
            cell(before, left - kFarSearch + i * kCoarse, top - kFarSearch + j * kCoarse);
      }
    }
    struct Place {
      int sum, cx, cy;
    };
    std::array<Place, 3> nearest;
    nearest.fill({std::numeric_limits<int>::max(), 0, 0});
    for (int cy = -kReach; cy <= kReach; ++cy) {
      for (int cx = -kReach; cx <= kReach; ++cx) {
        if (!within(cx * kCoarse, cy * kCoarse)) continue;
        int sum = 0;
        for (int v = 0; v < kCells; ++v) {
          for (int u = 0; u < kCells; ++u) {
            sum += std::abs(square[v * kCells + u] -
                            around[(kReach - cy + v) * kSide + kReach - cx + u]);
          }
        }
        if (sum < nearest.back().sum) {
          nearest.back() = {sum, cx, cy};
          std::sort(nearest.begin(), nearest.end(),
                    [](const Place& a, const Place& b) { return a.sum < b.sum; });
        }
      }
    }
    // Then at every place about each of the three, which between them leave none out.
    for (const Place& place : nearest) {
      if (place.sum == std::numeric_limits<int>::max()) continue;
      for (int dy = place.cy * kCoarse - kCoarse / 2; dy <= place.cy * kCoarse + kCoarse / 2;
           ++dy) {
        for (int dx = place.cx * kCoarse - kCoarse / 2; dx <= place.cx * kCoarse + kCoarse / 2;
             ++dx) {
          if (std::abs(dx) > kSearch || std::abs(dy) > kSearch) consider(dx, dy);
        }
      }
    }
    if (!moved()) return std::nullopt;
  }
  return Move{bestDx, bestDy};
}

namespace {

// The sum of differences of a square `side` pixels wide, at (left, top) in `now` and moved by
// (dx, dy) from `before`; none where either lies off the picture.
std::optional<long> differenceOf(std::span<const std::uint8_t> before,
                                 std::span<const std::uint8_t> now, int width, int left, int top,
                                 int side, int dx, int dy) {
  const int height = static_cast<int>(now.size()) / width;
  if (left < 0 || top < 0 || left + side > width || top + side > height || left - dx < 0 ||
      top - dy < 0 || left - dx + side > width || top - dy + side > height) {
    return std::nullopt;
  }
  long sum = 0;
  for (int y = 0; y < side; ++y) {
    const std::uint8_t* a = now.data() + static_cast<std::ptrdiff_t>(top + y) * width + left;
    const std::uint8_t* b =
        before.data() + static_cast<std::ptrdiff_t>(top + y - dy) * width + left - dx;
    for (int x = 0; x < side; ++x) sum += std::abs(a[x] - b[x]);
  }
  return sum;
}

}  // namespace

Move confirmedMove(std::span<const std::uint8_t> before, std::span<const std::uint8_t> now,
                   int width, int left, int top, Move move) {
  if (move.step() <= 2) return move;
  const auto far = differenceOf(before, now, width, left, top, kBlock, move.dx, move.dy);
  if (!far) return move;
  long best = std::numeric_limits<long>::max();
  Move near{};
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const Move place{dx, dy};
      if (place.step() > 2) continue;
      const auto sum = differenceOf(before, now, width, left, top, kBlock, dx, dy);
      if (sum && (*sum < best || (*sum == best && place.step() < near.step()))) {
        best = *sum;
        near = place;
      }
    }
  }
  return best * kClearlyBetter.denominator <= *far * kClearlyBetter.numerator ? near : move;
}

namespace {

// The place within `reach` pixels each way of `around` where a square fits best, where it fits
// there as a square that moved does (far better than where it stands, and nearly exactly); none
// where it does not, or where it stood still.
std::optional<Move> fitAround(std::span<const std::uint8_t> before,
                              std::span<const std::uint8_t> now, int width, int left, int top,
                              Move around, int reach) {
  const auto still = differenceOf(before, now, width, left, top, kBlock, 0, 0);
  if (!still || *still == 0) return std::nullopt;
  long best = std::numeric_limits<long>::max();
  Move found;
  for (int dy = around.dy - reach; dy <= around.dy + reach; ++dy) {
    for (int dx = around.dx - reach; dx <= around.dx + reach; ++dx) {
      const auto sum = differenceOf(before, now, width, left, top, kBlock, dx, dy);
      if (sum && *sum < best) {
        best = *sum;
        found = {dx, dy};
      }
    }
  }
  if (best * 4 > *still || best > kBlock * kBlock * 6) return std::nullopt;
  return found;
}

}  // namespace

bool Pictures::add(const Grab& grab, double seconds) {
  const std::size_t bytes = static_cast<std::size_t>(rowBytes(grab)) * grab.height;
  if (!any_ || grab.width != width_ || grab.height != height_) {
    any_ = true;
    width_ = grab.width;
    height_ = grab.height;
    last_.resize(bytes);
    for (int y = 0; y < grab.height; ++y) {
      std::memcpy(last_.data() + static_cast<std::ptrdiff_t>(y) * rowBytes(grab),
                  grab.pixels + static_cast<std::ptrdiff_t>(y) * grab.stride, rowBytes(grab));
    }
    toGrey(grab, grey_);
    // The pictures of another size go: read beside this one's, they were read past their ends.
    greyBefore_.clear();
    greyOlder_.clear();
    shown_ = lastRead_ = seconds;
    return false;
  }
  bool same = true;
  for (int y = 0; y < grab.height && same; ++y) {
    same = std::memcmp(last_.data() + static_cast<std::ptrdiff_t>(y) * rowBytes(grab),
                       grab.pixels + static_cast<std::ptrdiff_t>(y) * grab.stride,
                       rowBytes(grab)) == 0;
  }
  if (same) {
    lastRead_ = seconds;
    return false;
  }
  ++pictures_;
  if (lastPicture_ >= 0.) longestGap_ = std::max(longestGap_, seconds - lastPicture_);
  lastPicture_ = seconds;
  follow(grab, seconds);
  shown_ = lastRead_ = seconds;
  for (int y = 0; y < grab.height; ++y) {
    std::memcpy(last_.data() + static_cast<std::ptrdiff_t>(y) * rowBytes(grab),
                grab.pixels + static_cast<std::ptrdiff_t>(y) * grab.stride, rowBytes(grab));
  }
  return true;
}

void Pictures::follow(const Grab& grab, double seconds) {
  older_ = !greyBefore_.empty();
  std::swap(greyOlder_, greyBefore_);
  std::swap(grey_, greyBefore_);
  toGrey(grab, grey_);
  struct Square {
    int left, top;
  };
  std::vector<Square> changed;
  for (int top = kSearch; top + kBlock + kSearch <= grab.height; top += kBlock) {
    for (int left = kSearch; left + kBlock + kSearch <= grab.width; left += kBlock) {
      for (int y = top; y < top + kBlock; ++y) {
        if (std::memcmp(last_.data() + static_cast<std::ptrdiff_t>(y) * rowBytes(grab) + left * 4,
                        grab.pixels + static_cast<std::ptrdiff_t>(y) * grab.stride + left * 4,
                        kBlock * 4) != 0) {
          changed.push_back({left, top});
          break;
        }
      }
    }
  }
  const std::size_t every = std::max<std::size_t>(1, (changed.size() + kFollowed - 1) / kFollowed);
  std::vector<std::pair<const Square*, Move>> moves;
  std::size_t followed = 0;
  for (std::size_t index = 0; index < changed.size(); index += every) {
    const Square& square = changed[index];
    ++followed;
    const auto move = moveOfSquare(greyBefore_, grey_, grab.width, square.left, square.top);
    if (move) {
      moves.emplace_back(
          &square, confirmedMove(greyBefore_, grey_, grab.width, square.left, square.top, *move));
    }
  }
  // A cut or a fade: most of the window changed, and most of what changed did not simply move.
  const std::size_t squares = static_cast<std::size_t>((grab.width - 2 * kSearch) / kBlock) *
                              ((grab.height - 2 * kSearch) / kBlock);
  const bool cut = changed.size() * 2 > squares && moves.size() * 2 < followed;
  if (cut) ++cuts_;
  for (const auto& [square, move] : moves) {
    const int step = move.step();
    FarKind kind = FarKind::kCut;
    if (!cut) {
      ++steps_[std::min(step, kFarSearch + 1)];
      if (step <= 2) continue;
      // A square of its own, whose neighbours did not move alike: a part that moves by itself.
      bool together = false;
      for (int dy = -kBlock; dy <= kBlock && !together; dy += kBlock) {
        for (int dx = -kBlock; dx <= kBlock && !together; dx += kBlock) {
          if (dx == 0 && dy == 0) continue;
          together = fitAround(greyBefore_, grey_, grab.width, square->left + dx, square->top + dy,
                               move, 1)
                         .has_value();
        }
      }
      if (!together) {
        ++alone_;
        if (keepFar_) {
          far_.push_back(
              {shown_, lastRead_, seconds, square->left, square->top, move, FarKind::kAlone});
        }
        continue;
      }
      // Where it came from, and how that had moved in the picture before: as fast, slowly (1 or
      // 2 pixels), or not at all.
      const int left = square->left - move.dx, top = square->top - move.dy;
      // Fast only where that step was past 2 as well: within a pixel of a step of 3 lies one of
      // 2, and a scroll of 2 a picture that stepped 3 once read as fast rather than as a jump.
      const auto before = older_
                              ? fitAround(greyOlder_, greyBefore_, grab.width, left, top, move, 1)
                              : std::nullopt;
      if (before && before->step() > 2) {
        kind = FarKind::kFast;
        ++fast_;
      } else if (const auto slow =
                     older_ ? fitAround(greyOlder_, greyBefore_, grab.width, left, top, Move{}, 2)
                            : std::nullopt;
                 slow && slow->step() >= 1 && slow->step() <= 2) {
        kind = FarKind::kJump;
        ++jumps_;
      } else {
        kind = FarKind::kStart;
        ++starts_;
      }
    } else if (step <= 2) {
      continue;
    }
    if (keepFar_)
      far_.push_back({shown_, lastRead_, seconds, square->left, square->top, move, kind});
  }
}

std::uint64_t Pictures::moved() const {
  std::uint64_t sum = 0;
  for (std::size_t step = 1; step < steps_.size(); ++step) sum += steps_[step];
  return sum;
}

int Pictures::stepAtShare(double share) const {
  const std::uint64_t all = moved();
  if (all == 0) return 0;
  std::uint64_t sum = 0;
  for (std::size_t step = 1; step < steps_.size(); ++step) {
    sum += steps_[step];
    if (static_cast<double>(sum) >= share * static_cast<double>(all)) return static_cast<int>(step);
  }
  return static_cast<int>(steps_.size()) - 1;
}

double shareAlike(const Grab& then, const Grab& now) {
  std::uint64_t alike = 0;
  for (int y = 0; y < now.height; ++y) {
    const std::uint8_t* a = then.pixels + static_cast<std::ptrdiff_t>(y) * then.stride;
    const std::uint8_t* b = now.pixels + static_cast<std::ptrdiff_t>(y) * now.stride;
    for (int x = 0; x < now.width; ++x) {
      alike += a[x * 4] == b[x * 4] && a[x * 4 + 1] == b[x * 4 + 1] && a[x * 4 + 2] == b[x * 4 + 2];
    }
  }
  const double all = static_cast<double>(now.width) * now.height;
  return all > 0 ? static_cast<double>(alike) / all : 0.;
}

double shareChanged(const Grab& then, const Grab& now, int levels) {
  std::uint64_t changed = 0;
  for (int y = 0; y < now.height; ++y) {
    const std::uint8_t* a = then.pixels + static_cast<std::ptrdiff_t>(y) * then.stride;
    const std::uint8_t* b = now.pixels + static_cast<std::ptrdiff_t>(y) * now.stride;
    for (int x = 0; x < now.width; ++x) {
      bool differs = false;
      for (int channel = 0; channel < 3; ++channel) {
        differs = differs || std::abs(int{a[x * 4 + channel]} - int{b[x * 4 + channel]}) > levels;
      }
      changed += differs;
    }
  }
  const double all = static_cast<double>(now.width) * now.height;
  return all > 0 ? static_cast<double>(changed) / all : 0.;
}

namespace {

// Whether the square of `from` at `left`, `top` stands in `in` within `reach` pixels each way:
// its pixels differ there by no more than `levels` in a colour on average, each square's own
// average colour taken away first, so that a ground still dimming behind a pop-up is the same.
bool foundNear(const Grab& from, const Grab& in, int left, int top, int side, int reach,
               int levels) {
  const int pixels = side * side;
  const auto row = [](const Grab& grab, int x, int y) {
    return grab.pixels + static_cast<std::ptrdiff_t>(y) * grab.stride +
           static_cast<std::ptrdiff_t>(x) * 4;
  };
  const auto averages = [&](const Grab& grab, int x0, int y0) {
    std::array<int, 3> sums{};
    for (int y = 0; y < side; ++y) {
      const std::uint8_t* p = row(grab, x0, y0 + y);
      for (int x = 0; x < side * 4; x += 4) {
        for (int c = 0; c < 3; ++c) sums[c] += p[x + c];
      }
    }
    for (int& sum : sums) sum /= pixels;
    return sums;
  };
  const std::array<int, 3> mine = averages(from, left, top);
  const long most = static_cast<long>(levels) * pixels * 3;
  const auto differs = [&](int dx, int dy) {
    const std::array<int, 3> theirs = averages(in, left + dx, top + dy);
    long sum = 0;
    for (int y = 0; y < side && sum <= most; ++y) {
      const std::uint8_t* a = row(from, left, top + y);
      const std::uint8_t* b = row(in, left + dx, top + dy + y);
      for (int x = 0; x < side * 4; x += 4) {
        for (int c = 0; c < 3; ++c) sum += std::abs(a[x + c] - mine[c] - (b[x + c] - theirs[c]));
      }
    }
    return sum > most;
  };
  // Where it was first: most of a screen stands still.
  if (!differs(0, 0)) return true;
  for (int dy = std::max(-reach, -top); dy <= std::min(reach, in.height - side - top); ++dy) {
    for (int dx = std::max(-reach, -left); dx <= std::min(reach, in.width - side - left); ++dx) {
      if ((dx || dy) && !differs(dx, dy)) return true;
    }
  }
  return false;
}

// Whether the square of `grab` at `left`, `top` is of one colour, its pixels `levels` from their
// average at most: such a square is found in any other plain square once the averages are taken
// away, and says nothing of which screen it is.
bool plain(const Grab& grab, int left, int top, int side, int levels) {
  std::array<int, 3> sums{};
  for (int y = 0; y < side; ++y) {
    const std::uint8_t* p = grab.pixels + static_cast<std::ptrdiff_t>(top + y) * grab.stride +
                            static_cast<std::ptrdiff_t>(left) * 4;
    for (int x = 0; x < side * 4; x += 4) {
      for (int c = 0; c < 3; ++c) sums[c] += p[x + c];
    }
  }
  const int pixels = side * side;
  long spread = 0;
  for (int y = 0; y < side; ++y) {
    const std::uint8_t* p = grab.pixels + static_cast<std::ptrdiff_t>(top + y) * grab.stride +
                            static_cast<std::ptrdiff_t>(left) * 4;
    for (int x = 0; x < side * 4; x += 4) {
      for (int c = 0; c < 3; ++c) spread += std::abs(p[x + c] * pixels - sums[c]);
    }
  }
  return spread <= static_cast<long>(levels) * pixels * pixels * 3;
}

// The share of `from`'s squares, but the plain ones, that `in` does not hold within `reach` pixels
// of their place.
double shareNotFound(const Grab& from, const Grab& in, int side, int reach, int levels,
                     int plainLevels) {
  std::uint64_t squares = 0, lost = 0;
  for (int top = 0; top + side <= from.height; top += side) {
    for (int left = 0; left + side <= from.width; left += side) {
      if (plain(from, left, top, side, plainLevels)) continue;
      ++squares;
      lost += !foundNear(from, in, left, top, side, reach, levels);
    }
  }
  return squares ? static_cast<double>(lost) / static_cast<double>(squares) : 0.;
}

}  // namespace

std::optional<std::size_t> firstWhole(std::span<const Grab> shown, std::span<const double> seconds,
                                      const Whole& whole) {
  // Half the window changed was taken for the screen once, but a screen's frame over the window
  // changes that much while its list is still to come. What the later screen shows must be in
  // the picture (its list, its text), and what the picture shows in the later screen (not the
  // town it opened over, nor a fade's mixed colours), each near its place, as a pop-up still
  // growing into place has it and a walker behind the screen that moved on. Held against the last
  // read alone, a screen with a crowd that walks about was never whole: a second on, its figures
  // stand elsewhere.
  std::size_t later = 1;
  for (std::size_t at = 1; at < shown.size(); ++at) {
    later = std::max(later, at);
    while (later + 1 < shown.size() && seconds[later] < seconds[at] + whole.later) ++later;
    const Grab& then = shown[later];
    if (shareNotFound(then, shown[at], whole.side, whole.reach, whole.levels, whole.plain) <=
            whole.tolerance &&
        shareNotFound(shown[at], then, whole.side, whole.reach, whole.levels, whole.plain) <=
            whole.tolerance) {
      return at;
    }
  }
  return std::nullopt;
}

namespace {

bool near(const std::uint8_t* a, const std::uint8_t* b, int levels) {
  for (int channel = 0; channel < 3; ++channel) {
    if (std::abs(int{a[channel]} - int{b[channel]}) > levels) return false;
  }
  return true;
}

const std::uint8_t* pixelOf(const Grab& grab, int x, int y) {
  return grab.pixels + static_cast<std::ptrdiff_t>(y) * grab.stride +
         static_cast<std::ptrdiff_t>(x) * 4;
}

}  // namespace

void markMoving(const Grab& settled, const Grab& now, std::vector<std::uint8_t>& moving) {
  moving.resize(static_cast<std::size_t>(now.width) * now.height);
  for (int y = 0; y < now.height; ++y) {
    for (int x = 0; x < now.width; ++x) {
      if (std::memcmp(pixelOf(settled, x, y), pixelOf(now, x, y), 3) != 0) {
        moving[static_cast<std::size_t>(y) * now.width + x] = 1;
      }
    }
  }
}

std::optional<std::size_t> firstStrictlyWhole(const Grab& before, std::span<const Grab> pictures,
                                              const Grab& settled,
                                              std::span<const std::uint8_t> moving,
                                              const Strict& strict) {
  const int width = settled.width, height = settled.height;
  const auto at = [width](int x, int y) { return static_cast<std::size_t>(y) * width + x; };
  std::vector<std::uint8_t> screen(static_cast<std::size_t>(width) * height);
  std::vector<long> inRow(height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const bool changed = !near(pixelOf(before, x, y), pixelOf(settled, x, y), strict.levels);
      screen[at(x, y)] = changed && (moving.empty() || !moving[at(x, y)]);
      inRow[y] += screen[at(x, y)];
    }
  }
  // What moves on its own beside the screen is not the screen.
  const long fullest = *std::ranges::max_element(inRow);
  int top = 0, bottom = height;
  while (top < height && 2 * inRow[top] <= fullest) ++top;
  while (bottom > top && 2 * inRow[bottom - 1] <= fullest) --bottom;
  std::vector<std::uint8_t> column(width);
  for (int x = 0; x < width; ++x) {
    long in = 0;
    for (int y = top; y < bottom; ++y) in += screen[at(x, y)];
    column[x] = 2 * in > bottom - top;
  }
  int left = 0, right = width;
  while (left < width && !column[left]) ++left;
  while (right > left && !column[right - 1]) --right;
  long all = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (y < top || y >= bottom || x < left || x >= right) screen[at(x, y)] = 0;
      all += screen[at(x, y)];
    }
  }
  if (fullest == 0 || all < strict.least) return std::nullopt;
  // Each picture is judged with what walks on after it, so they are gone through from the last:
  // `changes` counts, for each pixel of the screen's box, the pictures after this one up to the
  // settled one in which it changed.
  std::vector<std::uint8_t> changes(screen.size()), walking(screen.size()), across(screen.size());
  std::optional<std::size_t> first;
  for (std::size_t shown = pictures.size(); shown-- > 0;) {
    const Grab& next = shown + 1 < pictures.size() ? pictures[shown + 1] : settled;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        std::uint8_t& count = changes[at(x, y)];
        if (count < 255 &&
            !near(pixelOf(pictures[shown], x, y), pixelOf(next, x, y), strict.levels))
          ++count;
      }
    }
    // What changed in enough pictures, and what lies within reach of it (a figure's rim changes
    // in fewer), first along the rows and then down the columns: how many such lie in the reach
    // is kept as the reach slides on.
    for (int y = top; y < bottom; ++y) {
      const auto walks = [&](int x) {
        return x >= left && x < right && changes[at(x, y)] >= strict.walked ? 1 : 0;
      };
      int inReach = 0;
      for (int x = left - strict.reach; x < left + strict.reach; ++x) inReach += walks(x);
      for (int x = left; x < right; ++x) {
        inReach += walks(x + strict.reach) - walks(x - strict.reach - 1);
        across[at(x, y)] = inReach > 0;
      }
    }
    long walked = 0;
    for (int x = left; x < right; ++x) {
      const auto walks = [&](int y) { return y >= top && y < bottom && across[at(x, y)] ? 1 : 0; };
      int inReach = 0;
      for (int y = top - strict.reach; y < top + strict.reach; ++y) inReach += walks(y);
      for (int y = top; y < bottom; ++y) {
        inReach += walks(y + strict.reach) - walks(y - strict.reach - 1);
        walking[at(x, y)] = inReach > 0 && screen[at(x, y)];
        walked += walking[at(x, y)];
      }
    }
    // More than that is the screen itself still changing: a fade, a dim lifting.
    const bool leftOut = static_cast<double>(walked) <= strict.motion * static_cast<double>(all);
    long inPlace = 0, judged = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (!screen[at(x, y)] || (leftOut && walking[at(x, y)])) continue;
        ++judged;
        inPlace += near(pixelOf(pictures[shown], x, y), pixelOf(settled, x, y), strict.levels);
      }
    }
    if (static_cast<double>(inPlace) >= strict.share * static_cast<double>(judged)) first = shown;
  }
  return first;
}

std::vector<std::uint8_t> shrunk(const Grab& grab, int by) {
  const int width = grab.width / by, height = grab.height / by;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::array<int, 3> sums{};
      for (int dy = 0; dy < by; ++dy) {
        const std::uint8_t* p = grab.pixels +
                                static_cast<std::ptrdiff_t>(y * by + dy) * grab.stride +
                                static_cast<std::ptrdiff_t>(x) * by * 4;
        for (int dx = 0; dx < by * 4; dx += 4) {
          for (int c = 0; c < 3; ++c) sums[c] += p[dx + c];
        }
      }
      std::uint8_t* out = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(sums[c] / (by * by));
      out[3] = 0xff;
    }
  }
  return pixels;
}

Grab partOf(const Grab& grab, int left, int top, int width, int height) {
  return {grab.pixels + static_cast<std::ptrdiff_t>(top) * grab.stride + left * 4, width, height,
          grab.stride};
}

}  // namespace screenpoll
