#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/base/Files.h"
#include "engine/render/Canvas.h"
#include "engine/skeleton/PosePictures.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "tests/support/TestWindow.h"

namespace engine {
namespace {

// A body and an arm that swings across it, both see-through at their edges, so that a picture
// composed of them shows where it blends otherwise than its parts.
constexpr char kAtlas[] = R"({"image": "walker.png", "size": [16, 16], "regions": {
  "body": {"frame": [0, 0, 8, 16], "box": [-4, 0, 8, 16]},
  "arm": {"frame": [8, 0, 8, 8], "box": [-1, -6, 3, 7]}}})";
constexpr char kSkeleton[] = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root"},
            {"name": "arm", "parent": "body", "x": 1, "y": 12}],
  "slots": [{"name": "body", "bone": "body", "region": "body"},
            {"name": "arm", "bone": "arm", "region": "arm"}],
  "skins": {},
  "animations": {
    "walk": {"duration": 0.5, "channels": {"arm.rotation": [0, 40, 0, -40, 0],
                                            "body.y": [0, 0.6, 0, 0.6, 0]}},
    "stand": {"duration": 1, "channels": {"arm.rotation": [0, 5, 0]}}}})";

// A window of SDL's offscreen driver through OpenGL or the processor, painted frame by frame as
// the game's window is, or afresh by a canvas that painted nothing before.
struct Window : TestWindow {
  Window(int width, int height, const char* driver) : TestWindow("poses", width, height, driver) {}
  ~Window() { PosePictures::instance().clear(); }
  // The stage shown from `corner`, at two pixels a point.
  std::vector<std::uint32_t> paint(Node& scene, bool afresh, Vec2 corner = {}) {
    Canvas fresh(device.get());
    Canvas& painting = afresh ? fresh : *canvas;
    painting.setHoldStill(!afresh);
    painting.setSizedCopies(!afresh);
    const Rect half{corner.x, corner.y, static_cast<float>(width) / 2,
                    static_cast<float>(height) / 2};
    return TestWindow::paint(painting, half, {40, 90, 30, 255},
                             [&](Canvas& each) { scene.render(each, {}); });
  }
};

class PosePicturesTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string folder = testing::TempDir() + "posesXXXXXX";
    folder_ = mkdtemp(folder.data());
    roots_ = Files::instance().roots();
    std::ofstream(folder_ / "walker.atlas") << kAtlas;
    std::ofstream(folder_ / "walker.json") << kSkeleton;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(picture);
    auto* texels = static_cast<std::uint32_t*>(picture->pixels);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        // Opaque within, fading to clear at the edges, each texel of its own colour.
        const int edge = std::min({x % 8, 7 - x % 8, y, 15 - y});
        const std::uint32_t alpha = edge >= 2 ? 255 : 60 + 90 * edge;
        texels[y * picture->pitch / 4 + x] = alpha << 24 | std::uint32_t(30 * y % 256) << 16 |
                                             std::uint32_t(50 * x % 256) << 8 | 140;
      }
    }
    ASSERT_EQ(IMG_SavePNG(picture, (folder_ / "walker.png").c_str()), 0);
    // A button's pressed face, and a screen's picture, to read ahead.
    ASSERT_EQ(IMG_SavePNG(picture, (folder_ / "face.png").c_str()), 0);
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(screen);
    ASSERT_EQ(IMG_SavePNG(screen, (folder_ / "screen.png").c_str()), 0);
    SDL_FreeSurface(screen);
    SDL_FreeSurface(picture);
    Files::instance().setRoots({folder_});
  }
  void TearDown() override {
    Node::freeLooseNodes();
    SkeletonData::forget();
    Files::instance().setRoots(roots_);
    std::filesystem::remove_all(folder_);
  }

  static Skeleton* walker(Node& scene, Vec2 at, const char* animation, float offset) {
    auto* figure = scene.addChild(make<Skeleton>("walker.json", "walker.atlas", 0.5f));
    EXPECT_TRUE(figure->isLoaded());
    figure->setSharesPoses(true);
    figure->setAnimation(0, animation, true);
    figure->update(offset);
    figure->setPosition(at);
    return figure;
  }

 private:
  std::filesystem::path folder_;
  std::vector<std::filesystem::path> roots_;
};

void onEachDevice(int width, int height, const std::function<void(Window&)>& check) {
  for (const char* driver : {"opengl", "processor"}) {
    SCOPED_TRACE(driver);
    Window window(width, height, driver);
    if (!window.canvas) GTEST_SKIP() << "no OpenGL renderer: " << SDL_GetError();
    check(window);
  }
}

// Opaque art over the whole stage, as a screen that covers the town.
class Cover : public Node {
 protected:
  void draw(Canvas& canvas, const Pen& pen) override {
    canvas.fill({pen.transform, Color{200, 180, 150, 255}, Blend::Normal}, {0, 0, 80, 60});
  }
};

int differing(const std::vector<std::uint32_t>& one, const std::vector<std::uint32_t>& other) {
  int count = 0;
  for (std::size_t i = 0; i < one.size(); ++i) count += one[i] != other[i];
  return count;
}

// The largest step of any channel between two pictures.
int farthestApart(const std::vector<std::uint32_t>& one, const std::vector<std::uint32_t>& other) {
  int most = 0;
  for (std::size_t i = 0; i < one.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      most = std::max(most, std::abs(static_cast<int>((one[i] >> shift) & 0xff) -
                                     static_cast<int>((other[i] >> shift) & 0xff)));
    }
  }
  return most;
}

// Four walkers a few pixels apart, walking a third of a pixel a frame. Each frame is painted as the
// window paints it and afresh, and the two are the same pixels but in the frame in which the
// sheets rest or wake, where parts stand for poses or poses for parts: a step of rounding apart.
struct FourWalkers {
  Node* scene = make<Node>();
  std::vector<Skeleton*> figures;
  template <typename Walker>
  explicit FourWalkers(const Walker& walker) {
    for (int i = 0; i < 4; ++i) {
      figures.push_back(walker(*scene, {8.f + 15.f * i, 20.f + 4.f * i}, "walk", 3.f * i / 60));
    }
  }
  void frame(Window& window) {
    const bool resting = PosePictures::instance().resting();
    const std::vector<std::uint32_t> kept = window.paint(*scene, false);
    const std::vector<std::uint32_t> fresh = window.paint(*scene, true);
    if (resting == PosePictures::instance().resting()) {
      EXPECT_EQ(differing(kept, fresh), 0);
    }
    for (Skeleton* figure : figures) {
      figure->update(1.f / 60);
      figure->setPosition(figure->position() + Vec2{0.31f, 0.f});
    }
  }
};

}  // namespace

// Walkers shown as their poses' shared pictures: each frame painted where it changed is the frame
// painted afresh, pixel for pixel, with figures walking by parts of a pixel, standing, turning
// round, coming into the view, leaving it, and added and taken away; and figures of one look in one
// pose draw their picture once between them.
TEST_F(PosePicturesTest, FramesPaintedInPartAreThoseAfreshAsFiguresWalkTurnComeAndGo) {
  onEachDevice(160, 120, [&](Window& window) {
    // Small enough that pictures are let go while the walks go on.
    PosePictures::instance().setMostBytes(24 << 10);
    Node* scene = make<Node>();
    Skeleton* right = walker(*scene, {10.3f, 20.f}, "walk", 0.f);
    Skeleton* left = walker(*scene, {70.f, 35.6f}, "walk", 0.13f);
    left->setScaleX(-1.f);
    walker(*scene, {40.2f, 10.f}, "stand", 0.f);
    walker(*scene, {52.7f, 10.f}, "stand", 0.f);
    Skeleton* entering = walker(*scene, {-6.f, 40.f}, "walk", 0.3f);
    Skeleton* leaving = walker(*scene, {76.f, 5.f}, "walk", 0.2f);
    Skeleton* passing = nullptr;
    for (int frame = 0; frame < 48; ++frame) {
      SCOPED_TRACE(frame);
      const std::vector<std::uint32_t> kept = window.paint(*scene, false);
      const std::vector<std::uint32_t> fresh = window.paint(*scene, true);
      EXPECT_EQ(differing(kept, fresh), 0);
      for (Node* child : scene->children()) static_cast<Skeleton*>(child)->update(1.f / 60);
      right->setPosition(right->position() + Vec2{0.37f, 0.05f});
      left->setPosition(left->position() - Vec2{0.29f, 0.f});
      entering->setPosition(entering->position() + Vec2{0.45f, 0.f});
      leaving->setPosition(leaving->position() + Vec2{0.41f, 0.f});
      if (frame % 12 == 11) right->setScaleX(-right->scaleX());
      if (frame == 10) passing = walker(*scene, {30.f, 30.f}, "walk", 0.f);
      if (frame == 30) passing->removeFromParent();
    }
    // The two standing figures share every picture they show, and the walks' cycles come round.
    const PosePictures& pictures = PosePictures::instance();
    EXPECT_GT(pictures.found(), pictures.drawn());
    EXPECT_LE(pictures.bytes(), std::size_t{24} << 10);
    PosePictures::instance().setMostBytes(PosePictures::kMostBytes);
  });
}

// The sheets rest with the frame in which a screen covers the whole stage, and go with the next,
// before the screen's own pictures come up beside them; they come again with the frame that shows
// the figures, which draw their parts meanwhile: every frame painted in part is still the frame
// painted afresh.
TEST_F(PosePicturesTest, SheetsGoWhileCoveredAndComeBackWithTheFigures) {
  onEachDevice(160, 120, [&](Window& window) {
    PosePictures& pictures = PosePictures::instance();
    FourWalkers walkers(walker);
    Node* scene = walkers.scene;
    Node* cover = nullptr;
    const auto frame = [&] { walkers.frame(window); };
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_GT(pictures.bytes(), 0u);
    cover = scene->addChild(make<Cover>());
    frame();
    EXPECT_TRUE(pictures.resting());
    frame();
    EXPECT_EQ(pictures.bytes(), 0u);
    // Covered, the figures make no sheet again.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(pictures.bytes(), 0u);
    cover->removeFromParent();
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_FALSE(pictures.resting());
    EXPECT_GT(pictures.bytes(), 0u);
  });
}

// A view dragged away from the walkers, as the town's map is, past the edge of the window and
// back: beyond the clip, where nothing of them is drawn, no pose is painted for them and the sheets
// stay, as they do with the walkers shown; back in the view, they show the poses kept meanwhile.
// Every frame is the one painted afresh, pixel for pixel. With the walkers taken for unshown, the
// sheets rested after six frames away, and a pose was painted every frame of a walk past the edge.
TEST_F(PosePicturesTest, WalkersBeyondTheViewPaintNoPoseAndKeepTheSheets) {
  onEachDevice(160, 120, [&](Window& window) {
    PosePictures& pictures = PosePictures::instance();
    FourWalkers walkers(walker);
    const auto frame = [&](Vec2 corner) {
      const std::vector<std::uint32_t> kept = window.paint(*walkers.scene, false, corner);
      const std::vector<std::uint32_t> fresh = window.paint(*walkers.scene, true, corner);
      EXPECT_EQ(differing(kept, fresh), 0);
      for (Skeleton* figure : walkers.figures) {
        figure->update(1.f / 60);
        figure->setPosition(figure->position() + Vec2{0.31f, 0.f});
      }
    };
    for (int i = 0; i < 5; ++i) frame({});
    const std::size_t bytes = pictures.bytes();
    EXPECT_GT(bytes, 0u);
    // Their walks' cycles still bring new poses: the view lies far to their right, and then with
    // its edge a few points past the nearest of them.
    for (const float x : {150.f, 70.f}) {
      SCOPED_TRACE(x);
      const std::uint64_t drawn = pictures.drawn();
      for (int i = 0; i < 12; ++i) frame({x, 0.f});
      EXPECT_EQ(pictures.drawn(), drawn);
      EXPECT_FALSE(pictures.resting());
      EXPECT_EQ(pictures.bytes(), bytes);
    }
    const std::uint64_t found = pictures.found();
    for (int i = 0; i < 5; ++i) frame({});
    EXPECT_FALSE(pictures.resting());
    EXPECT_GT(pictures.found(), found);
  });
}

// Walks that come round to more poses than the sheets hold, as a crowded town's do: a pose is not
// let go just before its figure comes back to it, so that some of each cycle are found again each
// time round rather than every pose painted again, and every frame is still the one painted
// afresh. With the least used let go first, each pose went just before its turn and all of them
// were painted again every cycle.
TEST_F(PosePicturesTest, WalksOfMorePosesThanTheSheetsHoldFindSomeOfThemEachTimeRound) {
  onEachDevice(160, 120, [&](Window& window) {
    PosePictures& pictures = PosePictures::instance();
    // One sheet of 110 pixels, about fifty poses: a stand's cycle of sixty and a walk's of thirty.
    pictures.setMostBytes(48 << 10);
    Node* scene = make<Node>();
    Skeleton* standing = walker(*scene, {20.f, 20.f}, "stand", 0.f);
    Skeleton* walking = walker(*scene, {60.f, 25.f}, "walk", 0.1f);
    walking->setScaleX(-1.f);
    const auto step = [&] {
      const std::vector<std::uint32_t> kept = window.paint(*scene, false);
      const std::vector<std::uint32_t> fresh = window.paint(*scene, true);
      EXPECT_EQ(differing(kept, fresh), 0);
      standing->update(1.f / 60);
      walking->update(1.f / 60);
    };
    // The first time round fills the sheet.
    for (int i = 0; i < 60; ++i) step();
    const std::uint64_t drawn = pictures.drawn();
    constexpr int kSteps = 180;
    for (int i = 0; i < kSteps; ++i) step();
    // Each step shows two poses; the least used let go first, both were painted every step.
    EXPECT_LT(pictures.drawn() - drawn, std::uint64_t{2 * kSteps * 3 / 4});
    EXPECT_LE(pictures.bytes(), std::size_t{48} << 10);
    scene->removeFromParent();
    pictures.setMostBytes(PosePictures::kMostBytes);
  });
}

// A crowd's walks in view, each figure of its own look, come round to more poses than three whole
// sheets hold and fewer than the sheets may: once round, every pose is held, and the walks go on
// with none painted again, every frame the one painted afresh. With three sheets, poses still
// shown in the cycle were let go for the next and painted again each time round.
TEST_F(PosePicturesTest, ACrowdsWalksOfMorePosesThanThreeSheetsHoldAreAllFoundEachTimeRound) {
  onEachDevice(640, 480, [&](Window& window) {
    PosePictures& pictures = PosePictures::instance();
    Node* scene = make<Node>();
    std::vector<Skeleton*> figures;
    // Tinted apart, their poses are each one's own; some 630 in all, of up to 110 by 110 pixels
    // with the arm's swing.
    for (int i = 0; i < 21; ++i) {
      Skeleton* figure = walker(*scene, {20.f + 40.f * (i % 7), 10.f + 60.f * (i / 7)}, "walk",
                                static_cast<float>(i) / 60);
      figure->setScale(6.f);
      figure->setColor({static_cast<std::uint8_t>(255 - 9 * i), 255,
                        static_cast<std::uint8_t>(200 + 3 * i), 255});
      figures.push_back(figure);
    }
    const auto step = [&] {
      const std::vector<std::uint32_t> kept = window.paint(*scene, false);
      const std::vector<std::uint32_t> fresh = window.paint(*scene, true);
      EXPECT_EQ(differing(kept, fresh), 0);
      for (Skeleton* figure : figures) figure->update(1.f / 60);
    };
    // A walk's cycle is thirty steps of the grid.
    for (int i = 0; i < 32; ++i) step();
    const std::size_t oneSheet =
        std::size_t{PosePictures::kSheetSide} * PosePictures::kSheetSide * 4;
    EXPECT_GT(pictures.bytes(), 3 * oneSheet) << "the crowd fits three sheets";
    const std::uint64_t drawn = pictures.drawn();
    for (int i = 0; i < 64; ++i) step();
    EXPECT_EQ(pictures.drawn(), drawn);
    EXPECT_LE(pictures.bytes(), PosePictures::kMostBytes);
    scene->removeFromParent();
  });
}

// A screen read ahead for the pointer resting on its button brings its pictures up as the town
// still shows: the sheets rest with the frame of the hover, go with the next, and come again once
// those pictures are up, the pointer still resting there (a door of the town map reads its screen
// ahead too). A press on that button has them rest again until the pointer lets go. A button whose
// pressed face alone is read leaves them be. Every frame is still the one painted afresh.
TEST_F(PosePicturesTest, SheetsMakeRoomForAScreenReadAheadForThePointer) {
  struct Case {
    const char* name;
    const char* read;
    bool pressed;
    bool rests;
    // The most the sheets may hold.
    std::size_t most = 24 << 10;
  };
  const Case cases[] = {
      {"a screen, hovered", "screen.png", false, true},
      {"a screen, pressed", "screen.png", true, true},
      {"a face, pressed", "face.png", true, false},
      // More than three whole sheets, less than the sheets may hold: as large as a screen that
      // had the three make room.
      {"a large screen, hovered", "large.png", false, true, PosePictures::kMostBytes},
  };
  SDL_Surface* large = SDL_CreateRGBSurfaceWithFormat(0, 1900, 1900, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(large);
  ASSERT_EQ(IMG_SavePNG(large, (Files::instance().roots().front() / "large.png").c_str()), 0);
  SDL_FreeSurface(large);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    onEachDevice(160, 120, [&](Window& window) {
      TextureCache& cache = TextureCache::instance();
      cache.forget();
      PosePictures& pictures = PosePictures::instance();
      // A sheet of 78 pixels: more than the face's 16 by 16, less than the screen's 128 by 128.
      pictures.setMostBytes(c.most);
      FourWalkers walkers(walker);
      const auto frame = [&] { walkers.frame(window); };
      for (int i = 0; i < 5; ++i) frame();
      EXPECT_GT(pictures.bytes(), 0u);
      cache.readForPointer([&] { cache.uploadAhead({c.read}); });
      ASSERT_TRUE(cache.readingForPointer());
      frame();
      EXPECT_EQ(pictures.resting(), c.rests);
      frame();
      EXPECT_EQ(pictures.bytes() == 0u, c.rests);
      // Up between frames as the game's window has them, the decoders on their own threads.
      for (int i = 0; i < 400 && cache.bytesComingUpForPointer() > 0; ++i) {
        window.canvas->uploadBehind(std::chrono::steady_clock::now() +
                                    std::chrono::milliseconds(4));
        frame();
        SDL_Delay(5);
      }
      ASSERT_EQ(cache.bytesComingUpForPointer(), 0u);
      for (int i = 0; i < 4; ++i) frame();
      EXPECT_FALSE(pictures.resting());
      EXPECT_GT(pictures.bytes(), 0u);
      if (c.pressed) {
        cache.pressPointer();
        frame();
        EXPECT_EQ(pictures.resting(), c.rests);
        for (int i = 0; i < 10; ++i) frame();
        EXPECT_EQ(pictures.bytes() == 0u, c.rests);
      }
      cache.letPointerGo();
      for (int i = 0; i < 4; ++i) frame();
      EXPECT_FALSE(pictures.resting());
      EXPECT_GT(pictures.bytes(), 0u);
      pictures.setMostBytes(PosePictures::kMostBytes);
    });
  }
}

// Walkers whose poses all show from the sheets for longer than a picture stays up unused keep
// their own picture up, with more pictures up than are worth keeping: a pose new to the sheets,
// as a walker stops, is painted from it without its file read again.
TEST_F(PosePicturesTest, TheFiguresOwnPictureStaysUpWhileItsPosesShowFromTheSheets) {
  Window window(160, 120, "processor");
  ASSERT_TRUE(window.canvas);
  // No screen read ahead for the pointer, which would have large pictures make room for it.
  TextureCache::instance().letPointerGo();
  // Up and in use, as the town's ground is, past what is worth keeping up: idle pictures go.
  constexpr int kSide = 3000;
  Texture large(Pixels{kSide, kSide, std::vector<Color>(std::size_t{kSide} * kSide)}, 1.f);
  ASSERT_TRUE(large.upload(window.device.get(), 0));
  FourWalkers walkers(walker);
  // A walk's whole cycle, and then only poses held.
  for (int i = 0; i < 40; ++i) {
    large.markUsed(SDL_GetTicks());
    walkers.frame(window);
  }
  const TextureRef atlas = TextureCache::instance().load("walker.png");
  const std::uint64_t drawn = PosePictures::instance().drawn();
  for (const std::uint32_t from = SDL_GetTicks(); SDL_GetTicks() - from < 3300; SDL_Delay(40)) {
    large.markUsed(SDL_GetTicks());
    walkers.frame(window);
  }
  EXPECT_EQ(PosePictures::instance().drawn(), drawn) << "a pose painted meanwhile";
  ASSERT_TRUE(large.uploaded(0));
  EXPECT_TRUE(atlas->uploaded(0));
  const std::uint64_t decoded = Texture::filesDecoded();
  walkers.figures[0]->setAnimation(0, "stand", true);
  walkers.frame(window);
  EXPECT_GT(PosePictures::instance().drawn(), drawn);
  EXPECT_EQ(Texture::filesDecoded(), decoded);
}

// A pose's picture is painted from the times on the frame's grid that its key holds, whichever
// figure's own time between two steps came to paint it first, so that every figure it is shared
// by shows the same pose.
TEST_F(PosePicturesTest, APoseIsPaintedOnTheFramesGridWhateverTheTimeThatPaintsIt) {
  onEachDevice(160, 120, [&](Window& window) {
    const float onGrid = 7.f / Skeleton::kPoseSteps;
    const auto shown = [&](float time) {
      PosePictures::instance().clear();
      Node* scene = make<Node>();
      walker(*scene, {30.f, 20.f}, "walk", time);
      std::vector<std::uint32_t> pixels = window.paint(*scene, true);
      scene->removeFromParent();
      return pixels;
    };
    const std::vector<std::uint32_t> grid = shown(onGrid);
    for (const float off : {-0.45f, 0.45f}) {
      SCOPED_TRACE(off);
      EXPECT_EQ(differing(shown(onGrid + off / Skeleton::kPoseSteps), grid), 0);
    }
  });
}

// A pose composed in a picture of its own and then drawn over the ground shows what its parts
// drawn one by one show, within a step of rounding where they are see-through; and so it does with
// room for only a few poses, where a figure whose pose finds no room draws its parts and no pose
// the frame shows already is painted over by another.
TEST_F(PosePicturesTest, APosesPictureShowsWhatItsPartsShowWithinRounding) {
  onEachDevice(160, 120, [&](Window& window) {
    // A sheet of 24 by 24 pixels holds two of these poses, of 10 by 18 with their clear edge.
    for (const std::size_t room : {PosePictures::kMostBytes, std::size_t{24 * 24 * 4}}) {
      SCOPED_TRACE(room);
      PosePictures::instance().setMostBytes(room);
      Node* scene = make<Node>();
      std::vector<Skeleton*> figures;
      for (int i = 0; i < 6; ++i) {
        figures.push_back(walker(*scene, {8.f + 11.f * i, 20.f + 3.f * i}, "walk", 4.f * i / 60));
      }
      const std::vector<std::uint32_t> shared = window.paint(*scene, true);
      for (Skeleton* figure : figures) figure->setSharesPoses(false);
      const std::vector<std::uint32_t> parts = window.paint(*scene, true);
      EXPECT_LE(farthestApart(shared, parts), 1);
      // The figures are there to compare.
      EXPECT_GT(std::ranges::count_if(parts, [&](std::uint32_t p) { return p != parts.front(); }),
                500);
      RecordProperty("pixels_differing", differing(shared, parts));
      scene->removeFromParent();
    }
    PosePictures::instance().setMostBytes(PosePictures::kMostBytes);
  });
}

// A pose's picture does not depend on where on the stage the figure stood that painted it: let go
// and painted again by a figure of the same look in the same pose elsewhere, it shows the figure
// that comes back to it as the picture painted first did, to the bit, over the poses of a walk,
// facing either way. And it shows what the figure's parts drawn one by one show, within a step of
// rounding, wherever a window's stage reaches; far beyond, the parts drawn one by one are
// themselves a step of rounding from those drawn nearer the stage's origin, which the pose keeps
// to.
TEST_F(PosePicturesTest, APosePaintedAgainElsewhereIsThePictureItWasBefore) {
  struct Place {
    Vec2 corner;
    bool withinAWindow;
  };
  const Place places[] = {{{813.f, 396.f}, true},
                          {{1061.5f, 602.f}, true},
                          {{0.f, 0.f}, true},
                          {{-377.f, 1203.5f}, false},
                          {{4099.f, 3001.5f}, false}};
  onEachDevice(160, 120, [&](Window& window) {
    PosePictures& pictures = PosePictures::instance();
    const Vec2 home{150.f, 90.f};
    int unlike = 0, paintedAgain = 0, fromParts = 0;
    for (int step = 0; step < 30; step += 2) {
      for (const float facing : {1.f, -1.f}) {
        SCOPED_TRACE(testing::Message() << "step " << step << ", facing " << facing);
        Node* scene = make<Node>();
        Skeleton* figure =
            walker(*scene, {}, "walk", static_cast<float>(step) / Skeleton::kPoseSteps);
        figure->setScaleX(facing);
        // The figure with the view round it, which shows it at the same pixels wherever it
        // stands.
        const auto shown = [&](Vec2 corner, bool shares) {
          figure->setSharesPoses(shares);
          figure->setPosition(corner + Vec2{35.f, 22.f});
          return window.paint(*scene, true, corner);
        };
        pictures.clear();
        const std::vector<std::uint32_t> first = shown(home, true);
        fromParts = std::max(fromParts, farthestApart(first, shown(home, false)));
        for (const Place& place : places) {
          pictures.clear();
          const std::vector<std::uint32_t> there = shown(place.corner, true);
          if (place.withinAWindow) {
            fromParts = std::max(fromParts, farthestApart(there, shown(place.corner, false)));
          }
          const std::uint64_t drawn = pictures.drawn();
          unlike += differing(there, first) != 0;
          unlike += differing(shown(home, true), first) != 0;
          // Shown from the sheet, not painted again.
          paintedAgain += pictures.drawn() != drawn;
        }
        scene->removeFromParent();
      }
    }
    EXPECT_EQ(unlike, 0);
    EXPECT_EQ(paintedAgain, 0);
    EXPECT_LE(fromParts, 1);
  });
}

}  // namespace engine
