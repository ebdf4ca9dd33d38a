/*
 * Checks how the mission list is filled, refreshed and cleared, and what a team's fees come to, on
 * the town data the fixture holds. A test sets building levels first, since the offers drawn
 * depend on them, then refreshes the list and reads the slots back. Slot 0 carries the story
 * mission and the later slots the side missions. Expedition ends are compared with the fixture's
 * clock, which a test moves by hand.
 */
#include <set>

#include "Classes/Config/MissionTables.h"
#include "Classes/Data/MissionRules.h"
#include "Classes/FSM/Dispatch.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/TeamWages.h"
#include "tests/support/RulesTest.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class Missions : public RulesTest {
 protected:
  void BuildEverything(int level) {
    for (int id = BuildingId::kTownHall; id <= BuildingId::kSkillUnion; ++id) {
      data.buildings[id].level = level;
    }
  }

  // Slot 0 is skipped as the story mission's, and missions already won or under way are left out,
  // so the length can change from one refresh to the next.
  std::vector<int> SideOffers() const {
    std::vector<int> ids;
    for (const MissionSlot& slot : std::span(data.missionList).subspan(1)) {
      if (slot.id != kEmptySlot && slot.state == MissionState::kOffered) ids.push_back(slot.id);
    }
    return ids;
  }
};

TEST_F(Missions, WinningAStoryMissionOffersTheNext) {
  BuildEverything(1);
  RefreshMisson(data.missionList);
  EXPECT_EQ(data.missionList[0], (MissionSlot{1011, MissionState::kOffered}));

  data.SetMissonState(1011, MissionState::kWon);
  EXPECT_EQ(data.GetMissonState(1011), MissionState::kWon);
  EXPECT_FALSE(data.IsCanAccecpt(1011));
  RefreshMisson(data.missionList);
  EXPECT_EQ(data.missionList[0].id, 1012);
  EXPECT_EQ(data.GetMissonState(1011), MissionState::kNotListed);
}

TEST_F(Missions, OneUnderWayMovesUpAndLeavesTheListWhenItEnds) {
  BuildEverything(3);
  RefreshMisson(data.missionList);
  // Taking the last offer makes the move to slot 1 visible; the first one could be standing there
  // already.
  const int running = SideOffers().back();
  data.SetMissonState(running, 3);
  data.SetMissonState(1011, 0);

  RefreshMisson(data.missionList);
  EXPECT_EQ(data.missionList[0], (MissionSlot{1011, 0}));
  EXPECT_EQ(data.missionList[1], (MissionSlot{running, 3}));
  EXPECT_EQ(data.missionList.size(), 25u);

  // Setting a running side mission back to kOffered takes it off the list at once, with no refresh
  // in between.
  data.SetMissonState(running, MissionState::kOffered);
  EXPECT_EQ(data.GetMissonState(running), MissionState::kNotListed);
}

TEST_F(Missions, AGrownTownIsMostlyOfferedItsOwnLevelButStillTheFirst) {
  BuildEverything(8);
  for (const auto& [id, mission] : missonConfigMgr::Instance()) data.missionRecord[id] = 1;
  std::map<int, int> rows, offered;
  for (const auto& [id, mission] : missonConfigMgr::Instance()) ++rows[mission.buildingLevel];

  for (int refresh = 0; refresh < 200; ++refresh) {
    RefreshMisson(data.missionList);
    const std::vector<int> ids = SideOffers();
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_TRUE(ids.size() >= 3 && ids.size() <= 8) << ids.size();
    for (int id : ids) ++offered[missonConfigMgr::Instance().Get(id).buildingLevel];
  }
  const int top = rows.rbegin()->first;
  EXPECT_GT(offered[1], 0);
  // Compares offers per configured mission without dividing: offered[top] / rows[top] must be more
  // than twice offered[1] / rows[1].
  EXPECT_GT(offered[top] * rows[1], 2 * offered[1] * rows[top]);
}

TEST_F(Missions, TimeAwayIsChargedAgainstTheCountdown) {
  // Time beyond the end is carried into later countdowns: 100 - 2000 is -1900, and 3600 more gives
  // 1700. Hitting the end exactly leaves 0.
  for (auto [elapsed, left] : {std::pair{40, 60}, {100, 0}, {2000, 1700}}) {
    data.missionCountdown = 100;
    UpdateMissonRefreshTime(elapsed);
    EXPECT_EQ(data.missionCountdown, left);
  }
}

TEST_F(Missions, ClearingDisbandsTheTeamsButKeepsTheRecord) {
  Hero& member = AddHero();
  member.hireTimer = Hero::kInPlayerTeam;
  data.TeamSlots(2)[4] = member.ID();
  EXPECT_EQ(data.GetTeamIndex(member.ID()), 2);
  data.SetMissonState(1011, MissionState::kWon);
  data.expeditions[member.ID()] = {1, kStartTime + 5};

  Dispatch::ClearMisson(false);
  EXPECT_FALSE(member.IsEmployed());
  EXPECT_EQ(data.GetFirstHero(2), kEmptySlot);
  EXPECT_EQ(data.GetMissonState(1011), MissionState::kOffered);
  EXPECT_THAT(data.expeditions, IsEmpty());
  EXPECT_TRUE(data.IsCanAccecpt(1012));
}

TEST_F(Missions, ExpeditionsEndByTheWallClock) {
  data.expeditions = {{4, {1, kStartTime + 5}}, {9, {1, kStartTime + 50}}};
  now += 5;
  EXPECT_THAT(data.UpdateOfflineMap(), ElementsAre(4));
  // Of the 50 seconds 5 have passed, so 45 are returned; the same call again finds no expedition
  // for 9 and returns 0.
  EXPECT_EQ(data.UpdateOfflineMap(9, true), 45);
  EXPECT_EQ(data.UpdateOfflineMap(9, true), 0);
}

TEST_F(Missions, FeesAreChargedPerMemberAndNeverForTheIdle) {
  data.buildings[BuildingId::kTownHall].level = 3;
  Hero& leader = AddHero();
  Hero& member = AddHero();
  leader.level = 10;
  member.level = 5;
  data.TeamSlots(1)[0] = leader.ID();
  data.TeamSlots(1)[8] = member.ID();

  int total = 0;
  std::map<int, int> shares;
  Helper::CalTeamNeedCoin(1, total, shares);
  EXPECT_EQ(total, 438);
  EXPECT_THAT(shares, ElementsAre(Pair(leader.ID(), 101), Pair(member.ID(), 73)));

  EXPECT_EQ(Helper::CalTeamNeedCoin(leader.leaderId), 0);
  leader.leaderId = member.leaderId = leader.ID();
  // The fee is 0 until both heroes carry the leader's id; then it is 87, half of the shares 101 +
  // 73.
  EXPECT_EQ(Helper::CalTeamNeedCoin(leader.ID()), 87);
}

}  // namespace
