/*
 * Exercises the scene tree on small trees of nodes: entering, leaving and freeing, timers and
 * actions, the order of stepping, point conversion, pictures, particles, and when a canvas has to
 * be painted again. Helper nodes append words to a shared list of strings as things happen to
 * them, so many tests come down to comparing that list with an expected one. Tests move time on by
 * stepping, and freeing and scene changes wait for such a step. Several tables of cases run on one
 * tree, each row starting from what the row before left, so their rows cannot be reordered or
 * dropped alone.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Files.h"
#include "engine/scene/Particles.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/FailingCalls.h"
#include "tests/engine/StageTest.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Tells when it enters, leaves and is freed.
class Probe : public Node {
 public:
  // The list is held by reference and written to even by the destructor, so it must outlive the
  // node, which may be freed long after the test let go of it.
  Probe(std::vector<std::string>& story, std::string name) : story_(story) { setName(name); }
  ~Probe() override { story_.push_back("free " + name()); }

  std::function<void()> whenEntered;
  std::function<void()> whenLeaving;

 private:
  void onEnter() override { tell("enter ", whenEntered); }
  void onExit() override { tell("leave ", whenLeaving); }
  // The word is written before the callback runs, so whatever the callback sets off is listed
  // after it.
  void tell(const std::string& what, const std::function<void()>& then) {
    story_.push_back(what + name());
    if (then) then();
  }

  std::vector<std::string>& story_;
};

class Scenes : public StageTest {
 protected:
  Probe* probe(const std::string& name) { return make<Probe>(happened, name); }
  // Draws the scene into the canvas and paints it where it differs from the frame before; whether
  // it differed.
  bool paintedAgain(Canvas& canvas) {
    // The canvas compares with the frame last painted, not the one last drawn. Painting only on a
    // difference therefore lets small shifts add up until they show.
    canvas.begin(director.visibleRect(), director.visibleRect());
    director.draw(canvas);
    const bool differs = canvas.end();
    if (differs) canvas.paint();
    return differs;
  }
};

}  // namespace

TEST_F(Scenes, ChildrenEnterAndLeaveFirstAndAtOnceButAreFreedAtTheEndOfTheFrame) {
  Probe* parent = probe("parent");
  // The parent is not in the running scene yet, so nothing enters here; both enter when the parent
  // is added to the scene, the child first.
  parent->addChild(probe("child"));
  // By the time this runs the parent counts as entered, so the late child enters at once, within
  // the parent's own entering.
  parent->whenEntered = [&] { parent->addChild(probe("late")); };
  scene->addChild(parent);
  // Taking the list and leaving an empty one behind lets each later check name only what happened
  // since.
  EXPECT_THAT(std::exchange(happened, {}),
              ElementsAre("enter child", "enter parent", "enter late"));

  const Weak<Node> weak(parent);
  parent->removeFromParent();
  EXPECT_THAT(std::exchange(happened, {}),
              ElementsAre("leave child", "leave late", "leave parent"));
  // Between removal and the end of the frame the node still exists but no longer runs, which a
  // weak reference tells apart.
  EXPECT_TRUE(weak.get() && !weak.running());
  step();
  // Three nodes, three "free" lines; the order in which they are freed is left open.
  EXPECT_EQ(happened.size(), 3u);
  EXPECT_EQ(weak.get(), nullptr);
}

TEST_F(Scenes, TheTreeMayChangeWhileNodesEnterAndLeave) {
  Probe* parent = probe("parent");
  Probe* first = parent->addChild(probe("first"));
  Probe* second = parent->addChild(probe("second"));
  Probe* third = parent->addChild(probe("third"));
  // The second child is taken out before its turn to enter, so it neither enters nor leaves and is
  // absent from the expected list.
  first->whenEntered = [&] { second->removeFromParent(); };
  // Removes a sibling that has yet to leave, and the parent whose removal is already under way.
  // Each must still leave just once, the third within the first's callback and the parent last.
  first->whenLeaving = [&] {
    third->removeFromParent();
    parent->removeFromParent();
  };
  scene->addChild(parent);
  parent->removeFromParent();
  EXPECT_THAT(happened, ElementsAre("enter first", "enter third", "enter parent", "leave first",
                                    "leave third", "leave parent"));
  EXPECT_THAT(scene->children(), IsEmpty());
}

TEST_F(Scenes, ANewSceneWaitsForTheNextFrame) {
  scene->addChild(probe("old"));
  auto* next = make<Scene>();
  next->addChild(probe("new"));
  director.replaceScene(next);
  // Asking for the new scene changes nothing yet. In the next step the old scene leaves before the
  // new one enters, and is freed last.
  EXPECT_EQ(director.runningScene(), scene);
  step();
  EXPECT_THAT(happened, ElementsAre("enter old", "leave old", "enter new", "free old"));
}

TEST_F(Scenes, SchedulesRunWhileHiddenAndEndWithTheNodeAsDoItsListeners) {
  Node* parent = scene->addChild(make<Node>());
  Node* node = parent->addChild(make<Node>());
  int ticks = 0;
  node->setVisible(false);
  node->listen("ping", [](const EventData&) {});
  // The second timer of the same name replaces this one; were both kept, the count would be far
  // above 2.
  node->schedule("tick", 1, [&] { ticks += 100; });
  node->schedule("tick", 1, [&] {
    if (++ticks == 2) parent->removeFromParent();
  });
  // Keeps the removed branch alive past the end of the frame, so that the node can still be asked
  // about its timer below.
  const Ref<Node> kept(parent);
  // Time enough for three ticks a second apart, but the second tick removes the parent, so the
  // third must not come.
  step(3.5f);
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(node->isScheduled("tick"));
  EXPECT_FALSE(Events::instance().hasListener("ping"));
}

TEST_F(Scenes, ActionsHandOnLeftOverTimeAndMayStartOrStopEachOther) {
  Node* node = scene->addChild(make<Node>());
  // Rises 10 a second under the number 7, by which the sequence below stops it.
  node->run(act::moveBy(100, {0, 1000}), 7);
  node->run(act::sequence({act::moveBy(0.25f, {10, 0}), act::moveBy(0.25f, {30, 0}), act::call([&] {
                             node->stopAction(7);
                             node->run(act::sequence({act::delay(0.5f), act::removeSelf()}));
                           })}));
  director.step(0.375f);
  // The first move ends at 0.25 and hands its spare 0.125 seconds to the second, which is then
  // half done: 10 + 30 / 2 = 25.
  EXPECT_FLOAT_EQ(node->position().x, 25);
  director.step(0.125f);
  node->setPaused(true);
  step(2);
  // At half a second x is 10 + 30 = 40 and y is 0.5 * 10 = 5, so the rising move had its full step
  // before the call stopped it. The two paused seconds add nothing, and do not use up the delay
  // either.
  EXPECT_EQ(node->position(), Vec2(40, 5));
  node->setPaused(false);
  step(0.6f);
  EXPECT_THAT(scene->children(), IsEmpty());
}

// Says its name each time it updates.
class Updating : public Node {
 public:
  Updating(std::vector<std::string>& said, std::string name) : said_(said) {
    setName(std::move(name));
    setUpdates(true);
  }
  void update(float) override { said_.push_back(name()); }

 private:
  std::vector<std::string>& said_;
};

TEST_F(Scenes, NodesStepInTheTreesOrderAsTheyGainAndLoseActionsTimersAndUpdates) {
  const auto say = [this](std::string what) { return [this, what] { happened.push_back(what); }; };
  Node* a = scene->addChild(make<Node>());
  Node* a1 = a->addChild(make<Updating>(happened, "a1"));
  Node* a2 = a->addChild(make<Node>());
  // b and c are held because each spends some frames outside the tree: c until the third frame, b
  // between its removal and its return.
  const Ref<Node> b = scene->addChild(make<Node>());
  Node* b1 = b->addChild(make<Node>());
  const Ref<Node> c = make<Updating>(happened, "c");
  Node* c1 = c->addChild(make<Updating>(happened, "c1"));
  const struct {
    std::function<void()> change;
    std::vector<std::string> said;
  } frames[] = {
      {[&] {
         // Returning -1 keeps the action going, so a2 speaks in the following frames too, until
         // its actions are stopped.
         a2->run([say](Node&, float) { return say("a2")(), -1.f; });
         b1->schedule("say", 0, say("b1"));
       },
       {"a1", "a2", "b1"}},
      // A branch moved, added beneath a sibling, and timers that run out.
      {[&] { b1->addChild(a1); }, {"a2", "b1", "a1"}},
      {[&] { a->addChildBelow(c.get(), *a2); }, {"c", "c1", "a2", "b1", "a1"}},
      {[&] {
         // With no delay the timer fires in this frame's step and is gone in the next. A node
         // speaks before its children, hence b before b1.
         b->scheduleOnce("once", 0, say("b"));
         a2->stopAllActions();
       },
       {"c", "c1", "b", "b1", "a1"}},
      {[] {}, {"c", "c1", "b1", "a1"}},
      {[&] {
         // Silencing c does not silence c1, which then moves to the end of the scene and so speaks
         // after a1, still beneath b1.
         c->setUpdates(false);
         b1->unschedule("say");
         scene->addChild(c1);
       },
       {"a1", "c1"}},
      // Removed, a branch steps no more; back, it steps what still updates.
      {[&] { b->removeFromParent(); }, {"c1"}},
      {[&] { a->addChild(b.get()); }, {"a1", "c1"}},
  };
  for (const auto& frame : frames) {
    happened.clear();
    frame.change();
    step();
    EXPECT_EQ(happened, frame.said) << "frame " << (&frame - frames);
  }
}

// Orders its children by name, as a figures' floor orders its walkers by height.
class ByName : public Node {
 public:
  // Sorting by name comes after the base class's arranging, so the names have the last word: a
  // changed z-order among these children does not alter the order in which they step.
  void arrange() override {
    Node::arrange();
    sortChildren([](const Node* a, const Node* b) { return a->name() < b->name(); });
  }
};

TEST_F(Scenes, TheTreeIsWalkedForWhatStepsOnlyAfterThatMayHaveChanged) {
  Node* still = scene->addChild(make<Node>());
  // Forty nodes with nothing to step, so that a needless walk of the whole tree would be real
  // work.
  for (int i = 0; i < 20; ++i) still->addChild(make<Node>())->addChild(make<Node>());
  Node* floor = scene->addChild(make<ByName>());
  Node* b = floor->addChild(make<Updating>(happened, "b"));
  floor->addChild(make<Updating>(happened, "c"));
  Node* a = scene->addChild(make<Updating>(happened, "a"));
  Node* idle = floor->addChild(make<Node>());
  const Ref<Node> spare = make<Node>();
  const struct {
    std::function<void()> change;
    std::vector<std::string> said;
    // Whether the step has to walk the tree. The first frame does, as the tree is new; so does the
    // frame after a timer ran out, though nothing else changed in it.
    bool walked;
  } frames[] = {
      {[] {}, {"b", "c", "a"}, true},
      {[] {}, {"b", "c", "a"}, false},
      // Drawn, which sorts: the order of what steps changes, or stays as it was.
      {[&] { a->setZOrder(-1), scene->arrange(); }, {"a", "b", "c"}, true},
      {[&] { b->setName("d"), floor->arrange(); }, {"a", "c", "d"}, true},
      {[&] { idle->setZOrder(-1), floor->arrange(), floor->arrange(); }, {"a", "c", "d"}, false},
      // Branches with nothing to step come and go unwalked; timers and actions that come, run
      // out or are stopped are walked for.
      {[&] { still->addChild(spare.get()), still->children().front()->removeFromParent(); },
       {"a", "c", "d"},
       false},
      {[&] { spare->scheduleOnce("once", 0, [this] { happened.push_back("spare"); }); },
       {"a", "spare", "c", "d"},
       true},
      {[] {}, {"a", "c", "d"}, true},
      {[] {}, {"a", "c", "d"}, false},
      {[&] { idle->run([this](Node&, float) { return happened.push_back("idle"), 0.f; }); },
       {"a", "idle", "c", "d"},
       true},
      {[&] { a->setUpdates(false); }, {"c", "d"}, true},
      {[&] { floor->removeFromParent(); }, {}, true},
  };
  for (const auto& frame : frames) {
    happened.clear();
    frame.change();
    // Read after the change and before the step, so only walks made by the step itself count.
    const std::uint64_t walks = director.activeWalks();
    step();
    EXPECT_EQ(happened, frame.said) << "frame " << (&frame - frames);
    EXPECT_EQ(director.activeWalks() > walks, frame.walked) << "frame " << (&frame - frames);
  }
}

TEST_F(Scenes, AParallelActionLastsAsLongAsItsLongestPart) {
  Node* node = scene->addChild(make<Node>());
  node->run(act::sequence({act::parallel({act::fadeOut(0.2f), act::scaleTo(1, 3)}), act::hide()}));
  step(0.5f);
  // After 0.5 seconds the fade of 0.2 is over but the scaling of 1 second is not, so hiding, the
  // next in the sequence, has to wait. At 1.1 seconds it has happened.
  EXPECT_EQ(node->opacity(), 0);
  EXPECT_TRUE(node->isVisible());
  step(0.6f);
  EXPECT_EQ(node->scaleX(), 3);
  EXPECT_FALSE(node->isVisible());
}

TEST_F(Scenes, PointsConvertThroughAnchorsScalesAndMirrors) {
  Node* parent = add<Node>({100, 100, 200, 100});
  parent->setAnchor({0.5f, 0.5f});
  parent->setScaleX(-2);
  Node* child = add<Node>({0, 0, 10, 10}, parent);
  // The anchor, at (100, 50) within the parent, lies at (100, 100) on the stage. Doubled and
  // mirrored, the child's x of 0 lands at 100 + (0 - 100) * -2 = 300 and its 10 at 280; y runs
  // from 100 - 50 = 50 to 60.
  EXPECT_EQ(child->stageBox(), Rect(280, 50, 20, 10));
  // The corner itself counts as inside; one stage pixel further right is half a unit outside the
  // child.
  EXPECT_TRUE(child->containsStagePoint({300, 60}));
  EXPECT_FALSE(child->containsStagePoint({301, 60}));
}

TEST_F(Scenes, SpritesOfOneTextureAreOneBatchAndOpacityStaysWithItsNode) {
  Node* holder = scene->addChild(make<Sprite>("kit_lock.png"));
  holder->setOpacity(0);
  for (int i = 0; i < 50; ++i)
    holder->addChild(make<Sprite>("kit_star.png"))->setPosition(i * 9, 99);
  const auto drawCalls = [&] {
    Canvas canvas;
    canvas.begin(director.visibleRect(), director.visibleRect());
    director.draw(canvas);
    canvas.end();
    return canvas.drawCalls();
  };
  // Opacity 0 hides the holder alone and its fifty stars go out in one call. A fade, unlike
  // opacity, reaches the children, which leaves no call at all.
  EXPECT_EQ(drawCalls(), 1);
  holder->setFade(0);
  EXPECT_EQ(drawCalls(), 0);
}

TEST_F(Scenes, AMissingPictureIsLoggedOnceAndLeavesTheOldOne) {
  Sprite* sprite = make<Sprite>("kit_star.png");
  EXPECT_FALSE(sprite->setPicture("nowhere.png"));
  EXPECT_FALSE(sprite->setPicture("nowhere.png"));
  EXPECT_FALSE(sprite->setPicture("heal.fnt"));
  EXPECT_EQ(sprite->size(), Size(48, 48));
  // The second try of the missing name logs nothing more, and a file that exists but holds no
  // picture gets a message of its own.
  EXPECT_THAT(logged, ElementsAre("missing picture nowhere.png", "unreadable picture heal.fnt"));
}

// The title screen's pictures have one name in every language's folder.
TEST_F(Scenes, APictureIsTheFileThatItsNameFindsNow) {
  const TempFolder root;
  for (const auto& [folder, picture] : {std::pair{"en", "kit_star.png"}, {"ch", "kit_badge.png"}}) {
    std::filesystem::create_directory(root.path() / folder);
    // Resolved while the usual roots are still set; the roots are replaced only after both copies
    // are made.
    std::filesystem::copy_file(Files::instance().resolve(picture),
                               root.path() / folder / "logo.png");
  }
  const auto searched = Files::instance().searchPaths();
  Files::instance().setRoots({root.path()});
  Files::instance().setSearchPaths({"en"});
  const Sprite* english = make<Sprite>("logo.png");
  Files::instance().setSearchPaths({"ch"});
  const Sprite* chinese = make<Sprite>("logo.png");
  Files::instance().setSearchPaths(searched);
  // Checked after both are loaded: the same name gave two pictures, and loading the second did not
  // change the first.
  EXPECT_EQ(english->size(), Size(48, 48));
  EXPECT_EQ(chinese->size(), Size(28, 28));
}

// A picture whose file fails to read for a moment as it is looked at, at its first read or a later
// one: one failed read was taken for a picture that no read gives, and its sprite stayed bare.
TEST_F(Scenes, APictureThatFailsToReadForAMomentIsReadAgain) {
  const TempFolder root;
  const struct {
    const char* name;
    failing::Call call;
    int skip;
    int count;
  } cases[] = {
      {"once.png", failing::Call::kRead, 0, 1},
      {"thrice.png", failing::Call::kRead, 0, 3},
  };
  const auto roots = Files::instance().roots();
  std::vector<std::filesystem::path> withRoot = {root.path()};
  // The usual roots stay behind the temporary one, since the star to copy is still looked up
  // through them.
  withRoot.insert(withRoot.end(), roots.begin(), roots.end());
  Files::instance().setRoots(withRoot);
  for (const auto& [name, call, skip, count] : cases) {
    std::filesystem::copy_file(Files::instance().resolve("kit_star.png"), root / name);
    // Armed after the copy is made and before the sprite exists, so the failures, one or three,
    // hit the sprite's own reads.
    const failing::Armed armed(call, failing::exactly(root / name), skip, count, EIO);
    Sprite* sprite = scene->addChild(make<Sprite>(name));
    Canvas canvas;
    for (int frame = 0; frame < 120 && canvas.drawCalls() == 0; ++frame) {
      step();
      canvas.begin(director.visibleRect(), director.visibleRect());
      director.draw(canvas);
      canvas.end();
    }
    // Without a failure that really happened, the case would pass while proving nothing.
    EXPECT_GT(failing::failed(call), 0) << name;
    EXPECT_EQ(sprite->size(), Size(48, 48)) << name;
    EXPECT_GT(canvas.drawCalls(), 0) << name;
    // Otherwise the next case's canvas would draw this star at once and its loop would end before
    // its own picture was read.
    sprite->removeFromParent();
  }
  Files::instance().setRoots(roots);
  EXPECT_THAT(logged, IsEmpty());
}

TEST_F(Scenes, AnEmitterKeepsItsCountAndRunsOut) {
  ParticleStyle style;
  style.picture = "kit_star.png";
  style.count = 2000;
  style.duration = 2;
  auto* snow = scene->addChild(make<Particles>(style));
  step(1.5f);
  // Accepts 1950 to 2000, so never more than the style's count. By 3.1 seconds the emitter's 2
  // seconds are over and its last particles are gone too.
  EXPECT_NEAR(snow->liveCount(), 1975, 25);
  step(1.6f);
  EXPECT_EQ(snow->liveCount(), 0u);
}

// A window paints a frame only when it would look different from the last one painted.
TEST_F(Scenes, AFrameIsPaintedAgainOnlyWhenItsPicturesMoveOrChangeVisibly) {
  Sprite* star = scene->addChild(make<Sprite>("kit_star.png"));
  star->setPosition(100, 100);
  Canvas canvas;
  const auto changed = [&] { return paintedAgain(canvas); };
  ASSERT_TRUE(changed());
  EXPECT_FALSE(changed());

  struct Case {
    const char* change;
    std::function<void()> apply;
    bool painted;
  };
  // Differences are measured from the last painted frame: 100.2 is not painted, so 100.5 is half a
  // pixel from 100, not 0.3 from the row before. Opacity likewise goes 255, 254, 253, and only the
  // second step shows.
  const Case cases[] = {
      {"a shift under half a pixel", [&] { star->setPosition(100.2f, 100); }, false},
      {"another that adds up to half a pixel", [&] { star->setPosition(100.5f, 100); }, true},
      {"one step of opacity", [&] { star->setOpacity(254); }, false},
      {"two steps", [&] { star->setOpacity(253); }, true},
      {"a colour", [&] { star->setColor(Color::hex(0x808080)); }, true},
      {"another picture of the same size", [&] { star->setPicture("kit_lock.png"); }, true},
      {"its picture refilled from another file in place",
       [] {
         const TextureRef lock = TextureCache::instance().load("kit_lock.png");
         ASSERT_TRUE(lock->refill(Files::instance().resolve("kit_star.png")));
         // Puts the shared texture's own pixels back for later users. The frame still counts as
         // changed, so a refill is noticed even where the pixels end up the same.
         ASSERT_TRUE(lock->refill(Files::instance().resolve("kit_lock.png")));
       },
       true},
      {"a second sprite", [&] { scene->addChild(make<Sprite>("kit_star.png")); }, true},
      {"hiding the first", [&] { star->setVisible(false); }, true},
      {"nothing", [] {}, false},
  };
  for (const Case& each : cases) {
    each.apply();
    EXPECT_EQ(changed(), each.painted) << each.change;
  }
}

// A glow turns half a pixel a frame at its corners and a bubble bobs a fifth of one. In a window,
// nodes that step by whole pixels change the frame only once they have moved a pixel (a turning
// one at the middle of its sides), with the anchor on a pixel's corner; a screenshot draws them
// where they are.
TEST_F(Scenes, ANodeSteppingByWholePixelsChangesAWindowsFrameAPixelAtATime) {
  struct Case {
    const char* motion;
    std::function<void(Node&)> start;
    // Of 120 frames, in a window, and the farthest a corner goes in one.
    int changes;
    // When the middle of a side, 60 pixels out, moves one pixel, a corner 1.414 times as far out
    // moves 1.414, hence 1.42. An eighth of a turn is 0.785 * 60, about 47 such steps; drifting
    // takes 24 + 3 = 27 steps of one pixel.
    float step;
  };
  const Case cases[] = {
      // 45 degrees in steps of a pixel at 60 pixels from the middle; 24 pixels across and 3 up.
      {"turning", [](Node& node) { node.run(act::rotateBy(16.f, 360.f)); }, 47, 1.42f},
      {"drifting",
       [](Node& node) {
         node.run(act::moveBy(2.f, {24.f, 3.f}));
       },
       27, 1.f},
  };
  for (const Case& each : cases) {
    for (const bool window : {true, false}) {
      Sprite* glow = scene->addChild(make<Sprite>("kit_glow.png"));
      glow->setSize({120, 120});
      glow->setPosition(300.3f, 200.6f);
      glow->setStepsWholePixels(true);
      each.start(*glow);
      Canvas canvas;
      canvas.setHoldStill(window);
      int changes = 0;
      // One more drawing than the 120 frames counted: the first has nothing before it to compare
      // with.
      for (int frame = 0; frame <= 120; ++frame) {
        canvas.begin(director.visibleRect(), director.visibleRect());
        director.draw(canvas);
        const bool changed = canvas.end();
        const Canvas::Motion motion = canvas.motion();
        if (frame > 0) {
          ASSERT_TRUE(motion.alike) << each.motion;
          if (window) {
            changes += changed;
            EXPECT_EQ(changed, motion.shift > 0.f) << each.motion << ", frame " << frame;
            EXPECT_LE(motion.shift, each.step + 1e-3f) << each.motion << ", frame " << frame;
          } else {
            // Where nothing is held to whole pixels each frame moves a little: about 0.55 pixels
            // at a turning corner, and 0.2 for drifting.
            EXPECT_GT(motion.shift, 0.1f) << each.motion << ", frame " << frame;
            EXPECT_LT(motion.shift, 0.9f) << each.motion << ", frame " << frame;
          }
        }
        canvas.paint();
        step();
      }
      if (window) {
        EXPECT_NEAR(changes, each.changes, 1) << each.motion;
      }
      glow->removeFromParent();
    }
  }
}

// A node drawn at a place of its own is, in a window, drawn there on whole pixels whatever its
// position says: a layer sliding by less than a pixel a frame paints no frame until it is shown a
// pixel on. A screenshot draws it where it is.
TEST_F(Scenes, ANodeDrawnAtAPlaceOfItsOwnStepsByWholePixelsInAWindowOnly) {
  Node* layer = scene->addChild(make<Node>());
  Sprite* hill = layer->addChild(make<Sprite>("kit_star.png"));
  hill->setPosition(100, 100);
  for (const bool window : {true, false}) {
    // Both passes share the layer, so its position and place go back to the start before the
    // second.
    layer->setPosition(0, 0);
    layer->setDrawnAt(Vec2{0, 0});
    Canvas canvas;
    canvas.setHoldStill(window);
    const auto changed = [&] { return paintedAgain(canvas); };
    ASSERT_TRUE(changed());
    struct Case {
      const char* change;
      std::function<void()> apply;
      // Painted again in a window; in a screenshot.
      bool inWindow, inShot;
    };
    // In a window only the place set by setDrawnAt counts, rounded: -0.3 stays at 0, -0.7 goes to
    // -1, and -1 is then nothing new. In a screenshot only the position counts, so the first two
    // rows show and the last, at the position -2 already painted, does not.
    const Case cases[] = {
        {"its position a pixel on", [&] { layer->setPosition(-1, 0); }, false, true},
        {"and two", [&] { layer->setPosition(-2, 0); }, false, true},
        {"shown a third of a pixel on",
         [&] {
           layer->setDrawnAt(Vec2{-0.3f, 0});
         },
         false, false},
        {"shown two thirds of a pixel on",
         [&] {
           layer->setDrawnAt(Vec2{-0.7f, 0});
         },
         true, false},
        {"shown a whole pixel on",
         [&] {
           layer->setDrawnAt(Vec2{-1.f, 0});
         },
         false, false},
        {"shown where it is", [&] { layer->setDrawnAt(layer->position()); }, true, false},
    };
    for (const Case& each : cases) {
      each.apply();
      EXPECT_EQ(changed(), window ? each.inWindow : each.inShot)
          << each.change << (window ? ", in a window" : ", in a screenshot");
    }
  }
}
