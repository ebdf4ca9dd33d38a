#include <cmath>

#include "Classes/Config/GameIds.h"
#include "Classes/UI/Common/UITouchEffectLayer.h"
#include "Classes/UI/Scene/Interior.h"
#include "Classes/UI/Scene/RoomFloor.h"
#include "Classes/UI/Town/MainTown.h"
#include "engine/scene/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "tests/ui/UiTest.h"
#include "tests/ui/WindowPixels.h"

namespace {

class DraggedRooms : public UiTest {};

// A room wider than the stage, dragged by a hand to and fro, in long steps and against both of its
// walls, moves the picture kept of it: each frame the window paints over the one before has the
// pixels of the same frame painted afresh, the picture carried from frame to frame, while a
// counter fades in it. What moves in the room by itself (the flames and their light, the motes,
// the keepers) is hidden: a window paints those otherwise than a frame painted afresh even with
// the room drawn as ever, and no copy could show it the same.
TEST_F(DraggedRooms, EachShowsInEveryFrameThePixelsOfItPaintedAfresh) {
  const struct Room {
    int building;
    Stage stage;
  } rooms[] = {{BuildingId::kHotel, Stage::Hotel}, {BuildingId::kAssociation, Stage::Association}};
  for (const Room& room : rooms) {
    SCOPED_TRACE(room.building);
    Start();
    MainTown::Self()->OpenBuilding(room.building, Event::UpInside);
    Play("wait 1");
    Interior* inside = Interior::At(room.stage);
    ASSERT_TRUE(inside);
    engine::Director::instance().root().walk([](Node& node) {
      if (dynamic_cast<UITouchEffectLayer*>(&node)) node.setVisible(false);
      return true;
    });
    auto* floor = inside->find<RoomFloor>("mBg");
    ASSERT_TRUE(floor);
    floor->walk([](Node& node) {
      const bool lively = dynamic_cast<engine::Particles*>(&node) ||
                          dynamic_cast<engine::Skeleton*>(&node) || node.hasActions();
      if (lively) node.setVisible(false);
      return !lively;
    });
    Sprite* counter = nullptr;
    floor->walk([&](Node& node) {
      if (auto* sprite = dynamic_cast<Sprite*>(&node);
          sprite && !counter && sprite->picture().starts_with("counter_")) {
        counter = sprite;
      }
      return true;
    });
    ASSERT_TRUE(counter);
    // Laid at its right wall, from where the hand drags it right, towards its left wall.
    const float travel = floor->size().width - engine::kStageSize.width;
    ASSERT_GT(travel, 300);

    WindowPixels window;
    ASSERT_TRUE(window.ready());
    int through = 0;
    const auto frame = [&](const char* what) {
      driver->frame();
      const WindowPixels::Pixels shown = window.Shown();
      through += floor->Picture().holds();
      EXPECT_EQ(WindowPixels::Differing(shown, window.Afresh()), 0)
          << what << ", the room at " << floor->position().x;
    };
    // Whole points, sized to how far the room travels; against a wall, six points a move.
    const struct Stroke {
      const char* what;
      float part;
      int frames;
    } strokes[] = {{"right", 0.4f, 30},
                   {"in long steps", 0.3f, 3},
                   {"to the left wall", 0.4f, 20},
                   {"against it", 0.f, 4},
                   {"back left", -1.3f, 30},
                   {"against the right wall", 0.f, -4},
                   {"back from the wall", 0.2f, 10}};
    Vec2 finger = engine::kStageSize.center();
    engine::Director::instance().touchBegan(finger);
    int moves = 0;
    for (const Stroke& stroke : strokes) {
      const float step = stroke.part != 0.f
                             ? std::round(travel * stroke.part / static_cast<float>(stroke.frames))
                         : stroke.frames > 0 ? 6.f
                                             : -6.f;
      for (int i = 0; i < std::abs(stroke.frames); ++i) {
        finger.x += step;
        engine::Director::instance().touches().move(finger);
        if (++moves == 20) counter->setOpacity(90);
        frame(stroke.what);
      }
    }
    for (int i = 0; i < 10; ++i) frame("held");
    engine::Director::instance().touches().end(finger);
    for (int i = 0; i < 20; ++i) frame("let go");
    // Drawn through its picture frame after frame, not only now and then.
    EXPECT_GT(through, 60);
  }
}

}  // namespace
