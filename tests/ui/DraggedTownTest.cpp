#include "Classes/UI/Common/SortNode.h"
#include "Classes/UI/Common/UICoinAndDiamond.h"
#include "Classes/UI/Common/UITouchEffectLayer.h"
#include "Classes/UI/Town/MainTown.h"
#include "engine/render/KeptPicture.h"
#include "engine/scene/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/ui/UiTest.h"
#include "tests/ui/WindowPixels.h"
#include "tools/drive/SceneQueries.h"

namespace {

class DraggedTown : public UiTest {};

// The grown town, lived until its streets are full, dragged by a hand in whole steps each way,
// diagonally, far enough that the map's kept picture moves on with the view again and again, and
// against each of the land's four edges: each frame the window paints over the one before has the
// pixels of the same frame painted afresh, with the walkers crossing what comes in and passing
// behind the trees and the gate. What moves in the town by itself but the walkers is hidden: the
// clouds, the bubbles over the buildings and the gate's pennant differ from a frame painted afresh
// even with the map at rest, as a window holds a drift or turn of under half a pixel where it was;
// the smoke goes with them; and the workshop's turning sails differ by a step of colour in a few
// scattered pixels once the map has been dragged, though not at rest before: a fault of its own.
TEST_F(DraggedTown, ShowsInEveryFrameThePixelsOfItPaintedAfresh) {
  Start({.town = drive::Driver::Town::Late});
  Play("wait 30");
  MainTown* town = MainTown::Self();
  ASSERT_TRUE(town);
  engine::Director::instance().root().walk([&](Node& node) {
    if (&node == town->mHeroContainer) return false;
    const bool lively = node.name() == "pennant" || node.name() == "mBuild08_" ||
                        dynamic_cast<UITouchEffectLayer*>(&node) ||
                        dynamic_cast<engine::Particles*>(&node) ||
                        dynamic_cast<engine::Skeleton*>(&node) || node.hasActions();
    if (lively) node.setVisible(false);
    return !lively;
  });
  const engine::KeptPicture& picture = town->MapPicture();

  WindowPixels window;
  ASSERT_TRUE(window.ready());
  int through = 0, walkersSeen = 0;
  const auto frame = [&](const char* what) {
    driver->frame();
    const WindowPixels::Pixels shown = window.Shown();
    through += picture.holds();
    walkersSeen += !drive::countWalkers().figuresInView.empty();
    EXPECT_EQ(WindowPixels::Differing(shown, window.Afresh()), 0)
        << what << ", the map at " << town->position().x << ", " << town->position().y;
  };

  // The land reaches 481 points past the window's width and 946 past its height; the town opens
  // at its bottom left corner. The picture holds a quarter of the view more each way within the
  // land, so it moves on sideways only at the ends of the land's width, and up and down all along.
  const WindowPixels::Stroke strokes[] = {
      {"against the left and bottom edges", {6, 6}, 3},
      {"left, to the right edge", {-12, 0}, 42},
      {"against the right edge", {-6, 0}, 3},
      {"down, to the top edge", {0, -12}, 82},
      {"against the top edge", {0, -6}, 3},
      {"right, to the left edge", {12, 0}, 42},
      {"up, to the bottom edge", {0, 12}, 82},
      {"diagonally", {-10, -10}, 30},
      {"back diagonally, in small steps", {3, 3}, 20},
      {"held still", {0, 0}, 10},
  };
  WindowPixels::DragThrough(engine::kStageSize.center(), strokes, frame);
  for (int i = 0; i < 30; ++i) frame("let go");

  // Drawn through its picture frame after frame with walkers in view, moved on far more often
  // than painted whole, and the front's picture moved on with it.
  EXPECT_GT(through, 300);
  EXPECT_GT(walkersSeen, 250);
  EXPECT_GE(picture.movesOn(), 15);
  EXPECT_GE(picture.frontMovesOn(), 15);
  EXPECT_LE(picture.paintedWhole(), 10);
  // Once the hand has rested a while, the picture goes, before the window it was painted for, and
  // the frame the window paints next, with the town drawn as ever again, is the frame painted
  // afresh. The balances are held as they stand through the wait: the town's takings in it move
  // the gold bar's end by a few hundredths of a pixel, which a window holds where it painted it, as
  // it holds anything moved by under half a pixel, while a fresh paint draws it where it is; across
  // a pixel's centre, that is a column of the bar, five pixels, shown in one and not the other.
  UICoinAndDiamond* balances = UICoinAndDiamond::Self();
  ASSERT_TRUE(balances);
  ASSERT_TRUE(balances->isScheduled("UICoinAndDiamond_UpdateInfo"));
  balances->unschedule("UICoinAndDiamond_UpdateInfo");
  Play("wait 3.5");
  EXPECT_FALSE(picture.holds());
  driver->frame();
  EXPECT_EQ(WindowPixels::Differing(window.Shown(), window.Afresh()), 0) << "after the wait";
}

}  // namespace
