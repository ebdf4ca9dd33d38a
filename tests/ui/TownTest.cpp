#include "Classes/Config/MissionTables.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Helper.h"
#include "Classes/Data/ManufactureJobs.h"
#include "Classes/Data/Shelves.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Game_State/State_Road.h"
#include "Classes/FSM/Rewards.h"
#include "Classes/FSM/TeamRecall.h"
#include "Classes/FSM/TownMap.h"
#include "Classes/HelloWorld.h"
#include "Classes/UI/Common/SortNode.h"
#include "Classes/UI/Common/UICoinAndDiamond.h"
#include "Classes/UI/Develop/UIDevelop.h"
#include "Classes/UI/Manufacture/UIManufacture.h"
#include "Classes/UI/Misson/UIMisson.h"
#include "Classes/UI/NewTeam/UITeam2.h"
#include "Classes/UI/Pay/UIBigShop.h"
#include "Classes/UI/Recruit/UIHeroRecruit.h"
#include "Classes/UI/Scene/Following.h"
#include "Classes/UI/Skill/UIOccupationSkill.h"
#include "Classes/UI/Task/UITask.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/UI/Town/TownEvents.h"
#include "Classes/UI/Town/UITown.h"
#include "Classes/UI/Town/UITownBottomMenuNew.h"
#include "Classes/UI/Town/UITownInfo.h"
#include "Classes/UI/Town/UITownTip.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/UserData.h"
#include "Classes/View/BattleView.h"
#include "Classes/View/TownView.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"
#include "engine/storage/Settings.h"
#include "tests/support/DebugLines.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiTest.h"
#include "tools/drive/SceneQueries.h"

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

class TownScreen : public UiTest {
 protected:
  void SetUp() override { Start(); }

  static int Now() { return static_cast<int>(engine::Clock::seconds()); }
  static Vec2 MapPosition() { return MainTown::Self()->position(); }
  static std::string PictureFile(std::string_view sprite) {
    return MainTown::Self()->find<Sprite>(sprite)->texture()->path();
  }

  void ExpectText(int code) { Play("expect-text " + Helper::TextFromCode(code)); }
  void Reenter() {
    engine::Director::instance().replaceScene(HelloWorld::createScene());
    driver->frame();
  }
};

// A launch after another in one process plays the same start as the first, as a process of its own
// would: its shelves sell the same goods for the same gold, and it saves the same. A second launch
// drew the advisor's staggered countdowns only for the rules the first had left due, so its town
// took another course from the same seed.
TEST_F(TownScreen, ALaunchAfterAnotherInOneProcessPlaysTheSameStart) {
  struct Played {
    int gold = 0;
    std::vector<std::int64_t> listed;
    engine::Settings::Values saved;
  };
  std::vector<Played> games;
  for (int game = 0; game < 3; ++game) {
    if (game > 0) Start();
    MainTown::Self()->OpenBuilding(BuildingId::kWeaponShop, Event::UpInside);
    // Past a minute, so that the advisor's rules are tested while the shelves sell.
    Play("wait 70");
    UserData::Save();
    Played& played = games.emplace_back();
    played.gold = data.gold;
    for (const auto& [seller, shelf] : data.shelves) {
      for (const ShelfItem& item : shelf) played.listed.push_back(item->listTime);
    }
    played.saved = engine::Settings::instance().values();
    // The device id is drawn from the system's source at a first start, and the real-name record
    // holds an id that the server draws: tools/replay masks both.
    played.saved.erase("deviceId");
    played.saved.erase(std::string(GlobalKey::kRealNameRecord));
  }
  const auto differing = [](const engine::Settings::Values& a, const engine::Settings::Values& b) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : a) {
      if (const auto other = b.find(key); other == b.end() || other->second != value) {
        keys.push_back(key);
      }
    }
    return keys;
  };
  ASSERT_GT(std::ranges::count(games[0].listed, shopItemInfo::kSold), 0);
  for (int game = 1; game < 3; ++game) {
    SCOPED_TRACE(game);
    EXPECT_EQ(games[game].gold, games[0].gold);
    EXPECT_EQ(games[game].listed, games[0].listed);
    EXPECT_EQ(games[game].saved.size(), games[0].saved.size());
    EXPECT_THAT(differing(games[0].saved, games[game].saved), ::testing::IsEmpty());
  }
}

TEST_F(TownScreen, TheTickerRunsALineItsOwnWidthAndAtLeast800Points) {
  std::string longLine;
  for (int i = 0; i < 12; ++i) longLine += "The whole town heard it. ";
  data.logs[LogIndex::kTown] = {"Old news", longLine, "Short news"};
  Reenter();
  const Label* tip = UITownTip::Self()->find<Label>("mTip");
  const float width = tip->size().width;
  ASSERT_GT(width, 800);
  driver->wait(width / 90 - 0.1f);
  EXPECT_EQ(tip->text(), longLine);
  driver->wait(0.2f);
  EXPECT_EQ(tip->text(), "Short news");
  // A short line still takes 800 points to pass; then comes a newer line, or nothing.
  driver->wait(800 / 90.f - 0.3f);
  EXPECT_EQ(tip->text(), "Short news");
  driver->wait(0.3f);
  EXPECT_NE(tip->text(), "Short news");
}

TEST_F(TownScreen, TheMapDragsFromABuildingWithoutOpeningItAndStopsAtItsEdges) {
  Play("drag 592 390 492 340\nexpect-no UISceneBuild08");
  EXPECT_NEAR(MapPosition().x, -100, 0.1);
  EXPECT_NEAR(MapPosition().y, -50, 0.1);
  for (int i = 0; i < 3; ++i) Play("drag 900 560 400 160");
  EXPECT_EQ(MapPosition(), Vec2(-481, -946));

  data.townClassCounter = -1;
  MainTown::Self()->UpdateBuilding();
  Play("drag 900 560 400 160");
  EXPECT_EQ(MapPosition(), Vec2(-320, -300));
  Play("drag 400 160 900 560");
  EXPECT_EQ(MapPosition(), Vec2(0, 0));
  Play("tap MainTown.OnBtn01\nexpect UISceneBuild08");
}

// The crowd that the cost of the town is measured with is counted so: a walker counts in view while
// its figure shows on the screen, and leaves the count once hidden or scrolled off.
TEST_F(TownScreen, AWalkerCountsInViewWhileItsFigureShowsOnTheScreen) {
  Start({.town = drive::Driver::Town::Late});
  Play("wait 30");
  const engine::Rect view = engine::Director::instance().visibleRect();
  Node& layer = *MainTown::Self()->mHeroContainer;
  int walker = -1;
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    const Vec2 at = layer.toStage(hero->GetPostion());
    if (hero->Location() == location_type::Street && view.contains(at)) walker = id;
  }
  ASSERT_NE(walker, -1);
  const drive::WalkerCount before = drive::countWalkers();
  EXPECT_THAT(before.figuresInView, Contains(walker));
  EXPECT_THAT(before.onStreetsInView, Contains(walker));

  Node* figure = layer.childByTag(walker);
  figure->setVisible(false);
  EXPECT_THAT(drive::countWalkers().figuresInView, Not(Contains(walker)));
  EXPECT_THAT(drive::countWalkers().onStreetsInView, Contains(walker));
  figure->setVisible(true);

  // The far corner of the land, which shows none of what the town shows as it opens.
  MainTown::Self()->setPosition({-481, -946});
  const drive::WalkerCount moved = drive::countWalkers();
  EXPECT_THAT(moved.figuresInView, Not(Contains(walker)));
  EXPECT_THAT(moved.onStreetsInView, Not(Contains(walker)));
  EXPECT_EQ(moved.onStreets, before.onStreets);
}

TEST_F(TownScreen, TheMapCoversAWindowOfAnyWidth) {
  for (const float width : {1560.f, 1920.f}) {
    Start({.size = {width, 720}, .town = drive::Driver::Town::Mid});
    const Rect view = engine::Director::instance().visibleRect();
    const Node* land = MainTown::Self()->find("mBg");
    EXPECT_NEAR(land->stageBox().origin.x, view.origin.x, 1);
    Play("drag 1100 400 400 400");
    EXPECT_NEAR(land->stageBox().origin.x + land->stageBox().size.width, view.origin.x + width, 2);
  }
}

TEST_F(TownScreen, AShopIsRefusedUntilBuiltAndThenJoinsTheMenuInTheTownsSkin) {
  data.buildings.erase(BuildingId::kArmourShop);
  data.currentSkin = 1;
  Reenter();
  const int buttons = UITownBottomMenuNew::Self()->UpdateMenu();
  EXPECT_THAT(PictureFile("mBuild06"), HasSubstr("build06_0"));
  EXPECT_THAT(engine::Audio::instance().currentMusic(), StartsWith("snow/"));
  MainTown::Self()->Enter(BuildingId::kArmourShop);
  ExpectText(TextCode::BuildArmorShop);
  EXPECT_EQ(MainTown::Self()->parent()->find("tip")->ancestor<MainTown>(), nullptr);
  EXPECT_FALSE(data.buildings.contains(BuildingId::kArmourShop));

  data.buildings[BuildingId::kArmourShop] = {0, buildingInfo::kUnderConstruction, Now() + 5};
  Play("wait 2.1\nexpect-text 00:00:0\nwait 4\nexpect UITipBar\nexpect-no-text 00:00:0");
  EXPECT_EQ(data.GetBuildingLev(BuildingId::kArmourShop), 1);
  EXPECT_THAT(data.logs[LogIndex::kTown], Contains("36|1|b6|200"));
  EXPECT_EQ(UITownBottomMenuNew::Self()->find("mBtn5")->tag(), BuildingId::kArmourShop);
  EXPECT_NE(UITownBottomMenuNew::Self()->find("mBtn" + std::to_string(buttons))->tag(),
            Node::kNoTag);
  EXPECT_THAT(PictureFile("mBuild06"), HasSubstr("snow/build06"));

  data.currentSkin = 0;
  MainTown::Self()->ChangeSkin();
  EXPECT_THAT(PictureFile("mBuild06"), Not(HasSubstr("snow/")));
  EXPECT_THAT(engine::Audio::instance().currentMusic(), StartsWith("zhuCheng"));
}

TEST_F(TownScreen, AFoundMaterialIsNewsThatCoversNoScreenAndIsReadOverTheHud) {
  DataManager& data = DataManager::Instance();
  data.tipNotices.clear();
  Reenter();
  Play("expect-no UITipBar\ntap UITown.OnHero");
  data.AddTipNotice(101);
  BattleView::Instance().ShowNewMaterialTip();
  Play("wait 0.5\nexpect UITipBar");
  EXPECT_THROW(Play("tap UITipBar.OnInfo"), drive::Failure);

  Reenter();
  // The board holds its sentence and no hint of its own.
  Play("wait 0.5\ntap UITipBar.OnInfo\nexpect UITipBoard\nexpect-no-text Tap anywhere");
  EXPECT_THROW(Play("tap UITown.OnHero"), drive::Failure);
}

TEST_F(TownScreen, TheMenusPageSlideAndFold) {
  // The skill union's slot, on the second page. The bar's "Class Skills" holds its name too.
  const auto unionShown = [] { return ShownTexts(UITownBottomMenuNew::Self()).contains("Skills"); };
  EXPECT_FALSE(unionShown());
  Play("tap UITownBottomMenuNew.OnRefresh");
  EXPECT_TRUE(unionShown());
  Play("tap UITownBottomMenuNew.OnHide\nwait 0.2");
  EXPECT_FALSE(unionShown());
  Play("tap UITownBottomMenuNew.OnShow");
  EXPECT_TRUE(unionShown());
  // A page turned while the strip is away would hide the button that brings it back.
  Play("tap UITownBottomMenuNew.OnHide\nwait 0.2");
  UITownBottomMenuNew::Self()->TurnPage();
  Play("wait 0.2\ntap UITownBottomMenuNew.OnShow\nwait 0.3");
  EXPECT_TRUE(unionShown());
  Play(R"(tap UITownMenu.OnMenu
          expect-text Achievements
          tap 100 300
          expect-no-text Achievements
          tap UITownBottomMenuNew.OnClick 1
          expect UIPlaza)");
}

TEST_F(TownScreen, TheRentIsPaidOnceAnHour) {
  const int diamonds = data.diamonds;
  Play("tap UITownReward.OntBtn\nwait 2\nexpect-text 00:59:5");
  EXPECT_NEAR(data.townRewardTime, Now(), 3);
  EXPECT_THROW(Play("tap UITownReward.OntBtn"), drive::Failure);
  Play("tap UIPlazaReward.OntBtn\nwait 2\nexpect-text 11:59:5");
  EXPECT_GT(data.diamonds, diamonds);
  Play("skip 3600\nwait 1.5\ntap UITownReward.OntBtn");
  EXPECT_NEAR(data.townRewardTime, Now(), 2);
}

// The server's clock passes 2147483647, the last second an int holds, on 19 January 2038.
TEST_F(TownScreen, TheRentAndTheFountainPayPastJanuary2038) {
  Start({.time = 2'147'480'000, .town = drive::Driver::Town::Mid});
  Play("skip 3700\nwait 1.5");
  const int diamonds = data.diamonds;
  Play("tap UITownReward.OntBtn\nwait 2\ntap UIPlazaReward.OntBtn\nwait 2");
  EXPECT_GT(data.diamonds, diamonds);
  EXPECT_NEAR(data.townRewardTime, engine::Clock::seconds(), 5);
  EXPECT_NEAR(data.plazaRewardTime, engine::Clock::seconds(), 3);
  EXPECT_GT(data.townRewardTime, 2'147'483'647);
}

TEST_F(TownScreen, AClaimThatTheServerDoesNotConfirmGrantsNothing) {
  data.plazaRewardTime = Now() - 100;
  Play("tap UIPlazaReward.OntBtn");
  ExpectText(TextCode::ClockWrong);
  EXPECT_EQ(data.diamonds, 500);

  Start({.town = drive::Driver::Town::Mid, .noServer = true});
  Play("tap UIPlazaReward.OntBtn");
  ExpectText(TextCode::NoNetwork);
  EXPECT_EQ(data.diamonds, 500);
}

TEST_F(TownScreen, TheInfoPopUpShowsTheCardsAndALapsedCardIsDropped) {
  Play(
      "tap UITown.OnInfo\nexpect-text 30/\nexpect-no-text Fountain bonus\nwait 0.4\ntap 900 "
      "300\nexpect-no "
      "UITownInfo");
  UserData::SetIntValue(SlotKey::kTimedCard, Now() + 30 * 86400);
  UserData::SetIntValue(SlotKey::kLastingCard, Now());
  Play("tap UITown.OnVip\nexpect-text 80%\nwait 2\nexpect-text 719:59:5");

  UserData::SetIntValue(SlotKey::kTimedCard, Now() - 30);
  Play("wait 1.1");
  EXPECT_NE(UserData::GetIntValue(SlotKey::kTimedCard, SlotKey::kAbsent), SlotKey::kAbsent);
  Play("skip 32\nwait 1.1");
  EXPECT_EQ(UserData::GetIntValue(SlotKey::kTimedCard, SlotKey::kAbsent), SlotKey::kAbsent);

  // Its badge turns grey and keeps the last count of days it showed.
  Button* badge = nullptr;
  UITown::Self()->walk([&](Node& node) {
    if (auto* button = dynamic_cast<Button*>(&node); button && button->handlerName() == "OnZsk") {
      badge = button;
    }
    return true;
  });
  ASSERT_TRUE(badge);
  Play("wait 1.1");
  EXPECT_EQ(badge->picture(), "VIP_2_1.png");
  const auto* days = dynamic_cast<const Label*>(badge->children().back());
  ASSERT_TRUE(days);
  EXPECT_TRUE(days->isVisible());
  EXPECT_EQ(days->text(), "0");
}

// It goes as the finger goes down outside its panel, not when it lifts; a press on the panel keeps
// it, and neither press reaches the HUD under it.
TEST_F(TownScreen, TheInfoPopUpGoesAtAPressOutsideItsPanel) {
  engine::Director& director = engine::Director::instance();
  Play("tap UITown.OnInfo\nwait 0.4");
  const Vec2 onPanel = UITownInfo::Self()->find("mText0")->stageBox().center();
  director.touchBegan(onPanel);
  driver->frame();
  director.touches().end(onPanel);
  driver->frame();
  ASSERT_TRUE(UITownInfo::Self());

  const Vec2 onHeroes = drive::findTarget("UITown.OnHero", 1).stageBox().center();
  director.touchBegan(onHeroes);
  driver->frame();
  EXPECT_FALSE(UITownInfo::Self());
  director.touches().end(onHeroes);
  driver->frame();
  Play("expect-no UIHero");
}

TEST_F(TownScreen, TheStoreButtonsOpenOneStoreThatStaysOnItsPage) {
  Play("tap UICoinAndDiamond.OnAddCoin\nwait 0.3\nexpect UIBigShop");
  EXPECT_EQ(UIBigShop::Self()->Tab(), StoreTab::kGold);
  UICoinAndDiamond* storeBar = UICoinAndDiamond::Self();
  ASSERT_TRUE(storeBar->ancestor<UIBigShop>());
  // What the bar's buttons and the HUD's do, which the store covers.
  for (const int tab : {StoreTab::kDiamonds, StoreTab::kRunes, StoreTab::kFishCoins}) {
    UIBigShop::OpenUnlessOpen(tab);
  }
  UITown::Self()->OpenStore();
  Play("wait 0.3");
  EXPECT_EQ(UIBigShop::Self()->Tab(), StoreTab::kGold);
  int stores = 0;
  RunningScene()->walk([&](Node& node) {
    stores += dynamic_cast<UIBigShop*>(&node) != nullptr;
    return true;
  });
  EXPECT_EQ(stores, 1);
}

// The team editor is reached from the town's bar, not only from a garrison on the mission map. It
// covers the bar, so that a second press cannot lay another editor over it.
TEST_F(TownScreen, TheBarsTeamButtonOpensOneTeamEditorOverTheHud) {
  const auto editors = [] {
    int open = 0;
    RunningScene()->walk([&](Node& node) {
      open += dynamic_cast<UITeam2*>(&node) != nullptr;
      return true;
    });
    return open;
  };
  for (int visit = 0; visit < 2; ++visit) {
    Play("tap UITown.OnTeam\nexpect UITeam2");
    EXPECT_EQ(UITeam2::Self()->parent(), UITown::Self());
    EXPECT_THROW(Play("tap UITown.OnTeam"), drive::Failure);
    Play("wait 0.5");
    EXPECT_EQ(editors(), 1);
    Play("tap UICoinAndDiamond.OnBack\nwait 0.1\nexpect-no UITeam2");
    EXPECT_EQ(editors(), 0);
  }
}

// Material orders, research and class skills open from the town's bar and not only from their
// buildings. Research wants a workshop, and class skills any one of the four guild halls.
TEST_F(TownScreen, TheBarsWorkButtonsOpenTheirScreensOrSayWhatToBuildFirst) {
  using namespace BuildingId;
  using Open = Node* (*)();
  const Open orders = []() -> Node* { return UITask::Self(); };
  const Open research = []() -> Node* { return UIDevelop::Self(); };
  const Open skills = []() -> Node* { return UIOccupationSkill::Self(); };
  const std::vector<int> halls = {kHallOfHonour, kMagicAssociation, kAbbey, kSkillUnion};
  const struct {
    const char* handler;
    std::vector<int> built;
    Open screen;
    int refusal;  // the text code shown in place of the screen, or 0
  } presses[] = {
      {"OnTask", {}, orders, 0},
      {"OnFormula", {kWorkshop}, research, 0},
      {"OnFormula", halls, research, TextCode::BuildWorkshop},
      {"OnSkill", {kAbbey}, skills, 0},
      {"OnSkill", {kSkillUnion}, skills, 0},
      {"OnSkill", {kWorkshop}, skills, TextCode::BuildTownHall},
  };
  for (const auto& [handler, built, screen, refusal] : presses) {
    SCOPED_TRACE(::testing::Message() << handler << " with " << ::testing::PrintToString(built));
    // A new HUD first: entering the town raises what its class grants.
    Reenter();
    data.buildings.erase(kWorkshop);
    for (const int id : halls) data.buildings.erase(id);
    for (const int id : built) data.buildings[id] = {.level = 1};
    Play(std::string("tap UITown.") + handler + "\nwait 0.3");
    if (refusal) {
      ExpectText(refusal);
      EXPECT_EQ(screen(), nullptr);
    } else {
      ASSERT_NE(screen(), nullptr);
      EXPECT_EQ(screen()->parent(), UITown::Self());
    }
  }
}

TEST_F(TownScreen, TheHudsButtonsWriteTheirNamesToTheDebugLogButTheSkinsButton) {
  DebugLines log;
  const struct {
    const char* handler;
    bool logged;
  } presses[] = {{"OnTeam", true}, {"OnHero", true}, {"OnLog", true}, {"OnSkin", false}};
  for (const auto& press : presses) {
    Reenter();
    const auto& lines = log.heard([&] { Play(std::string("tap UITown.") + press.handler); });
    EXPECT_EQ(std::ranges::count(lines, press.handler), press.logged ? 1 : 0) << press.handler;
  }
}

// The strip of buildings opens a building through its door on the map, which writes its name.
TEST_F(TownScreen, AStripPressOpensTheBuildingThroughItsDoorWhichWritesItsName) {
  DebugLines log;
  const auto& lines = log.heard([&] { Play("tap UITownBottomMenuNew.OnClick\nwait 0.3"); });
  EXPECT_EQ(std::ranges::count(lines, "OnBtn01"), 1);
}

// Other screens, the advisor, the tutorial and the followed adventurer's battles reach the HUD
// through its handlers, which write their names as a tap does.
TEST_F(TownScreen, TheHudsHandlersWriteTheirNamesWhenOtherCodeCallsThem) {
  DebugLines log;
  using enum TownEvent::HudRequest;
  const auto ask = [](TownEvent::HudRequest request) {
    return [request] {
      engine::Events::instance().post(TownEvent::kHudAsked, static_cast<int>(request));
    };
  };
  const struct {
    std::function<void()> call;
    std::vector<std::string> lines;
  } calls[] = {
      {ask(kSettings), {"OnSetting"}},
      {ask(kMissions), {"OnBattleMap"}},
      {ask(kOrders), {"OnTask"}},
      {ask(kHeroes), {"OnHero"}},
      {[] { engine::Events::instance().post(TownEvent::kBattleViewAsked, 0); }, {"OnSetting"}},
      {[] { UITown::Self()->OnBuildTime(nullptr, Event::UpInside); },
       {"OnBuildTime", "OnBuilding"}},
  };
  const std::vector<std::string> handlers{"OnSetting", "OnBattleMap", "OnTask",
                                          "OnHero",    "OnBuildTime", "OnBuilding"};
  for (std::size_t i = 0; i < std::size(calls); ++i) {
    Reenter();
    const auto& lines = log.heard([&] {
      calls[i].call();
      Play("wait 0.1");
    });
    EXPECT_TRUE(DebugLines::Wrote(lines, calls[i].lines, handlers)) << "call " << i;
  }
}

TEST_F(TownScreen, FinishedJobsAreDeliveredOneASecondAndLoggedAsMade) {
  const std::vector<int> formulas = GetDeflautFormula();
  data.logs[BuildingId::kWorkshop].clear();
  data.manufactureQueue = {{formulas[0], {Now() - 10, 10}},
                           {formulas[1], {Now() - 10, 10}},
                           {formulas[2], {Now(), 600}}};
  Play("wait 1.1");
  EXPECT_EQ(data.manufactureQueue.size(), 2u);
  Play("wait 3");
  EXPECT_EQ(data.manufactureQueue.size(), 1u);
  // Logged as made, not with the advancement's line, which would read "X advanced from 1 to".
  EXPECT_THAT(data.logs[BuildingId::kWorkshop],
              ::testing::ElementsAre(StartsWith("40|i"), StartsWith("40|i")));
}

TEST_F(TownScreen, AFinishedExpeditionPaysItsTeamAndBringsItHome) {
  const expeditionConfig& expedition = expeditionConfigMgr::Instance().begin()->second;
  Hero* leader = EntityManager::Instance().GetEntityFromID(data.GetFirstHero(0));
  if (leader->HasTeam()) Recall(*leader, true, true);
  // A leader above the world's level learns less; this one should learn all that its talents let
  // it.
  data.worldLevel = std::max(data.worldLevel, leader->level);
  const auto earned = static_cast<std::int64_t>(static_cast<float>(expedition.tier2Exp) *
                                                (leader->Bonus(HeroBonus::kExp) + 100) / 100);
  Dispatch::OnExpedition(0, -(expedition.id * 10 + 2), Now() + 100);
  Play("wait 2");
  ASSERT_TRUE(data.expeditions.contains(leader->ID()));

  const auto expBefore = leader->AddExp(0);
  Play("skip 100\nwait 1.1");
  EXPECT_FALSE(data.expeditions.contains(leader->ID()));
  EXPECT_EQ(leader->AddExp(0) - expBefore, earned);
  EXPECT_FALSE(leader->HasTeam());
}

// The hero list opens with one tap from the town's bar, so its pictures are up before the tap (an
// instant click decodes nothing while the finger is down): once the town's first seconds are over,
// while nothing covers the town, and not under a followed place, which hides the bar.
TEST_F(TownScreen, TheHeroListsPicturesAreKeptUpWhileTheTownShowsItsBar) {
  const auto kept = [] {
    const engine::TextureRef backdrop = engine::TextureCache::instance().find("kit_page.png");
    return backdrop && backdrop->keptUp();
  };
  Node* covering = nullptr;
  const struct {
    const char* when;
    std::function<void()> before;
    const char* wait;
    bool kept;
  } steps[] = {
      {"in the town's first second", [] {}, "wait 1", false},
      {"once the town has shown a while", [] {}, "wait 3", true},
      {"under a followed place",
       [&] {
         covering = make<Node>();
         TownLayer()->addChild(covering, kFollowedPlaceTag, kFollowedPlaceTag);
       },
       "wait 3.5", false},
      {"once the place has closed", [&] { covering->removeFromParent(); }, "wait 3.5", true},
      {"as the town is left", [&] { Reenter(); }, "wait 0", false},
  };
  for (const auto& step : steps) {
    step.before();
    Play(step.wait);
    EXPECT_EQ(kept(), step.kept) << step.when;
  }
}

TEST_F(TownScreen, TheTownLivesAndIsSavedEveryMinute) {
  const int savedAt = data.saveTime;
  Play("wait 61");
  EXPECT_GE(data.saveTime - savedAt, 59);
  EXPECT_FALSE(MainTown::Self()->mHeroContainer->children().empty());
}

TEST_F(TownScreen, AGameThatIsKilledComesBackAsItsLastAutosaveLeftIt) {
  TempFolder folder;
  Start({.dataFolder = folder.path(), .town = drive::Driver::Town::Mid});
  data.AddDiamond(-100, false);
  Play("wait 61");
  const int autosaved = data.diamonds;
  data.AddDiamond(-50, false);
  // Not quit: nothing is saved on the way out.
  Play("wait 5");
  Stop();

  Start({.dataFolder = folder.path(), .time = kStartTime + 67});
  Play(
      "until UIPrivacyStep0\ntap Login.OnStart\nuntil-no UIArchiveWaiting\n"
      "tap UIArchive.OnEnter\nuntil UITown");
  EXPECT_EQ(data.diamonds, autosaved);
}

TEST_F(TownScreen, TimeAwayIsReplayedOnce) {
  UserData::SetIntValue("offlineTime", 7200);
  Reenter();
  Play("wait 2");
  EXPECT_EQ(HelloWorld::lastReport.trueOfflineTime, 5040);
  EXPECT_GT(HelloWorld::lastReport.newExp, 0);
  Reenter();
  EXPECT_EQ(HelloWorld::lastReport.trueOfflineTime, 0);
}

TEST_F(TownScreen, ALongAbsenceCountsTowardTheNextMissions) {
  UserData::SetIntValue("offlineTime", 7200);
  data.saveTime = Now() - 7200;
  data.missionCountdown = 7300;
  Reenter();
  EXPECT_NEAR(data.missionCountdown, 100, 2);
}

TEST_F(TownScreen, EveryPaidPackIsGrantedOnceEvenWhenTheSceneIsLeft) {
  SdkHelper::Instance().SetChannelId(Channel::kHuoXing);
  Reenter();
  const auto pay = [] { engine::Events::instance().post("AndroidPayMsg", PackId::kVault); };
  const auto bought = [] { return UserData::GetIntValue(SlotKey::PackCounter(PackId::kVault), 0); };
  pay();
  pay();
  Play("wait 1");
  EXPECT_EQ(bought(), 2);
  pay();
  Reenter();
  Play("wait 1");
  EXPECT_EQ(bought(), 3);
}

TEST_F(TownScreen, TheCoinShopSellsGoldWhileTheDiamondsLast) {
  data.diamonds = 19;
  const int gold = data.gold;
  Play("open UICoinShop\ntap UICoinShopItem.OnBuy 1");
  EXPECT_GE(data.gold, gold + 5000);
  Play("tap UICoinShopItem.OnBuy 1");
  ExpectText(TextCode::LackDiamonds);
  EXPECT_EQ(data.diamonds, 9);
}

TEST_F(TownScreen, WalkersToTheArmourShopAreSeenUpItsFootpathToTheDoor) {
  const auto sendWalking = [](location_type from, std::vector<int> path) {
    for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
      const location_type at = hero->Location();
      if (IsOutOfTown(at) || at == location_type::Street || hero->IsTracing()) continue;
      hero->ChangeLocation(from);
      hero->path = std::move(path);
      hero->GetFSM()->ChangeState(PersonWalk::Instance());
      return hero.get();
    }
    return static_cast<Hero*>(nullptr);
  };
  Play("wait 1");
  // One to the armour shop's node, one to the hotel's, both from the hotel.
  Hero* shopper = sendWalking(location_type::Hotel, {7, 6, 44});
  Hero* sleeper = sendWalking(location_type::Hotel, {44, 6});
  ASSERT_TRUE(shopper && sleeper);
  const auto figureOf = [](const Hero* hero) {
    return MainTown::Self()->mHeroContainer->childByTag(hero->ID());
  };

  const auto onStreet = [](const Hero* hero) {
    return hero->GetFSM()->isInState(PersonWalk::Instance()) ||
           hero->GetFSM()->isInState(ReturnWalk::Instance());
  };
  bool sleeperIn = false;
  for (int tick = 0; tick < 100 && onStreet(shopper); ++tick) {
    Play("wait 0.1");
    if (!sleeperIn && !onStreet(sleeper)) {
      sleeperIn = true;
      EXPECT_FALSE(figureOf(sleeper)->isVisible()) << "gone in on its doorstep";
    }
  }
  ASSERT_TRUE(sleeperIn);
  ASSERT_FALSE(onStreet(shopper));
  const Node* figure = figureOf(shopper);
  ASSERT_TRUE(figure);
  EXPECT_TRUE(figure->isVisible()) << "still short of the door";
  EXPECT_LT(figure->position().distanceTo(TownMap::Instance().GetTownMapItemPoint(7, false)), 40);

  Play("wait 2.5");
  EXPECT_FALSE(figure->isVisible());
  EXPECT_LT(figure->position().distanceTo({946, 322}), 1);
}

TEST_F(TownScreen, TheTownsViewLetsGoOfTheHudAndTheMapAsSoonAsTheyClose) {
  Play("wait 1");
  const TownView& view = TownView::Instance();
  ASSERT_TRUE(view.IsHudOpen() && view.IsOpen(Stage::TownMap));
  // Closed screens live on until the end of the frame; the rules must not reach them meanwhile.
  TownLayer()->removeFromParent();
  EXPECT_FALSE(view.IsHudOpen());
  EXPECT_FALSE(view.IsOpen(Stage::TownMap));
  EXPECT_EQ(TownLayer(), nullptr);
}

// The screens of the town's buttons, made as the pointer comes over the button, are the ones the
// tap opens, and each opens as one made at the tap does though the town changed between: an
// adventurer came, coins were spent, the stock grew and a mission went from the list. The same
// picture, pixel for pixel, the same texts, labels and lines written, the town holding no copy.
TEST_F(TownScreen, AScreenMadeAheadOfItsTapIsTheOneOpenedAndShowsTheTownAsAtTheTap) {
  const struct {
    const char* button;
    const char* screen;
    std::function<Node*()> open;
  } cases[] = {
      {"UITown.OnAddHero", "UIHeroRecruit", [] { return UIHeroRecruit::Self(); }},
      {"UITown.OnTeam", "UITeam2", [] { return UITeam2::Self(); }},
      {"UITown.OnMaking", "UIManufacture", [] { return UIManufacture::Self(); }},
      {"UITown.OnFormula", "UIDevelop", [] { return UIDevelop::Self(); }},
      {"UITown.OnSkill", "UIOccupationSkill", [] { return UIOccupationSkill::Self(); }},
      {"UITown.OnTask", "UITask", [] { return UITask::Self(); }},
      {"UITownBottomMenuNew.OnBattleMap", "UIMisson", [] { return UIMisson::Self(); }},
  };
  EntityManager& registry = EntityManager::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    OpenedScreen read[2];
    for (const bool rested : {false, true}) {
      Start();
      // What is drawn at random for the look of a screen is drawn in another order when it was
      // made ahead; with every draw alike, what differs is the screen's.
      engine::Random::display().setSource([] { return 0.5; });
      Play("wait 1.0");
      WindowPixels window;
      ASSERT_TRUE(window.ready());
      const Vec2 place = RestOn(window, c.button, 1, rested);
      const ScreenBase* ahead = UITown::Self()->ScreenMadeAhead();
      EXPECT_EQ(ahead != nullptr, rested);
      const peopleInfo rookie{.name = "Robin", .nameId = 3, .talents = {}, .exp = 0};
      registry.RegisterEntity(MakeNewcomer(rookie, 1, Hero::kOrdinary), false);
      data.gold -= 100;
      for (auto& [item, count] : data.GetWorldBag()) count += 7;
      ASSERT_FALSE(data.missionList.empty());
      data.missionList.front() = {};
      read[rested] = TapAndRead(window, place, rested, ahead, c.open, true);
      EXPECT_TRUE(drive::isOpen(c.screen));
      EXPECT_FALSE(UITown::Self()->ScreenMadeAhead()) << "the town holds it still";
    }
    ExpectAlike(read[false], read[true]);
  }
  engine::Random::display().setSource(nullptr);
}

// A screen made ahead goes, and is freed, when the pointer moves off its button, when the language
// changes, and when another of the town's screens opens; it stays while the pointer rests.
TEST_F(TownScreen, AScreenMadeAheadGoesWithThePointerTheLanguageOrAnotherScreen) {
  using Language = engine::Captions::Language;
  engine::Director& director = engine::Director::instance();
  const auto madeOn = [&](const char* button) {
    director.hover(drive::findTarget(button, 1).stageBox().center());
    for (int frame = 0; frame < 3; ++frame) driver->frame();
    return engine::Weak<Node>(UITown::Self()->ScreenMadeAhead());
  };
  const auto gone = [&](const engine::Weak<Node>& made) {
    driver->frame();
    return !UITown::Self()->ScreenMadeAhead() && !made.get();
  };
  Play("wait 1.0");
  engine::Weak<Node> made = madeOn("UITown.OnTeam");
  ASSERT_TRUE(made.get());
  Play("wait 1.0");
  EXPECT_EQ(UITown::Self()->ScreenMadeAhead(), made.get()) << "the pointer rests on its button";
  director.hover({640, 360});
  Play("wait 0.5");
  EXPECT_TRUE(gone(made)) << "the pointer left";

  made = madeOn("UITown.OnTask");
  ASSERT_TRUE(made.get());
  const Language before = engine::Captions::instance().language();
  engine::Captions::instance().setLanguage(Language::Simplified);
  EXPECT_TRUE(gone(made)) << "the language changed";
  engine::Captions::instance().setLanguage(before);

  made = madeOn("UITown.OnFormula");
  ASSERT_TRUE(made.get());
  director.touches().unhover();
  UITown::Self()->OpenHeroes();
  EXPECT_TRUE(gone(made)) << "the hero list opened";
  EXPECT_FALSE(UIDevelop::Self());
}

// The balances over the town open the store, each on its own tab, and from when the pointer comes
// over one the store's pictures are read and put up, as the menu's entry has them: the store's
// first frame was held back twice for its stall and counters, 22-27 ms after the press, and then
// once more for the packs on its tab, which its layout does not name.
TEST_F(TownScreen, TheBalancesOverTheTownReadTheStoresPicturesAsThePointerComesOverThem) {
  const engine::TextureCache& cache = engine::TextureCache::instance();
  for (const auto& [purse, tab] : {std::pair{"UICoinAndDiamond.OnAddMoney", StoreTab::kDiamonds},
                                   {"UICoinAndDiamond.OnAddCoin", StoreTab::kGold}}) {
    SCOPED_TRACE(purse);
    Start();
    Play("wait 1.0");
    std::vector<std::string> pictures = engine::layoutPictures("UIBigShop.ccbi");
    const std::vector<std::string> packs = UIBigShop::TabPictures(tab);
    ASSERT_FALSE(packs.empty());
    pictures.insert(pictures.end(), packs.begin(), packs.end());
    const auto unknown = [&] {
      return std::ranges::count_if(pictures,
                                   [&](const std::string& name) { return !cache.find(name); });
    };
    ASSERT_GT(unknown(), 0) << "nothing left for the pointer to read";
    engine::Director::instance().hover(drive::findTarget(purse, 1).stageBox().center());
    EXPECT_EQ(unknown(), 0);
    engine::Director::instance().touches().unhover();
    // The packs read are those the tab shows.
    Play(std::string("tap ") + purse + "\nexpect UIBigShop");
    std::vector<std::string> shown;
    UIBigShop::Self()->walk([&](Node& node) {
      const auto* sprite = dynamic_cast<const Sprite*>(&node);
      if (sprite && sprite->picture().starts_with("sj_")) shown.push_back(sprite->picture());
      return true;
    });
    EXPECT_THAT(shown, ::testing::UnorderedElementsAreArray(packs));
  }
}
