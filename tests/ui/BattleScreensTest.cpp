#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <set>
#include <thread>
#include <utility>

#include "Classes/Battle/Monster.h"
#include "Classes/Battle/Team.h"
#include "Classes/Config/BattleTables.h"
#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Drops.h"
#include "Classes/FSM/TeamRecall.h"
#include "Classes/FSM/TeamWages.h"
#include "Classes/HelloWorld.h"
#include "Classes/UI/Battle/FollowedView.h"
#include "Classes/UI/Battle/Landscapes.h"
#include "Classes/UI/Battle/UIBattle.h"
#include "Classes/UI/Battle/UIBattleDamge.h"
#include "Classes/UI/Battle/UIBattleSence.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/UIBattleLoading.h"
#include "Classes/UI/Hero/UIHero.h"
#include "Classes/UI/Misson/UIMisson.h"
#include "Classes/UI/Misson/UIMissonFail.h"
#include "Classes/UI/Offline/UIOfflineDot.h"
#include "Classes/UI/Offline/UIOfflineStep2.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/UI/Scene/UIPlazaList.h"
#include "Classes/UI/Scene/UIRoad.h"
#include "Classes/UI/Scene/UITracing.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/UI/Town/UITown.h"
#include "Classes/View/BattleView.h"
#include "Classes/View/TownView.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "tests/support/FirstTeam.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

std::vector<std::string> PicturesShownBy(Node& node) {
  std::vector<std::string> pictures;
  for (Node* child : node.children()) {
    const auto* sprite = dynamic_cast<Sprite*>(child);
    if (sprite && sprite->isVisible()) pictures.push_back(sprite->picture());
  }
  return pictures;
}

// Whether the node and all that hold it are shown.
bool Shown(const Node* node) {
  for (; node; node = node->parent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

Button* ButtonFor(Node& root, std::string_view handler) {
  Button* found = nullptr;
  root.walk([&](Node& node) {
    if (auto* button = dynamic_cast<Button*>(&node); button && button->handlerName() == handler)
      found = button;
    return !found;
  });
  return found;
}

// The pictures shown under the root, in drawing order.
std::vector<std::string> PicturesIn(Node& root) {
  std::vector<std::string> pictures;
  root.walk([&](Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && Shown(sprite))
      pictures.push_back(sprite->picture());
    return true;
  });
  return pictures;
}

class BattleScreens : public UiTest {
 protected:
  void SetUp() override { Start(); }
  void TearDown() override {
    engine::Random::rules().setSource(nullptr);
    UiTest::TearDown();
  }

  template <class Condition>
  bool WaitFor(Condition met) {
    for (int i = 0; i < 6000 && !met(); ++i) driver->wait(0.1f);
    return met();
  }

  // Opens the map on the first expedition, and chooses a duration (its shortest by default) and
  // the first team.
  void ChooseForestPatrol(int duration = 0) {
    data.missionRecord[1012] = 0;
    Play("tap UITownBottomMenuNew.OnBattleMap");
    UIMisson::Self()->SlideList(true);
    Play(R"(wait 0.5
            tap UIOfflineDot.OnDot
            wait 0.5
            expect-text 01:30:00
            expect-no-text 810
            wait 0.5)");
    Play(fmt::format("tap UIOfflineStep0.OnTime{}\nwait 0.5\ntap UIMissonGarrison.OnClick",
                     duration));
  }
};

TEST_F(BattleScreens, AFollowedTeamTravelsFightsAndReachesItsDungeon) {
  Hero& leader = ManFirstTeam(3);
  Dispatch::OnMission(0, 1, 1);
  Follow(leader);
  Play("until UIBattle\nwait 1.5");
  MyArmature* figure = UIBattleSence::Self()->FigureOf(leader);
  ASSERT_TRUE(figure);
  // The follow overlay takes their touches, but the HUD's buttons stay on show, drawn as the
  // disabled buttons they are: they looked as live as ever, and did nothing.
  for (const char* button : {"OnBack", "OnShow", "OnBag"}) {
    const Button* shown = ButtonFor(*UIBattle::Self(), button);
    EXPECT_TRUE(shown && Shown(shown)) << button;
    EXPECT_TRUE(shown && !shown->isEnabled()) << button;
  }
  const Node* road = UIBattleSence::Self()->find("mLu");
  float before = road->position().x;
  Play("wait 1");
  EXPECT_NEAR(before - road->position().x, 90, 3);
  EXPECT_THAT(engine::Audio::instance().currentMusic(), HasSubstr("maoXian"));

  ASSERT_TRUE(WaitFor([&] { return IsEngaged(leader); }));
  Play("wait 0.2");
  before = road->position().x;
  const Vec2 post = figure->position();
  Play("until UISkillName\nuntil UIBattleDamge");
  EXPECT_EQ(road->position().x, before);
  // The figures strike where they stand, and nothing flies between them.
  EXPECT_EQ(figure->position(), post);
  for (Node* child : UIBattleSence::Self()->find("mHeroNode")->children()) {
    EXPECT_TRUE(dynamic_cast<MyArmature*>(child)) << dynamic_cast<Sprite*>(child)->picture();
  }
  EXPECT_TRUE(WaitFor([] { return UIBattle::Self()->find<Sprite>("mBarBoss")->fraction() < 1.f; }));
  EXPECT_FALSE(UIBattle::Self()->find("mGroup1")->isVisible());

  ASSERT_TRUE(WaitFor([&] { return leader.Location() == location_type::Dungeon; }));
  Play("wait 2");
  EXPECT_EQ(UIBattleSence::Self()->find<Sprite>("mBack")->picture(), "s1_sky.png");
  EXPECT_TRUE(UIBattleSence::Self()->FigureOf(leader));

  Play(
      "tap UITracing.OnEndTracing\nexpect-no UIBattle\nexpect-no UIBattleSence\nexpect-no "
      "UITracing");
  EXPECT_FALSE(leader.team->GetBattle()->followed);
  EXPECT_THAT(engine::Audio::instance().currentMusic(), HasSubstr("zhuCheng"));

  // Followed again in the midst of the fight, the team's battle is shown at once.
  Follow(leader);
  Play("wait 0.5");
  EXPECT_TRUE(leader.team->GetBattle()->followed);
  ASSERT_TRUE(UIBattleSence::Self());
  EXPECT_TRUE(UIBattleSence::Self()->FigureOf(leader));
}

// A team sent out gathers at the city gate before its road out, each member waiting there for the
// rest. Followed from the world map, the street went as the adventurer reached the gate, and the
// map showed under the follow's bar, still saying "Street", till the fight came into view.
TEST_F(BattleScreens, AFollowedTeamAtTheGateIsShownInTheStreetTillItsFightComesIntoView) {
  Hero& leader = ManFirstTeam(3);
  Dispatch::OnMission(0, 1, 1);
  Play("tap UITownBottomMenuNew.OnBattleMap");
  Follow(leader);
  ASSERT_TRUE(WaitFor([&] { return leader.Location() == location_type::Street; }));
  ASSERT_TRUE(WaitFor([&] { return leader.Location() == location_type::GateOut; }));
  const Node* shown = TownLayer()->childByTag(kFollowedPlaceTag);
  ASSERT_TRUE(shown) << "nothing but the map under the follow";
  EXPECT_TRUE(dynamic_cast<const UIRoad*>(shown));
  const Node* figure = UIRoad::Self()->Walkers()->childByTag(leader.ID());
  EXPECT_TRUE(figure && Shown(figure)) << "the adventurer waits in view";

  // Through the gate the leader waits on the road out for the rest of the team. The street stood
  // empty and still behind the bar for a second or two, the screen seemingly frozen, till the
  // battle's own curtain dropped over it: the curtain comes down as the street is left, and that
  // one curtain lifts off the fight.
  const UIBattleLoading* curtain = nullptr;
  bool waited = false;
  while (!UIBattle::Self() || (UIBattleLoading::Self() && UIBattleLoading::Self()->fade() == 1.f)) {
    driver->frame();
    const UIBattleLoading* down = UIBattleLoading::Self();
    const bool covered = down && down->fade() == 1.f;
    const Node* walker =
        UIRoad::Self() ? UIRoad::Self()->Walkers()->childByTag(leader.ID()) : nullptr;
    waited |= !UIBattle::Self() && leader.Location() == location_type::Wilds;
    ASSERT_TRUE(UIBattle::Self() || covered || (walker && Shown(walker))) << "an empty street";
    if (covered && !curtain) curtain = down;
    ASSERT_TRUE(!curtain || !down || down == curtain) << "a curtain dropped over the curtain";
  }
  EXPECT_TRUE(waited) << "the leader went straight into its fight: nothing here was tried";
  EXPECT_TRUE(curtain);
  EXPECT_FALSE(UIRoad::Self()) << "the street goes as the fight comes";
  EXPECT_EQ(std::ranges::count(TownLayer()->children(), kFollowedPlaceTag, &Node::tag), 1);
}

// The curtain that drops as a battle comes into view hides its landscape and the team's figures as
// they are made: by the time it lifts they are all up, so that the frame that lifts it only paints.
// So on the road, and at the dungeon that ends it.
TEST_F(BattleScreens, WhatTheCurtainHidesIsUpBeforeItLifts) {
  Hero& leader = ManFirstTeam(3);
  Dispatch::OnMission(0, 1, 1);
  const auto notUp = [&] {
    std::vector<std::string> pictures;
    const auto note = [&](const std::string& name) {
      const engine::TextureRef texture = engine::TextureCache::instance().find(name);
      if (!texture || !texture->uploaded()) pictures.push_back(name);
    };
    for (const std::string& picture : PicturesIn(*UIBattleSence::Self())) note(picture);
    for (CombatUnit* unit : leader.team->Group(Team::kAllGroups)) {
      const auto* hero = dynamic_cast<const Hero*>(unit);
      const MyArmature* figure = UIBattleSence::Self()->FigureOf(*unit);
      if (!hero || !figure || !figure->isVisible()) continue;
      note(MyArmature::PictureOf(hero->GetAniFileName(), figure->skeletonScale()).value_or("?"));
    }
    return pictures;
  };
  // The first frame under the curtain is painted, as the window paints each; then the frames go on,
  // uploading between them as the window does, until the curtain begins to fade and the scene shows
  // through. A frame waits up to 50 ms for the decoders, so that a busy machine does not fail it.
  const TempFolder shots;
  const auto leftAsItLifts = [&] {
    Play(fmt::format("shot {}", (shots / "curtain.png").string()));
    std::vector<std::string> left;
    while (UIBattleLoading::Self() && UIBattleLoading::Self()->fade() == 1.f) {
      for (int wait = 0; wait < 10 && !(left = notUp()).empty(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      }
      driver->frame();
    }
    return left;
  };
  Follow(leader);
  Play("until UIBattleSence");
  ASSERT_TRUE(UIBattleLoading::Self());
  EXPECT_THAT(leftAsItLifts(), IsEmpty()) << "on the road";
  ASSERT_TRUE(WaitFor([] {
    const UIBattleSence* scene = UIBattleSence::Self();
    return scene && UIBattleLoading::Self() &&
           scene->find<Sprite>("mBack")->picture() == "s1_sky.png";
  }));
  EXPECT_THAT(leftAsItLifts(), IsEmpty()) << "at the dungeon";
}

TEST_F(BattleScreens, EveryLandscapeCoversAWideWindowAsItGoesRound) {
  for (const int id : {0, 8, 100, -1, 899}) EXPECT_FALSE(UIBattleSence::createNode(id)) << id;
  for (const int id : {1, 2, 3, 4, 5, 6, 7, 199, -299, 399, 499, 599, 699, -799}) {
    UIBattleSence* scene = RunningScene()->addChild(UIBattleSence::createNode(id));
    scene->BgScrolling(true);
    driver->wait(12);
    for (const Strip& strip : StripsOf(id)) {
      Node* layer = scene->find(kStripLayerMembers[strip.layer]);
      ASSERT_EQ(std::ssize(layer->children()), strip.count) << id;
      const Rect head = layer->childByTag(layer->tag())->stageBox();
      const float stride = head.size.width + strip.gap;
      EXPECT_GE(stride * (strip.count - 1), 1680) << id;
      for (int i = 1; i < strip.count; ++i) {
        const Node* next = layer->childByTag((layer->tag() + i) % strip.count);
        EXPECT_NEAR(next->stageBox().origin.x, head.origin.x + i * stride, 0.1) << id;
      }
    }
    scene->Close();
  }
}

// Every landscape hides all of what it is followed from, as the world map and its walkers, from its
// first node on: what moves there leaves the battle's frames as they were, and is not painted
// under them.
TEST_F(BattleScreens, WhatMovesBeneathALandscapeLeavesItsFramesAsTheyWere) {
  const Rect stage{{0, 0}, engine::kStageSize};
  for (const int id : {1, 2, 3, 4, 5, 6, 7, 199}) {
    Node* root = RunningScene()->addChild(make<Node>());
    Sprite* beneath = root->addChild(make<Sprite>("world_map.png"));
    root->addChild(UIBattleSence::createNode(id));
    engine::Canvas canvas;
    std::vector<bool> differs;
    for (int step = 0; step < 3; ++step) {
      beneath->setPosition(400.f + 40.f * step, 300.f);
      canvas.begin(stage, stage);
      root->render(canvas, {});
      differs.push_back(canvas.end());
      canvas.paint();
    }
    EXPECT_FALSE(differs[1]) << id;
    EXPECT_FALSE(differs[2]) << id;
    root->removeFromParent();
    driver->wait(0.1f);
  }
}

TEST_F(BattleScreens, EveryRoadOutAndHomeShowsTheOneRoadLandscape) {
  std::vector<std::string> first;
  for (const int id : {199, -199, 299, -299, 499, -799}) {
    UIBattleSence* scene = RunningScene()->addChild(UIBattleSence::createNode(id));
    driver->wait(0.1f);
    if (first.empty()) first = PicturesIn(*scene);
    EXPECT_EQ(PicturesIn(*scene), first) << id;
    scene->Close();
    driver->wait(0.1f);
  }
  EXPECT_FALSE(first.empty());
}

TEST_F(BattleScreens, TheSceneShowsTheOrdersOfTheBattleAsTheyCome) {
  Hero& leader = ManFirstTeam(3);
  Dispatch::OnMission(0, 1, 1);
  Follow(leader);
  Play("until UIBattle\nwait 0.5");
  UIBattleSence& scene = *UIBattleSence::Self();
  Team& heroes = *leader.team;
  Team& monsters = *heroes.Opponents();

  // The whole winning side cheers, its fallen too.
  const int fallen = heroes.GroupOf(&leader);
  const int hp = std::exchange(heroes.groups[fallen].hp, 0);
  scene.PlayAni(heroes, {.name = "levelup", .delay = 0.1f});
  heroes.groups[fallen].hp = hp;
  driver->wait(0.2f);
  for (const CombatUnit* unit : heroes.Group(Team::kAllGroups)) {
    const MyArmature* figure = scene.FigureOf(*unit);
    ASSERT_TRUE(figure);
    const auto* playing = figure->current(MyArmature::kLevelUp);
    EXPECT_TRUE(figure->isVisible() && playing && playing->animation == "levelup") << unit->ID();
  }

  // Monsters that come into sight glide in evenly from the upper right; hidden ones stay put.
  Monster* monster = monsters.MonsterGroup(0).front();
  MyArmature* monsterFigure = scene.FigureOf(*monster);
  ASSERT_TRUE(monsterFigure);
  const struct {
    bool visible;
    Vec2 atOnce, halfway;
  } slides[] = {
      {false, {0, 0}, {0, 0}},
      {true, {640, 320}, {320, 160}},
  };
  for (const auto& slide : slides) {
    const Vec2 standing = monsterFigure->position();
    scene.PlayAni(monsters, {.name = "standwithweapon", .visible = slide.visible, .loop = true});
    EXPECT_EQ(monsterFigure->position() - standing, slide.atOnce) << slide.visible;
    driver->wait(0.25f);
    const Vec2 halfway = monsterFigure->position() - standing;
    EXPECT_NEAR(halfway.x, slide.halfway.x, 24) << slide.visible;
    EXPECT_NEAR(halfway.y, slide.halfway.y, 12) << slide.visible;
    driver->wait(0.3f);
    EXPECT_LT((monsterFigure->position() - standing).length(), 0.01f) << slide.visible;
  }

  // A beaten wave leaves the field at once, and the adventurers stay.
  scene.ClearMonsterRes();
  for (Node* child : scene.find("mHeroNode")->children()) {
    const auto* figure = dynamic_cast<MyArmature*>(child);
    EXPECT_TRUE(figure && figure->IsAdventurer());
  }
  EXPECT_FALSE(scene.PlayAni(*monster, {.name = "hurt"}));
  EXPECT_TRUE(scene.FigureOf(leader));
}

// A side put on stage with a beaten group hides that group and has its members brought down;
// while nobody watches, nothing is done to them.
TEST_F(BattleScreens, ASideOnStageHidesItsBeatenGroupAndOnlyThenBringsItDown) {
  Hero& leader = ManFirstTeam(3);
  Dispatch::OnMission(0, 1, 1);
  Follow(leader);
  Play("until UIBattle\nwait 0.5");
  Team& heroes = *leader.team;
  const int beaten = heroes.GroupOf(&leader);
  const auto beat = [&] {
    heroes.groups[beaten].hp = 0;
    for (CombatUnit* unit : heroes.Group(Team::kAllGroups)) unit->attr.hp = 30;
  };

  beat();
  TownView::Instance().ShowFallen(heroes);
  for (const CombatUnit* unit : heroes.Group(Team::kAllGroups)) {
    const bool inBeaten = heroes.GroupOf(unit) == beaten;
    EXPECT_EQ(unit->attr.hp, inBeaten ? 0 : 30) << unit->ID();
    EXPECT_EQ(UIBattleSence::Self()->FigureOf(*unit)->isVisible(), !inBeaten) << unit->ID();
  }

  Play("until-no UIBattleLoading\ntap UITracing.OnEndTracing\nexpect-no UIBattleSence");
  beat();
  TownView::Instance().ShowFallen(heroes);
  EXPECT_EQ(leader.attr.hp, 30);
}

TEST_F(BattleScreens, TheHudWarnsOfHungerPagesBuffsAndShowsEquipmentAsLoot) {
  UIBattle* hud = UIBattle::Open();
  for (const int food : {21, 20}) {
    hud->UpdateFood(food);
    EXPECT_EQ(hud->find("mFoodWarning")->isVisible(), food == 20);
  }

  const int buff = buffConfigMgr::Instance().begin()->first;
  hud->mHeroBuffer[0]->ShowBuffer(std::vector<int>(5, buff));
  driver->wait(0.2f);
  for (const std::size_t shown : {4, 1, 4}) {
    EXPECT_EQ(PicturesShownBy(*hud->mHeroBuffer[0]->children().front()).size(), shown);
    driver->wait(1.5f);
  }

  // Pictured by its item id: the whole id, quality digit and all, would name no picture.
  hud->ShowDrop({{RewardKind::Equipment, 2001023, 1}, {RewardKind::Nothing, 1, 1}});
  hud->ShowText({.onHeroes = true, .physical = 7, .magic = 0, .group = 2, .deepestGroup = 2});
  driver->wait(1.9f);
  EXPECT_THAT(PicturesShownBy(*hud), ElementsAre("200102.png"));
  EXPECT_EQ(UIBattleDamge::Self()->position().x, -85);
  Play("wait 2\nexpect-no UIBattleDamge");
}

TEST_F(BattleScreens, NumbersRiseAtHeightsOfTheirOwnAndAHealStaysOverItsBar) {
  UIBattle* hud = UIBattle::Open();
  // Every number draws its own height, so numbers that land together may share one.
  bool shared = false;
  for (int round = 0; round < 10; ++round) {
    for (int blow = 0; blow < 3; ++blow) {
      hud->ShowText(
          {.onHeroes = true, .physical = 2380, .magic = 3570, .group = 0, .deepestGroup = 0});
    }
    driver->wait(1.85f);
    std::vector<float> heights;
    for (const Node* child : hud->children()) {
      if (child->tag() != UIBattleDamge::kTag) continue;
      heights.push_back(child->position().y);
      const float steps = (heights.back() - 340) / 50;
      EXPECT_TRUE(steps == std::round(steps) && std::abs(steps) <= 3) << heights.back();
    }
    EXPECT_EQ(heights.size(), 6);
    shared |= std::set<float>(heights.begin(), heights.end()).size() < heights.size();
    driver->wait(2.5f);
  }
  EXPECT_TRUE(shared);

  // A heal stays over its line's bar, clear of the banners over the fighters' heads.
  for (int group = 0; group < UIBattle::kGroups; ++group) {
    hud->ShowAddBloolEffect(group, 35700);
    const Rect plate = hud->find("mGroup" + std::to_string(group))->stageBox();
    const Node* number = hud->find("mAddBloodEffect" + std::to_string(group))->find("mBlood");
    for (const float wait : {0.3f, 0.6f}) {
      driver->wait(wait);
      const Rect box = number->stageBox();
      const Vec2 far = box.origin + Vec2(box.size.width, box.size.height);
      EXPECT_TRUE(plate.contains(box.origin) && plate.contains(far)) << group;
    }
  }
}

TEST_F(BattleScreens, LootGrowsThenRisesStraightUpAndSlowsAsItGoes) {
  UIBattle* hud = UIBattle::Open();
  hud->ShowDrop({{RewardKind::Gold, 1, 500}});
  Sprite* coin = nullptr;
  for (int frame = 0; frame < 200 && !coin; ++frame) {
    driver->wait(1 / 60.f);
    for (Node* child : hud->children()) {
      if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->picture() == "cz_jb1.png")
        coin = sprite;
    }
  }
  ASSERT_TRUE(coin);
  const Vec2 place = coin->position();
  EXPECT_NEAR(coin->scaleX(), 0.001f, 1e-4f);
  driver->wait(0.5f + 0.15f);
  EXPECT_NEAR(coin->scaleX(), 0.4f, 0.05f) << "grows evenly";
  driver->wait(0.15f + 0.3f + 0.25f);
  // Halfway through its time, a rise whose bends all lie at its end has gone 7/8 of the way.
  EXPECT_NEAR(coin->position().y - place.y, 437.5f, 15.f);
  EXPECT_NEAR(coin->position().x, place.x, 0.01f);
}

TEST_F(BattleScreens, TheLinePlatesCloseUpOverTheLinesThatFight) {
  const Vec2 kGone{-1, -1};
  const struct {
    int lines;
    std::array<Vec2, UIBattle::kGroups> moves;  // from where each plate was laid out
    std::string secondPicture;
  } cases[] = {
      {1, {Vec2(-188, 0), kGone, kGone}, "kit_panel_dark.png"},
      {2, {Vec2(-60, 0), Vec2(-80, 0), kGone}, "zd_hhp.png"},
      {3, {Vec2(), Vec2(), Vec2()}, "kit_panel_dark.png"},
  };
  for (const auto& expected : cases) {
    UIBattle* hud = UIBattle::Open();
    std::array<Sprite*, UIBattle::kGroups> plates{};
    std::array<Vec2, UIBattle::kGroups> laidOut{};
    for (int line = 0; line < UIBattle::kGroups; ++line) {
      plates[line] = hud->find<Sprite>("mGroup" + std::to_string(line));
      laidOut[line] = plates[line]->stageBox().origin;
    }
    hud->ArrangeHeroBars(expected.lines);
    for (int line = 0; line < UIBattle::kGroups; ++line) {
      const bool gone = expected.moves[line] == kGone;
      EXPECT_EQ(plates[line]->isVisible(), !gone) << expected.lines << " lines, plate " << line;
      if (gone) continue;
      const Vec2 moved = plates[line]->stageBox().origin - laidOut[line];
      EXPECT_NEAR(moved.x, expected.moves[line].x, 0.01f)
          << expected.lines << " lines, plate " << line;
      EXPECT_NEAR(moved.y, expected.moves[line].y, 0.01f)
          << expected.lines << " lines, plate " << line;
    }
    EXPECT_EQ(plates[1]->picture(), expected.secondPicture);
    hud->removeFromParent();
  }
  // Plates that go are hidden where they stand: moved away, a second call for one line would send
  // the front plate after them.
  UIBattle* hud = UIBattle::Open();
  Node* front = hud->find("mGroup0");
  hud->ArrangeHeroBars(1);
  const Vec2 once = front->position();
  hud->ArrangeHeroBars(1);
  EXPECT_EQ(front->position(), once);
  EXPECT_TRUE(front->isVisible());
}

TEST_F(BattleScreens, AMaterialThatDropsForTheFirstTimeIsAnnounced) {
  constexpr int kMithrilOre = 205;
  data.materialOrders.erase(kMithrilOre);
  Play("expect-no UITipBar");
  DropList drops;
  trueBoxDrop({RewardKind::Material, kMithrilOre, 1}, drops);
  Play("expect UITipBar");
}

TEST_F(BattleScreens, TheHudsButtonsWorkWhereNoOverlayCoversThem) {
  engine::Events::instance().post(TownEvent::kBattleViewAsked, 101);
  Play(R"(until-no UIBattleLoading
          tap UIBattle.OnBag
          wait 0.5
          tap UIBattleBag.OnClose)");
  Play("wait 0.5");
  EXPECT_GT(UIBattle::Self()->find("nFoodNum")->stageBox().origin.x, 0);
  Play("tap UIBattle.OnShow\nwait 0.5");
  EXPECT_LT(UIBattle::Self()->find("nFoodNum")->stageBox().origin.x, 0);
  Play("tap UIBattle.OnShow\nwait 0.5");
  EXPECT_GT(UIBattle::Self()->find("nFoodNum")->stageBox().origin.x, 0);
  EXPECT_THAT(engine::Audio::instance().currentMusic(), ::testing::Not(HasSubstr("zhuCheng")));
  // Leaving the view brings the town's tune back.
  Play("tap UIBattle.OnBack\nexpect-no UIBattle\nexpect-no UIBattleSence");
  EXPECT_THAT(engine::Audio::instance().currentMusic(), HasSubstr("zhuCheng"));
}

TEST_F(BattleScreens, AnExpeditionIsPaidForCountsDownAndReportsBack) {
  Hero& leader = ManFirstTeam(1);
  leader.level = 4;
  ChooseForestPatrol();
  Play("tap UIMissonGarrisonView.OnGoTaskClick\nexpect UIOfflineStep1");
  EXPECT_TRUE(data.expeditions.empty());

  leader.level = 5;
  const int gold = data.gold;
  Play("tap UIMissonGarrisonView.OnGoTaskClick\nexpect-no UIOfflineStep1");
  EXPECT_EQ(gold - data.gold, 810);
  EXPECT_EQ(data.expeditions.at(leader.ID()).code, -11);
  Play(R"(wait 3
          expect-text 00:29:5
          tap UIOfflineDot.OnDot
          expect-no UIOfflineStep0
          skip 1800
          until UIOfflineStep2
          tap 640 100
          expect UIOfflineStep2
          wait 1
          tap 640 100
          expect-no UIOfflineStep2
          tap UIOfflineDot.OnDot
          expect UIOfflineStep0)");
  EXPECT_FALSE(leader.IsOnExpedition());
}

// The chance of a great success follows the levels that the team brings home: five at level 6
// who each rise to 7 on the way give 40 in 101, and a roll of 35 is a great success.
TEST_F(BattleScreens, AnExpeditionsGreatSuccessCountsTheLevelsItsTeamCameHomeWith) {
  Hero& leader = ManFirstTeam(5);
  data.worldLevel = std::max(data.worldLevel, 10);
  for (Hero* hero : Dispatch::Members(0)) {
    hero->level = 6;
    hero->nextLevelExp = DataHelper::HeroTotalExpByLev(7);
    hero->exp = hero->nextLevelExp - 1;
  }
  Dispatch::OnExpedition(0, -11, kStartTime + 60);
  engine::Random::rules().setSource([] { return 0.35; });
  Play("skip 60\nuntil UIOfflineStep2");
  EXPECT_EQ(leader.level, 7);
  EXPECT_THAT(PicturesIn(*UIOfflineStep2::Self()), ::testing::Contains("ui_gj_yzdcg.png"));
}

TEST_F(BattleScreens, AnExpeditionIsSentForTheDurationChosen) {
  for (const int duration : {1, 2}) {
    Start();
    Hero& leader = ManFirstTeam(1);
    leader.level = 99;
    data.gold = 1000000;
    ChooseForestPatrol(duration);
    Play("tap UIMissonGarrisonView.OnGoTaskClick\nexpect-no UIOfflineStep1");
    EXPECT_EQ(data.expeditions.at(leader.ID()).code, -(10 + duration + 1)) << duration;
  }
}

TEST_F(BattleScreens, ClosingTheDispatchDialogTakesItsFrameAlong) {
  ManFirstTeam(1);
  ChooseForestPatrol();
  Play("tap 100 360\nwait 0.1\nexpect-no UIOfflineStep1");
}

TEST_F(BattleScreens, ARecalledExpeditionCostsTheFeeAndBringsNothing) {
  Hero& leader = ManFirstTeam(2);
  Dispatch::OnExpedition(0, -11, kStartTime + 60);
  data.gold = 0;
  Recall(leader, false, false);
  // Short of the fee, Yes closes the question and leaves the team out, without a word.
  Play("tap UIOfflineStep3.OnYes\nexpect-no UIOfflineStep3\nexpect-no UITextTip");
  EXPECT_TRUE(leader.IsOnExpedition());

  data.gold = Helper::CalTeamNeedCoin(leader.ID());
  Recall(leader, false, false);
  Play("tap UIOfflineStep3.OnYes");
  EXPECT_EQ(data.gold, 0);
  Play("skip 60\nwait 2\nexpect-no UIOfflineStep2");
}

TEST_F(BattleScreens, AnExpeditionCanBeRecalledFromThePlaza) {
  Hero& leader = ManFirstTeam(2);
  Dispatch::OnExpedition(0, -11, kStartTime + 600);
  MainTown::Self()->OpenBuilding(BuildingId::kPlaza, Event::UpInside);
  Play("wait 0.5\ntap UIPlaza.OnTeamList\nwait 0.5");
  UIPlazaList::Self()->UpdateInfo(&leader);
  Play("tap UIPlazaList.OnDelTeam\ntap UIOfflineStep3.OnNo\nexpect UIPlazaList");
  EXPECT_TRUE(leader.IsOnExpedition());
  Play("tap UIPlazaList.OnDelTeam\ntap UIOfflineStep3.OnYes\nexpect-no UIPlaza");
  EXPECT_TRUE(data.expeditions.empty());
}

TEST_F(BattleScreens, AnExpeditionThatEndsWhileTheGameIsClosedReportsBackOnEntering) {
  const TempFolder folder;
  Start({.dataFolder = folder.path(), .town = drive::Driver::Town::Mid});
  const int leaderId = ManFirstTeam(2).ID();
  ChooseForestPatrol();
  Play("tap UIMissonGarrisonView.OnGoTaskClick\nexpect-no UIOfflineStep1");

  Start({.dataFolder = folder.path(), .time = kStartTime + 1900});
  Play("wait 3");
  HelloWorld::EnterTown(0);
  // The report on the time away is read first.
  Play("until UIProfit1");
  ReadTheReport();
  Play("until UIOfflineStep2\nexpect-text 00:30:00\nexpect-no-text Tap anywhere");
  EXPECT_TRUE(data.expeditions.empty());
  EXPECT_FALSE(EntityManager::Instance().GetEntityFromID(leaderId)->IsOnExpedition());
  Stop();
}

TEST_F(BattleScreens, AFollowedExpeditionLeavesNoMapBehindWhenItEnds) {
  Hero& leader = ManFirstTeam(2);
  Dispatch::OnExpedition(0, -11, kStartTime + 66);
  Follow(leader);
  Play(R"(expect-text 00:01:0
          skip 70
          until UIOfflineStep2
          wait 1
          tap 640 100
          until UIRoad
          expect-no UIMisson)");
}

TEST_F(BattleScreens, TheViewsLetGoOfTheBattleScreensAsSoonAsTheyClose) {
  Hero& leader = ManFirstTeam(3);
  Dispatch::OnMission(0, 1, 1);
  Follow(leader);
  Play("until UIBattle\nwait 0.5");
  const BattleView& battle = BattleView::Instance();
  ASSERT_TRUE(battle.IsSceneOpen() && battle.IsHudOpen());
  // Closed screens live on until the end of the frame; the rules must not reach them meanwhile.
  TownView::Instance().CloseBattleView();
  EXPECT_FALSE(battle.IsSceneOpen());
  EXPECT_FALSE(battle.IsHudOpen());
  EXPECT_FALSE(TownView::Instance().IsBattleViewOpen());
  Play("wait 0.5");
  EXPECT_TRUE(TownView::Instance().IsHudOpen());
}

TEST_F(BattleScreens, FollowingAnotherAdventurerKeepsTheOneOverlay) {
  Hero& leader = ManFirstTeam(2);
  Dispatch::OnExpedition(0, -11, kStartTime + 600);
  Hero& stayer = *std::next(EntityManager::Instance().Entities().begin(), 2)->second;
  Follow(stayer);
  Play("wait 0.5");
  Follow(leader);
  Play("wait 0.5\nexpect UIOfflineStep4");
  const std::vector<Node*> layer = TownLayer()->children();
  EXPECT_EQ(std::ranges::count_if(layer, [](Node* node) { return node->tag() == 999; }), 1);
  EXPECT_EQ(UITracing::Self()->find<Label>("mText")->text(), leader.PositionText());
  EXPECT_EQ(EntityManager::Instance().TracedId(), leader.ID());
  // The overlay tells where, not who.
  UITracing::Self()->walk([&leader](Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
      EXPECT_THAT(label->text(), ::testing::Not(HasSubstr(leader.GetName()))) << label->text();
    }
    return true;
  });
}

// A mission lost while its team is followed says so as one lost unwatched does, whatever the player
// does with the view as the team falls, and says it once, over whatever the town shows next.
TEST_F(BattleScreens, AMissionLostWhileFollowedShowsItsFailureOnce) {
  constexpr int kLevel65Mission = 1072;
  const std::vector<std::pair<std::string, std::function<void()>>> asTheTeamFalls = {
      {"nothing", [] {}},
      {"stops following", [this] { Play("tap UITracing.OnEndTracing"); }},
      {"closes the view", [] { TownView::Instance().CloseBattleView(); }},
  };
  for (const auto& [what, act] : asTheTeamFalls) {
    Start();
    Hero& leader = ManFirstTeam(1);
    data.missionList[0] = {kLevel65Mission, MissionState::kOffered};
    Dispatch::OnMission(0, kLevel65Mission,
                        missonConfigMgr::Instance().Get(kLevel65Mission).targetRegion);
    Follow(leader);
    ASSERT_TRUE(WaitFor([&] { return leader.team && leader.team->IsDead(); })) << what;
    act();
    ASSERT_TRUE(WaitFor([&] { return data.GetMissonState(kLevel65Mission) != 0; })) << what;
    Play("wait 10");
    EXPECT_EQ(data.GetMissonState(kLevel65Mission), MissionState::kOffered) << what;
    const auto& shown = RunningScene()->children();
    EXPECT_EQ(
        std::ranges::count_if(
            shown, [](Node* node) { return dynamic_cast<UIMissonFail*>(node) && node->isShown(); }),
        1)
        << what;
  }
}

// The curtain that drops as the fallen adventurer's place changes hides that change alone: the
// failure, up a moment before it, stays over it, so an Escape as the failure opens closes it.
TEST_F(BattleScreens, AMissionsFailureStaysOverTheCurtainOfTheFollowedPlace) {
  constexpr int kLevel65Mission = 1072;
  Hero& leader = ManFirstTeam(1);
  data.missionList[0] = {kLevel65Mission, MissionState::kOffered};
  Dispatch::OnMission(0, kLevel65Mission,
                      missonConfigMgr::Instance().Get(kLevel65Mission).targetRegion);
  Follow(leader);
  ASSERT_TRUE(WaitFor([] { return UIMissonFail::Self() && UIBattleLoading::Self(); }));
  Play("key Escape\nexpect-no UIMissonFail");
}

}  // namespace

// Follow, on an adventurer's page of the hero list, reads the fight's pictures from when the
// pointer comes over it: the landscape, on a dungeon a
// single picture of nearly 5 MB, was made only after the tap, and the fight's first whole picture
// was held a frame for it.
TEST_F(BattleScreens, FollowOnAnAdventurersPageReadsTheFightsPicturesAsThePointerComesOverIt) {
  Hero& leader = ManFirstTeam(3);
  Dispatch::OnMission(0, 1, 1);
  ASSERT_TRUE(WaitFor([&] { return leader.FollowedBattleFloor().has_value(); }));
  UIHero::Open()->Reveal(leader.ID());
  Play("tap UIHero.OnAttr\nwait 0.5");
  std::set<std::string> pictures;
  for (const std::string& layout : BattleViewLayouts(*leader.FollowedBattleFloor())) {
    for (std::string& picture : engine::layoutPictures(layout)) pictures.insert(std::move(picture));
  }
  const engine::TextureCache& cache = engine::TextureCache::instance();
  const auto unread = [&] {
    return std::ranges::count_if(pictures,
                                 [&](const std::string& name) { return !cache.find(name); });
  };
  ASSERT_GT(unread(), 0) << "nothing left for the pointer to read";
  engine::Director& director = engine::Director::instance();
  director.hover(drive::findTarget("UIHeroAttr.OnTrace", 1).stageBox().center());
  EXPECT_EQ(unread(), 0);

  // What the tap opens is what was read.
  Play("tap UIHeroAttr.OnTrace\nuntil UIBattleSence");
  int landscape = 0;
  for (const char* layer : {"mBack", "mBgItems", "mLu", "mQianJing"}) {
    for (const std::string& shown : PicturesIn(*UIBattleSence::Self()->find(layer))) {
      EXPECT_TRUE(pictures.contains(shown)) << layer << ": " << shown;
      ++landscape;
    }
  }
  EXPECT_GT(landscape, 0);
}
