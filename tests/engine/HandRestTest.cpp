#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Canvas.h"
#include "engine/render/HandRest.h"
#include "engine/render/KeptPicture.h"
#include "tests/support/TestWindow.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;

// A view of four layers, each a plain fill, drawn frame after frame by the processor into a small
// window, as a town's map is drawn by its holder: each frame the time passes first, then the view
// is drawn in its layers, or as ever where they are not drawn. What was drawn of each layer, in
// order, is written down.
struct View {
  View() : window("rest", 64, 48, "processor") {}

  // One frame: how it was drawn, "through", "at rest" (the first frame drawn as ever after the
  // picture, with what stayed laid from it) or "as ever".
  std::string frame(bool inLayers = true) {
    rest.pass(kFrame, picture);
    drawn.clear();
    std::string how = "as ever";
    const Rect whole{0, 0, 64, 48};
    window.paint(*window.canvas, whole, {0, 0, 0, 255}, [&](Canvas& canvas) {
      const Pen pen{};
      if (!inLayers) {
        rest.drawnAsEver();
      } else if (rest.drawInLayers(picture, canvas, pen, whole, layers())) {
        how = rest.drawsThrough() ? "through" : "at rest";
      }
    });
    return how;
  }
  // Frames for `seconds`, each drawn the same way, or the way they differed first.
  std::string frames(float seconds) {
    const std::string first = frame();
    for (float t = kFrame; t < seconds - kFrame / 2; t += kFrame) {
      if (const std::string how = frame(); how != first) return first + ", then " + how;
    }
    return first;
  }

  HandRest::Layers layers() {
    const auto layer = [this](const char* name, Color color) {
      return [this, name, color](Canvas& into, const Pen& pen) {
        drawn += drawn.empty() ? name : std::string(" ") + name;
        into.fill({pen.transform, color}, {8, 8, 48, 32});
      };
    };
    return {layer("under", Color::hex(0x304020)), layer("movers", Color::hex(0xa0a0a0)),
            layer("front", Color::hex(0x206020).withAlpha(128)),
            layer("over", Color::hex(0x800000).withAlpha(64))};
  }

  TestWindow window;
  KeptPicture picture;
  HandRest rest;
  std::string drawn;
};

}  // namespace

// From the hand's last move, a view is drawn through its picture for a quarter of a second; its
// first frame drawn as ever after lays what stayed still from the picture, drawing every layer as
// ever in order; the picture is kept until three seconds after the move, and then let go. A move
// that leaves the view where it was counts for nothing, and a frame drawn as ever elsewhere (a
// screenshot's) in between has the next drawn as ever too.
TEST(HandRest, AViewIsDrawnThroughItsPictureAMomentAfterTheHandsLastMoveAndKeptAWhile) {
  View view;
  if (!view.window.canvas) GTEST_SKIP() << "no window: " << SDL_GetError();

  EXPECT_EQ(view.frame(), "as ever");
  view.rest.moved({10, 20}, {10, 20});
  EXPECT_EQ(view.frame(), "as ever");

  view.rest.moved({10, 20}, {11, 20});
  EXPECT_EQ(view.frames(0.2f), "through");
  // Over the picture, as ever.
  EXPECT_TRUE(view.drawn.ends_with(" over")) << view.drawn;
  EXPECT_EQ(view.frames(0.1f), "through, then at rest");
  EXPECT_EQ(view.drawn, "under movers front over");
  EXPECT_EQ(view.frames(2.5f), "as ever");
  EXPECT_TRUE(view.picture.holds());
  EXPECT_EQ(view.frames(0.4f), "as ever");
  EXPECT_FALSE(view.picture.holds());

  // Moved again, it is drawn through a picture painted anew; frames not in its layers after
  // the last drawn through leave the first at rest drawn as ever.
  view.rest.moved();
  EXPECT_EQ(view.frames(0.2f), "through");
  EXPECT_TRUE(view.picture.holds());
  for (int frame = 0; frame < 6; ++frame) view.frame(false);
  EXPECT_EQ(view.frame(), "as ever");

  // A holder that lets go of its picture itself is let go of it by nothing here.
  HandRest kept;
  kept.moved();
  EXPECT_TRUE(kept.drawsThrough());
  for (int frame = 0; frame < 600; ++frame) kept.pass(kFrame);
  EXPECT_FALSE(kept.drawsThrough());
}
