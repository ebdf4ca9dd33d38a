/*
 * Checks animated figures and their loaded data end to end, from JSON files on disk to bounds, log
 * lines and painted frames. The fixture writes an atlas and a skeleton into a fresh folder and
 * makes it the sole file root. A typical test then builds a figure from them, picks animations by
 * track number, moves time on with update() and compares bounds() with numbers worked out from the
 * JSON. File roots, log observer and loose nodes are shared by the whole process, so they are put
 * back after each test.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Both boxes start at the bone's origin and differ in length, 10 against 30. A figure's left edge
// therefore gives the arm's x, and its width tells which region it wears.
constexpr char kAtlas[] = R"({"image": "arm.png", "size": [8, 8], "regions": {
  "short": {"frame": [0, 0, 4, 4], "box": [0, 0, 10, 2]},
  "long": {"frame": [4, 0, 4, 4], "box": [0, 0, 30, 2]}}})";
// Samples spread evenly over the duration: slide has x at 5, 15 and 45 after 0, 1 and 2 seconds.
// The uneven steps tell sample-by-sample blending from one straight line, as 1.5 s gives 30 and
// not 35. The expected numbers below depend on these values.
constexpr char kSkeleton[] = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 5}],
  "slots": [{"name": "sleeve", "bone": "arm", "region": "short"}],
  "skins": {"long": {"sleeve": "long"}, "bare": {"sleeve": null}},
  "animations": {
    "slide": {"duration": 2, "channels": {"arm.x": [5, 15, 45]}},
    "rise": {"duration": 1, "channels": {"root.rotation": [0, -90]}},
    "vanish": {"duration": 1, "channels": {"sleeve.alpha": [0]}}}})";

// The same regions as kAtlas's, coarser and in another order.
constexpr char kCoarseAtlas[] = R"({"image": "arm_small.png", "size": [4, 4], "regions": {
  "long": {"frame": [2, 0, 2, 2], "box": [0, 0, 30, 2]},
  "short": {"frame": [0, 0, 2, 2], "box": [0, 0, 10, 2]}}})";

class SkeletonTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string folder = testing::TempDir() + "skeletonXXXXXX";
    // mkdtemp fills in the X's within the string's own buffer and returns a pointer to it, so the
    // name is copied into folder_ before the string goes.
    folder_ = mkdtemp(folder.data());
    // Must come before the first write(), which replaces the roots.
    roots_ = Files::instance().roots();
    write("arm.atlas", kAtlas);
    write("arm.json", kSkeleton);
  }
  void TearDown() override {
    // Tests' observers hold references to local vectors that are gone by now, so the observer is
    // dropped before the rest of the cleanup.
    Log::setObserver(nullptr);
    Node::freeLooseNodes();
    Files::instance().setRoots(roots_);
    std::filesystem::remove_all(folder_);
  }

  void write(const std::string& name, const std::string& content) {
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // anything can read it.
    std::ofstream(folder_ / name) << content;
    Files::instance().setRoots({folder_});
  }
  std::string path(const std::string& name) const { return (folder_ / name).string(); }
  static std::string changed(std::string_view from, std::string_view to) {
    std::string text = kSkeleton;
    // Replaces the first match. If the text is not in kSkeleton, find() gives npos and replace()
    // throws, so a case that has gone stale fails instead of testing the unchanged file.
    return text.replace(text.find(from), from.size(), to);
  }
  static Skeleton* arm(float scale = 1.f) { return make<Skeleton>("arm.json", "arm.atlas", scale); }

 private:
  std::filesystem::path folder_;
  std::vector<std::filesystem::path> roots_;
};

TEST_F(SkeletonTest, PlaysBetweenSamplesAtItsTimeScaleAndHoldsTheEnd) {
  Skeleton* figure = arm();
  figure->setTimeScale(0.5f);
  ASSERT_TRUE(figure->setAnimation(0, "slide", false));
  // 3 s at half speed is 1.5 s of the animation, halfway from 15 to 45.
  figure->update(3.f);
  EXPECT_FLOAT_EQ(figure->bounds().left(), 30.f);
  figure->update(100.f);
  EXPECT_FLOAT_EQ(figure->bounds().left(), 45.f);

  // Clearing the tracks leaves the last pose standing; the bone returns to its x of 5 when the
  // setup pose is asked for.
  figure->clearTracks();
  EXPECT_EQ(figure->current(0), nullptr);
  EXPECT_FLOAT_EQ(figure->bounds().left(), 45.f);
  figure->setToSetupPose();
  EXPECT_FLOAT_EQ(figure->bounds().left(), 5.f);
}

TEST_F(SkeletonTest, TracksAddUpAndChildBonesFollowTheirParents) {
  Skeleton* figure = arm();
  figure->setAnimation(1, "slide", false);
  figure->setAnimation(4, "rise", false);
  figure->update(1.f);
  // After 1 s the arm lies at x 15 and its box reaches 25. The root's turn of -90 degrees carries
  // that span from the x axis to the y axis.
  EXPECT_NEAR(figure->bounds().bottom(), 15.f, 1e-3f);
  EXPECT_NEAR(figure->bounds().top(), 25.f, 1e-3f);
  // A slot with alpha 0 adds nothing to the bounds, and it is the figure's one slot.
  figure->setAnimation(5, "vanish", true);
  EXPECT_TRUE(figure->bounds().size.empty());
}

TEST_F(SkeletonTest, LoopsCompleteEveryTimeAndOthersOnce) {
  Skeleton* figure = arm();
  std::vector<int> tracks;
  figure->setCompleteListener([&](const auto& entry) { tracks.push_back(entry.track); });
  figure->setAnimation(2, "rise", false);
  figure->setAnimation(3, "slide", true);
  // 4.5 s in all: rise ends once at 1 s, slide comes round at 2 s and 4 s.
  for (int step = 0; step < 9; ++step) figure->update(0.5f);
  EXPECT_THAT(tracks, ElementsAre(2, 3, 3));
}

TEST_F(SkeletonTest, TheListenerMayRestartTheTracksAndReplaceItself) {
  Skeleton* figure = arm();
  std::vector<std::string> heard;
  // The 40-character prefix is too long for the usual in-string buffer, so reading it after the
  // listener has replaced itself shows that the running closure is still alive. Likewise entry
  // must still name "rise" after clearTracks().
  figure->setCompleteListener([&, prefix = std::string(40, '-')](const auto& entry) {
    figure->setCompleteListener([&](const auto& next) { heard.push_back(next.animation); });
    figure->clearTracks();
    figure->setAnimation(0, "slide", false);
    heard.push_back(prefix.substr(39) + entry.animation);
  });
  figure->setAnimation(0, "rise", false);
  figure->update(1.f);
  figure->update(2.f);
  EXPECT_THAT(heard, ElementsAre("-rise", "slide"));
}

TEST_F(SkeletonTest, SkinsScaleAndMirroringShowInTheBoundingBox) {
  Skeleton* figure = arm(2.f);
  EXPECT_EQ(figure->scaleX(), 1.f);
  ASSERT_TRUE(figure->setSkin("long"));
  EXPECT_FALSE(figure->setSkin("unknown"));
  figure->setScaleX(-1.f);
  // The long box spans 5 to 35 from the root, 10 to 70 at load scale 2, and -70 to -10 mirrored;
  // its height doubles to 4. The refused skin has left "long" on.
  EXPECT_EQ(figure->boundingBox(), Rect(-70, 0, 60, 4));
  figure->setSkin("bare");
  EXPECT_TRUE(figure->bounds().size.empty());
}

TEST_F(SkeletonTest, ABadFileIsLoggedOnceAndShowsNothing) {
  const std::map<std::string, std::string> cases{
      {"cut.json", std::string(kSkeleton, 60)},
      {"list.json", "[]"},
      {"cycle.json", changed(R"("parent": "root")", R"("parent": "arm")")},
      {"region.json", changed(R"("short")", R"("none")")},
      {"samples.json", changed("[0, -90]", "[]")},
      {"duration.json", changed(R"("duration": 2)", R"("duration": 0)")},
      {"missing.json", ""},
  };
  for (const auto& [name, content] : cases) {
    // Empty content marks the file that is not to exist.
    if (!content.empty()) write(name, content);
    std::vector<std::string> lines;
    Log::setObserver([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    // Two figures from the same bad file must give one log line between them.
    make<Skeleton>(name, "arm.atlas");
    Skeleton* figure = make<Skeleton>(name, "arm.atlas");
    EXPECT_FALSE(figure->setAnimation(0, "slide", true)) << name;
    figure->update(1.f);
    figure->clearTracks();
    EXPECT_TRUE(figure->bounds().size.empty()) << name;
    EXPECT_THAT(lines, ElementsAre(HasSubstr(name)));
  }
}

// The town's clouds drift a third of a pixel a frame. In a window, a figure that steps by whole
// pixels changes the frame only once it has moved a pixel, then by one exactly, and lags its place
// by half a pixel at most; a screenshot draws it where it is. The stage is drawn at two pixels a
// point.
TEST_F(SkeletonTest, AFigureSteppingByWholePixelsChangesAWindowsFrameAPixelAtATime) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(picture);
  SDL_FillRect(picture, nullptr, 0xff808080u);
  const bool saved = IMG_SavePNG(picture, path("arm.png").c_str()) == 0;
  // Freed before the assertion, which would leave the function on failure.
  SDL_FreeSurface(picture);
  ASSERT_TRUE(saved);
  for (const bool window : {true, false}) {
    Skeleton* figure = arm();
    figure->setStepsWholePixels(true);
    // The arm slides 10 points a second, 0.3 pixels a frame of 15 ms.
    ASSERT_TRUE(figure->setAnimation(0, "slide", false));
    Canvas canvas;
    canvas.setHoldStill(window);
    std::vector<float> shifts;
    float shown = 0.f;
    for (int frame = 0; frame < 40; ++frame) {
      canvas.begin({0, 0, 64, 64}, {0, 0, 128, 128});
      figure->render(canvas, {});
      canvas.end();
      if (const Canvas::Motion motion = canvas.motion(); motion.alike) {
        shifts.push_back(motion.shift);
        shown += motion.shift;
        // The distance from the start at x 5, at two pixels a point.
        const float moved = 2.f * (figure->bounds().left() - 5.f);
        EXPECT_LE(std::abs(moved - shown), 0.5f + 1e-4f) << "frame " << frame;
      }
      canvas.paint();
      figure->update(0.015f);
    }
    // The first frame has none before it to compare with, so 40 frames give 39 shifts. The count
    // also proves that the lag check above ran for each of them.
    ASSERT_EQ(shifts.size(), 39u);
    if (window) {
      // 39 steps of 0.3 make 11.7 pixels, which rounds to 12 single-pixel moves.
      EXPECT_EQ(std::ranges::count_if(shifts, [](float shift) { return shift != 0.f; }), 12);
      for (const float shift : shifts) EXPECT_TRUE(shift == 0.f || std::abs(shift - 1.f) < 1e-4f);
    } else {
      for (const float shift : shifts) EXPECT_NEAR(shift, 0.3f, 1e-4f);
    }
  }
}

// A figure's finer and coarser atlases share its skeleton file, which is read once for both; each
// figure wears its own atlas's regions.
TEST_F(SkeletonTest, ASkeletonDressedFromTwoAtlasesIsReadOnceAndWearsEachOnesRegions) {
  write("arm_small.atlas", kCoarseAtlas);
  const auto fine = SkeletonData::load("arm.json", "arm.atlas");
  // Not valid JSON, so the second load can succeed only with the skeleton already read.
  write("arm.json", "read again, it would not do");
  const auto coarse = SkeletonData::load("arm.json", "arm_small.atlas");
  ASSERT_TRUE(fine && coarse);
  EXPECT_EQ(fine->image, "arm.png");
  EXPECT_EQ(coarse->image, "arm_small.png");
  for (const auto& data : {fine, coarse}) {
    // A skin holds, by slot, an index into its own atlas's regions, so the box is looked up
    // through the same data's skin.
    EXPECT_EQ(data->regions[data->defaultSkin[0]].box.size.width, 10.f) << data->image;
    EXPECT_EQ(data->regions[data->skins.at("long")[0]].box.size.width, 30.f) << data->image;
    EXPECT_EQ(data->skins.at("bare")[0], SkeletonData::kNone) << data->image;
  }
  // The source is a fraction of the sheet: the short frame ends at pixel 2 of 4.
  EXPECT_FLOAT_EQ(coarse->regions[coarse->defaultSkin[0]].source.right, 0.5f);
  EXPECT_EQ(coarse->animations, fine->animations);
}

// What a room reads ahead side by side is what load() then gives, and each fault is logged once,
// by the name of the file at fault.
TEST_F(SkeletonTest, FiguresReadAheadAreThoseLoadGivesAndEachFaultIsLoggedOnce) {
  write("arm_small.atlas", kCoarseAtlas);
  write("region.json", changed(R"("short")", R"("none")"));
  std::vector<std::string> lines;
  Log::setObserver([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
  // Six pairs, one of them repeated: two good figures and three faults.
  SkeletonData::readAhead({{"arm.json", "arm.atlas"},
                           {"arm.json", "arm_small.atlas"},
                           {"arm.json", "arm.atlas"},
                           {"region.json", "arm.atlas"},
                           {"missing.json", "arm.atlas"},
                           {"arm.json", "missing.atlas"}});
  // Reading side by side fixes no order among the lines.
  EXPECT_THAT(lines, UnorderedElementsAre(HasSubstr("region.json"), HasSubstr("missing.json"),
                                          HasSubstr("missing.atlas")));
  // From here on a logged line would mean that load() had met a fault afresh.
  lines.clear();
  for (const char* file : {"arm.json", "arm.atlas", "arm_small.atlas"}) {
    write(file, "read again, it would not do");
  }
  const auto fine = SkeletonData::load("arm.json", "arm.atlas");
  const auto coarse = SkeletonData::load("arm.json", "arm_small.atlas");
  ASSERT_TRUE(fine && coarse);
  EXPECT_EQ(fine->regions[fine->defaultSkin[0]].box.size.width, 10.f);
  EXPECT_EQ(coarse->image, "arm_small.png");
  EXPECT_EQ(coarse->regions[coarse->defaultSkin[0]].box.size.width, 10.f);
  // The failures are remembered as well: load() gives nothing for these pairs and stays silent.
  EXPECT_FALSE(SkeletonData::load("region.json", "arm.atlas"));
  EXPECT_FALSE(SkeletonData::load("missing.json", "arm.atlas"));
  EXPECT_FALSE(SkeletonData::load("arm.json", "missing.atlas"));
  EXPECT_THAT(lines, IsEmpty());
}

}  // namespace
}  // namespace engine
