#include <gmock/gmock.h>

#include <cstdint>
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
  for (const Case& move : {Case{1, 0, 1}, Case{2, 0, 2}, Case{0, -3, 3}, Case{4, 1, 4},
                           Case{-6, 6, 8}, Case{12, 0, 12}, Case{-20, 5, 21}, Case{11, -11, 16},
                           Case{30, -2, 30}}) {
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

TEST(ScreenPictures, ShareAlikeCountsPixelsOfTheSameColour) {
  const Screen before(5, 0, 0, 0);
  Screen after(5, 0, 0, 0);
  for (int x = 0; x < kWidth; ++x) after.set(x, 0, static_cast<std::uint8_t>(before.pixels[x * 4] + 1));
  EXPECT_DOUBLE_EQ(shareAlike(before.grab(), before.grab()), 1.);
  EXPECT_NEAR(shareAlike(before.grab(), after.grab()), 1. - 1. / kHeight, 1e-12);
}

}  // namespace
}  // namespace screenpoll
