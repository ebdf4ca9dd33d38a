/*
 * Plays a newly founded town's tutorial from start to end and at its edges: by taps, by Enter
 * alone, with quits, with long pauses and with the gift refused. A test typically founds a town,
 * obeys the advisor until a named step opens, then compares the game's data or the screen with
 * what should stand there by then. Obeying moves the tutorial forward, so the steps a test names
 * must come in the tutorial's own order. Two of the tests are played at two window widths.
 */
#include "Classes/Config/GameIds.h"
#include "Classes/Config/UIYinDaoHelper.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/UI/Guide/InitHero/UIZengSongHero0.h"
#include "Classes/UI/Guide/RecruitSteps.h"
#include "Classes/UI/Guide/UIYinDao.h"
#include "Classes/UI/Pay/UIPayResult.h"
#include "engine/base/Random.h"
#include "tests/support/DebugLines.h"
#include "tests/ui/NewTownTest.h"

namespace {

class TutorialTest : public NewTownTest {
 protected:
  // The random source is global, and RefuseOffer puts it back on its last line, which a failed tap
  // skips by throwing. Clearing it here keeps a fixed draw from leaking into the next test.
  void TearDown() override {
    engine::Random::rules().setSource(nullptr);
    NewTownTest::TearDown();
  }

  // The draw decides whether the advisor makes another offer.
  void RefuseOffer(bool sheInsists) {
    // While the tap plays, this source answers the rules' draws with one number: at 0.99 she
    // insists, at 0.0 she gives in. It stays set through the frames the tap runs, so it must not
    // be left in place for the play that follows.
    engine::Random::rules().setSource([sheInsists] { return sheInsists ? 0.99 : 0.0; });
    Play("tap UIGuideMissonStep4.OnNo");
    engine::Random::rules().setSource(nullptr);
  }

  static int Population() { return EntityManager::Instance().GetCount(); }
};

// Written as a driver script writes a target, "Class.Name", with nth counted from 1 among the
// controls of that name.
struct Pointed {
  std::string control;
  int nth = 1;
};

// What each hole must show, in order. Which card is the last candidate's depends on the draw.
const std::string kLastCandidate = "the last candidate";
// One entry is used up per hole, so a control pointed at twice running, as UITeam2.OnBtnState is,
// stands here twice, and a step that merely speaks has no entry. A hole added to the tutorial
// needs its entry at the same place in this list.
const std::vector<Pointed> kPointedAt{
    {"MainTown.OnBtn02"},
    {"UIAssociationl.OnHero"},
    {"UIHero.OnRecruit"},
    {"UIHeroRecruit.OnCoinRefresh"},
    {"UIHeroRecruitItem.OnClick"},
    {"UIHeroRecruitSelect.OnSelect"},
    {"UIHeroRecruit.OnMoneyRefresh"},
    {kLastCandidate},
    {"UIHeroRecruitSelect.OnSelect"},
    {"UIHeroRecruit.OnBack"},
    {"UITownBottomMenuNew.OnBattleMap"},
    {"UIMissonDot.OnClick"},
    {"UIMissonAward.OnClick"},
    {"UIMissonGarrison.OnEdit"},
    {"UITeamHeroGroup.mBg2"},
    {"UITeam2.OnBtnState"},
    {"UITeam2.OnBtnState"},
    {"UITeam2.back"},
    {"UIMissonGarrison.OnClick"},
    {"UIMissonGarrisonView.OnGoTaskClick"},
    {"UIMisson.back"},
    {"MainTown.OnBtn01"},
    {"UISceneBuild08.OnBuilding"},
    {"UIBuildingItem.OnBuilding"},
    {"UISceneBuild08.back"},
    {"UITownBottomMenuNew.OnClick", 5},
    {"UIShopWeapon.OnManufacture"},
    {"UIManufacture.OnMaking"},
    {"UIManufactureBatch.OnOk"},
    {"UIManufacture.OnBack"},
    {"UIShopWeapon.OnSale"},
    {"UIHouseBag.OnSale"},
    {"UISetPrice.OnOk"},
    {"UIHouseBag.OnBack"},
    {"UIShopWeapon.OnBack"},
    {"MainTown.OnBtn02"},
    {"UIAssociationl.OnPublishTask"},
    {"UITask.OnBtn0"},
    {"UITaskItem1.OnSelect"},
    {"UITask.OnPublish"},
    {"UITask.OnBack"},
};

// The parameter is the window's width; the height stays at 720.
class TutorialInWindow : public TutorialTest, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialInWindow, EachHoleShowsItsControlAndOnlyATapInItCounts) {
  FoundTown({.size = {GetParam(), 720}});
  for (Pointed pointed : kPointedAt) {
    // Pages without a hole are obeyed until a HoleStep with a target is open. The cast also gives
    // null when no step is open, and the limit of 20 turns a tutorial that has stalled into a
    // failure instead of an endless loop.
    HoleStep* step = nullptr;
    for (int pages = 0; !(step = dynamic_cast<HoleStep*>(OpenStep())) || !step->Target(); ++pages) {
      ASSERT_LT(pages, 20) << "no hole for " << pointed.control;
      Obey();
    }
    SCOPED_TRACE(fmt::format("{} {}", step->className(), step->SubStep()));
    // The loop holds a copy of the entry, so the table keeps its placeholder. As nth counts from
    // 1, the number of candidates is the last card's nth: with three candidates the hole must show
    // the third.
    if (pointed.control == kLastCandidate) {
      pointed = {"UIHeroRecruitItem.OnClick", static_cast<int>(data.recruitCandidates.size())};
    }
    // A tap at the very bottom of the window falls outside the hole. It must neither close the
    // step nor turn its page, so both are compared with what stood before the tap.
    const int subStep = step->SubStep();
    Play("tap 640 2");
    ASSERT_EQ(OpenStep(), step);
    ASSERT_EQ(step->SubStep(), subStep);

    Node& control = drive::findTarget(pointed.control, pointed.nth);
    const Rect box = control.stageBox();
    const Rect hole = step->find("mHole")->stageBox();
    // Two opposite corners inside the hole put the whole control inside it.
    EXPECT_TRUE(hole.contains(box.origin) && hole.contains({box.right(), box.top()}));
    EXPECT_FALSE(step->find("mSpeech")->stageBox().intersects(hole));
    EXPECT_THAT(drive::textFaults(), ::testing::IsEmpty());
    // The step is hidden while the control is probed, so that its own layer does not count as a
    // cover. It must be visible again before Obey acts on it.
    step->setVisible(false);
    EXPECT_TRUE(drive::reachablePoint(control)) << "something lies over the control";
    step->setVisible(true);
    Obey();
  }
  // The last entry's control has been used by now, so a tutorial still running here means it has
  // more to ask than the list holds.
  EXPECT_FALSE(InTutorial());
}

INSTANTIATE_TEST_SUITE_P(OfEitherWidth, TutorialInWindow, ::testing::Values(1280, 1560));

// The label that reads the text, as a ribbon's title has no name of its own.
engine::Node& LabelReading(const std::string& text) {
  engine::Node* found = nullptr;
  RunningScene()->walk([&](engine::Node& node) {
    const auto* label = dynamic_cast<engine::Label*>(&node);
    if (label && label->text() == text) found = &node;
    return !found;
  });
  // The caller gets a reference, so a missing text has to throw; the message names the text that
  // was looked for.
  if (!found) throw drive::Failure("nothing reads \"" + text + "\"");
  return *found;
}

// While the advisor speaks of a thing on the screen, her speech leaves it in view.
TEST_P(TutorialInWindow, TheSpeechLeavesInViewWhatItSpeaksOf) {
  struct Case {
    const char* step;
    int subStep;
    const char* what;
    // A member, or else the caption of a label.
    std::string member;
    // A key for engine::caption rather than the words themselves. One of member and caption is
    // filled in per case, and an empty member selects the caption.
    std::string caption;
  };
  const Case cases[] = {
      {"UIGuideRecruitStep4", 1, "the candidate's name", "UIHeroRecruitSelect.mHeroName", ""},
      {"UIGuideBuildingStep2", 1, "the town's class", "UITownClass.mName", ""},
      {"UIGuideMakeequipStep3", 4, "the price dialog's title", "", "price.title"},
  };
  // The town is founded once for the three cases, which is why they are listed in the order the
  // tutorial reaches them.
  FoundTown({.size = {GetParam(), 720}});
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    ObeyUntil(each.step);
    for (int taps = 0; OpenStep()->SubStep() != each.subStep; ++taps) {
      ASSERT_LT(taps, 10);
      Obey();
    }
    // Thirty frames let the speech and the dialog come to rest before their boxes are compared.
    Play("wait 0.5");
    const engine::Rect speech = OpenStep()->find("mSpeech")->stageBox();
    const engine::Node& shown = each.member.empty() ? LabelReading(engine::caption(each.caption))
                                                    : drive::findTarget(each.member, 1);
    EXPECT_FALSE(speech.intersects(shown.stageBox()));
  }
}

TEST_F(TutorialTest, LeavesAWorkingTownAndDoesNotComeBack) {
  FoundTown();
  // Read before the first step is obeyed, so that the difference below is what the tutorial itself
  // has cost.
  const auto diamonds = data.diamonds;
  ObeyUntil("UIGuideMakeequipStep4");
  EXPECT_EQ(Population(), 15);
  // Slots are counted by a positive id, so an unfilled slot does not count towards the five.
  EXPECT_EQ(std::ranges::count_if(data.TeamSlots(0), [](int id) { return id > 0; }), 5);
  EXPECT_EQ(data.GetBuildingLev(BuildingId::kWeaponShop), 1);
  EXPECT_EQ(diamonds - data.diamonds, 104);
  EXPECT_THAT(data.shelves,
              ::testing::Contains(::testing::Pair(::testing::_, ::testing::SizeIs(1))));
  ObeyUntil("UIGuideTaskStep2");
  for (int tap = 0; tap < 4; ++tap) Obey();
  Play("expect-text 0/10");
  // With no step named, the rest of the tutorial is played to its end.
  ObeyUntil();

  // Coming back after a quit shows that the end of the tutorial was saved, and not just remembered
  // by the running game.
  QuitAndReturn();
  EXPECT_FALSE(InTutorial());
}

// The tutorial followed by Enter alone, wherever the advisor speaks or points: her words move on,
// the control she points at does its work, her gift is taken, and the town comes out as a tap's.
TEST_F(TutorialTest, EnterAloneFollowsTheAdvisorToTheEnd) {
  FoundTown();
  for (int keys = 0; InTutorial(); ++keys) {
    ASSERT_LT(keys, 150) << "stuck at " << (OpenStep() ? OpenStep()->className() : "the gift");
    DismissMissionNews();
    // No step is open while the gift's window is up, so no key is sent then; the test waits for
    // that window to close by itself.
    if (!OpenStep()) {
      Play("until-no UIZengSongHero0");
      continue;
    }
    Play("key Return\nwait 0.1");
  }
  EXPECT_EQ(std::ranges::count_if(data.TeamSlots(0), [](int id) { return id > 0; }), 5);
  EXPECT_EQ(data.GetBuildingLev(BuildingId::kWeaponShop), 1);
  EXPECT_THAT(data.shelves,
              ::testing::Contains(::testing::Pair(::testing::_, ::testing::SizeIs(1))));
}

// The steps reach the screens through their handlers, or do a handler's work themselves; either
// way the handler's line is written as a tap writes it. The price dialog's Ok writes none, nor
// does the dispatch's go. A list of adventurers built again writes its cells' clicks.
TEST_F(TutorialTest, TheStepsCallTheScreensHandlersWhichWriteTheirNames) {
  FoundTown();
  DebugLines log;
  // The log listens after the town is founded, so the founding's own lines stay out of the
  // comparison.
  const auto& lines = log.heard([&] { ObeyUntil(); });
  EXPECT_TRUE(DebugLines::Wrote(
      lines,
      {"OnClick",    "OnBtn02",     "OnHero",         "OnAddHero", "OnCoinRefresh", "OnClick",
       "OnSelect",   "OnClick",     "OnMoneyRefresh", "OnClick",   "OnSelect",      "OnClick",
       "OnClick",    "OnBattleMap", "OnToRightClick", "OnClick",   "OnClick",       "OnClick",
       "OnEdit",     "OnBtnState",  "OnBtnState",     "OnClick",   "OnBtn01",       "OnBuilding",
       "OnBuilding", "OnBtn05",     "OnBtn0",         "OnMaking",  "OnOk",          "OnOk",
       "OnSale",     "OnBtn02",     "OnBtn0",         "OnSelect",  "OnPublish"},
      {"OnBtn0[0-9]", "OnBtn1[0-9]", "OnGroup[0-9]", "OnPublishTask", "OnManufacture",
       "OnGoTaskClick"}));
}

TEST_F(TutorialTest, SurvivesAReaderSoSlowThatTheMissionEndsMeanwhile) {
  FoundTown();
  ObeyUntil("UIGuideMissonStep4");
  for (int pages = 0; InTutorial(); ++pages) {
    ASSERT_LT(pages, 40);
    // Fifteen seconds are 900 frames of game time before each page is obeyed, enough for the
    // town's own events to overtake the advisor.
    driver->wait(15);
    Obey();
  }
  EXPECT_FALSE(IsLessonDue(TutorialLesson::Manufacture));
  EXPECT_TRUE(data.IsHasTask(-1));
}

// Quitting in the middle of recruiting must undo it: gold, diamonds and population stand as at the
// founding. Had the spending been kept, the lesson's second run would start with less than it was
// written for.
TEST_F(TutorialTest, RecruitingStartsAfreshAfterAQuit) {
  FoundTown();
  ObeyUntil("UIGuideRecruitStep7");
  QuitAndReturn();
  Play("expect UIGuideRecruitStep0");
  EXPECT_EQ(data.gold, 50'000);
  EXPECT_EQ(data.diamonds, 500);
  EXPECT_EQ(Population(), 0);
  ObeyUntil("UIGuideMissonStep0");
  EXPECT_EQ(Population(), 2);
}

// The tutorial is broken off once in each of four later lessons and taken up again in the same
// town. The end must match an unbroken run, so a repeated lesson may not add people or build
// twice.
TEST_F(TutorialTest, EachLaterLessonCanBeBrokenOffAndTakenAgain) {
  FoundTown();
  for (const char* step : {"UIGuideMissonStep3", "UIGuideBuildingStep2", "UIGuideMakeequipStep3",
                           "UIGuideTaskStep2"}) {
    ObeyUntil(step);
    QuitAndReturn();
    ASSERT_TRUE(InTutorial()) << step;
  }
  ObeyUntil();
  EXPECT_EQ(Population(), 15);
  EXPECT_EQ(std::ranges::count_if(data.TeamSlots(0), [](int id) { return id > 0; }), 5);
  EXPECT_EQ(data.GetBuildingLev(BuildingId::kWeaponShop), 1);
  EXPECT_TRUE(data.IsHasTask(-1));
}

TEST_F(TutorialTest, AStepWithNoCandidateToPointAtCanBePassed) {
  Start();
  // With the list empty the step has no card to point at, so a tap in the middle of the screen
  // must lead on to the next step; otherwise the player would be held there.
  data.recruitCandidates.clear();
  Play("tap UITown.OnAddHero");
  UIGuideRecruitStep3::Open();
  Play("expect-text Nobody has answered\ntap 640 400\nexpect UIGuideRecruitStep4");
}

TEST_F(TutorialTest, TheFreeSearchsRimLeavesItsTimerClear) {
  for (const int language : {2, 0}) {
    SCOPED_TRACE(language);
    // The language is applied at launch, so each one needs a launch of its own.
    Start({.language = language, .town = drive::Driver::Town::Mid});
    Play("tap UITown.OnAddHero\nuntil UIHeroRecruit");
    UIGuideRecruitStep2::Open();
    Play("wait 0.5");
    const Rect rim = drive::findTarget("UIGuideClick.mRim", 1).stageBox();
    EXPECT_TRUE(rim.intersects(drive::findTarget("UIHeroRecruit.OnCoinRefresh", 1).stageBox()));
    EXPECT_FALSE(rim.intersects(drive::findTarget("UIHeroRecruit.mRecruitTime", 1).stageBox()));
  }
}

TEST_F(TutorialTest, RefusingTheGiftLeadsStraightToBuilding) {
  FoundTown();
  ObeyUntil("UIGuideMissonStep4");
  Obey();
  Play("tap 640 400\nexpect-text Shall I let them in?");
  // The draw is fixed at 0.0, so she gives in at this refusal and the next tap on the same button
  // leads to building.
  RefuseOffer(false);
  Play("expect-text As You Wish\ntap UIGuideMissonStep4.OnNo\nexpect UIGuideBuildingStep1");
  EXPECT_EQ(Population(), 5);
  EXPECT_FALSE(IsLessonDue(TutorialLesson::MissionReward));
}

TEST_F(TutorialTest, TheGiftReturnsAloneAndGrowsWithEachRefusal) {
  for (const auto& [refusals, gold] : {std::pair{1, 5000}, {2, 10'000}}) {
    // The game must be stopped before its data folder is emptied, and the folder must be empty for
    // the second round to found a new town instead of returning to the first.
    Stop();
    std::filesystem::remove_all(folder.path());
    FoundTown();
    ObeyUntil("UIGuideMissonStep4");
    QuitAndReturn();
    Play("tap UIGuideMissonStep4.OnNo");
    // The tap before this loop is not among the counted refusals. Each refusal she does not accept
    // adds 5,000 gold: one gives 5,000 and two give 10,000.
    for (int i = 0; i < refusals; ++i) RefuseOffer(true);
    const auto before = data.gold;
    Play("tap UIGuideMissonStep4.OnYes\nexpect UIZengSongHero0");
    EXPECT_EQ(data.gold - before, gold);
    Play("until UIGuideBuildingStep1");
  }
}

TEST_F(TutorialTest, TheNewestFiveWalkInTheGiftsWindowInOrder) {
  FoundTown();
  ObeyUntil("UIGuideMissonStep4");
  Play("tap UIGuideMissonStep4.OnNo\ntap UIGuideMissonStep4.OnYes\nexpect UIZengSongHero0");
  // The entities are read from the last one backwards, and a figure's tag is its entity's key, so
  // mPos0 must hold the newest and mPos5 the fifth newest.
  auto newest = EntityManager::Instance().Entities().rbegin();
  for (const char* place : {"mPos0", "mPos1", "mPos3", "mPos4", "mPos5"}) {
    const Node* figure = UIZengSongHero0::Self()->find(place)->childByTag(newest->first);
    ASSERT_TRUE(figure) << place;
    // The newly arrived have no place on the map yet, so each stands where the layout walks it.
    EXPECT_EQ(figure->position(), Vec2{}) << place;
    ++newest;
  }
}

TEST_F(TutorialTest, TheBuildingLessonLiesOverWhatCameInDuringTheArrival) {
  FoundTown();
  ObeyUntil("UIGuideMissonStep4");
  Play("tap UIGuideMissonStep4.OnNo\ntap UIGuideMissonStep4.OnYes\nexpect UIZengSongHero0");
  // Stands for a window that opens over the town while the gift is still showing.
  RunningScene()->addChild(UIPayResult::createNode());
  Play("until UIGuideBuildingStep1");
  // The driver refuses to tap a covered control, so the failure proves that the lesson lies on
  // top.
  EXPECT_THROW(Play("tap UIPayResult.OnClose"), drive::Failure);
}

TEST_F(TutorialTest, TheSpeechBoxIsOffButWouldSayItsLinesOnce) {
  constexpr TipGroup kResearchLines = TipGroup::kResearch;
  Start();
  UIYinDao::ShowYinDao(RunningScene(), kResearchLines, 0);
  Play("expect-no UIYinDao");

  // The first showing goes through the group's lines, one tap to a line. That marks the group as
  // seen, so the same call made again must open nothing.
  UIYinDao::ShowUnlessSeen(RunningScene(), kResearchLines, 0);
  for (const std::string& line : UIYinDaoHelper::tip10)
    Play("expect-text " + line + "\ntap 640 400");
  UIYinDao::ShowUnlessSeen(RunningScene(), kResearchLines, 0);
  Play("expect-no UIYinDao");
}

}  // namespace
