#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <ranges>

#include "Classes/Config/HeroTables.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Config/TableTexts.h"
#include "Classes/Config/TextCode.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataHelper.h"
#include "Classes/Data/Helper.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/TeamRecall.h"
#include "Classes/FSM/TeamWages.h"
#include "Classes/UI/Common/DisplayHelpers.h"
#include "Classes/UI/Common/MyArmature.h"
#include "Classes/UI/Common/UISKillInfo.h"
#include "Classes/UI/Common/UITextTip.h"
#include "Classes/UI/Misson/UIMainMissonInfo.h"
#include "Classes/UI/Misson/UIMisson.h"
#include "Classes/UI/Misson/UIMissonAward.h"
#include "Classes/UI/Misson/UIMissonDot.h"
#include "Classes/UI/Misson/UIMissonGarrison.h"
#include "Classes/UI/Misson/UIMissonGarrisonView.h"
#include "Classes/UI/Misson/UIMissonIntro.h"
#include "Classes/UI/Misson/UIMissonWin.h"
#include "Classes/UI/NewTeam/UIHeroRecallDlg.h"
#include "Classes/UI/NewTeam/UIHeroRestDlg.h"
#include "Classes/UI/NewTeam/UIHeroReviveDlg.h"
#include "Classes/UI/NewTeam/UITeam2.h"
#include "Classes/UI/NewTeam/UITeamHeroCard.h"
#include "Classes/UI/NewTeam/UITeamHeroFilter.h"
#include "Classes/UI/NewTeam/UITeamHeroGroup.h"
#include "Classes/UI/NewTeam/UITeamHeroInfo.h"
#include "Classes/UI/Town/MainTown.h"
#include "Classes/View/BattleView.h"
#include "engine/actions/Actions.h"
#include "engine/base/Clock.h"
#include "engine/layout/LayoutRoot.h"
#include "engine/render/Canvas.h"
#include "engine/render/SoftDevice.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "tests/ui/UiTest.h"
#include "tools/drive/SceneQueries.h"

namespace {

constexpr int kFirstMission = 1011;

class MissionScreens : public UiTest {
 protected:
  // Everybody is at home and in no team, and one mission is on offer.
  void SetUp() override {
    Start();
    Dispatch::RecallAll();
    Dispatch::ClearMisson(true);
    std::ranges::fill(data.teamSlots, -1);
    data.missionList[0] = {kFirstMission, MissionState::kOffered};
    Play("wait 1");
  }

  static Hero& NthHero(int n) {
    return *std::next(EntityManager::Instance().Entities().begin(), n)->second;
  }
  Hero& Enlist(int n, int slot) {
    data.TeamSlots(0)[slot] = NthHero(n).ID();
    NthHero(n).hireTimer = Hero::kInPlayerTeam;
    return NthHero(n);
  }

  void OpenMap() {
    Play("tap UITownBottomMenuNew.OnBattleMap");
    UIMisson::Self()->SlideList(false);
    Play("wait 0.5");
  }
  void OpenDispatch(int destination) {
    if (!UIMisson::Self()) OpenMap();
    UIMissonGarrisonView::OpenOnMap(destination);
    Play("wait 0.5\ntap UIMissonGarrison.OnClick");
  }
  // An adventurer at `place` behind the button that asks about it, shown: the first member of the
  // team the editor opens on, or the first garrison's leader in the dispatch dialog.
  Hero& ShowAsked(bool inEditor, location_type place, int diamonds) {
    // The editor offers a member of the team it shows to leave it; the dispatch lists members only.
    Hero& hero = inEditor ? NthHero(0) : Enlist(0, 0);
    hero.ChangeLocation(place);
    hero.LoadFSMState();
    hero.waitTime = hero.churchTime = 50;
    data.diamonds = diamonds;
    if (inEditor) {
      UITeam2::Open();
      Play("wait 0.5");
      EXPECT_EQ(UITeam2::Self()->CurrentHeroId(), hero.ID());
    } else {
      OpenDispatch(1);
    }
    return hero;
  }
  // A raw touch on the middle of a control, which stays where it was once the control has gone.
  static std::string TapOn(Node* root, std::string_view control) {
    const Node* found = FindControl(root, control);
    EXPECT_NE(found, nullptr) << control;
    const Vec2 middle = found ? found->stageBox().center() : Vec2{};
    return fmt::format("tap {} {}\n", middle.x, middle.y);
  }
  static bool ButtonIsGrey() { return UITeam2::Self()->mBtnState->color() != kPlainColor; }
  // The adventurers on the cards that the open editor shows, left to right.
  static std::vector<int> CardsShown() {
    std::vector<std::pair<float, int>> cards;
    const engine::Rect screen = engine::Director::instance().visibleRect();
    UITeam2::Self()->walk([&](Node& node) {
      auto* card = dynamic_cast<UITeamHeroCard*>(&node);
      if (!card || !card->isVisible() || !card->stageBox().intersects(screen)) return true;
      card->walk([&](Node& part) {
        if (!dynamic_cast<MyArmature*>(&part)) return true;
        cards.emplace_back(card->stageBox().origin.x, part.tag());
        return false;
      });
      return false;
    });
    std::ranges::sort(cards);
    std::vector<int> ids;
    for (const auto& [x, id] : cards) ids.push_back(id);
    return ids;
  }
  static std::string FavouritesOnlyFace() {
    return UITeamHeroFilter::Self()->find<Button>("mLike")->picture();
  }
  void ReopenEditor() {
    UITeam2::CloseIfOpen();
    Play("wait 0.1");
    UITeam2::Open();
    Play("wait 0.1");
  }
  // Two favourites, neither among the first cards of everybody.
  std::vector<int> OnlyTwoFavourites() {
    for (const auto& [id, hero] : EntityManager::Instance().Entities()) hero->favourite = 0;
    NthHero(5).favourite = NthHero(9).favourite = 1;
    return {NthHero(5).ID(), NthHero(9).ID()};
  }
  // Sends a lone adventurer out, and opens the dispatch dialog again once it is fighting.
  Hero& SendToFight() {
    Hero& hero = Enlist(0, 0);
    OpenDispatch(kFirstMission);
    Play("tap UIMissonGarrisonView.OnGoTaskClick");
    for (int i = 0; i < 300 && hero.HeroState() != HeroStatus::Fighting; ++i) Play("wait 1");
    OpenDispatch(1);
    return hero;
  }
};

TEST_F(MissionScreens, APinLeadsThroughOfferAndRequestToATeamThatIsPaidAndLeaves) {
  Hero& hero = Enlist(0, 4);
  OpenMap();
  Play(R"(tap UIMisson.OnClick1
          wait 1
          tap UIMissonAward.OnClick
          wait 0.5
          tap UIMissonIntro.OnClick
          wait 0.5
          tap UIMissonGarrison.OnClick)");
  int fee = 0;
  std::map<int, int> shares;
  Helper::CalTeamNeedCoin(0, fee, shares);

  data.gold = fee - 1;
  Play("tap UIMissonGarrisonView.OnGoTaskClick\nexpect-text Dispatch costs not enough");
  EXPECT_EQ(data.GetMissonState(kFirstMission), MissionState::kOffered);

  data.gold = fee;
  const auto purse = hero.coin;
  Play("tap UIMissonGarrisonView.OnGoTaskClick\nexpect-no UIMissonGarrisonView");
  EXPECT_EQ(data.gold, 0);
  EXPECT_GE(hero.coin, purse + shares[hero.ID()]);
  EXPECT_EQ(data.GetMissonState(kFirstMission), 0);
  EXPECT_EQ(Dispatch::Errand(0), kFirstMission);
}

// The dialog that sends a team opens over the world map, which covers the town whole: at its
// lowest, where a mission near its top glides it, its picture falls short of the window's top by a
// fraction of a pixel. The dialog's first frame, painted whole, paints the map and the dialog and
// nothing of the town beneath, whose ground a window may have let go beneath the map and would
// decode again in that frame.
TEST_F(MissionScreens, TheDispatchDialogsFirstFramePaintsNothingOfTheTownBeneathTheMap) {
  OpenMap();
  Play(R"(tap UIMisson.OnClick1
          wait 1
          tap UIMissonAward.OnClick
          wait 0.5)");
  Node* map = UIMisson::Self()->find<Node>("mBg");
  ASSERT_TRUE(map);
  const engine::Rect view = engine::Director::instance().visibleRect();
  map->setPosition({map->position().x, view.top() - map->size().height});
  std::vector<const engine::Texture*> ground;
  MainTown::Self()->walk([&](Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite && sprite->texture() && sprite->texture()->path().find("/bg") != std::string::npos) {
      ground.push_back(sprite->texture().get());
    }
    return true;
  });
  ASSERT_FALSE(ground.empty());
  WindowPixels window;
  ASSERT_TRUE(window.ready());
  const engine::Vec2 place = RestOn(window, "UIMissonIntro.OnClick", 1, true);
  PressAndRelease(window, place);
  engine::Director::instance().touches().unhover();
  // Whole, as the game's window painted it after the frame held back for the dialog's pictures.
  window.PaintWholeNext();
  window.Shown();
  EXPECT_TRUE(drive::isOpen("UIMissonGarrisonView"));
  EXPECT_FALSE(window.Canvas().paintedInPart());
  for (const engine::Texture* picture : ground) {
    EXPECT_TRUE(window.Canvas().holds(*picture)) << picture->path();
    EXPECT_FALSE(window.Canvas().shows(*picture)) << picture->path();
  }
}

// The same road by the keyboard: Enter accepts the offer, goes on from the request to the choice
// of team, and sends the team chosen; with none chosen, Set out is greyed and the key sends nobody.
TEST_F(MissionScreens, EnterLeadsFromTheOfferToATeamSentOut) {
  Enlist(0, 4);
  OpenMap();
  Play(R"(tap UIMisson.OnClick1
          wait 1
          key Return
          wait 0.5
          expect-no UIMissonAward
          expect UIMissonIntro
          key Return
          wait 0.5
          expect-no UIMissonIntro
          expect UIMissonGarrisonView
          key Return
          wait 0.2
          expect UIMissonGarrisonView)");
  EXPECT_EQ(data.GetMissonState(kFirstMission), MissionState::kOffered);
  Play("tap UIMissonGarrison.OnClick\nkey Return\nwait 0.2\nexpect-no UIMissonGarrisonView");
  EXPECT_EQ(Dispatch::Errand(0), kFirstMission);
}

// Go pays the fee on show or nothing; a fee that has moved is shown again, and the next Go pays it.
TEST_F(MissionScreens, ATeamGoesForTheFeeShownOrNotAtAll) {
  Hero& hero = Enlist(0, 4);
  OpenDispatch(kFirstMission);
  data.gold = 50'000;
  hero.level += 10;
  int fee = 0;
  std::map<int, int> shares;
  Helper::CalTeamNeedCoin(0, fee, shares);

  Play("tap UIMissonGarrisonView.OnGoTaskClick\nexpect UIMissonGarrisonView\nexpect-no UITextTip");
  EXPECT_EQ(data.gold, 50'000);
  EXPECT_EQ(data.GetMissonState(kFirstMission), MissionState::kOffered);

  Play("tap UIMissonGarrisonView.OnGoTaskClick\nexpect-no UIMissonGarrisonView");
  EXPECT_EQ(data.gold, 50'000 - fee);
  EXPECT_EQ(Dispatch::Errand(0), kFirstMission);
}

// Until the player taps a row the last one is selected, and the button sends its team, if the
// town hall has opened it; a team that is out, or not yet opened, stays home, and the button is
// drawn as the disabled one it is: it looked as live as ever, and did nothing.
TEST_F(MissionScreens, SetOutSendsTheLastRowUntilAnotherIsTapped) {
  const int last = DataHelper::GetTeamCount(Tuning::Int("World.TownLvMax"_tuning)) - 1;
  ASSERT_LT(last, 10);
  data.TeamSlots(last)[0] = NthHero(0).ID();
  NthHero(0).hireTimer = Hero::kInPlayerTeam;
  ASSERT_LE(DataHelper::GetOpenTeamCount(), last) << "the last team must start closed";
  OpenMap();
  for (const bool opened : {false, true}) {
    if (opened) data.buildings[BuildingId::kTownHall].level = 10;
    UIMissonGarrisonView::OpenOnMap(kFirstMission);
    Play("wait 1.1");
    ASSERT_EQ(UIMissonGarrison::Self()->tag(), last);
    const auto& go =
        dynamic_cast<engine::Button&>(drive::findTarget("UIMissonGarrisonView.OnGoTaskClick", 1));
    EXPECT_EQ(go.isEnabled(), opened);
    if (opened) Play("tap UIMissonGarrisonView.OnGoTaskClick\nexpect-text Team departure");
    EXPECT_EQ(data.GetMissonState(kFirstMission), opened ? last : MissionState::kOffered);
    EXPECT_EQ(UIMissonGarrisonView::Self() == nullptr, opened);
    // A tap outside the dialog closes it.
    if (!opened) Play("tap 100 360\nexpect-no UIMissonGarrisonView");
  }
}

// A team that the town hall has not opened is emptied when the town is loaded again, so its row
// offers no Edit: what was put in it would be lost without a word.
TEST_F(MissionScreens, OnlyAnOpenTeamsRowOffersEdit) {
  OpenDispatch(kFirstMission);
  const int open = DataHelper::GetOpenTeamCount();
  for (int team = 0; team <= open; ++team) {
    const auto* row = UIMissonGarrisonView::Self()->RowOf(team);
    ASSERT_NE(row, nullptr) << team;
    EXPECT_EQ(row->find("mCompileButton")->isVisible(), team < open) << team;
  }
}

TEST_F(MissionScreens, AnExpeditionNeedsItsLevelAndCostsItsTier) {
  constexpr int kShortForestPatrol = -11;
  Hero& hero = Enlist(0, 0);
  hero.level = 4;
  OpenDispatch(kShortForestPatrol);
  Play("tap UIMissonGarrisonView.OnGoTaskClick\nexpect-text reaches Lv 5");

  hero.level = 5;
  data.gold = 810;
  Play("tap UIMissonGarrisonView.OnGoTaskClick");
  EXPECT_EQ(data.gold, 0);
  EXPECT_NEAR(data.UpdateOfflineMap(hero.ID(), false), 1800, 2);
}

TEST_F(MissionScreens, APaidRefreshCostsTwoDiamondsAMinute) {
  OpenMap();
  data.missionCountdown = 1800;
  data.diamonds = 59;
  const char* refresh = "tap UIMisson.OnFlushClick\nwait 0.3\ntap UIConfirmDlg.OnYes";
  Play(refresh);
  Play("expect-text Lack of diamonds");

  data.missionCountdown = 50;
  Play(refresh);
  EXPECT_EQ(data.diamonds, 57);
  EXPECT_GT(data.missionCountdown, 1790);
}

TEST_F(MissionScreens, TheOpenMapCountsDownToTheNextDraw) {
  data.missionCountdown = 600;
  OpenMap();
  data.missionCountdown = 1800;
  Play("wait 2\nexpect-text 00:29:5\nexpect-no-text 00:09:5");
}

// The map is 1024 high and its top 80 lie under the top bar even when it is scrolled down as far
// as it goes: a pin placed higher would be hidden, or beyond the window's top.
TEST_F(MissionScreens, PinsStandAboveTheirPlacesButNeverWhereTheTopBarWouldHideThem) {
  const struct {
    int mission;
    float pinY;
  } pins[] = {{3008, 852.4f + 60}, {3052, 881.9f + 60}, {1052, 944}, {4041, 944}};
  for (const auto& [mission, pinY] : pins) {
    data.missionList[0] = {mission, MissionState::kOffered};
    OpenMap();
    EXPECT_FLOAT_EQ(UIMisson::Self()->find("mButton1")->parent()->position().y, pinY) << mission;
    Play(R"(drag 1200 600 300 20
            tap UIMisson.OnClick1
            wait 1
            tap 640 360
            tap UICoinAndDiamond.OnBack
            expect-no UIMisson)");
  }
}

// The pin of a patrol beside the town stands on the town's name: the name is drawn over it, and a
// tap on the name still reaches the pin.
TEST_F(MissionScreens, TheTownsNameLiesOverTheNearestPinsAndLetsTheirTapsThrough) {
  constexpr int kPatrolByTheTown = 55101;
  data.missionList[0] = {kPatrolByTheTown, MissionState::kOffered};
  OpenMap();
  const std::string scene = drive::describeScene();
  ASSERT_NE(scene.find("[OnClick1 "), std::string::npos);
  EXPECT_LT(scene.find("[OnClick1 "), scene.find("\"Your town\""));

  const Node* name = nullptr;
  UIMisson::Self()->walk([&name](Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label && label->text() == "Your town") name = label;
    return true;
  });
  ASSERT_NE(name, nullptr);
  const Rect overlap =
      drive::findTarget("UIMisson.OnClick1", 1).stageBox().intersection(name->stageBox());
  ASSERT_FALSE(overlap.size.empty());
  Play(fmt::format("tap {} {}\nwait 1\nexpect UIMissonAward", overlap.center().x,
                   overlap.center().y));
}

// So with the pins of the missions beside the forest patrol's place and the place's name.
TEST_F(MissionScreens, AnExpeditionsNameLiesOverThePinsBesideItAndLetsTheirTapsThrough) {
  for (const int mission : {2012, 3016, 3048}) {
    data.missionList[0] = {mission, MissionState::kOffered};
    OpenMap();
    const std::string scene = drive::describeScene();
    ASSERT_NE(scene.find("[OnClick1 "), std::string::npos) << mission;
    EXPECT_LT(scene.find("[OnClick1 "), scene.find("\"Forest patrol\"")) << mission;

    const Node* name = nullptr;
    UIMisson::Self()->walk([&name](Node& node) {
      const auto* label = dynamic_cast<const Label*>(&node);
      if (label && label->text() == "Forest patrol") name = label;
      return true;
    });
    ASSERT_NE(name, nullptr);
    const Rect overlap =
        drive::findTarget("UIMisson.OnClick1", 1).stageBox().intersection(name->stageBox());
    ASSERT_FALSE(overlap.size.empty()) << mission;
    Play(
        fmt::format("tap {} {}\nwait 1\nexpect UIMissonAward\ntap 640 360\n"
                    "tap UICoinAndDiamond.OnBack\nexpect-no UIMisson",
                    overlap.center().x, overlap.center().y));
  }
}

// The panel tells the dungeon's story and nothing more, and keeps out of the way of a dispatch
// already open.
TEST_F(MissionScreens, ADungeonPanelTellsItsStoryAndWaitsForAnOpenDispatch) {
  OpenMap();
  UIMisson::Self()->OpenFuBen(1);
  Play("wait 0.5");
  UIMainMissonInfo* panel = UIMainMissonInfo::Self();
  ASSERT_NE(panel, nullptr);
  const forceConfig& road = forceConfigMgr::Instance().Get(1, forceConfig::kRoad);
  std::vector<std::string> texts;
  panel->walk([&texts](Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) texts.push_back(label->text());
    return true;
  });
  EXPECT_THAT(texts, ::testing::Contains("        " + road.description));
  EXPECT_THAT(texts, ::testing::Not(::testing::Contains(::testing::HasSubstr(road.levelRange))));

  ASSERT_TRUE(UIMissonGarrisonView::OpenOnMap(kFirstMission));
  panel->ChooseTeam();
  EXPECT_EQ(UIMainMissonInfo::Self(), panel);
  EXPECT_EQ(UIMissonGarrisonView::Self()->DotValue(), kFirstMission);
}

// Only an offered mission can be accepted; a won one shows the same button, greyed and silent.
TEST_F(MissionScreens, TheAwardDialogLetsOnlyAnOfferedMissionBeAccepted) {
  for (const int state : {MissionState::kOffered, MissionState::kWon}) {
    data.missionList[0] = {kFirstMission, state};
    OpenMap();
    Play("tap UIMisson.OnClick1\nwait 1");
    ASSERT_NE(UIMissonAward::Self(), nullptr) << state;
    auto* accept = static_cast<Button*>(UIMissonAward::Self()->find("mAcceptMisson"));
    EXPECT_EQ(accept->isEnabled(), state == MissionState::kOffered) << state;
    EXPECT_EQ(accept->title().text(), "Accept") << state;
    // The panel stands beside the pin, never in the middle: a tap there closes it.
    Play("tap 640 360\nexpect-no UIMissonAward\ntap UICoinAndDiamond.OnBack");
  }
}

// A mission under way or done is marked at the foot of its row, beside its stars and under the
// line that names who gives it: in every language the mark leaves that line's text clear.
TEST_F(MissionScreens, TheMarkOfAMissionUnderWayOrDoneLeavesItsGiverClear) {
  for (const int language : {Language::English, Language::Hans, Language::Hant}) {
    Start({.language = language, .town = drive::Driver::Town::Mid});
    for (const int state : {0, static_cast<int>(MissionState::kWon)}) {
      for (const auto& [id, mission] : missonConfigMgr::Instance()) {
        data.missionList[0] = {id, state};
        Node* holder = RunningScene()->addChild(make<Node>());
        auto* row = holder->addChild(UIMissonDot::createNode(), 0, id);
        const Node* mark = row->find("completeSprite");
        const auto* giver = dynamic_cast<const Label*>(row->find("taskNPC"));
        ASSERT_TRUE(mark && giver);
        ASSERT_TRUE(mark->isVisible()) << id;
        const Rect text = giver->toStage().apply(giver->textRect());
        const Rect shared = text.intersection(mark->stageBox());
        EXPECT_TRUE(shared.size.width < 1.f || shared.size.height < 1.f)
            << id << ' ' << giver->text() << " by " << shared.size.height;
        holder->removeFromParent();
      }
    }
  }
}

TEST_F(MissionScreens, EveryMissionsTextsFitAndItsPicturesExist) {
  for (int language : {Language::English, Language::Hans}) {
    Start({.language = language, .town = drive::Driver::Town::Mid});
    for (const auto& [id, mission] : missonConfigMgr::Instance()) {
      Node* holder = RunningScene()->addChild(make<Node>());
      holder->addChild(UIMissonDot::createNode(), 0, id);
      holder->addChild(UIMissonAward::createNode(id));
      holder->addChild(UIMissonIntro::createNode(id));
      EXPECT_THAT(drive::textFaults(), ::testing::IsEmpty()) << id;
      holder->removeFromParent();
    }
  }
}

TEST_F(MissionScreens, ARecallEndsTheMissionAsLost) {
  SendToFight();
  Play(R"(tap UIMissonGarrison.OnHeroSt0
          wait 0.3
          tap UIHeroRecallDlg.OnYes
          until UIMissonFail)");
  EXPECT_EQ(Dispatch::Errand(0), 0);
}

TEST_F(MissionScreens, YesToARecallDoesNotPayForARevival) {
  Hero& hero = SendToFight();
  Play("tap UIMissonGarrison.OnHeroSt0\nwait 0.3");
  Recall(hero, true, true);
  hero.ChangeLocation(location_type::Church);
  hero.churchTime = 600;
  const int diamonds = data.diamonds;
  // The lost mission's report has come up over the dialog.
  UIHeroRecallDlg::Self()->Agree();
  EXPECT_EQ(data.diamonds, diamonds);
  EXPECT_EQ(hero.HeroState(), HeroStatus::InChurch);
  Play("expect-no UITextTip");
}

// A member's level risen in battle raises the recall fee while the question stands: Yes asks again
// at the fee of now, where it closed and did nothing, and the next Yes pays that fee.
TEST_F(MissionScreens, YesToARecallWhoseFeeRoseAsksAgainAtTheNewFee) {
  Hero& hero = SendToFight();
  data.gold = 50'000;
  Play("tap UIMissonGarrison.OnHeroSt0\nwait 0.3\nexpect UIHeroRecallDlg");
  const int asked = Helper::CalTeamNeedCoin(hero.leaderId);
  hero.level += 5;
  const int fee = Helper::CalTeamNeedCoin(hero.leaderId);
  ASSERT_GT(fee, asked);
  UIHeroRecallDlg::Self()->Agree();
  EXPECT_EQ(data.gold, 50'000);
  EXPECT_EQ(hero.HeroState(), HeroStatus::Fighting);
  Play("expect UIHeroRecallDlg\nexpect-text " + std::to_string(fee) + "\nwait 0.5");
  UIHeroRecallDlg::Self()->Agree();
  EXPECT_EQ(data.gold, 50'000 - fee);
}

// A Yes that finds the diamonds spent meanwhile wakes nobody, and says nothing.
TEST_F(MissionScreens, YesToAWakeThatCanNoLongerBePaidDoesNothing) {
  Hero& sleeper = Enlist(0, 0);
  sleeper.ChangeLocation(location_type::HotelResting);
  sleeper.LoadFSMState();
  sleeper.waitTime = 50;
  data.diamonds = 2;
  OpenDispatch(1);
  Play("tap UIMissonGarrison.OnHeroSt0\nwait 0.3\nexpect UIHeroRestDlg");
  data.diamonds = 1;
  Play("tap UIHeroRestDlg.OnYes\nexpect-no UIHeroRestDlg\nexpect-no UITextTip");
  EXPECT_EQ(data.diamonds, 1);
  EXPECT_EQ(sleeper.HeroState(), HeroStatus::Resting);
}

TEST_F(MissionScreens, TheWinScreenHandsOnlyTheBoxContentsToTheLootPopUp) {
  BattleView::Instance().ShowMissionWon(
      kFirstMission, {{RewardKind::Gold, CurrencyId::Gold, 0}, {RewardKind::Material, 101, 37}});
  Play(R"(wait 0.5
          tap UIMissonWin.OnClick
          wait 0.5
          expect-text x37
          expect-no-text x0
          tap 640 360
          expect UIBoxDrop
          tap 640 40
          expect-no UIBoxDrop)");
}

// The result arrives on its own as the mission ends: a press on its button in its first moment was
// meant for the screen below, and leaves it on show.
TEST_F(MissionScreens, TheResultKeepsATapFromBeforeItWasSeen) {
  BattleView::Instance().ShowMissionWon(kFirstMission, {});
  Play("wait 0.05");
  const std::string tap = TapOn(UIMissonWin::Self(), "OnClick");
  Play(tap + "expect UIMissonWin\nwait 0.5\n" + tap + "expect-no UIMissonWin");
}

// The win screen's OK lies outside the loot's panel: the second touch of a quick double tap on it
// must leave the loot on show, while a later touch there closes it.
TEST_F(MissionScreens, ADoubleTapOnTheWinScreenLeavesTheLootOnShow) {
  BattleView::Instance().ShowMissionWon(kFirstMission, {{RewardKind::Material, 101, 37}});
  Play("wait 0.5");
  const std::string tap = TapOn(UIMissonWin::Self(), "OnClick");
  Play(tap + tap + "wait 0.1\nexpect UIBoxDrop\nwait 0.5\n" + tap + "expect-no UIBoxDrop");
}

// Each step of the road opens over the button that led to it: the second touch of a quick double
// tap on that button must neither close the new step nor turn its page, while a later touch does.
TEST_F(MissionScreens, ADoubleTapOnTheRoadLeavesEachStepOnShow) {
  OpenMap();
  const auto doubleTap = [this](Node* root, std::string_view control) {
    const std::string tap = TapOn(root, control);
    Play(tap + tap + "wait 0.1");
  };
  doubleTap(UIMissonDot::Self(), "OnClick");
  Play("expect UIMissonAward");
  doubleTap(UIMissonAward::Self(), "OnClick");
  const missonConfig& mission = missonConfigMgr::Instance().Get(kFirstMission);
  Play("expect UIMissonIntro\nexpect-text " + mission.talk1);
  doubleTap(UIMissonIntro::Self(), "OnClick");
  Play("expect UIMissonGarrisonView\nwait 0.5\ntap 640 700\nexpect-no UIMissonGarrisonView");

  doubleTap(UIMisson::Self(), "OnFuBen0");
  Play("expect UIMainMissonInfo\nwait 0.5\ntap 640 700\nexpect-no UIMainMissonInfo");
}

// A refused press is a grey button that changes nothing and says nothing.
TEST_F(MissionScreens, TheEditorFillsTheChosenTeamWithFiveAtMost) {
  OpenDispatch(1);
  Play("tap UIMissonGarrison.OnEdit 2");
  for (int i = 0; i < 6; ++i) {
    if (i == 3) {
      EXPECT_TRUE(ButtonIsGrey()) << "the front line is full";
      Play("tap UITeam2.OnBtnState\nexpect-no UITextTip\ntap UITeamHeroGroup.OnClick8");
    }
    Play("tap UITeam2.OnBtnState\ntap UITeam2.OnStep 2");
  }
  EXPECT_TRUE(ButtonIsGrey()) << "the team has five";
  Play("expect-text 5/5\nexpect-no UITextTip");
  EXPECT_THAT(data.TeamSlots(1),
              ::testing::ElementsAre(NthHero(0).ID(), NthHero(1).ID(), NthHero(2).ID(), -1, -1, -1,
                                     NthHero(3).ID(), NthHero(4).ID(), -1));

  Play("tap UITeamHeroGroup.OnClick1\ntap UITeam2.OnBtnState\nexpect-text 4/5");
  EXPECT_FALSE(NthHero(1).IsEmployed());
}

// A member in the selected line may move to a full line: the button stays white, and a press
// moves nobody.
TEST_F(MissionScreens, AMoveIntoAFullLineIsOfferedButMovesNobody) {
  const int front[] = {Enlist(0, 0).ID(), Enlist(1, 1).ID(), Enlist(2, 2).ID()};
  Hero& back = Enlist(3, 6);
  UITeam2::Open();
  Play("wait 0.5");
  UITeamHeroGroup::Self()->DoSelectGroup(2);
  UITeam2::Self()->HeroChanged(back.ID());
  UITeamHeroGroup::Self()->DoSelectGroup(0);
  ASSERT_EQ(UITeam2::Self()->CurrentHeroId(), back.ID());
  EXPECT_FALSE(ButtonIsGrey());
  Play("tap UITeam2.OnBtnState\nexpect-no UITextTip");
  EXPECT_THAT(data.TeamSlots(0),
              ::testing::ElementsAre(front[0], front[1], front[2], -1, -1, -1, back.ID(), -1, -1));
}

// The cards' figures are made by code, so the editor's layout names the first ones for a press
// that leads there to decode: every card on the screen as the editor opens is among them, also
// when the favourites only are listed from an earlier opening.
TEST_F(MissionScreens, TheEditorsPicturesIncludeTheFiguresOfItsFirstCards) {
  OnlyTwoFavourites();
  for (const bool likedOnly : {false, true}) {
    SCOPED_TRACE(likedOnly);
    if (likedOnly) {
      Play("tap UITeamHeroFilter.OnLike");
      UITeam2::CloseIfOpen();
      Play("wait 0.1");
    }
    const std::vector<std::string> pictures = engine::layoutPictures("UITeam2.ccbi");
    UITeam2::Open();
    driver->frame();
    const engine::Rect screen = engine::Director::instance().visibleRect();
    int shown = 0;
    UITeam2::Self()->walk([&](Node& node) {
      auto* card = dynamic_cast<UITeamHeroCard*>(&node);
      if (!card || !card->isVisible() || !card->stageBox().intersects(screen)) return true;
      card->walk([&](Node& part) {
        auto* figure = dynamic_cast<MyArmature*>(&part);
        if (!figure) return true;
        const Hero* hero = EntityManager::Instance().GetEntityFromID(figure->tag());
        const auto picture =
            hero ? MyArmature::PictureOf(hero->GetAniFileName(), figure->skeletonScale())
                 : std::nullopt;
        EXPECT_THAT(pictures, ::testing::Contains(picture.value_or("no picture")));
        ++shown;
        return false;
      });
      return false;
    });
    EXPECT_GT(shown, 1);
  }
}

// The editor's cards, their badges and the chosen adventurer's marks are made by code as it
// opens: every picture it shows then is among its layout's, read as the pointer comes over its
// button, with the team's members shown and the first of them chosen, whom the button offers to
// take out of the team.
TEST_F(MissionScreens, EveryPictureTheTeamEditorShowsIsAmongItsLayouts) {
  Enlist(0, 0);
  Enlist(1, 4);
  UITeam2::Open();
  driver->frame();
  EXPECT_THAT(ShownPicturesNotNamedBy(*UITeam2::Self(), UITeam2::UsualLayout()),
              ::testing::IsEmpty());
}

// Taking the leader, or a member, out of a team on the road would strand the rest out of town
// with the mission never ending.
TEST_F(MissionScreens, NobodyLeavesATeamThatIsOut) {
  Hero& leader = Enlist(0, 3);
  Hero& member = Enlist(1, 4);
  Dispatch::OnExpedition(0, -11, kStartTime + 1800);
  // A newcomer in the first slot must not hide that the team is out.
  Enlist(2, 0);
  UITeam2::Open();
  Play("tap UITeamHeroGroup.OnClick3\ntap UITeam2.OnBtnState\nexpect-no UITextTip");
  EXPECT_TRUE(ButtonIsGrey());
  EXPECT_EQ(member.leaderId, leader.ID());
  EXPECT_EQ(data.GetTeamIndex(leader.ID()), 0);
}

TEST_F(MissionScreens, ATeamThatTurnedBackHungryIsStillOut) {
  Hero& leader = SendToFight();
  leader.mission = 0;
  Play(R"(tap UIMissonGarrison.OnEdit
          tap UITeamHeroGroup.OnClick0
          tap UITeam2.OnBtnState)");
  EXPECT_TRUE(ButtonIsGrey());
  EXPECT_TRUE(leader.IsLeader());
  EXPECT_EQ(data.GetTeamIndex(leader.ID()), 0);

  // Nor does a look at its details give a fighter back the guard that a blow used up.
  leader.curDefence = 0;
  Play("tap UITeam2.OnInfo");
  EXPECT_EQ(leader.curDefence, 0);
}

// The button keeps up with the town: a rest that ends while the editor is open stops asking
// diamonds for waking the adventurer.
TEST_F(MissionScreens, TheEditorsButtonStopsOfferingAWakeOnceTheRestIsOver) {
  Hero& sleeper = NthHero(0);
  sleeper.ChangeLocation(location_type::HotelResting);
  sleeper.LoadFSMState();
  sleeper.waitTime = 2;
  UITeam2::Open();
  Play("wait 0.5");
  ASSERT_EQ(UITeam2::Self()->CurrentHeroId(), sleeper.ID());
  EXPECT_EQ(UITeam2::Self()->mBtnState->picture(), "nt20313.png");
  for (int i = 0; i < 30 && sleeper.HeroState() == HeroStatus::Resting; ++i) Play("wait 1");
  ASSERT_NE(sleeper.HeroState(), HeroStatus::Resting);
  Play("wait 1.1");
  EXPECT_NE(UITeam2::Self()->mBtnState->picture(), "nt20313.png");
}

TEST_F(MissionScreens, WakingAndRevivingArePaidForInDiamonds) {
  Hero& sleeper = Enlist(0, 0);
  Hero& fallen = Enlist(1, 1);
  sleeper.ChangeLocation(location_type::HotelResting);
  fallen.ChangeLocation(location_type::Church);
  for (Hero* hero : {&sleeper, &fallen}) hero->LoadFSMState();
  sleeper.waitTime = fallen.churchTime = 50;
  data.diamonds = 3;
  OpenDispatch(1);
  Play(R"(tap UIMissonGarrison.OnHeroSt0
          wait 0.3
          tap UIHeroRestDlg.OnYes
          tap UIMissonGarrison.OnHeroSt1
          expect-text Lack of diamonds for resurrection)");
  EXPECT_EQ(data.diamonds, 1);
  EXPECT_EQ(sleeper.HeroState(), HeroStatus::Free);

  data.diamonds = 2;
  Play("tap UIMissonGarrison.OnHeroSt1\nwait 0.3\ntap UIHeroReviveDlg.OnYes");
  EXPECT_EQ(data.diamonds, 0);
  EXPECT_EQ(fallen.HeroState(), HeroStatus::Free);
}

// The editor's shortfalls and its saved notice stand on the editor, and go when it does; a
// garrison row's shortfall stands on the mission map.
TEST_F(MissionScreens, EachMessageStandsOnTheScreenThatGaveIt) {
  struct Case {
    bool inEditor;
    std::string press;
    location_type place;
    int text;
  };
  const Case cases[] = {
      {true, "UITeam2.OnBtnState", location_type::HotelResting, TextCode::WakeLacksDiamonds},
      {true, "UITeam2.OnSave", location_type::HotelResting, TextCode::Saved},
      {false, "UIMissonGarrison.OnHeroSt0", location_type::Church, TextCode::ReviveLacksDiamonds},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    SetUp();
    ShowAsked(c.inEditor, c.place, 0);
    Play("tap " + c.press + "\nexpect-text " + Helper::TextFromCode(c.text));
    ASSERT_TRUE(UITextTip::Self());
    EXPECT_EQ(UITextTip::Self()->parent(),
              c.inEditor ? static_cast<Node*>(UITeam2::Self()) : UIMisson::Self());
  }
}

// The question opens under the finger that asked: the second touch of a quick double tap on the
// editor's button or on a member's state button must not answer it, while a Yes a moment later
// pays.
TEST_F(MissionScreens, ADoubleTapOnTheAskingButtonDoesNotAnswerForThePlayer) {
  struct Case {
    bool inEditor;
    std::string asker;
    std::string dialog;
    Node* (*yes)();
    location_type place;
  };
  const Case cases[] = {
      {true, "UITeam2.OnBtnState", "UIHeroRestDlg",
       [] { return UIHeroRestDlg::OpenControl("OnYes"); }, location_type::HotelResting},
      {false, "UIMissonGarrison.OnHeroSt0", "UIHeroReviveDlg",
       [] { return UIHeroReviveDlg::OpenControl("OnYes"); }, location_type::Church},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asker);
    SetUp();
    const Hero& hero = ShowAsked(c.inEditor, c.place, 10);
    // Where Yes shows, found by asking once and saying no.
    Play("tap " + c.asker + "\nwait 0.3");
    ASSERT_TRUE(c.yes());
    const engine::Vec2 yes = c.yes()->stageBox().center();
    const std::string tapYes = fmt::format("tap {} {}\n", yes.x, yes.y);
    Play("tap " + c.dialog + ".OnNo");

    // Each of the driver's taps lets a fifth of a second pass after the finger lifts.
    Play("tap " + c.asker + "\n" + tapYes + "expect " + c.dialog);
    EXPECT_EQ(data.diamonds, 10);
    Play("wait 0.3\n" + tapYes + "expect-no " + c.dialog);
    EXPECT_EQ(data.diamonds, 8);
    EXPECT_EQ(hero.HeroState(), HeroStatus::Free);
  }
}

// Yes wakes the adventurer, and the editor's button turns into Join under the finger: the second
// touch of a quick double tap on Yes must not join it, while a press a moment later does.
TEST_F(MissionScreens, ADoubleTapOnYesDoesNotAlsoJoinTheAdventurerItFreed) {
  Hero& sleeper = NthHero(0);
  sleeper.ChangeLocation(location_type::HotelResting);
  sleeper.LoadFSMState();
  sleeper.waitTime = 50;
  data.diamonds = 10;
  UITeam2::Open();
  Play("wait 0.5\ntap UITeam2.OnBtnState\nwait 0.5");
  ASSERT_EQ(UITeam2::Self()->CurrentHeroId(), sleeper.ID());
  const engine::Vec2 yes = UIHeroRestDlg::OpenControl("OnYes")->stageBox().center();
  const std::string tapYes = fmt::format("tap {} {}\n", yes.x, yes.y);
  Play(tapYes + tapYes + "wait 0.1");
  EXPECT_EQ(sleeper.HeroState(), HeroStatus::Free);
  EXPECT_THAT(data.TeamSlots(0), ::testing::Not(::testing::Contains(sleeper.ID())));

  Play("wait 0.3\n" + tapYes);
  EXPECT_THAT(data.TeamSlots(0), ::testing::Contains(sleeper.ID()));
}

TEST_F(MissionScreens, TheFiltersAddUpAndCanLeaveNobody) {
  Hero& liked = NthHero(7);
  liked.favourite = 1;
  liked.quality = 5;
  UITeam2::Open();
  Play(R"(tap UITeamHeroFilter.OnLike
          tap UITeamHeroFilter.OnSortFun
          tap UITeamHeroFilter.OnClickQuality4)");
  EXPECT_EQ(UITeam2::Self()->CurrentHeroId(), liked.ID());
  Play("tap UITeamHeroFilter.OnClickQuality0");
  EXPECT_FALSE(UITeam2::Self()->find("mShow")->isVisible());
  EXPECT_EQ(UITeam2::Self()->CurrentHeroId(), liked.ID());

  // The carousel settled on nobody: the like mark stands for nobody, and a tap on it likes
  // nobody either.
  UITeam2::Self()->HeroChanged(-9);
  UITeam2::Self()->OnLike(UITeam2::Self()->mBtnState, Event::UpInside);
  EXPECT_EQ(liked.favourite, 1);
}

// Favourites only is one choice for the whole run: the next opening of the editor shows it on the
// button and lists only the favourites from its first cards on, until a press turns it off.
TEST_F(MissionScreens, FavouritesOnlyIsKeptFromOneOpeningToTheNext) {
  const std::vector<int> favourites = OnlyTwoFavourites();
  const std::vector<int> firstOfEverybody = {NthHero(0).ID(), NthHero(1).ID(), NthHero(2).ID()};
  UITeam2::Open();
  Play("wait 0.1\ntap UITeamHeroFilter.OnLike\nwait 0.1");
  for (const bool on : {true, false}) {
    SCOPED_TRACE(on);
    ReopenEditor();
    EXPECT_EQ(FavouritesOnlyFace(), on ? "nt_20202.png" : "nt_20201.png");
    EXPECT_EQ(CardsShown(), on ? favourites : firstOfEverybody);
    EXPECT_EQ(UITeam2::Self()->CurrentHeroId(), on ? favourites[0] : firstOfEverybody[0]);
    // A class chosen and cleared again keeps to the choice as well.
    Play(R"(tap UITeamHeroFilter.OnSortFun
            tap UITeamHeroFilter.OnClickName0
            tap UITeamHeroFilter.OnClickName0
            tap UITeamHeroFilter.OnSortFun
            wait 0.1)");
    EXPECT_EQ(CardsShown(), on ? favourites : firstOfEverybody);
    Play("tap UITeamHeroFilter.OnLike\nwait 0.1");
    EXPECT_EQ(CardsShown(), on ? firstOfEverybody : favourites);
  }
}

// The choice lasts one run of the game: each starts with everybody listed.
TEST_F(MissionScreens, FavouritesOnlyIsOffAtTheStartOfARun) {
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    if (run > 0) SetUp();
    OnlyTwoFavourites();
    UITeam2::Open();
    Play("wait 0.1");
    EXPECT_FALSE(UITeamHeroFilter::LikedOnly());
    EXPECT_EQ(FavouritesOnlyFace(), "nt_20201.png");
    EXPECT_EQ(UITeam2::Self()->CurrentHeroId(), NthHero(0).ID());
    Play("tap UITeamHeroFilter.OnLike");
  }
}

}  // namespace

// Paging away from a team with changes asks first: Yes keeps them, No goes back to the stored team.
TEST_F(MissionScreens, PagingOnKeepsOrDropsTheChangesAsTheQuestionIsAnswered) {
  const int joiner = NthHero(2).ID();
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep);
    UITeam2::Open();
    Play("wait 0.5");
    UITeamHeroGroup* panel = UITeamHeroGroup::Self();
    ASSERT_EQ(panel->CurrentTeam(), 0);
    ASSERT_FALSE(panel->IsNeedToSave());
    panel->DoSelectGroup(2);
    panel->Jion(joiner, true);
    ASSERT_TRUE(panel->IsNeedToSave());

    panel->AskThenTurn(1);
    EXPECT_EQ(panel->CurrentTeam(), 0) << "not before the answer";
    Play(keep ? "tap UITeamSave.OnYes" : "tap UITeamSave.OnNo");
    Play("expect-no UITeamSave");
    EXPECT_EQ(panel->CurrentTeam(), 1);
    EXPECT_EQ(data.GetTeamIndex(joiner), keep ? 0 : -1);
    data.TeamSlots(0)[6] = -1;
    UITeam2::CloseIfOpen();
    Play("wait 0.1");
  }
}

TEST_F(MissionScreens, AHeroCardShowsTheEditedTeamAndTheChurch) {
  // Stored in the second team, but placed in the first one as it is being edited.
  Hero& fallen = NthHero(1);
  data.TeamSlots(1)[0] = fallen.ID();
  fallen.ChangeLocation(location_type::Church);
  fallen.LoadFSMState();
  fallen.churchTime = 50;
  UITeam2::Open();
  Play("wait 0.5");
  UITeamHeroGroup* panel = UITeamHeroGroup::Self();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->CurrentTeam(), 0);
  panel->DoSelectGroup(0);
  panel->Jion(fallen.ID(), true);

  auto* card = RunningScene()->addChild(UITeamHeroCard::createNode());
  card->Load(fallen.ID(), panel->BadgeTeam(fallen.ID()));
  auto* badge = static_cast<Sprite*>(card->find("mState"));
  auto* icon = static_cast<Sprite*>(card->find("mState1"));
  const Node* figure = card->find("mHeroNode")->childByTag(fallen.ID());
  ASSERT_NE(figure, nullptr);
  EXPECT_TRUE(badge->isVisible());
  EXPECT_EQ(badge->picture(), "nt20321.png");
  EXPECT_TRUE(icon->isVisible());
  EXPECT_EQ(icon->picture(), "nt20300.png");
  EXPECT_EQ(figure->color(), (Color{0, 0, 0}));
  // Both shown: side by side over the figure.
  EXPECT_EQ(badge->position(), (Vec2{92, 334}));
  EXPECT_EQ(icon->position(), (Vec2{163, 334}));

  fallen.Revive();
  card->UpdateCardState(fallen.ID(), panel->BadgeTeam(fallen.ID()));
  EXPECT_FALSE(icon->isVisible());
  EXPECT_EQ(figure->color(), kPlainColor);
  // The badge alone stands in the middle.
  EXPECT_EQ(badge->position(), (Vec2{128, 334}));
}

// With one talent explained, a tap on another talent of the detail panel explains that one; a tap
// anywhere else only closes the tooltip, and the panel stays open.
TEST_F(MissionScreens, ATapOnAnotherTalentReplacesItsTooltip) {
  std::vector<int> gifts;
  DataHelper::GiftTianFuList(gifts);
  ASSERT_GE(gifts.size(), 2u);
  std::ranges::sort(gifts);
  Hero& hero = NthHero(0);
  hero.talents = {{gifts[0], 1}, {gifts[1], 1}};
  UITeam2::Open();
  Play("wait 0.5");
  ASSERT_EQ(UITeam2::Self()->CurrentHeroId(), hero.ID());
  Play("tap UITeam2.OnInfo\nwait 0.3");
  std::vector<const Node*> talents;
  UITeamHeroInfo::Self()->find("mContainer0")->walk([&talents](Node& node) {
    if (dynamic_cast<Button*>(&node)) talents.push_back(&node);
    return true;
  });
  ASSERT_EQ(talents.size(), 2u);
  const auto tapTalent = [&](int place) {
    const Vec2 at = talents[place]->stageBox().center();
    Play(fmt::format("tap {} {}\nwait 0.3", at.x, at.y));
  };
  const auto named = [](int gift) { return giftConfigMgr::Instance().Get(gift).name; };

  tapTalent(0);
  ASSERT_NE(UISKillInfo::Self(), nullptr);
  EXPECT_TRUE(ShownTexts(UISKillInfo::Self()).contains(named(gifts[0])));
  tapTalent(1);
  ASSERT_NE(UISKillInfo::Self(), nullptr) << "a tap on a talent is not only a tap outside";
  EXPECT_TRUE(ShownTexts(UISKillInfo::Self()).contains(named(gifts[1])));
  EXPECT_FALSE(ShownTexts(UISKillInfo::Self()).contains(named(gifts[0])));

  // Outside the tooltip and the talents, but inside the panel: the tooltip goes, the panel stays.
  const Vec2 inside = UITeamHeroInfo::Self()->find("mXpBar")->stageBox().center();
  ASSERT_FALSE(UISKillInfo::Self()->find("mBg")->stageBox().contains(inside));
  Play(fmt::format("tap {} {}\nwait 0.3\nexpect-no UISKillInfo\nexpect UITeamHeroInfo", inside.x,
                   inside.y));
}

// A script waits for the team to be home, and gives up on a screen after the seconds it allows.
TEST_F(MissionScreens, AScriptWaitsForSetOutUntilTheTeamIsHome) {
  Hero& sleeper = Enlist(0, 0);
  sleeper.ChangeLocation(location_type::HotelResting);
  sleeper.LoadFSMState();
  sleeper.waitTime = 20;
  OpenDispatch(kFirstMission);
  ASSERT_FALSE(
      dynamic_cast<engine::Button&>(drive::findTarget("UIMissonGarrisonView.OnGoTaskClick", 1))
          .isEnabled());

  const double before = engine::Clock::now();
  EXPECT_THROW(Play("until-no UIMissonGarrisonView 2"), drive::Failure);
  EXPECT_NEAR(engine::Clock::now() - before, 2, 0.1);

  Play("until-enabled UIMissonGarrisonView.OnGoTaskClick");
  EXPECT_NE(sleeper.HeroState(), HeroStatus::Resting);
  Play("tap UIMissonGarrisonView.OnGoTaskClick\nexpect-no UIMissonGarrisonView");
}

TEST_F(MissionScreens, TheOpenMapShowsADungeonThatOpensAndANewListOfMissions) {
  data.dungeonLayers.erase(200);
  OpenMap();
  UIMisson* map = UIMisson::Self();
  const Node* entrance = map->find("mFuben1");
  ASSERT_FALSE(entrance->isVisible());
  data.dungeonLayers[200] = 1;
  BattleView::Instance().UpdateFubenState();
  EXPECT_TRUE(entrance->isVisible());

  ASSERT_FALSE(map->MarkerAt(1));
  data.missionCountdown = 1;
  Play("wait 1.1");
  int markers = 0;
  for (int slot = 0; slot < std::ssize(data.missionList); ++slot) {
    const int id = data.missionList[slot].id;
    const bool listed = id != MissionSlot{}.id && !DataManager::IsFuBenMap(id);
    EXPECT_EQ(map->MarkerAt(slot) != nullptr, listed) << slot;
    markers += listed ? 1 : 0;
  }
  EXPECT_GT(markers, 1);
}

// The map's entries and pins are made by code as it opens, and choose their pictures by their
// missions and states: every picture the map shows as it opens is among its layout's, read as the
// pointer comes over its button.
TEST_F(MissionScreens, EveryPictureTheMapShowsIsAmongItsLayouts) {
  OpenMap();
  EXPECT_THAT(ShownPicturesNotNamedBy(*UIMisson::Self(), "UIMisson2.ccbi"), ::testing::IsEmpty());
}

// The clouds over the dungeons still shut, the map's largest picture after its ground, are made by
// its code: the map's pictures, which a press on the missions button decodes, name theirs while
// the map shows them, and leave it out once every dungeon is open and there are none.
TEST_F(MissionScreens, TheMapsPicturesNameItsCloudsWhileItShowsThem) {
  constexpr const char* kClouds = "figure_ditu.png";
  constexpr int kDungeons = 7;
  const auto clouds = [] {
    int shown = 0;
    UIMisson::Self()->find("mCloudContainer")->walk([&](engine::Node& node) {
      shown += dynamic_cast<engine::Skeleton*>(&node) != nullptr;
      return true;
    });
    return shown;
  };
  EXPECT_THAT(engine::layoutPictures("UIMisson2.ccbi"), ::testing::Contains(kClouds));
  OpenMap();
  EXPECT_EQ(clouds(), 1);

  data.OpenRegionsUpTo(kDungeons);
  EXPECT_THAT(engine::layoutPictures("UIMisson2.ccbi"),
              ::testing::Not(::testing::Contains(kClouds)));
}

// A hand drags the map each way, diagonally, far past what its kept picture holds and against
// each of its edges, while a pin's mark pulses, and then lets it rest; then it drags the list of
// missions over the map, which stays drawn through its picture beneath it. Each frame, painted in
// turn over the one before as a window paints it, has the pixels of the same frame painted afresh.
// Every dungeon is open, as in a grown town, so that no cloud drifts over the map: a window holds a
// drift of under half a pixel where it was, which a frame painted afresh does not.
TEST_F(MissionScreens, TheDraggedMapShowsInEveryFrameThePixelsOfItPaintedAfresh) {
  constexpr int kWidth = 1280, kHeight = 720, kDungeons = 7;
  data.OpenRegionsUpTo(kDungeons);
  // A new draw lists enough missions that the list scrolls.
  data.missionCountdown = 1;
  Play("wait 1.1");
  OpenMap();
  UIMisson* map = UIMisson::Self();
  Node* mark = map->find("mButton1")->parent();
  mark->run(
      act::repeatForever(act::sequence({act::opacityTo(0.3f, 255), act::opacityTo(0.3f, 40)})));

  engine::SoftDevice device(kWidth, kHeight);
  ASSERT_TRUE(device.held());
  std::optional<engine::Canvas> window(&device);
  window->presentsKeepTarget();
  window->setHoldStill(true);
  engine::Picture* fresh =
      device.makePicture(SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
  ASSERT_NE(fresh, nullptr);
  const engine::Rect stage = engine::Director::instance().visibleRect();
  const engine::Rect pixels{0, 0, kWidth, kHeight};
  // The window's alpha is read as opaque; what the colours hold is compared.
  const auto read = [&] {
    std::vector<std::uint32_t> shown(static_cast<std::size_t>(kWidth) * kHeight);
    device.readPixels(nullptr, SDL_PIXELFORMAT_RGBA32, shown.data(), kWidth * 4);
    for (std::uint32_t& pixel : shown) pixel &= 0x00ffffffu;
    return shown;
  };
  const auto paint = [&](engine::Canvas& canvas) {
    device.setDrawColor(24, 16, 10, 255);
    canvas.begin(stage, pixels);
    engine::Director::instance().draw(canvas);
    canvas.end();
    canvas.paint();
  };
  int through = 0;
  const auto frame = [&](const std::string& what) {
    driver->frame();
    paint(*window);
    const std::vector<std::uint32_t> shown = read();
    device.present();
    window->presented();
    through += map->MapPicture().holds();
    engine::Canvas afresh(&device);
    device.setTarget(fresh);
    paint(afresh);
    const std::vector<std::uint32_t> drawn = read();
    device.setTarget(nullptr);
    afresh.letGoOfPictures();
    const auto differing =
        std::ranges::count_if(std::views::iota(std::size_t{0}, shown.size()),
                              [&](std::size_t i) { return shown[i] != drawn[i]; });
    EXPECT_EQ(differing, 0) << what << ", the map at " << map->find("mBg")->position().x << ", "
                            << map->find("mBg")->position().y;
  };

  const WindowPixels::Stroke strokes[] = {
      {"against the left edge", {6, 0}, 3},
      {"left", {-6, 0}, 5},
      {"up", {0, 6}, 3},
      {"down", {0, -6}, 3},
      {"diagonally", {-6, -6}, 3},
      {"against the bottom edge", {0, 120}, 4},
      {"against the top edge", {0, -120}, 4},
      {"from the top edge to the bottom one, in whole steps", {0, 6}, 55},
      {"back up to the top edge, in whole steps", {0, -6}, 55},
      {"far left", {-90, 0}, 8},
      {"to the right edge", {-200, 0}, 6},
      {"right, in small steps", {1, 0}, 4},
      {"far right, from the right edge", {30, 0}, 25},
      {"back to the right edge", {-200, 0}, 4},
      {"held still", {0, 0}, 10},
  };
  Vec2 finger = WindowPixels::DragThrough({700, 300}, strokes, frame);
  frame("let go");
  EXPECT_GT(through, 40);
  // Painted whole as it is first taken and at an edge, and else moved on: the band that comes in
  // down the left as the map is dragged right, left unpainted, shows no wrong pixel here, but the
  // picture's canvas then paints the moved-on picture whole.
  EXPECT_LE(map->MapPicture().paintedWhole(), 4);
  // Once the hand has rested a while the map is drawn as ever, and its picture goes.
  for (int i = 0; i < 200; ++i) frame("resting");
  EXPECT_FALSE(map->MapPicture().holds());

  // The list of missions dragged over the map, which stays, and let go to glide on.
  through = 0;
  auto* list = map->find<engine::ScrollView>("mContainer");
  const float listWas = list->offset().y;
  finger = list->stageBox().center();
  engine::Director::instance().touchBegan(finger);
  frame("the list pressed");
  for (const float step : {6.f, 6.f, 6.f, 6.f, -6.f, -6.f, 12.f, 12.f, 12.f}) {
    finger.y += step;
    engine::Director::instance().touches().move(finger);
    frame("the list dragged");
  }
  // Within its ends, by the hand's whole steps.
  EXPECT_EQ(list->offset().y, listWas + 48.f);
  // The finger rests before it lifts: a list gliding to a stop is held where it was by a window
  // until it has moved half a pixel.
  for (int i = 0; i < 10; ++i) frame("the list held");
  engine::Director::instance().touches().end(finger);
  for (int i = 0; i < 10; ++i) frame("the list let go");
  EXPECT_EQ(list->offset().y, listWas + 48.f);
  EXPECT_GT(through, 20);

  device.destroy(fresh);
  window.reset();
  engine::Texture::releaseAll();
}
