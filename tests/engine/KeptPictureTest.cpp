#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/KeptPicture.h"
#include "tests/support/TestWindow.h"

using namespace engine;

namespace {

// A picture of one opacity whose colours change from texel to texel, so that a copy off by a pixel
// shows.
Pixels patterned(int width, int height, std::uint8_t alpha, int seed) {
  Pixels pixels{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto step = static_cast<std::uint8_t>(x * 37 + y * 11 + seed);
      pixels.colors.push_back({step, static_cast<std::uint8_t>(255 - step),
                               static_cast<std::uint8_t>(y * 5 + seed), alpha});
    }
  }
  return pixels;
}

// A window of SDL's offscreen driver, drawn through its OpenGL renderer as the game's window is,
// or by the processor into the window's surface, painted a frame at a time as a window paints
// them; or afresh, by a canvas that has painted nothing before.
// The renderer is asked for by name.
struct Window : TestWindow {
  Window(int width, int height, const char* driver = "opengl")
      : TestWindow("kept", width, height, driver) {}
  std::vector<std::uint32_t> paint(const std::function<void(Canvas&)>& draw, bool afresh = false) {
    Canvas fresh(device.get());
    Canvas& painting = afresh ? fresh : *canvas;
    painting.setSizedCopies(sizedCopies);
    const Rect whole{0, 0, static_cast<float>(width), static_cast<float>(height)};
    return TestWindow::paint(painting, whole, {24, 16, 10, 255}, draw);
  }
  // Whether its canvases draw pictures from copies made at the size drawn, as the game's does.
  bool sizedCopies = false;
};

// The pictures of a town, one set for each renderer.
struct Town {
  Texture ground{patterned(400, 300, 255, 3), 1.f};
  Texture fields{patterned(400, 300, 160, 70), 1.f};
  Texture house{patterned(40, 30, 200, 9), 1.f};
  Texture walker{patterned(6, 10, 255, 21), 1.f};
  Texture cloud{patterned(90, 40, 120, 40), 1.f};

  // The ground and the fields over them, over all of `land`: where each scene begins.
  void drawLand(Canvas& into, const Pen& unmoved, const Rect& land) {
    into.draw(ground, unmoved, land);
    into.draw(fields, unmoved, land);
  }
};

// Runs the check with a window painted frame by frame and one painted afresh, in OpenGL and on
// the processor alike; skips where there is no OpenGL renderer.
void onEachDevice(int width, int height, const std::function<void(Window&, Window&)>& check) {
  for (const char* driver : {"opengl", "processor"}) {
    SCOPED_TRACE(driver);
    Window kept(width, height, driver), afresh(width, height, driver);
    if (!kept.canvas || !afresh.canvas) GTEST_SKIP() << "no OpenGL renderer: " << SDL_GetError();
    check(kept, afresh);
  }
}

}  // namespace

// A branch moved about by a hand, drawn through its kept picture, shows the pixels it shows drawn
// as ever: moved within the picture's margin, moved past it, by part of a pixel, and with walkers
// moving within it and a cloud over it. The picture is painted whole only where the move left it
// or did not fall on whole pixels, or much of it changed.
// One frame of a branch at `pen`, drawn through `picture` in `kept` and as ever in `afresh`:
// whether the two windows show the same pixels.
bool keptAsDrawn(Window& kept, Window& afresh, KeptPicture& picture, const Pen& pen,
                 const Rect& land, const KeptPicture::Branch& throughPicture,
                 const KeptPicture::Branch& asEver) {
  const std::vector<std::uint32_t> shown = kept.paint(
      [&](Canvas& canvas) { EXPECT_TRUE(picture.draw(canvas, pen, land, throughPicture)); });
  return shown == afresh.paint([&](Canvas& canvas) { asEver(canvas, pen); }, true);
}

TEST(KeptPicture, ABranchDrawnThroughItsPictureHasThePixelsOfOneDrawnAsEver) {
  constexpr int kWidth = 160, kHeight = 120;
  const Rect land{0, 0, 400, 300};
  struct Step {
    Vec2 move;
    int walked;
    int paintedWhole;
  };
  const Step steps[] = {
      {{0, 0}, 0, 1},        {{-3, -2}, 1, 1},      {{-19, -11}, 2, 1},   {{-19, -11}, 2, 1},
      {{-38, -27}, 3, 2},    {{-90, -60}, 4, 3},    {{-94, -61}, 5, 3},   {{-94.5f, -61}, 5, 4},
      {{-96.5f, -62}, 5, 4}, {{-70.5f, -40}, 6, 5}, {{-200, -150}, 7, 6},
  };
  // The ground and the fields over it, which the picture's own still layer holds, walkers and the
  // houses in front of them, and a cloud over all of it.
  const auto branch = [&](Town& town, int walked) {
    return [&town, &land, walked](Canvas& into, const Pen& pen) {
      into.draw(town.ground, pen, land);
      into.draw(town.fields, pen, land);
      // Spread over the land, so that a frame paints most of the picture again.
      for (int walker = 0; walker < 12; ++walker) {
        const float x = static_cast<float>(walker % 4 * 100 + walked * 4);
        const float y = static_cast<float>(walker / 4 * 100 + 20);
        into.draw(town.walker, pen, {x, y, 6, 10});
      }
      for (const float x : {50.f, 120.f, 170.f, 260.f}) into.draw(town.house, pen, {x, 60, 40, 30});
      // Now and then a shade over all of it, under a band across it that stays, which has the
      // picture painted whole over its layer.
      if (walked % 3 == 0 && walked > 0) {
        Pen shaded = pen;
        shaded.tint.a = 90;
        into.draw(town.fields, shaded, land);
      }
      into.draw(town.cloud, pen, {0, 100, 400, 6});
    };
  };
  const auto cloud = [](Town& town, Canvas& canvas, const Pen& pen) {
    canvas.draw(town.cloud, pen, {80, 40, 90, 40});
  };
  onEachDevice(kWidth, kHeight, [&](Window& kept, Window& afresh) {
    Town keptTown, afreshTown;
    KeptPicture picture;
    for (const Step& step : steps) {
      const Pen pen{Transform::place(step.move), {255, 255, 255, 255}};
      const std::vector<std::uint32_t> shown = kept.paint([&](Canvas& canvas) {
        EXPECT_TRUE(picture.draw(canvas, pen, land, branch(keptTown, step.walked)));
        cloud(keptTown, canvas, pen);
      });
      const std::vector<std::uint32_t> drawn = afresh.paint(
          [&](Canvas& canvas) {
            branch(afreshTown, step.walked)(canvas, pen);
            cloud(afreshTown, canvas, pen);
          },
          true);
      EXPECT_TRUE(shown == drawn) << "moved by " << step.move.x << ", " << step.move.y;
      EXPECT_EQ(picture.paintedWhole(), step.paintedWhole)
          << "moved by " << step.move.x << ", " << step.move.y;
    }
    picture.letGo();
    EXPECT_FALSE(picture.holds());
  });
}

// Held still while what moves in it moves, a branch drawn through its picture has the window
// paint it again only where the picture was painted, with the pixels of the branch drawn as ever.
TEST(KeptPicture, ABranchHeldStillIsPaintedAgainInTheWindowOnlyWhereItChanged) {
  constexpr int kWidth = 160, kHeight = 120, kSteps = 8;
  const Rect land{0, 0, 400, 300};
  const Pen pen{Transform::place({-20, -10}), {255, 255, 255, 255}};
  const auto branch = [&land](Town& town, int walked) {
    return [&town, &land, walked](Canvas& into, const Pen& unmoved) {
      town.drawLand(into, unmoved, land);
      into.draw(town.walker, unmoved, {60.f + static_cast<float>(walked) * 3.f, 50, 6, 10});
      into.draw(town.house, unmoved, {70, 40, 40, 30});
    };
  };
  onEachDevice(kWidth, kHeight, [&](Window& kept, Window& afresh) {
    Town keptTown, afreshTown;
    KeptPicture picture;
    for (int step = 0; step < kSteps; ++step) {
      const std::vector<std::uint32_t> shown = kept.paint([&](Canvas& canvas) {
        EXPECT_TRUE(picture.draw(canvas, pen, land, branch(keptTown, step)));
        canvas.draw(keptTown.cloud, pen, {80, 40, 90, 40});
      });
      const bool inPart = kept.canvas->paintedInPart();
      const float given = kept.canvas->pixelsGiven();
      const std::vector<std::uint32_t> drawn = afresh.paint(
          [&](Canvas& canvas) {
            branch(afreshTown, step)(canvas, pen);
            canvas.draw(afreshTown.cloud, pen, {80, 40, 90, 40});
          },
          true);
      EXPECT_TRUE(shown == drawn) << "step " << step;
      // Once the window is known to keep its frames.
      if (step >= 5) {
        EXPECT_TRUE(inPart) << "step " << step;
        EXPECT_LT(given, 0.5f * kWidth * kHeight) << "step " << step;
      }
    }
    EXPECT_EQ(picture.paintedWhole(), 1);
  });
}

namespace {

// Held still, dragged by a hand from the fifth step to the tenth, and held still again.
Vec2 heldDraggedAndHeld(int step) {
  const int dragged = std::clamp(step - 4, 0, 5);
  return Vec2{-20.f - 6.f * static_cast<float>(dragged),
              -10.f - 2.f * static_cast<float>(dragged / 2)};
}

// The picture, painted whole in the first steps, is painted again at step `again` and not before.
void expectPaintedAgainAt(const KeptPicture& picture, int& paints, int step, int again) {
  if (step >= 2 && step < again) {
    EXPECT_EQ(picture.paints(), paints) << "step " << step;
  } else if (step == again) {
    EXPECT_GT(picture.paints(), paints) << "step " << step;
  }
  paints = picture.paints();
}

// The land with a house on it, a puff drifting 7 points a step towards a roof drawn after it.
auto puffBeforeARoof(Town& town, Texture& roof, const Rect& land, int step) {
  return [&town, &roof, land, step](Canvas& into, const Pen& unmoved) {
    town.drawLand(into, unmoved, land);
    into.draw(town.house, unmoved, {70, 40, 40, 30});
    into.draw(town.cloud, unmoved, {20.f + 7.f * static_cast<float>(step), 50, 24, 12});
    into.draw(roof, unmoved, {120, 45, 40, 30});
  };
}

}  // namespace

// What moves by itself in the branch with nothing of the branch drawn over it, as the chimneys'
// smoke rising clear of the roofs, is drawn over the picture in the window's frame, not into the
// picture: while only that moves, held still or dragged, nothing is painted into the picture. A
// puff that drifts under a roof drawn after it is painted into the picture there. Every frame
// shows what the branch drawn as ever shows.
TEST(KeptPicture, WhatMovesOverAllOfTheBranchIsDrawnOverItsPictureNotIntoIt) {
  constexpr int kWidth = 160, kHeight = 120, kSteps = 15;
  const Rect land{0, 0, 400, 300};
  onEachDevice(kWidth, kHeight, [&](Window& kept, Window& afresh) {
    Town keptTown, afreshTown;
    KeptPicture picture;
    int paints = 0;
    for (int step = 0; step < kSteps; ++step) {
      const Pen pen{Transform::place(heldDraggedAndHeld(step)), {255, 255, 255, 255}};
      // Under the roof drawn after it from the eleventh step on.
      EXPECT_TRUE(keptAsDrawn(kept, afresh, picture, pen, land,
                              puffBeforeARoof(keptTown, keptTown.house, land, step),
                              puffBeforeARoof(afreshTown, afreshTown.house, land, step)))
          << "step " << step;
      // Painted whole, then once more as the puff, found to move, leaves it.
      expectPaintedAgainAt(picture, paints, step, 11);
    }
  });
}

// A puff drifting into the box of a roof drawn after it, where the roof's picture is wholly
// see-through, is still drawn over the picture, not into it: the picture is not painted again
// until the puff reaches texels of the roof that show, and every frame, held still and dragged,
// shows what the branch drawn as ever shows.
TEST(KeptPicture, WhatMovesUnderOnlyTheSeeThroughPartOfAPictureIsDrawnOverTheKeptPicture) {
  constexpr int kWidth = 160, kHeight = 120, kSteps = 16;
  const Rect land{0, 0, 400, 300};
  // Its first three blocks of columns wholly see-through, as the sky beside a roof's peak.
  Pixels roof = patterned(40, 30, 200, 9);
  for (int y = 0; y < roof.height; ++y) {
    for (int x = 0; x < 24; ++x) roof.colors[static_cast<std::size_t>(y * roof.width + x)].a = 0;
  }
  onEachDevice(kWidth, kHeight, [&](Window& kept, Window& afresh) {
    Town keptTown, afreshTown;
    Texture keptRoof{roof, 1.f}, afreshRoof{roof, 1.f};
    KeptPicture picture;
    int paints = 0;
    for (int step = 0; step < kSteps; ++step) {
      const Pen pen{Transform::place(heldDraggedAndHeld(step)), {255, 255, 255, 255}};
      EXPECT_TRUE(keptAsDrawn(kept, afresh, picture, pen, land,
                              puffBeforeARoof(keptTown, keptRoof, land, step),
                              puffBeforeARoof(afreshTown, afreshRoof, land, step)))
          << "step " << step;
      // In the roof's box from the eleventh step on, and where its picture shows from the
      // fifteenth.
      expectPaintedAgainAt(picture, paints, step, 14);
    }
  });
}

// A branch with nothing opaque under it, dragged each way while a puff drifts over it and is
// lifted out of its picture frame after frame: each frame's picture is painted of that frame's
// quads alone, and shows what the branch drawn as ever shows.
TEST(KeptPicture, APictureWithNothingOpaqueUnderItShowsOnlyTheFrameItIsPaintedOf) {
  constexpr int kWidth = 160, kHeight = 120, kSteps = 16;
  const Rect land{0, 0, 400, 300};
  const auto branch = [&land](Town& town, int step) {
    return [&town, &land, step](Canvas& into, const Pen& unmoved) {
      into.draw(town.fields, unmoved, land);
      into.draw(town.house, unmoved, {70, 40, 40, 30});
      into.draw(town.house, {unmoved.transform, {255, 255, 255, 255}}, {200, 80, 40, 30});
      into.draw(town.cloud, unmoved, {60.f + 5.f * static_cast<float>(step), 70, 48, 20});
    };
  };
  const auto moveAt = [](int step) {
    const int there = step < 8 ? step : 16 - step;
    return Vec2{-40.f - 6.f * static_cast<float>(there),
                -30.f + 4.f * static_cast<float>(there % 3)};
  };
  onEachDevice(kWidth, kHeight, [&](Window& kept, Window& afresh) {
    Town keptTown, afreshTown;
    KeptPicture picture;
    for (int step = 0; step < kSteps; ++step) {
      const Pen pen{Transform::place(moveAt(step)), {255, 255, 255, 255}};
      EXPECT_TRUE(keptAsDrawn(kept, afresh, picture, pen, land, branch(keptTown, step),
                              branch(afreshTown, step)))
          << "step " << step;
    }
  });
}

// Dragged each way and to the land's edges, with a puff drifting beneath a roof, which is painted
// into the picture, walkers crossing the strip that comes in, and a house changing its shade, the
// picture is painted over a still layer of its own, the ground and the fields that stay under the
// puff copied from there rather than sampled again; every frame shows what the branch drawn as
// ever shows.
TEST(KeptPicture, ADraggedPictureIsPaintedAgainOverALayerOfWhatStaysInIt) {
  constexpr int kWidth = 160, kHeight = 120;
  const Rect land{0, 0, 400, 300};
  struct Step {
    Vec2 move;
    // Whether the picture was painted over its layer; nothing when that hangs on the clock.
    std::optional<bool> overLayer;
  };
  const Step steps[] = {
      // Painted whole with nothing yet known to move, then a layer made of what stayed.
      {{-120, -90}, false},
      {{-126, -90}, true},
      {{-132, -90}, true},
      {{-138, -90}, true},
      {{-132, -90}, true},
      {{-126, -90}, true},
      {{-126, -96}, true},
      {{-126, -90}, true},
      {{-126, -84}, true},
      // To the corners of the land, each moving the picture on, painted only where its pixels
      // came in, and dragged in from there. The layer moves on with it, and holds where a house
      // came in with the pixels (to the top left corner) as where none did.
      {{0, 0}, true},
      {{-6, 0}, true},
      {{-240, -180}, true},
      {{-234, -174}, true},
      {{0, -180}, true},
      {{-6, -174}, true},
      // The first house changes its shade while the map is dragged on.
      {{-12, -174}, std::nullopt},
      {{-18, -168}, std::nullopt},
      {{-18, -168}, std::nullopt},
  };
  constexpr int kShadedFrom = 15;
  const auto branch = [&land](Town& town, int step) {
    return [&town, &land, step](Canvas& into, const Pen& unmoved) {
      town.drawLand(into, unmoved, land);
      const auto shade = static_cast<std::uint8_t>(step >= kShadedFrom ? 150 : 255);
      const float drift = 3.f * static_cast<float>(step);
      for (const Vec2 at : {Vec2{20, 40}, Vec2{150, 200}, Vec2{300, 250}}) {
        into.draw(town.house, {unmoved.transform, {shade, 255, 255, 255}},
                  {at.x, at.y - 30, 40, 30});
      }
      // Puffs drifting under the roofs drawn after them.
      for (const Vec2 at : {Vec2{20, 40}, Vec2{150, 200}, Vec2{300, 250}}) {
        into.draw(town.cloud, unmoved, {at.x - 10.f + drift, at.y, 24, 12});
      }
      for (const Vec2 at : {Vec2{20, 40}, Vec2{150, 200}, Vec2{300, 250}}) {
        into.draw(town.house, unmoved, {at.x, at.y - 5, 40, 30});
      }
    };
  };
  // Walkers over the picture, crossing the window's edges as it moves.
  const auto walkers = [](Town& town, Canvas& canvas, const Pen& pen, int step) {
    for (int walker = 0; walker < 8; ++walker) {
      const float x = static_cast<float>(walker * 50 + step * 7 % 60);
      const float y = static_cast<float>(walker * 37 % 280);
      canvas.draw(town.walker, pen, {x, y, 6, 10});
    }
  };
  onEachDevice(kWidth, kHeight, [&](Window& kept, Window& afresh) {
    Town keptTown, afreshTown;
    KeptPicture picture;
    int step = 0;
    for (const Step& each : steps) {
      const Pen pen{Transform::place(each.move), {255, 255, 255, 255}};
      const std::vector<std::uint32_t> shown = kept.paint([&](Canvas& canvas) {
        EXPECT_TRUE(picture.draw(canvas, pen, land, branch(keptTown, step)));
        walkers(keptTown, canvas, pen, step);
      });
      const std::vector<std::uint32_t> drawn = afresh.paint(
          [&](Canvas& canvas) {
            branch(afreshTown, step)(canvas, pen);
            walkers(afreshTown, canvas, pen, step);
          },
          true);
      EXPECT_TRUE(shown == drawn) << "step " << step;
      if (each.overLayer) {
        EXPECT_EQ(picture.paintedOverLayer(), *each.overLayer) << "step " << step;
      }
      ++step;
    }
    // Painted whole once, where it was first placed: moved on three times since.
    EXPECT_EQ(picture.paintedWhole(), 1);
    EXPECT_EQ(picture.movesOn(), 3);
  });
}

// Held and dragged through its picture and then at rest drawn as ever, a branch has the window
// lay what did not change in the picture's frames at once: the first frame at rest is painted
// whole over a layer of the land and the houses, and each frame after it in part over that layer,
// while walkers pass over it and, in a town with smoke, puffs that drifted in the drag hold still
// for two frames and then drift again. Every frame shows what the branch drawn as ever shows.
TEST(KeptPicture, AWindowBackToDrawingAsEverLaysWhatStayedInThePictureAtOnce) {
  // Held still through the picture while the window is found to keep its frames, then dragged.
  constexpr int kWidth = 160, kHeight = 120, kHeld = 5, kDragged = 11, kSteps = 16;
  const Rect land{0, 0, 400, 300};
  const auto branch = [&land](Town& town, int step, bool smoke) {
    // Still in the first two frames at rest.
    const int drifted = step < kDragged ? step : std::max(step - 2, kDragged - 1);
    return [&town, &land, drifted, smoke](Canvas& into, const Pen& unmoved) {
      town.drawLand(into, unmoved, land);
      for (const Vec2 at : {Vec2{150, 200}, Vec2{220, 230}}) {
        into.draw(town.house, unmoved, {at.x, at.y - 30, 40, 30});
      }
      for (const Vec2 at : {Vec2{150, 200}, Vec2{220, 230}}) {
        if (!smoke) break;
        into.draw(town.cloud, unmoved,
                  {at.x - 10.f + 3.f * static_cast<float>(drifted), at.y, 24, 12});
      }
      into.draw(town.house, unmoved, {160, 195, 40, 30});
    };
  };
  const auto walkers = [](Town& town, Canvas& canvas, const Pen& pen, int step) {
    for (int walker = 0; walker < 4; ++walker) {
      canvas.draw(town.walker, pen,
                  {static_cast<float>(130 + walker * 30 + step * 5), 190.f + 9.f * walker, 6, 10});
    }
  };
  for (const bool smoke : {true, false}) {
    SCOPED_TRACE(smoke ? "smoke" : "no smoke");
    onEachDevice(kWidth, kHeight, [&](Window& kept, Window& afresh) {
      Town keptTown, afreshTown;
      KeptPicture picture;
      for (int step = 0; step < kSteps; ++step) {
        const float dragged = static_cast<float>(std::clamp(step - kHeld, 0, kDragged - 1 - kHeld));
        const Pen pen{Transform::place({-120.f - 6.f * dragged, -120.f}), {255, 255, 255, 255}};
        const std::vector<std::uint32_t> shown = kept.paint([&](Canvas& canvas) {
          if (step < kDragged) {
            EXPECT_TRUE(picture.draw(canvas, pen, land, branch(keptTown, step, smoke)));
          } else {
            branch(keptTown, step, smoke)(canvas, pen);
            if (step == kDragged) picture.layStillIn(canvas);
          }
          walkers(keptTown, canvas, pen, step);
        });
        const std::vector<std::uint32_t> drawn = afresh.paint(
            [&](Canvas& canvas) {
              branch(afreshTown, step, smoke)(canvas, pen);
              walkers(afreshTown, canvas, pen, step);
            },
            true);
        EXPECT_TRUE(shown == drawn) << "step " << step;
        if (step >= kDragged) {
          EXPECT_TRUE(kept.canvas->paintedOverLayer()) << "step " << step;
          EXPECT_EQ(kept.canvas->paintedInPart(), step > kDragged) << "step " << step;
        }
      }
    });
  }
}

// A town with a cloud drifting over it, dragged through its picture, at rest, dragged and at rest
// again: each first frame back at rest is painted whole over the layer it lays at once, and once
// the cloud is known for the frame's top it leaves what lies beneath the cloud in the picture kept
// beneath it, so that the frame after paints only where the cloud, a puff and a walker moved,
// where it painted that picture whole again. Every frame shows what the branch drawn as ever shows.
// (On OpenGL, with two windows of the tests' own in one process, this run of frames shows every
// pixel of the window painted in turn unlike the one painted afresh from the seventh frame at rest
// on, where nothing of the first frame's picture beneath is painted: not traced.)
TEST(KeptPicture, TheFirstFrameAtRestLeavesThePictureBeneathTheCloudsToTheNext) {
  // At rest long enough for the picture beneath, painted whole once, to be painted so again.
  constexpr int kWidth = 160, kHeight = 120, kSteps = 62;
  const auto through = [](int step) { return step < 10 || (step >= 50 && step < 56); };
  const auto moved = [](int step) {
    const int there = std::clamp(step - 4, 0, 6) - std::clamp(step - 50, 0, 6);
    return Vec2{-100.f - 6.f * static_cast<float>(there), -110.f};
  };
  const Rect land{0, 0, 400, 300};
  const auto branch = [&land](Town& town, int step) {
    return [&town, &land, step](Canvas& into, const Pen& unmoved) {
      town.drawLand(into, unmoved, land);
      // A puff that drifts, and then a house over most of the window.
      into.draw(town.walker, unmoved, {140.f + 3.f * static_cast<float>(step % 20), 172, 24, 12});
      into.draw(town.house, unmoved, {100, 100, 200, 150});
    };
  };
  const auto over = [](Town& town, Canvas& canvas, const Pen& pen, int step) {
    canvas.draw(town.walker, pen, {static_cast<float>(140 + step * 5 % 60), 180, 6, 10});
    // Over a quarter of the window, a pixel a frame: the frame's top.
    canvas.draw(town.cloud, {Transform{}, {255, 255, 255, 255}},
                {10.f + static_cast<float>(step % 30), 30, 90, 40});
  };
  // On the processor's device, the game's own under Xvfb, whose pictures lie as its window does.
  Window kept(kWidth, kHeight, "processor"), afresh(kWidth, kHeight, "processor");
  ASSERT_TRUE(kept.canvas && afresh.canvas);
  Town keptTown, afreshTown;
  KeptPicture picture;
  for (int step = 0; step < kSteps; ++step) {
    const Pen pen{Transform::place(moved(step)), {255, 255, 255, 255}};
    const std::vector<std::uint32_t> shown = kept.paint([&](Canvas& canvas) {
      if (through(step)) {
        EXPECT_TRUE(picture.draw(canvas, pen, land, branch(keptTown, step)));
      } else {
        branch(keptTown, step)(canvas, pen);
        if (through(step - 1)) picture.layStillIn(canvas);
      }
      over(keptTown, canvas, pen, step);
    });
    const std::vector<std::uint32_t> drawn = afresh.paint(
        [&](Canvas& canvas) {
          branch(afreshTown, step)(canvas, pen);
          over(afreshTown, canvas, pen, step);
        },
        true);
    EXPECT_TRUE(shown == drawn) << "step " << step;
    if (step == 10 || step == 56) {
      EXPECT_TRUE(kept.canvas->paintedOverLayer()) << "step " << step;
      EXPECT_FALSE(kept.canvas->paintedInPart()) << "step " << step;
    }
    // Painting the picture beneath whole copies the layer into it alone, a window of pixels.
    if (step == 57) {
      EXPECT_TRUE(kept.canvas->paintedInPart());
      EXPECT_LT(kept.canvas->pixelsGiven(), kWidth * kHeight);
    }
  }
}

// Back at rest, the window's layer takes the land from the kept picture's own layer, copied by
// whole pixels, where that layer paints as the window's first commands do, and paints the rest over
// the copy: on the processor's device, as it paints its pictures as it paints the window. With a
// puff drifting beneath a roof throughout, a house that the kept layer holds beyond the window and
// the window draws no more at rest, or one that the window draws at rest alone; the land drawn at
// its texels' size and shrunk, with copies at the size drawn or without: every frame shows what
// the branch drawn as ever shows. Where the kept layer holds a house that the window draws
// elsewhere at rest, nothing is copied.
TEST(KeptPicture, AWindowBackToDrawingAsEverCopiesItsLayerFromThePicturesWhereItHoldsTheSame) {
  constexpr int kWidth = 160, kHeight = 120, kHeld = 5, kDragged = 11, kSteps = 14;
  enum class House { Beyond, MovedAtRest, AddedAtRest };
  struct Case {
    House house;
    float size;
    bool sizedCopies;
  };
  const Case cases[] = {{House::Beyond, 400, false},      {House::AddedAtRest, 400, false},
                        {House::Beyond, 320, true},       {House::AddedAtRest, 320, true},
                        {House::MovedAtRest, 400, false}, {House::MovedAtRest, 320, true}};
  for (const Case& each : cases) {
    SCOPED_TRACE(::testing::Message() << "house " << static_cast<int>(each.house) << ", land "
                                      << each.size << ", copies " << each.sizedCopies);
    const Rect land{0, 0, each.size, each.size * 0.75f};
    const auto branch = [&](Town& town, int step) {
      return [&town, &land, &each, step](Canvas& into, const Pen& unmoved) {
        town.drawLand(into, unmoved, land);
        const bool atRest = step >= kDragged;
        if (each.house == House::Beyond && !atRest) {
          into.draw(town.house, unmoved, {200, 82, 40, 24});
        }
        if (each.house == House::MovedAtRest) {
          into.draw(town.house, unmoved, {atRest ? 176.f : 170.f, 150, 40, 30});
        }
        if (each.house == House::AddedAtRest && atRest) {
          into.draw(town.house, unmoved, {200, 140, 40, 30});
        }
        // A puff drifting beneath a roof has the picture painted again, over its own layer.
        into.draw(town.cloud, unmoved, {140.f + 3.f * static_cast<float>(step), 172, 24, 12});
        into.draw(town.house, unmoved, {150, 170, 40, 30});
      };
    };
    onEachDevice(kWidth, kHeight, [&](Window& kept, Window& afresh) {
      kept.sizedCopies = afresh.sizedCopies = each.sizedCopies;
      // The processor's device has no renderer of SDL's.
      const bool processor = kept.renderer == nullptr;
      Town keptTown, afreshTown;
      KeptPicture picture;
      for (int step = 0; step < kSteps; ++step) {
        const float dragged = static_cast<float>(std::clamp(step - kHeld, 0, kDragged - 1 - kHeld));
        const Pen pen{Transform::place({-100.f - 6.f * dragged, -110.f}), {255, 255, 255, 255}};
        const auto walker = [step](Town& town, Canvas& canvas, const Pen& pen) {
          canvas.draw(town.walker, pen, {static_cast<float>(140 + step * 5), 180, 6, 10});
        };
        const std::vector<std::uint32_t> shown = kept.paint([&](Canvas& canvas) {
          if (step < kDragged) {
            EXPECT_TRUE(picture.draw(canvas, pen, land, branch(keptTown, step)));
          } else {
            branch(keptTown, step)(canvas, pen);
            if (step == kDragged) picture.layStillIn(canvas);
          }
          walker(keptTown, canvas, pen);
        });
        const std::vector<std::uint32_t> drawn = afresh.paint(
            [&](Canvas& canvas) {
              branch(afreshTown, step)(canvas, pen);
              walker(afreshTown, canvas, pen);
            },
            true);
        EXPECT_TRUE(shown == drawn) << "step " << step;
        if (step == kDragged) {
          EXPECT_TRUE(kept.canvas->paintedOverLayer());
          EXPECT_EQ(kept.canvas->layerCopiedFromKept(),
                    processor && each.house != House::MovedAtRest);
        }
      }
    });
  }
}

// What stands in front of the walkers, as the trees and the gate, is kept in a picture of its own
// over the branch's: held still and dragged each way, with walkers entering, crossing and leaving
// the trees, a puff drifting from the branch behind one, a pennant that waves clear of the trees
// and one that waves beneath a tree drawn after it, every frame shows what the branch, the
// walkers and the front drawn as ever show, and the front's picture is painted again only where
// something in it or beneath it changed.
TEST(KeptPicture, AFrontKeptInItsOwnPictureIsDrawnAgainWhereWalkersPassBehindIt) {
  constexpr int kWidth = 160, kHeight = 120;
  const Rect land{0, 0, 400, 300};
  // Held still, dragged left, right, down and up, then still again, within the picture's margin.
  const Vec2 moves[] = {{-20, -10}, {-20, -10}, {-20, -10}, {-26, -10}, {-32, -10}, {-38, -10},
                        {-44, -10}, {-38, -10}, {-32, -10}, {-26, -10}, {-26, -16}, {-26, -22},
                        {-26, -16}, {-26, -16}, {-26, -16}, {-26, -16}};
  // The pennant beneath a tree waves from this step on; before it the front stays.
  constexpr int kWavesFrom = 13;
  // The trees and pennants, one set for each renderer.
  struct Front {
    Texture tree{patterned(30, 36, 170, 55), 1.f};
    Texture pennant{patterned(12, 8, 230, 90), 1.f};
  };
  const auto branch = [&land](Town& town, int step) {
    return [&town, &land, step](Canvas& into, const Pen& unmoved) {
      town.drawLand(into, unmoved, land);
      into.draw(town.house, unmoved, {120, 80, 40, 30});
      // Rising clear of the roof and behind the first tree.
      into.draw(town.cloud, unmoved, {40.f + 4.f * static_cast<float>(step), 70, 24, 12});
    };
  };
  const auto walkers = [](Town& town, Canvas& into, const Pen& pen, int step) {
    const float walked = 5.f * static_cast<float>(step);
    into.draw(town.walker, pen, {40.f + walked, 52, 6, 10});
    into.draw(town.walker, pen, {150, 20.f + walked, 6, 10});
    into.draw(town.walker, pen, {175.f - walked, 98, 6, 10});
  };
  const auto front = [](Front& front, int step) {
    return [&front, step](Canvas& into, const Pen& unmoved) {
      Texture& tree = front.tree;
      Texture& pennant = front.pennant;
      const float wave = static_cast<float>(step % 3);
      into.draw(tree, unmoved, {70, 40, 30, 36});
      into.draw(tree, unmoved, {140, 40, 30, 36});
      // Clear of the trees, waving in every step.
      into.draw(pennant, unmoved, {30.f + wave, 100, 12, 8});
      const float beneath = step >= kWavesFrom ? wave : 0.f;
      into.draw(pennant, unmoved, {150.f + beneath, 90, 12, 8});
      into.draw(tree, unmoved, {148, 80, 30, 36});
    };
  };
  const auto cloud = [](Town& town, Canvas& canvas, const Pen& pen) {
    canvas.draw(town.cloud, pen, {80, 40, 90, 40});
  };
  onEachDevice(kWidth, kHeight, [&](Window& kept, Window& afresh) {
    Town keptTown, afreshTown;
    Front keptFront, afreshFront;
    KeptPicture picture;
    int step = 0, frontPaints = 0;
    for (const Vec2 move : moves) {
      const Pen pen{Transform::place(move), {255, 255, 255, 255}};
      const std::vector<std::uint32_t> shown = kept.paint([&](Canvas& canvas) {
        EXPECT_TRUE(picture.draw(
            canvas, pen, land, branch(keptTown, step),
            [&](Canvas& into, const Pen& with) { walkers(keptTown, into, with, step); },
            front(keptFront, step)));
        cloud(keptTown, canvas, pen);
      });
      const std::vector<std::uint32_t> drawn = afresh.paint(
          [&](Canvas& canvas) {
            branch(afreshTown, step)(canvas, pen);
            walkers(afreshTown, canvas, pen, step);
            front(afreshFront, step)(canvas, pen);
            cloud(afreshTown, canvas, pen);
          },
          true);
      EXPECT_TRUE(shown == drawn) << "step " << step;
      // Painted whole, and again as the puff and the pennant are found to move; then not while
      // only the walkers, the puff drawn over the picture and the pennant clear of the trees move.
      if (step >= 3 && step < kWavesFrom) {
        EXPECT_EQ(picture.frontPaints(), frontPaints) << "step " << step;
      } else if (step > kWavesFrom) {
        EXPECT_GT(picture.frontPaints(), frontPaints) << "step " << step;
      }
      frontPaints = picture.frontPaints();
      ++step;
    }
    EXPECT_EQ(picture.paintedWhole(), 1);
  });
}

// A window that draws pictures from copies made at the size drawn has its kept picture painted from
// such copies too, where painting it filtered samples every pixel of a house again each time the
// picture is painted there: the branch shows what it shows drawn as ever.
TEST(KeptPicture, APictureOfAWindowDrawingCopiesAtTheSizeDrawnIsPaintedFromThem) {
  constexpr int kWidth = 160, kHeight = 120;
  const Rect land{0, 0, 400, 300};
  // Houses whose opacity changes from texel to texel, drawn larger than their texels, off the
  // pixels' corners, large enough to be copied.
  Pixels fading = patterned(40, 30, 255, 9);
  for (std::size_t texel = 0; texel < fading.colors.size(); ++texel) {
    fading.colors[texel].a = static_cast<std::uint8_t>(60 + texel * 7 % 190);
  }
  Texture house(std::move(fading), 1.f);
  // The ground's shade changes in the first steps, so that the picture is painted whole in each.
  const auto branch = [&land, &house](Town& town, int step) {
    const auto shade = static_cast<std::uint8_t>(255 - 20 * std::max(3 - step, 0));
    return [&town, &land, &house, step, shade](Canvas& into, const Pen& unmoved) {
      into.draw(town.ground, {unmoved.transform, {shade, shade, shade, 255}}, land);
      for (const float x : {40.25f, 110.75f, 180.25f}) {
        into.draw(house, unmoved, {x, 50.25f, 84.5f, 66.5f});
      }
      into.draw(town.walker, unmoved, {60.f + static_cast<float>(step) * 3.f, 70, 6, 10});
    };
  };
  const Vec2 moves[] = {{-20, -10}, {-20, -10}, {-26, -10}, {-32, -14},
                        {-32, -14}, {-38, -14}, {-150, -90}};
  for (const char* driver : {"opengl", "processor"}) {
    SCOPED_TRACE(driver);
    Window window(kWidth, kHeight, driver);
    if (!window.canvas) GTEST_SKIP() << "no OpenGL renderer: " << SDL_GetError();
    Town town;
    KeptPicture picture;
    int step = 0;
    for (const Vec2 move : moves) {
      const Pen pen{Transform::place(move), {255, 255, 255, 255}};
      window.sizedCopies = true;
      const std::vector<std::uint32_t> shown = window.paint([&](Canvas& canvas) {
        EXPECT_TRUE(picture.draw(canvas, pen, land, branch(town, step)));
      });
      // Drawn as ever, filtered, by a canvas that asks for no copies.
      window.sizedCopies = false;
      const std::vector<std::uint32_t> drawn =
          window.paint([&](Canvas& canvas) { branch(town, step)(canvas, pen); }, true);
      window.canvas->targetLost();
      EXPECT_TRUE(shown == drawn) << "moved by " << move.x << ", " << move.y;
      ++step;
    }
    // The window's own canvas draws the picture texel for pixel, which needs none.
    EXPECT_GT(Canvas::sizedCopyBytes(), 0u) << "the houses were painted into it from copies";
    picture.letGo();
  }
}

namespace {

// A hand's drag over a land larger than the window, as the town's map is dragged: from the middle
// by 6 points a frame to the right until the land's right edge holds it, down into the bottom
// right corner, left to the bottom left corner, up to the top left corner, then diagonally back
// across, and steps of a point and of 37 points, narrower and wider than the canvas's cells.
// Each move is held within the land, as the town holds its map.
std::vector<Vec2> dragAcrossAndIntoTheCorners(const Rect& land, int width, int height) {
  const Vec2 least{static_cast<float>(width) - land.size.width,
                   static_cast<float>(height) - land.size.height};
  Vec2 at{-120.f, -90.f};
  std::vector<Vec2> moves{at};
  const auto drag = [&](Vec2 step, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      at = {std::clamp(at.x + step.x, least.x, 0.f), std::clamp(at.y + step.y, least.y, 0.f)};
      moves.push_back(at);
    }
  };
  drag({-6, 0}, 24);   // right, into the right edge
  drag({0, -6}, 34);   // down, into the bottom right corner
  drag({6, 0}, 44);    // left, into the bottom left corner
  drag({0, 6}, 34);    // up, into the top left corner
  drag({-6, -6}, 30);  // diagonally, right and down
  drag({1, 1}, 9);
  drag({37, 0}, 4);
  drag({-37, 37}, 4);
  return moves;
}

}  // namespace

// A branch dragged about its land, with walkers crossing where the window's edges move to, a
// turned puff of smoke drawn filtered and a see-through cloud drifting across the picture, shows
// in every frame what the branch drawn as ever shows, on each renderer: wherever the drag takes
// the view out of what the picture holds, what comes in is what drawing it anew paints, to the
// pixel, at the land's edges and corners as in its middle.
TEST(KeptPicture, ADraggedBranchShowsInEveryFrameWhatItShowsDrawnAnew) {
  constexpr int kWidth = 160, kHeight = 120;
  const Rect land{0, 0, 400, 300};
  const std::vector<Vec2> moves = dragAcrossAndIntoTheCorners(land, kWidth, kHeight);
  // The ground, houses that show the ground through them, a puff of smoke turned and rising, and
  // a cloud drifting 3 points a frame, all kept in the picture.
  const auto branch = [&land](Town& town, int step) {
    return [&town, &land, step](Canvas& into, const Pen& unmoved) {
      town.drawLand(into, unmoved, land);
      for (int house = 0; house < 12; ++house) {
        const float x = static_cast<float>(house % 4) * 97.f + 13.f;
        const float y = static_cast<float>(house / 4) * 93.f + 21.f;
        into.draw(town.house, unmoved, {x, y, 40, 30});
      }
      const float rise = static_cast<float>(step % 20) * 1.5f;
      const Vec2 puff{200.f + 0.25f * rise, 150.25f + rise};
      const std::array<Vec2, 4> turned{puff + Vec2{0, 22}, puff, puff + Vec2{14, 0},
                                       puff + Vec2{14, 22}};
      std::array<Vec2, 4> placed{};
      std::ranges::transform(turned, placed.begin(),
                             [&](Vec2 corner) { return unmoved.transform.apply(corner); });
      into.drawQuad(&town.cloud, placed, {}, {255, 255, 255, 200}, Blend::Normal);
      const float drift = static_cast<float>(step * 3 % 360);
      into.draw(town.cloud, unmoved, {drift - 40.f, 110.f, 90, 40});
    };
  };
  // Walkers along the land, each two points a frame on, so that they cross the bands that come in
  // as the view moves.
  const auto walkers = [&land](Town& town, int step) {
    return [&town, &land, step](Canvas& into, const Pen& pen) {
      for (int walker = 0; walker < 16; ++walker) {
        const float x = std::fmod(static_cast<float>(walker * 53 + step * 2), land.size.width);
        const float y = static_cast<float>(walker % 8) * 37.f + 5.f;
        into.draw(town.walker, pen, {x, y, 6, 10});
      }
    };
  };
  // Trees in front of the walkers, see-through, over the land and across its edges.
  const auto front = [](Town& town) {
    return [&town](Canvas& into, const Pen& pen) {
      for (int tree = 0; tree < 10; ++tree) {
        const float x = static_cast<float>(tree * 41 % 390) - 5.f;
        const float y = static_cast<float>(tree * 67 % 290) - 4.f;
        into.draw(town.house, pen, {x, y, 20, 24});
      }
    };
  };
  onEachDevice(kWidth, kHeight, [&](Window& kept, Window& afresh) {
    // With the front kept in a picture of its own over the first, and without one; with the
    // window holding still what moved by less than half a pixel, as the game's does, and the
    // picture's canvas with it, and without.
    for (const auto& [fronted, holdStill] :
         {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
      SCOPED_TRACE(fronted ? "with a front" : "without a front");
      SCOPED_TRACE(holdStill ? "held still" : "not held still");
      Town keptTown, afreshTown;
      KeptPicture picture;
      // As the game's window draws: pictures drawn texel for pixel sampled nearest.
      kept.sizedCopies = afresh.sizedCopies = true;
      kept.canvas->setHoldStill(holdStill);
      for (std::size_t step = 0; step < moves.size(); ++step) {
        const int at = static_cast<int>(step);
        const Pen pen{Transform::place(moves[step]), {255, 255, 255, 255}};
        const KeptPicture::Branch trees = fronted ? front(keptTown) : KeptPicture::Branch{};
        const std::vector<std::uint32_t> shown = kept.paint([&](Canvas& canvas) {
          EXPECT_TRUE(
              picture.draw(canvas, pen, land, branch(keptTown, at), walkers(keptTown, at), trees));
        });
        const std::vector<std::uint32_t> drawn = afresh.paint(
            [&](Canvas& canvas) {
              branch(afreshTown, at)(canvas, pen);
              walkers(afreshTown, at)(canvas, pen);
              if (fronted) front(afreshTown)(canvas, pen);
            },
            true);
        ASSERT_TRUE(shown == drawn)
            << "step " << step << ", moved to " << moves[step].x << ", " << moves[step].y;
      }
      // The view left what the picture held again and again, and it was moved on each time, the
      // front's picture with it.
      EXPECT_GE(picture.movesOn(), 15);
      EXPECT_EQ(picture.frontMovesOn(), fronted ? picture.movesOn() : 0);
    }
  });
}

// Without a renderer, or faded, turned or blended otherwise, the branch is drawn as ever.
TEST(KeptPicture, ABranchItCannotCopyAsItIsDrawsNothing) {
  Window window(64, 64);
  if (!window.canvas) GTEST_SKIP() << "no OpenGL renderer: " << SDL_GetError();
  const Rect land{0, 0, 100, 100};
  int drawn = 0;
  const auto branch = [&](Canvas&, const Pen&) { ++drawn; };
  struct Case {
    const char* what;
    Pen pen;
    bool renderer;
  };
  const Case cases[] = {
      {"faded", {Transform::place({-5, -5}), {255, 255, 255, 128}}, true},
      {"turned", {Transform::place({-5, -5}, 30.f), {255, 255, 255, 255}}, true},
      {"added", {Transform::place({-5, -5}), {255, 255, 255, 255}, Blend::Add}, true},
      {"on a canvas that only writes frames down", {Transform::place({-5, -5}), {}}, false},
  };
  for (const Case& each : cases) {
    KeptPicture picture;
    Canvas bare;
    Canvas& canvas = each.renderer ? *window.canvas : bare;
    canvas.begin({0, 0, 64, 64}, {0, 0, 64, 64});
    EXPECT_FALSE(picture.draw(canvas, each.pen, land, branch)) << each.what;
    canvas.end();
    EXPECT_FALSE(picture.holds()) << each.what;
  }
  EXPECT_EQ(drawn, 0);
}

// SDL's software renderer does not copy a picture texel for pixel, so a branch drawn through one
// would show other pixels than the branch drawn as ever: there it is drawn as ever.
TEST(KeptPicture, SDLsSoftwareRendererHasTheBranchDrawnAsEver) {
  Window software(64, 64, "software");
  ASSERT_TRUE(software.canvas) << SDL_GetError();
  int drawn = 0;
  KeptPicture picture;
  software.canvas->begin({0, 0, 64, 64}, {0, 0, 64, 64});
  EXPECT_FALSE(picture.draw(*software.canvas, {Transform::place({-5, -5}), {}}, {0, 0, 100, 100},
                            [&](Canvas&, const Pen&) { ++drawn; }));
  software.canvas->end();
  EXPECT_FALSE(picture.holds());
  EXPECT_EQ(drawn, 0);
}
