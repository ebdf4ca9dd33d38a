/*
 * Plays a town's return after time away, and the choice of the lesson at which an unfinished
 * tutorial resumes. The catch-up tests store the seconds away in UserData and start the loop's
 * catch-up, which is refused until a server time has been posted; they then drain ReplayStep and
 * read the report. The tutorial tests mark steps as done and ask ResumeTutorial for the next
 * lesson, a call that also resets gold, adventurers and missions.
 */
#include "Classes/Config/TuningTables.h"
#include "Classes/Config/UIYinDaoHelper.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/Town/TutorialResume.h"
#include "Classes/Util/TimeHelper.h"
#include "Classes/Util/UserData.h"
#include "tests/rules/TownFixture.h"

using testing::ElementsAre;
using testing::Pair;

namespace {

class TimeAway : public TownFixture {
 protected:
  TimeAway() { SaveAndReload(); }

  // The TimeHelper instance is fetched before the event is posted, since a helper that does not
  // exist yet cannot hear it.
  static void ReachServer() {
    Helper::TimeHelper::Instance();
    engine::Events::instance().post(
        "serverTime", fmt::format(R"({{"reCode":200,"data":{{"timestamp":{}}}}})", kStartTime));
  }

  bool ComeBackAfter(int seconds) {
    UserData::SetIntValue("offlineTime", seconds);
    return loop.StartCatchUp(false);
  }
};

TEST_F(TimeAway, TwoHoursAreReplayedOnceAndReported) {
  ReachServer();
  Hero& sleeper = Adventurer(5);
  sleeper.churchTime = 10'000;
  sleeper.hireTimer = Hero::kHired;
  Visit::Become<InChurch>(&sleeper);
  NewTown::InitHero(10, 10, 5, false);
  const int gold = data.gold;

  ASSERT_TRUE(ComeBackAfter(7200));
  // 7200 s away count as 5040, or 70 percent. 54 minutes (3240 s) are granted at once and the
  // other 1800 s are replayed, which is what the sleeper's church time loses.
  EXPECT_EQ(loop.Report().trueOfflineTime, 5040);
  EXPECT_GT(data.gold, gold) << "54 minutes are granted at once";
  EXPECT_EQ(loop.Progress(), 0.1f);
  loop.Tick(100);
  // The tick counts as the first of the ten steps.
  int steps = 1;
  while (loop.ReplayStep()) ++steps;

  EXPECT_EQ(steps, 10);
  EXPECT_EQ(sleeper.churchTime, 10'000 - 1800);
  EXPECT_EQ(loop.Report().newCoin, data.gold - gold);
  EXPECT_GT(loop.Report().newLog1, 0);
  EXPECT_FALSE(loop.StartCatchUp(false));
}

TEST_F(TimeAway, TheVaultKeepsItsCapWithNoScreenAndAfterTheReportHasCountedTheGain) {
  data.gold = data.MaxCoin() + 500;
  loop.Tick(TownLoop::kInterval);
  EXPECT_EQ(data.gold, data.MaxCoin()) << "a tick";

  ReachServer();
  NewTown::InitHero(10, 10, 5, false);
  ASSERT_TRUE(ComeBackAfter(7200));
  ASSERT_GT(data.gold, data.MaxCoin()) << "the minutes granted at once";
  while (loop.ReplayStep()) {
  }
  EXPECT_EQ(data.gold, data.MaxCoin());
  // Gold starts and ends at the cap, so a positive newCoin means the gain was counted before the
  // vault was trimmed.
  EXPECT_GT(loop.Report().newCoin, 0);
}

TEST_F(TimeAway, IsKeptForLaterWhenItEarnsNoCatchUp) {
  EXPECT_FALSE(ComeBackAfter(7200)) << "no server";
  ReachServer();
  EXPECT_FALSE(loop.StartCatchUp(true));
  // A refused start leaves the stored seconds in place.
  EXPECT_EQ(UserData::GetIntValue("offlineTime", 0), 7200);
  EXPECT_FALSE(ComeBackAfter(180));
  EXPECT_TRUE(ComeBackAfter(181));
}

TEST_F(TimeAway, IsCappedThenRaised) {
  ReachServer();
  data.townClassRewards[TownClassReward::kTimeRetrievalPercent] = 50;
  ComeBackAfter(100'000);
  // 43,200 is a cap of 28,800 raised by 50 percent; raising first and capping after would give
  // 28,800.
  EXPECT_EQ(loop.Report().offlineTime, 43'200);
}

TEST_F(TimeAway, ThatIsWorthNothingDoesNotFreezeTheTown) {
  ReachServer();
  float& percent = constvalueConfigMgr::Instance().at("World.JumpTimeP").value;
  const float shipped = std::exchange(percent, 0.f);
  EXPECT_FALSE(ComeBackAfter(7200));
  // The table is shared by the whole run, so its value has to be put back.
  percent = shipped;
  RunUntilIn<PersonWalk>(Adventurer());
}

TEST(OfflineReport, ListsOnlyWhatGrew) {
  // Key 1 grew by 5 - 2 = 3 and key 3 is new with 5; key 2 shrank and key 4 is gone.
  EXPECT_THAT(Helper::DiffMap({{1, 5}, {2, 5}, {3, 5}}, {{1, 2}, {2, 9}, {4, 1}}),
              ElementsAre(Pair(1, 3), Pair(3, 5)));
}

class Tutorial : public TownFixture {
 protected:
  static void Finish(int step) { UserData::SetIntValue(SlotKey::TutorialStep(step), 1); }
};

TEST_F(Tutorial, ResumesAtTheFirstLessonDueAndResetsTheTownForIt) {
  using enum TutorialLesson;
  EXPECT_EQ(ResumeTutorial(), Intro);

  Finish(0);
  Adventurer();
  data.gold = data.diamonds = 7;
  EXPECT_EQ(ResumeTutorial(), Recruit);
  EXPECT_EQ(std::tuple(data.gold, data.diamonds, registry.GetCount()), std::tuple(50'000, 500, 0));

  Finish(1);
  Hero& hero = Adventurer();
  hero.hireTimer = Hero::kInPlayerTeam;
  Visit::Become<InBattle>(&hero);
  // Every slot is filled, so the emptied second slot proves a clearing.
  data.missionList.assign(DataManager::missionSlotCount, MissionSlot{1012, -1});
  EXPECT_EQ(ResumeTutorial(), Mission);
  EXPECT_EQ(data.missionList[0], (MissionSlot{1011, -1}));
  // The lesson's mission is the only one on offer beside it.
  EXPECT_EQ(data.missionList[1], MissionSlot{});
  EXPECT_FALSE(hero.IsEmployed() || IsOutOfTown(hero.Location()));
  EXPECT_EQ(data.gold, 51'000);

  Finish(3);
  EXPECT_EQ(ResumeTutorial(), MissionReward);
  Finish(4);
  // These lessons follow the weapon shop's level; no step is marked between them.
  for (TutorialLesson lesson : {Building, Manufacture, Order}) {
    EXPECT_EQ(ResumeTutorial(), lesson);
    ++data.buildings[BuildingId::kWeaponShop].level;
  }
}

// The advisor's tips for a screen and the lesson of the same number share one flag, so the
// tips read count as the lesson given.
TEST_F(Tutorial, ReadTipsCountAsTheLessonOfTheirNumber) {
  using enum TutorialLesson;
  const std::pair<TipGroup, TutorialLesson> cases[] = {
      {TipGroup::kWelcome, Intro}, {TipGroup::kHeroes, Recruit}, {TipGroup::kMissions, Mission}};
  for (const auto& [group, lesson] : cases) {
    EXPECT_TRUE(IsLessonDue(lesson)) << static_cast<int>(lesson);
    FinishTips(group);
    EXPECT_FALSE(IsLessonDue(lesson)) << static_cast<int>(lesson);
  }
  EXPECT_TRUE(IsLessonDue(MissionReward));
}

TEST_F(Tutorial, IsSkippedForGoodByAGrownTown) {
  NewTown::InitHero(16, 0, 1, false);
  EXPECT_EQ(ResumeTutorial(), TutorialLesson::None);
  // The default of -1 tells a flag that was never stored from a stored one.
  EXPECT_EQ(UserData::GetIntValue("YD6", -1), 1);
  EXPECT_EQ(UserData::GetIntValue("YD7", -1), -1);
}

}  // namespace
