#include "engine/actions/Actions.h"
#include "engine/app/Window.h"
#include "engine/render/Texture.h"
#include "engine/scene/Ribbon.h"
#include "engine/widgets/PageView.h"
#include "tests/engine/StageTest.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::StartsWith;

namespace {

struct SamplerPart : LayoutRoot {
  enum class Drift { kStill, kRising, kFalling };

  std::string_view className() const override { return "SamplerPart"; }
  void Bind(Binder& b) override {
    b.Property("Count", count);
    b.Mode("drift", drift, {{"rising", Drift::kRising}, {"falling", Drift::kFalling}});
    b.Callback("OnHalfway", [this] { halfway(); });
  }

  int count = 0;
  Drift drift = Drift::kStill;
  std::function<void()> halfway = [] {};
};

struct Sampler : LayoutRoot {
  std::string_view className() const override { return "Sampler"; }
  void Bind(Binder& b) override {
    b.Member("mStory", story);
    b.Member("mPart", part);
    b.Button("OnPress", [this](Sender, Event event) { events.push_back(event); });
  }

  Label* story = nullptr;
  SamplerPart* part = nullptr;
  std::vector<Event> events;
};

// Reaches in its Loaded() for a node that its layout names, as screens do.
struct Reacher : LayoutRoot {
  std::string_view className() const override { return "Reacher"; }
  void Loaded() override { foundItsNodes.push_back(find("star") != nullptr); }

  static inline std::vector<bool> foundItsNodes;
};

class Layouts : public StageTest {
 protected:
  Layouts() {
    registerLayoutClass<SamplerPart>("SamplerPart");
    registerLayoutClass<Reacher>("Reacher");
  }

  Sampler* open(const std::string& file) {
    auto* sampler = make<Sampler>();
    sampler->load(file);
    return scene->addChild(sampler);
  }
};

}  // namespace

TEST_F(Layouts, BindMembersHandlersPartsAndProperties) {
  Sampler* sampler = open("Sampler.ccbi");
  step(0.3f);
  EXPECT_THAT(logged, IsEmpty());
  EXPECT_EQ(sampler->part->count, 3);
  EXPECT_EQ(sampler->part->drift, SamplerPart::Drift::kFalling);
  EXPECT_EQ(sampler->part->tag(), 4);
  EXPECT_EQ(sampler->part->boundingBox(), Rect(944, 260, 100, 100));
  tap(sampler->find("first"));
  EXPECT_THAT(sampler->events, ElementsAre(Event::Down, Event::UpInside));

  Captions::instance().setLanguage(Captions::Language::Traditional);
  EXPECT_EQ(sampler->story->text(), "一座溫暖的邊陲小鎮。");
}

// A caption line in the order key | simplified | traditional | English passes; one written in
// another order, with the English where the simplified Chinese goes, is refused.
TEST(Captions, ALineWithTheEnglishOutOfItsPlaceIsRefused) {
  const struct {
    std::vector<std::string> fields;
    bool refused;
  } cases[] = {
      {{"yes", "是", "是", "Yes"}, false},
      {{"title", "样张 Sampler", "樣張 Sampler", "Sampler 样张"}, false},
      {{"name", "Brackenholt", "Brackenholt", "Brackenholt"}, false},
      {{"yes", "Yes", "是", "是"}, true},
      {{"ok", "OK", "確定", "确定"}, true},
      {{"yes", "是", "是"}, true},
      {{"yes", "是", "", "Yes"}, true},
  };
  for (const auto& each : cases) {
    const std::string fault = Captions::faultOf(each.fields);
    EXPECT_EQ(!fault.empty(), each.refused) << each.fields[1] << ": " << fault;
  }
}

// What a press on a button that opens a layout hands to the decoders: the pictures of its
// templates and of the screens nested in it too, each once.
TEST_F(Layouts, ALayoutsPicturesIncludeNestedScreensAndComeOnce) {
  const std::vector<std::string> pictures = layoutPictures("Sampler.ccbi");
  EXPECT_THAT(pictures, IsSupersetOf({"p_1.png", "p_4.png", "kit_badge.png", "kit_star.png"}));
  EXPECT_EQ(std::set(pictures.begin(), pictures.end()).size(), pictures.size());
  EXPECT_THAT(layoutPictures("SamplerPart.ccbi"), ElementsAre("kit_star.png"));
  EXPECT_THAT(layoutPictures("Absent.ccbi"), IsEmpty());
}

// A button that opens a layout has its pictures read ahead as the pointer comes over it, as it
// does when the finger goes down on it.
TEST_F(Layouts, AButtonThatOpensALayoutReadsItAheadAsThePointerComesOverIt) {
  static int asked = 0;
  // Once for the process, as a screen registers its own: a second run of the test would count
  // each hover twice.
  [[maybe_unused]] static const bool registered = registerLayoutPictures("SamplerPart.ccbi", [] {
    ++asked;
    return std::vector<std::string>{};
  });
  const Sampler* sampler = open("Sampler.ccbi");
  asked = 0;
  const Vec2 first = sampler->find("first")->stageBox().center();
  director.hover(sampler->find("second")->stageBox().center());
  EXPECT_EQ(asked, 0);
  director.hover(first);
  director.hover(first + Vec2{2, 2});
  EXPECT_EQ(asked, 1);
  tap(first);
  EXPECT_EQ(asked, 2);
}

// What the pointer read ahead for a button, and a press on it, go with the button once it is
// freed, the pointer not moved: its screen closed under it, or the whole stage let go.
TEST_F(Layouts, WhatThePointerReadsForAButtonGoesWithTheButton) {
  TextureCache& cache = TextureCache::instance();
  const auto restOnFirst = [&](bool press) {
    const Sampler* sampler = open("Sampler.ccbi");
    const Vec2 first = sampler->find("first")->stageBox().center();
    director.hover(first);
    if (press) director.touchBegan(first);
    EXPECT_TRUE(cache.readingForPointer());
    EXPECT_EQ(cache.bytesPressedForPointer() > 0, press);
    if (press) director.touches().end(first);
  };
  for (const bool press : {false, true}) {
    SCOPED_TRACE(press ? "pressed" : "resting");
    restOnFirst(press);
    scene->removeAllChildren();
    // Removed, it is kept to the end of the frame, and so is what it read.
    EXPECT_TRUE(cache.readingForPointer());
    step();
    step();
    EXPECT_FALSE(cache.readingForPointer());
    EXPECT_EQ(cache.bytesPressedForPointer(), 0u);
  }
  restOnFirst(true);
  director.shutDown();
  EXPECT_FALSE(cache.readingForPointer());
  EXPECT_EQ(cache.bytesPressedForPointer(), 0u);
}

TEST_F(Layouts, ARowClosesUpOverAHiddenChild) {
  Sampler* sampler = open("Sampler.ccbi");
  EXPECT_EQ(sampler->find("row")->size(), Size(280, 52));
  sampler->find("first")->setVisible(false);
  sampler->find("row")->arrange();
  EXPECT_EQ(sampler->find("second")->boundingBox(), Rect(0, 0, 136, 52));
}

TEST_F(Layouts, ATimelinePosesAtOnceCallsBackAndHandsOver) {
  SamplerPart* part = open("Sampler.ccbi")->part;
  const Node* star = part->find("star");
  part->halfway = [&] { happened.push_back("halfway"); };
  EXPECT_EQ(star->position(), Vec2(50, 30));
  step(1.2f);
  EXPECT_EQ(part->timelines().lastCompleted(), "Hide");
  EXPECT_EQ(star->position(), Vec2(50, 50));
  part->playTimeline("Unknown");
  EXPECT_FALSE(star->isVisible());
  part->playTimeline("Rise");
  EXPECT_TRUE(star->isVisible());

  part->halfway = [&] {
    part->parent()->removeFromParent();
    happened.push_back("removed");
  };
  step(3);
  EXPECT_THAT(happened, ElementsAre("halfway", "removed"));
}

TEST_F(Layouts, FaultsAreReportedByFileAndLineAndMembersStayUsable) {
  open("Faulty.ccbi")->story->setText("still here");
  EXPECT_THAT(logged, IsSupersetOf({
                          "Faulty.ccbi:2: <Sprite>: member mStory is of another kind in the screen",
                          "Faulty.ccbi:2: <Sprite>: unknown attribute colour",
                          "Faulty.ccbi:3: <Button>: the screen has no handler OnNothing",
                          "Faulty.ccbi:3: <Button>: at cannot be \"middle 3\"",
                          "Faulty.ccbi:4: <Gizmo>: unknown element",
                          "Faulty.ccbi:5: <SamplerPart>: drift cannot be \"sideways\"",
                          "Faulty.ccbi:6: <Button>: opens Absent.ccbi, which is no layout",
                          "Faulty.ccbi:1: <Sampler>: member mPart is not bound",
                          "missing caption nothing",
                      }));
}

TEST_F(Layouts, AnUnreadableLayoutIsOneErrorAndLeavesNothingBehind) {
  open("Malformed.ccbi");
  open("Absent.ccbi");
  step();
  EXPECT_THAT(logged, ElementsAre(StartsWith("Malformed.ccbi:"), HasSubstr("Absent.ccbi")));
  EXPECT_THAT(scene->children(), IsEmpty());
}

// A screen whose layout could not be read (missing, malformed, or a read that went on failing)
// crashed in its Loaded(), which reached for the nodes the layout names: the association, the
// shops and the balance's gain, embedded in the town's bar, each did so.
TEST_F(Layouts, AScreenOrPartWhoseLayoutWasNotReadIsNeverToldItWasLoaded) {
  Reacher::foundItsNodes.clear();
  open("LostParts.ccbi");
  for (const char* file : {"Absent.ccbi", "Malformed.ccbi", "Reacher.ccbi"}) {
    auto* alone = make<Reacher>();
    alone->load(file);
    scene->addChild(alone);
  }
  step();
  // The embedded part that read and the screen that read, and none of the four that did not.
  EXPECT_THAT(Reacher::foundItsNodes, ElementsAre(true, true));
}

TEST_F(Layouts, EveryWidgetDrawsInAWindow) {
  // SAMPLER_WINDOW=1 shows the sampler in a real window until that is closed, to try it by hand.
  const bool byHand = std::getenv("SAMPLER_WINDOW") != nullptr;
  Window window({"Sampler", {1920, 1080}, !byHand});
  Sampler* sampler = open("Sampler.ccbi");
  auto* pages = sampler->find<PageView>("pages");
  for (const char* text : {"Page one 第一页", "Page two 第二页"}) {
    auto* page = make<Node>();
    page->addChild(make<Label>(text, TextStyle{.color = Color::hex(0x3a2618)}))
        ->setPosition(130, 70);
    pages->addPage(page);
  }
  auto* trail = scene->addChild(make<Ribbon>("kit_star.png", 0.5f, 4.f, 12.f));
  trail->setUpdates(true);
  trail->setPosition(300, 100);
  trail->run(act::moveBy(0.8f, {600, 40}));
  step(0.8f);
  if (byHand) window.run(1.f / 60, [] {});
  const TempFolder folder;
  const char* keep = std::getenv("SAMPLER_PICTURE");
  const std::string picture = keep ? keep : folder.path() / "sampler.png";
  ASSERT_TRUE(window.saveScreenshot(picture));
  EXPECT_THAT(logged, IsEmpty());
  // A blank picture of this size compresses to a few kilobytes.
  EXPECT_GT(std::filesystem::file_size(picture), 100'000u);
}
