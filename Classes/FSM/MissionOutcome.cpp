/*
 * Settles a mission when its team is done with it. CompleteMisson checks that the team holds the
 * mission, changes its state and counts the achievement, then splits by kind: an exploration only
 * reports a failure, while a mission goes to WinMission or the failure screen. WinMission opens
 * the dungeon, hands out experience and reputation, and pays the rewards before the win screen is
 * shown.
 */
#include "Classes/FSM/MissionOutcome.h"

#include <algorithm>

#include "Classes/Config/GameIds.h"
#include "Classes/Config/MissionTables.h"
#include "Classes/Data/AchievementHelper.h"
#include "Classes/Data/AdvisorReports.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/Drops.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/Rewards.h"
#include "Classes/View/BattleView.h"

namespace {

// No mission pays more diamonds than this; a larger entry is not paid at all.
constexpr int kMostMissionDiamonds = 20;

void OpenDungeon(int region) {
  // Floor 0 stands for the region as a whole; Hero::MapIndex adds the floor to this key.
  DataManager::Instance().dungeonLayers[MakeLayerCode(region, 0)] = 1;
  BattleView::Instance().UpdateFubenState();
  AdvisorReports::CheckCondition(AdvisorReports::kDungeonOpened, 1,
                                 Hero::MapIndexStr(MakeLayerCode(region, 1), false));
}

// Returns what the win screen is to reveal: it shows the fixed rewards from the table itself.
DropList PayRewards(const missonConfig& mission) {
  const auto promised = mission.Rewards();
  DropList drops;
  for (const Reward& reward : promised) trueBoxDrop(reward, drops);
  for (Reward& drop : drops) {
    if (drop.kind == RewardKind::Diamonds && drop.amount > kMostMissionDiamonds) continue;
    // The entry is replaced by what the payment returns, so the win screen works from that result.
    drop = Helper::newDropFun(drop);
  }

  // Without a treasure box there is nothing hidden to reveal, so the list is empty although the
  // rewards were paid.
  if (std::ranges::count(promised, RewardKind::TreasureBox, &Reward::kind) == 0) return {};
  for (Reward& drop : drops) {
    // Runs after the payment, so it changes only what is shown: a drop equal to a promised reward
    // would otherwise appear twice.
    if (std::ranges::count(promised, drop) > 0) drop.amount = 0;
  }
  return drops;
}

void WinMission(int missionId, const std::vector<Hero*>& members) {
  const missonConfig& mission = missonConfigMgr::Instance().Get(missionId);
  if (mission.unlockMap > 0) OpenDungeon(mission.unlockMap);
  if (mission.worldExp > 0) DataManager::Instance().AddWorldExp(mission.worldExp, true);
  for (Hero* hero : members) {
    // Entries of members may be null and are skipped; the leader passed to CompleteMisson may not.
    if (hero && mission.heroExp > 0) hero->AddExp(mission.heroExp);
    if (hero && mission.reputation > 0) hero->AddReputation(mission.reputation);
  }
  BattleView::Instance().ShowMissionWon(missionId, PayRewards(mission));
}

}  // namespace

void Helper::CompleteMisson(int missionId, Hero* leader, const std::vector<Hero*>& members,
                            bool won) {
  DataManager& town = DataManager::Instance();
  // "In no team" and "on offer" are both -1, and must not pass for a match.
  const int team = town.GetTeamIndex(leader->ID());
  if (team < 0 || town.GetMissonState(missionId) != team) return;

  // While a mission is under way its state is the team's index. A lost one goes back on offer.
  town.SetMissonState(missionId, won ? MissionState::kWon : MissionState::kOffered);
  AchievementHelper::Instance().UpdateAchievement(
      won ? QuestType::kMissionsWon : QuestType::kMissionsLost, AchievementHelper::kAnyTarget, 1,
      true);

  if (DataManager::IsFuBenMap(missionId)) {
    if (!won) {
      AdvisorReports::CheckCondition(AdvisorReports::kExplorationFailed, 1, leader->AdvisorText());
    }
  } else if (won) {
    WinMission(missionId, members);
  } else {
    BattleView::Instance().ShowMissionFailed(missionId);
  }
}
