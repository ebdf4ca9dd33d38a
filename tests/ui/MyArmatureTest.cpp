/*
 * Shows armature figures in a scene of their own and steps the director by hand, so that delays,
 * fades and walks are checked in simulated time. Show puts a hero's figure into the shared scene,
 * and Wait then advances it frame by frame until a test looks at its animation, opacity or
 * position. The last test instead goes through the config tables and tries the skins and actions
 * of each figure they name.
 */
#include <fmt/format.h>

#include "Classes/Config/Tables.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Hero.h"
#include "Classes/UI/Common/MyArmature.h"
#include "engine/base/Files.h"
#include "engine/scene/Director.h"
#include "tests/support/RulesTest.h"

namespace {

using engine::Director;
using engine::Node;

class MyArmatureTest : public RulesTest {
 protected:
  MyArmatureTest() {
    // The second root is the assets folder beside the executable, so the tests also find their
    // data when started from another working directory.
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    engine::Files::instance().setRoots({"assets", program.parent_path() / "assets"});
    Director::instance().replaceScene(scene);
    Director::instance().step(0.f);
  }
  ~MyArmatureTest() override { Director::instance().shutDown(); }

  static void Wait(float seconds) {
    // Time moves in whole steps of 0.05, so a wait can overshoot by up to one step; expectations
    // need more slack than that.
    for (float passed = 0.f; passed < seconds; passed += 0.05f) Director::instance().step(0.05f);
  }
  // The hero's ID serves as the tag, so a second call for the same hero gets the existing figure
  // back.
  MyArmature* Show(Hero& hero, float scale, int zOrder = 0, engine::Vec2 position = {}) {
    return MyArmature::create(&hero, scene, zOrder, hero.ID(), position, "hero020", scale,
                              "walkweapon", true);
  }

  engine::Scene* scene = engine::make<engine::Scene>();
};

TEST_F(MyArmatureTest, IsReusedByTagAndWearsItsAdventurersLookAndWeapon) {
  Hero& hero = AddHero(2);
  hero.picture = 1;
  hero.equipment.clear();
  MyArmature* figure = Show(hero, 0.26f, 0, {10, 20});
  EXPECT_EQ(figure->skin(), "B1");

  hero.equipment[0] = 111603;
  // The z-order argument doubles as a switch: with kStayInPlace the new position is ignored, while
  // the later call with 0 moves the figure to 99, 99.
  EXPECT_EQ(Show(hero, 0.26f, MyArmature::kStayInPlace, {99, 99}), figure);
  EXPECT_EQ(figure->skin(), "B6");
  EXPECT_EQ(figure->position(), engine::Vec2(10, 20));
  EXPECT_EQ(Show(hero, 0.26f, 0, {99, 99})->position(), engine::Vec2(99, 99));
}

TEST_F(MyArmatureTest, MarksTheFollowedAdventurerUnlessItIsSmall) {
  Hero& hero = AddHero(2);
  EntityManager::Instance().SetTracedId(hero.ID());
  for (const auto& [scale, height] : {std::pair{0.3f, 250.f}, {0.26f, 235.f}, {0.25f, 0.f}}) {
    // Without this the figure of the previous scale would be found by its tag and reused.
    scene->removeAllChildren();
    const Node* marker = Show(hero, scale)->childByTag(MyArmature::kMarkerTag);
    // A missing marker counts as height 0, which is what scale 0.25 expects.
    EXPECT_EQ(marker ? marker->position().y : 0.f, height) << scale;
  }
}

TEST_F(MyArmatureTest, WhileNobodyIsFollowedAnUntaggedFigureWearsNoMarker) {
  EntityManager::Instance().SetTracedId(-1);
  MyArmature* figure =
      MyArmature::create(nullptr, scene, 0, Node::kNoTag, {}, "hero020", 0.3f, "stand", true);
  EXPECT_EQ(figure->childByTag(MyArmature::kMarkerTag), nullptr);
}

TEST_F(MyArmatureTest, ADelayedAttackReplacesAnEarlierOneAndEndsInTheArmedIdle) {
  MyArmature* figure = Show(AddHero(2), 0.26f);
  figure->play("attack", MyArmature::kNoOffset, false, 0.2f);
  figure->play("attack", MyArmature::kNoOffset, false, 1.f);
  // By 0.5 seconds the first attack, due at 0.2, would have begun; still walking proves that the
  // second call replaced it.
  Wait(0.5f);
  EXPECT_TRUE(figure->current(MyArmature::kWalkWeapon));
  Wait(0.7f);
  EXPECT_TRUE(figure->current(MyArmature::kAttack));
  Wait(1.f);
  EXPECT_TRUE(figure->current(MyArmature::kStandWithWeapon));
  EXPECT_FALSE(figure->current(MyArmature::kAttack));
}

TEST_F(MyArmatureTest, TheDeadFadeAwayButShowAgainWhenTheyAct) {
  MyArmature* figure = Show(AddHero(2), 0.26f);
  for (const float seconds : {3.f, 1.3f}) {
    figure->play("death", MyArmature::kNoOffset, false);
    Wait(seconds);
    EXPECT_LT(figure->opacity(), 200);
    figure->play("attack", MyArmature::kNoOffset, false);
    Wait(2.f);
    EXPECT_EQ(figure->opacity(), 255);
  }
}

TEST_F(MyArmatureTest, TheVictorsWalkOff) {
  MyArmature* figure = Show(AddHero(2), 0.26f);
  figure->play("levelup", MyArmature::kNoOffset, false);
  Wait(7.f);
  EXPECT_TRUE(figure->current(MyArmature::kWalkWeapon));
  EXPECT_NEAR(figure->position().x, 1280.f, 0.1f);
}

TEST_F(MyArmatureTest, EveryFigureOfTheTablesHasItsActionsAndSkins) {
  std::vector<std::string> adventurers;
  for (const auto& [id, row] : heroConfigMgr::Instance()) {
    // Id 2 with gender 0 gives "hero020".
    for (const int gender : {0, 1}) adventurers.push_back(fmt::format("hero{:02}{}", id, gender));
  }
  for (const auto& [id, row] : spheroConfigMgr::Instance()) {
    adventurers.push_back(fmt::format("sphero{:02}", id));
  }
  for (const std::string& name : adventurers) {
    EXPECT_TRUE(MyArmature::create(name, 0.08f)->isLoaded()) << name;
    MyArmature* figure = MyArmature::create(name, 0.26f);
    for (const char* skin : {"A0", "A1", "B3", "C6"}) EXPECT_TRUE(figure->setSkin(skin)) << name;
    for (const char* action : {"attack", "death", "hurt", "levelup", "stand", "standwithweapon",
                               "walk", "walkweapon", "zhanli"}) {
      EXPECT_TRUE(figure->setAnimation(0, action, false)) << name << ' ' << action;
    }
    // The loop above left another action on the figure, so the standing pose is set before its
    // height is measured.
    figure->play("stand");
    EXPECT_LT(figure->bounds().top(), 210.f) << name << " reaches into its name label";
  }
  for (const auto& [id, row] : monsterConfigMgr::Instance()) {
    // Monster figures are named by model id, but failures report the row's id.
    MyArmature* figure = MyArmature::create(std::to_string(row.modelId), 1.f);
    for (const char* action :
         {"attack", "death", "hurt", "levelup", "stand", "standwithweapon", "walkweapon"}) {
      EXPECT_TRUE(figure->setAnimation(0, action, false)) << id << ' ' << action;
    }
  }
}

}  // namespace
