/*
 * Plays the game's clock, and the credit for time spent away, against a server time that the tests
 * move by hand through `now`. RunFor starts a run and lets seconds pass in it, while a jump of
 * `now` between two runs stands for time away. Keys saved for a slot must be in place before
 * RunFor, and the results are read back from the same store. The calendar helpers and the notice
 * to update are tried here as well.
 */
#include <cstdint>
#include <limits>

#include "Classes/Data/ArchivedKeys.h"
#include "Classes/Util/Calendar.h"
#include "Classes/Util/SdkHelper.h"
#include "Classes/Util/TimeHelper.h"
#include "Classes/Util/UserData.h"
#include "engine/base/Files.h"
#include "engine/base/MessageBox.h"
#include "engine/storage/Settings.h"
#include "engine/text/Captions.h"
#include "tests/support/OnlineTest.h"

namespace {

using Helper::GetIntData;
using Helper::SetIntData;
using Helper::TimeHelper;

class GameClockTest : public OnlineTest {
 protected:
  void RunFor(int seconds) {
    StartNewRun();
    // Called for its effect, the result being dropped: the clock has to exist before the seconds
    // pass.
    TimeHelper::Instance();
    Wait(seconds);
  }
};

TEST_F(GameClockTest, SlotsKeepTheirKeysApart) {
  for (int slot = 0; slot < UserData::kSlotCount; ++slot) {
    UserData::LoadArchive(slot);
    UserData::SetIntValue("Init", slot + 10);
  }
  // The arguments are key, slot and value, so this writes slot 1's b_YD4 while slot 2 stays the
  // loaded one. The delete that follows therefore falls on c_Init and leaves the other slots' Init
  // alone.
  SetIntData("YD4", 1, 3);
  UserData::deleteValueForKey("Init");
  EXPECT_EQ(GetIntData("Init", 0, -1), 10);
  const auto& stored = engine::Settings::instance().values();
  using testing::Pair;
  EXPECT_THAT(stored, testing::IsSupersetOf({Pair("Init", "10"), Pair("b_Init", "11"),
                                             Pair("b_YD4", "3"), Pair("lastArchiveID", "2")}));
  EXPECT_FALSE(stored.contains("c_Init"));
}

TEST_F(GameClockTest, CountsByItselfAndFollowsTheServerEveryMinute) {
  unreachable = {"serverTime"};
  RunFor(10);
  // Only the server's time jumps. Without an answer from it the clock keeps to the ten seconds it
  // has counted itself.
  now += 5000;
  EXPECT_FALSE(TimeHelper::Instance().IsHasNetwork());
  EXPECT_EQ(TimeHelper::Instance().GetTime(), kStartTime + 10);

  unreachable.clear();
  Wait(55);
  EXPECT_TRUE(TimeHelper::Instance().IsHasNetwork());
  EXPECT_EQ(TimeHelper::Instance().GetTime(), now);
}

TEST_F(GameClockTest, TimeAwayIsCreditedOnceAndSurvivesARunWithoutAServer) {
  SetIntData("YD4", 1, 3);
  SetIntData("offlineTime", 1, 100);
  SetIntData("delOfflineTime", 1, 0);
  RunFor(600);
  now += 3600;
  RunFor(130);
  // 100 saved before plus the 3600 between the runs; the 600 and 130 seconds played are not
  // credited.
  EXPECT_EQ(GetIntData("offlineTime", 1, -1), 3700);

  now += 1000;
  unreachable = {"serverTime"};
  RunFor(30);
  unreachable.clear();
  Wait(60);
  // A server that answers only later in the run brings no credit yet.
  EXPECT_EQ(GetIntData("offlineTime", 1, -1), 3700);
  now += 200;
  RunFor(0);
  // 3700 + 1000 + 200: the absence that ended without a server is made good at the next start, and
  // the 90 seconds played in between stay out of it.
  EXPECT_EQ(GetIntData("offlineTime", 1, -1), 4900);
  EXPECT_EQ(GetIntData("lastServerTime", 0, -1), -1) << "slot 0 is still in the tutorial";
  EXPECT_FALSE(engine::Settings::instance().hasUnflushedChanges());
}

// A town first settled at the clock's 0 has a time like any other, and its next time away counts.
TEST_F(GameClockTest, TimeAwayCountsFromATownFirstSettledAtTheClocksZero) {
  now = 0;
  SetIntData("YD4", 1, 3);
  SetIntData("offlineTime", 1, 100);
  SetIntData("delOfflineTime", 1, 0);
  RunFor(600);
  // The default of -1 tells a saved 0 from a missing key.
  ASSERT_EQ(GetIntData("lastServerTime", 1, -1), 0);
  now += 3600;
  RunFor(130);
  EXPECT_EQ(GetIntData("offlineTime", 1, -1), 3700);
}

// Ints stop at 2147483647, on 19 January 2038: ten years away across it are counted, from a
// time saved before it as an int.
TEST_F(GameClockTest, TimeAwayAcrossJanuary2038IsCounted) {
  now = 2'000'000'000;
  SetIntData("YD4", 1, 3);
  SetIntData("offlineTime", 1, 100);
  SetIntData("delOfflineTime", 1, 0);
  RunFor(600);
  // The time kept is that of the run's start, not of its 600th second.
  EXPECT_EQ(engine::Settings::instance().getString("b_lastServerTime"), "2000000000");
  // Ten years of 365.25 days. The second run starts at 2,000,000,000 + 600 + 315,576,000 =
  // 2,315,576,600, past the largest int.
  now += 315'576'000;
  RunFor(10);
  EXPECT_EQ(GetIntData("offlineTime", 1, -1), 100 + 315'576'000);
  EXPECT_EQ(TimeHelper::Instance().GetTime(), 2'315'576'610);
  EXPECT_EQ(engine::Settings::instance().getString("b_lastServerTime"), "2315576600");
}

// Days in the player's time zone follow one another out to the clock's ends. Some 2^55 seconds on,
// a year's days outgrew an int; past some 2^60 the C library has no year at all, and the day was
// reckoned from the one it left behind. There a date shows blank.
TEST(Calendar, DaysFollowOneAnotherOutToTheClocksEnds) {
  using Limits = std::numeric_limits<std::int64_t>;
  constexpr std::int64_t kFar = std::int64_t{1} << 55, kBeyond = std::int64_t{1} << 60;
  // Kept in ascending order, because each time's day is compared with that of the entry before it.
  const std::int64_t times[] = {Limits::min(), -kBeyond,      -kFar,         0,
                                1'800'000'000, 2'147'483'647, 2'147'483'648, 4'102'444'800,
                                kFar,          kBeyond,       Limits::max()};
  for (std::size_t i = 0; i < std::size(times); ++i) {
    // Times before 1970 must land between 0 and 86399 too, where a plain remainder would be
    // negative.
    const int daySeconds = Helper::GetDaySeconds(times[i]);
    EXPECT_TRUE(daySeconds >= 0 && daySeconds < 24 * 60 * 60) << times[i];
    if (i > 0) {
      EXPECT_LE(Helper::GetDays(times[i - 1]), Helper::GetDays(times[i])) << times[i];
    }
  }
  constexpr std::int64_t kLastIntSecond = 2'147'483'647, kDay = 24 * 60 * 60;
  EXPECT_EQ(Helper::GetDays(kLastIntSecond + kDay), Helper::GetDays(kLastIntSecond) + 1);
  EXPECT_LT(Helper::GetDays(kFar), Helper::GetDays(kFar + kDay));
  EXPECT_EQ(Helper::ToTimeString(Limits::max()), "");
  EXPECT_EQ(Helper::ToTimeString(-kBeyond), "");
  // This is 30 June 2100, 00:53 UTC. The day depends on the player's time zone, but it is June in
  // all of them.
  EXPECT_THAT(Helper::ToTimeString(4'118'000'000), testing::StartsWith("2100/06/"));
}

TEST_F(GameClockTest, ATownBackedUpInItsFirstRunHasNotBeenAwaySince1970) {
  UserData::SetIntValue("YD4", 3);
  data.Save();
  ASSERT_TRUE(SlotKey::LoadArchive(SlotKey::MakeArchive()));
  RunFor(10);
  // A missing time read as 0 would credit all the seconds since 1970.
  EXPECT_EQ(UserData::GetIntValue("offlineTime", 0), 0);
  EXPECT_GE(UserData::GetIntValue("lastServerTime", 0), kStartTime);
}

TEST_F(GameClockTest, OnlyARetiredVersionIsNagged) {
  SdkHelper::Instance().CheckVersion();
  Wait(4);
  EXPECT_FALSE(engine::takeMessage());

  engine::Files::instance().setRoots({"assets"});
  engine::Events::instance().post("versionMsg", R"({"reCode":200,"data":{"version":2911}})");
  // The message is due three seconds after the event: none after two, one after the third.
  Wait(2);
  EXPECT_FALSE(engine::takeMessage());
  Wait(1);
  const auto nag = engine::takeMessage();
  ASSERT_TRUE(nag);
  EXPECT_EQ(nag->text, "This version of the game is too old. Please update to the newest one.");
  // Once: shown again and again it covered the buttons.
  Wait(10);
  EXPECT_FALSE(engine::takeMessage());
  // Undone here, captions included, so that the next test does not inherit the texts of this one.
  engine::Files::instance().setRoots({});
  engine::Captions::instance().forget();
}

}  // namespace
