#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

#include "tools/screen-poll/Pictures.h"

namespace screenpoll {
namespace {

constexpr int kWidth = 256, kHeight = 192;

// A screen of grey noise, with a square of other noise, `side` pixels, at (left, top).
struct Screen {
  Screen(unsigned seed, int left, int top, int side = 96) : pixels(kWidth * kHeight * 4) {
    std::mt19937 ground(seed), figure(seed + 1);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) set(x, y, static_cast<std::uint8_t>(ground()));
    }
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) set(left + x, top + y, static_cast<std::uint8_t>(figure()));
    }
  }
  void set(int x, int y, std::uint8_t grey) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    std::uint8_t* pixel = &pixels[(y * kWidth + x) * 4];
    pixel[0] = pixel[1] = pixel[2] = grey;
    pixel[3] = 0xff;
  }
  Grab grab() const { return {pixels.data(), kWidth, kHeight, kWidth * 4}; }

  std::vector<std::uint8_t> pixels;
};

TEST(ScreenPictures, AFigureMovedIsFoundItsStepAway) {
  struct Case {
    int dx, dy, step;
  };
  // Past eight pixels: a map dragged at a hand's speed, or a picture missed while it moves.
  for (const Case& move :
       {Case{1, 0, 1}, Case{2, 0, 2}, Case{0, -3, 3}, Case{4, 1, 4}, Case{-6, 6, 8},
        Case{12, 0, 12}, Case{-20, 5, 21}, Case{11, -11, 16}, Case{30, -2, 30}}) {
    Pictures pictures;
    pictures.add(Screen(7, 80, 40).grab(), 0.);
    EXPECT_TRUE(pictures.add(Screen(7, 80 + move.dx, 40 + move.dy).grab(), 0.016));
    EXPECT_EQ(pictures.pictures(), 1u);
    EXPECT_GT(pictures.moved(), 0u) << move.dx << "," << move.dy;
    EXPECT_EQ(pictures.stepAtShare(0.5), move.step) << move.dx << "," << move.dy;
    EXPECT_EQ(pictures.stepAtShare(0.9), move.step) << move.dx << "," << move.dy;
  }
}

TEST(ScreenPictures, TheSamePictureReadAgainIsNoNewOneAndAChangeInPlaceNoStep) {
  Pictures pictures;
  pictures.add(Screen(3, 64, 64).grab(), 0.);
  EXPECT_FALSE(pictures.add(Screen(3, 64, 64).grab(), 0.004));
  EXPECT_EQ(pictures.pictures(), 0u);
  // The figure's next pose: other pixels in the same place.
  Screen pose(3, 64, 64);
  std::mt19937 other(99);
  for (int y = 64; y < 160; ++y) {
    for (int x = 64; x < 160; ++x) pose.set(x, y, static_cast<std::uint8_t>(other()));
  }
  EXPECT_TRUE(pictures.add(pose.grab(), 0.008));
  EXPECT_EQ(pictures.pictures(), 1u);
  EXPECT_EQ(pictures.moved(), 0u);
}

TEST(ScreenPictures, TheLongestGapIsBetweenNewPicturesOnly) {
  Pictures pictures;
  pictures.add(Screen(1, 0, 0).grab(), 0.);
  pictures.add(Screen(1, 1, 0).grab(), 0.016);
  pictures.add(Screen(1, 1, 0).grab(), 0.040);  // the same again: no picture
  pictures.add(Screen(1, 2, 0).grab(), 0.066);
  pictures.add(Screen(1, 3, 0).grab(), 0.083);
  EXPECT_EQ(pictures.pictures(), 3u);
  EXPECT_NEAR(pictures.longestGap(), 0.050, 1e-9);
}

// A hat: a box with a dark outline and a sloped top, turned by `degrees` about a point 60 pixels
// below it and moved by (dx, dy), on a sky that brightens to the right; drawn with four by four
// samples a pixel, as a turned picture is filtered.
Screen Hat(double degrees, double dx = 0, double dy = 0) {
  Screen screen(0, 0, 0, 0);
  const double turn = degrees * std::numbers::pi / 180, c = std::cos(turn), s = std::sin(turn);
  constexpr double kPivotX = 80, kPivotY = 150;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      double sum = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          const double px = x + (sx + 0.5) / 4 - dx - kPivotX,
                       py = y + (sy + 0.5) / 4 - dy - kPivotY;
          // Back into the hat's own place.
          const double u = c * px + s * py + kPivotX, v = -s * px + c * py + kPivotY;
          const double brim = 40 - (u - 40) * 0.12;
          const bool in = u > 40 && u < 120 && v > brim && v < 90;
          const bool edge = in && (u < 43 || u > 117 || v < brim + 3 || v > 87);
          sum += edge ? 40 : in ? 90 + 0.8 * (v - 40) : 200 + 0.2 * x;
        }
      }
      screen.set(x, y, static_cast<std::uint8_t>(std::lround(sum / 16)));
    }
  }
  return screen;
}

TEST(ScreenPictures, ASquareAlongAnEdgeThatTurnedALittleStepsAsFarAsTheEdgeMoved) {
  struct Case {
    double degrees, dx, dy;
    // The farthest step counted: none past 2 where it turned; as far as it went where it moved.
    int most;
  };
  // Turned by a degree, no point of the hat moves more than 2.04 pixels, but squares that its
  // brim crosses fit as well 4 and 6 pixels along it.
  for (const Case& hat : {Case{1, 0, 0, 2}, Case{0.6, 0, 0, 2}, Case{0, 3, 0, 3}, Case{0, 0, -4, 4},
                          Case{0, 5, 2, 5}}) {
    Pictures pictures;
    pictures.add(Hat(0).grab(), 0.);
    pictures.add(Hat(hat.degrees, hat.dx, hat.dy).grab(), 0.016);
    const auto& steps = pictures.steps();
    int most = 0;
    for (std::size_t step = 0; step < steps.size(); ++step) {
      if (steps[step]) most = static_cast<int>(step);
    }
    if (hat.degrees > 0) {
      EXPECT_LE(most, hat.most) << hat.degrees << " degrees";
    } else {
      EXPECT_EQ(most, hat.most) << hat.dx << "," << hat.dy;
    }
  }
}

TEST(ScreenPictures, WhatSteppedPast2PixelsIsToldApartByKind) {
  // A figure of 96 pixels that moved 1 pixel, then 5 twice: a jump, then fast.
  Pictures pictures;
  pictures.add(Screen(7, 40, 40).grab(), 0.);
  pictures.add(Screen(7, 41, 40).grab(), 0.016);
  pictures.add(Screen(7, 46, 40).grab(), 0.033);
  EXPECT_GT(pictures.jumps(), 0u);
  EXPECT_EQ(pictures.fastSteps() + pictures.starts(), 0u);
  const auto jumps = pictures.jumps();
  pictures.add(Screen(7, 51, 40).grab(), 0.05);
  EXPECT_GT(pictures.fastSteps(), 0u);
  EXPECT_EQ(pictures.jumps(), jumps);
  EXPECT_EQ(pictures.alone(), 0u);

  // A scroll of 2 pixels a picture that steps 3 once (a frame held back) jumped: 2 is not past 2,
  // however near 3 it lies. Only a step past 2 after one past 2 is fast.
  struct Then {
    int dx, dy, thenDx, thenDy;
    bool fast;
  };
  for (const Then& then : {Then{2, 0, 3, 0, false}, Then{2, 1, 3, 1, false},
                           Then{0, 2, 0, 3, false}, Then{3, 0, 3, 0, true}}) {
    Pictures scroll;
    scroll.add(Screen(7, 40, 40).grab(), 0.);
    scroll.add(Screen(7, 40 + then.dx, 40 + then.dy).grab(), 0.016);
    scroll.add(Screen(7, 40 + then.dx + then.thenDx, 40 + then.dy + then.thenDy).grab(), 0.033);
    const auto told = [&] { return ::testing::Message() << then.dx << "," << then.dy; };
    EXPECT_GT(then.fast ? scroll.fastSteps() : scroll.jumps(), 0u) << told();
    EXPECT_EQ(then.fast ? scroll.jumps() : scroll.fastSteps(), 0u) << told();
  }

  // The window grown: what moved in its first pictures is told without those of the smaller one.
  Pictures grown;
  for (int at = 0; at < 3; ++at) {
    const Screen small(7, 10 + 2 * at, 10);
    grown.add({small.pixels.data(), kWidth / 2, kHeight / 2, kWidth * 4}, 0.016 * at);
  }
  grown.add(Screen(7, 40, 40).grab(), 0.05);
  grown.add(Screen(7, 45, 40).grab(), 0.066);
  EXPECT_GT(grown.starts(), 0u);
  EXPECT_EQ(grown.jumps() + grown.fastSteps(), 0u);

  // One that stood still and then moved 5: a motion begun.
  Pictures begun;
  begun.add(Screen(7, 40, 40).grab(), 0.);
  begun.add(Screen(7, 40, 40, 95).grab(), 0.016);
  begun.add(Screen(7, 45, 40, 95).grab(), 0.033);
  EXPECT_GT(begun.starts(), 0u);
  EXPECT_EQ(begun.jumps() + begun.fastSteps(), 0u);

  // A spark of 6 pixels, moved 5 within a square (from 88 to 104 each way) over a plain ground:
  // alone.
  const auto sparkAt = [](int left) {
    Screen screen(7, left, 90, 6);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (x < left || x >= left + 6 || y < 90 || y >= 96) screen.set(x, y, 128);
      }
    }
    return screen;
  };
  Pictures spark;
  spark.add(sparkAt(90).grab(), 0.);
  spark.add(sparkAt(95).grab(), 0.016);
  EXPECT_GT(spark.alone(), 0u);
  EXPECT_EQ(spark.jumps() + spark.fastSteps() + spark.starts(), 0u);

  // Another picture in place of the first: a cut, whose squares count no step.
  Pictures cut;
  cut.add(Screen(7, 40, 40).grab(), 0.);
  cut.add(Screen(8, 40, 40).grab(), 0.016);
  EXPECT_EQ(cut.cuts(), 1u);
  EXPECT_EQ(cut.moved() + cut.steps()[0], 0u);
}

TEST(ScreenPictures, ShareAlikeCountsPixelsOfTheSameColour) {
  const Screen before(5, 0, 0, 0);
  Screen after(5, 0, 0, 0);
  for (int x = 0; x < kWidth; ++x)
    after.set(x, 0, static_cast<std::uint8_t>(before.pixels[x * 4] + 1));
  EXPECT_DOUBLE_EQ(shareAlike(before.grab(), before.grab()), 1.);
  EXPECT_NEAR(shareAlike(before.grab(), after.grab()), 1. - 1. / kHeight, 1e-12);
}

// What answers a click stands out in the square about it: a spark at the finger a few pixels
// wide, not a slow pulse, whose sharp edges a part of a pixel on change by less, and in few places.
TEST(ScreenPictures, AClickIsAnsweredByASparkAndNotByAnEdgeThatDriftedAPartOfAPixel) {
  constexpr int kSide = 64;
  // A dark square with a light bar whose edge lies at `edge`, covering its pixel by that share.
  const auto square = [](double edge, bool spark) {
    Screen screen(1, 0, 0, 0);
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        const double lit = std::clamp(edge - x, 0., 1.);
        screen.set(x, y, static_cast<std::uint8_t>(40 + 180 * lit));
      }
    }
    for (int y = 28; y < 40; ++y) {
      for (int x = 40; x < 52; ++x) screen.set(x, y, spark ? 250 : 40);
    }
    return screen;
  };
  const Screen before = square(20., false);
  const auto changed = [&](const Screen& now) {
    return shareChanged(partOf(before.grab(), 0, 0, kSide, kSide),
                        partOf(now.grab(), 0, 0, kSide, kSide), 48);
  };
  EXPECT_DOUBLE_EQ(changed(before), 0.);
  // A quarter and half a pixel on: its edge's column changes by 45 and 90 levels.
  EXPECT_DOUBLE_EQ(changed(square(20.25, false)), 0.);
  EXPECT_NEAR(changed(square(20.5, false)), 1. / kSide, 1e-12);
  EXPECT_GE(changed(square(20., true)), 1. / 32);
}

// A pop-up's panel of rows, each a box with a dark mark, over a striped ground dimmed to `dim`,
// drawn `scale` times its size about the middle, as it is while it pops up and the ground darkens.
Screen PoppingPanel(double scale, double dim) {
  Screen screen(0, 0, 0, 0);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const double u = kWidth / 2 + (x - kWidth / 2) / scale;
      const double v = kHeight / 2 + (y - kHeight / 2) / scale;
      int grey = static_cast<int>(dim * (100 + static_cast<int>(v) / 4 + (x % 16 < 8) * 40));
      if (u >= 20 && u < kWidth - 20 && v >= 16 && v < kHeight - 16) {
        const bool row = std::fmod(v - 30, 40.) < 30 && v >= 30 && u >= 40 && u < kWidth - 40;
        grey = !row ? 150 : u >= 50 && u < 70 ? 40 : 200;
      }
      screen.set(x, y, static_cast<std::uint8_t>(grey));
    }
  }
  return screen;
}

// The screen a click opened is whole in the first picture that shows what it shows a tenth of a
// second on (the last read, in which it has settled, where there is none so late), whatever moved
// behind it or in it meanwhile: its frame put up before its list, or a fade halfway, is not whole;
// a pop-up still growing its last few pixels into place, the ground behind it not yet as dark as
// it goes, is, and so is a crowd that walks on over the next second.
TEST(ScreenPictures, TheScreenAClickOpenedIsWholeOnlyOnceItShowsAllItSettledTo) {
  const Screen town(1, 20, 20, 24);
  const Screen whole(2, 150, 100, 40);
  // The screen's frame over the town, the list in its middle not drawn yet (still the town).
  Screen frame = whole;
  for (int y = 56; y < kHeight - 56; ++y) {
    for (int x = 80; x < kWidth - 80; ++x) frame.set(x, y, town.pixels[(y * kWidth + x) * 4]);
  }
  // Halfway through a fade from the town to the screen.
  Screen fade = whole;
  for (std::size_t at = 0; at < fade.pixels.size(); ++at) {
    fade.pixels[at] = static_cast<std::uint8_t>((town.pixels[at] + whole.pixels[at]) / 2);
  }
  // The screen whole, a walker seen through it a few pixels from where it settled.
  const Screen walked(2, 150, 104, 40);
  // A crowd on the screen, walking on: a few pixels on in a third of a second, far in a second.
  const Screen crowd(3, 100, 50, 60), crowdOn(3, 104, 50, 60), crowdFar(3, 130, 50, 60);
  const Screen popped = PoppingPanel(1., 0.5), popping = PoppingPanel(0.97, 0.8);
  struct Shown {
    const Screen* screen;
    double seconds;
  };
  struct Case {
    const char* what;
    std::vector<Shown> shown;
    std::optional<std::size_t> first;
  };
  for (const Case& test : {
           Case{"at once", {{&town, 0.}, {&whole, 0.016}}, 1},
           Case{"its frame first", {{&town, 0.}, {&frame, 0.016}, {&whole, 0.033}}, 2},
           Case{"its frame held long", {{&town, 0.}, {&frame, 0.016}, {&whole, 0.5}}, 2},
           Case{"a fade", {{&town, 0.}, {&fade, 0.016}, {&whole, 0.033}}, 2},
           Case{"a walker moved since", {{&town, 0.}, {&walked, 0.016}, {&whole, 1.5}}, 1},
           Case{"a pop-up growing", {{&town, 0.}, {&popping, 0.016}, {&popped, 0.1}}, 1},
           Case{"a crowd walking on",
                {{&town, 0.}, {&crowd, 0.016}, {&crowdOn, 0.3}, {&crowdFar, 1.5}},
                1},
       }) {
    std::vector<Grab> grabs;
    std::vector<double> seconds;
    for (const Shown& shown : test.shown) {
      grabs.push_back(shown.screen->grab());
      seconds.push_back(shown.seconds);
    }
    EXPECT_EQ(firstWhole(grabs, seconds), test.first) << test.what;
  }
}

// A figure of its own noise, a pose of its walk, `side` pixels, drawn over `screen` at (left, top).
Screen Walking(Screen screen, unsigned pose, int left, int top, int side = 21) {
  std::mt19937 noise(pose);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x)
      screen.set(left + x, top + y, static_cast<std::uint8_t>(noise()));
  }
  return screen;
}

// A strict grabber takes the screen whole only in a picture whose pixels that the click changed are
// within 8 levels of the screen a second on: a dim over it for a picture, or a figure standing
// elsewhere a second on, is not whole; what moves on after that second is not the screen, and nor
// is a figure that walks on, its pose changing, to where it stands a second on. A dim that lifts
// over several pictures changes the whole screen, and is not taken for a figure walking.
TEST(ScreenPictures, TheStrictJudgeWantsTheSettledScreensPixelsNearlyAsTheyEnd) {
  // The screen over the same ground as the town.
  const Screen town(1, 20, 20, 24), shown(1, 100, 50, 96);
  Screen dimmed = shown;
  for (std::uint8_t& channel : dimmed.pixels) channel = static_cast<std::uint8_t>(channel * 3 / 4);
  Screen nearly = shown;
  for (std::uint8_t& channel : nearly.pixels) channel = static_cast<std::uint8_t>(channel / 8 * 8);
  // A figure on the screen, a twentieth of it, elsewhere a second on.
  Screen figured = shown;
  std::vector<std::uint8_t> figure(kWidth * kHeight);
  for (int y = 70; y < 91; ++y) {
    for (int x = 120; x < 141; ++x) {
      figured.set(x, y, 0);
      figure[y * kWidth + x] = 1;
    }
  }
  // Only the town's corner changed.
  Screen corner = town;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) corner.set(x, y, 0);
  }
  // A visitor walking 2 pixels a picture from where the screen first shows it to where it stands a
  // second on; the same visitor stepping there at once, in one picture.
  std::vector<Screen> walk;
  for (int step = 0; step <= 8; ++step) walk.push_back(Walking(shown, step, 110 + 2 * step, 70));
  const Screen& walked = walk.back();
  // The dim lifting over four pictures.
  std::vector<Screen> lifting;
  for (const int dim : {12, 13, 14, 15}) {
    Screen picture = shown;
    for (std::uint8_t& channel : picture.pixels) {
      channel = static_cast<std::uint8_t>(channel * dim / 16);
    }
    lifting.push_back(picture);
  }
  struct Case {
    const char* what;
    std::vector<const Screen*> pictures;
    const Screen* settled;
    bool figureMovesOn;
    std::optional<std::size_t> first;
  };
  std::vector<const Screen*> walking, stepped{&walk.front(), &walked};
  for (const Screen& picture : walk) walking.push_back(&picture);
  for (const Case& test : {
           Case{"at once", {&shown}, &shown, false, 0},
           Case{"a figure walking on to where it stands a second on", walking, &walked, false, 0},
           Case{"a figure stepping there in one picture", stepped, &walked, false, 1},
           Case{"a dim lifting over four pictures",
                {&lifting[0], &lifting[1], &lifting[2], &lifting[3], &shown},
                &shown,
                false,
                4},
           Case{"within a few levels", {&nearly}, &shown, false, 0},
           Case{"dimmed a picture", {&dimmed, &shown}, &shown, false, 1},
           Case{"a figure that stands elsewhere a second on", {&figured}, &shown, false, {}},
           Case{"a figure that moves on after that second", {&figured}, &shown, true, 0},
           Case{"too little changed to judge", {&corner}, &corner, false, {}},
       }) {
    std::vector<Grab> grabs;
    for (const Screen* picture : test.pictures) grabs.push_back(picture->grab());
    const std::vector<std::uint8_t> moving =
        test.figureMovesOn ? figure : std::vector<std::uint8_t>{};
    EXPECT_EQ(firstStrictlyWhole(town.grab(), grabs, test.settled->grab(), moving), test.first)
        << test.what;
  }
}

}  // namespace
}  // namespace screenpoll
