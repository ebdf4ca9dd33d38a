/*
 * Settles one expedition whose end time has passed: it is taken off the town's list, its team
 * gains the experience and the town gets the rewards. The order matters, because the levels after
 * training set the chance of a great success, which in turn raises the amounts and opens the bonus
 * box. The rewards are already granted when the result is returned, so granting them again from it
 * would pay twice.
 */
#include "Classes/FSM/ExpeditionReturn.h"

#include <cstdlib>

#include "Classes/Config/MissionTables.h"
#include "Classes/Config/Tuning.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Rewards.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"

namespace {

// A smaller team is averaged over this many all the same.
constexpr int kFullExpeditionTeam = 5;
constexpr float kBaseGreatChance = 20.f;

// Returns the sum of the levels that the team came home with.
int TrainExpeditionTeam(Hero& hero, int exp) {
  Hero* leader = hero.findLeader();
  if (!leader) return 0;
  std::vector<Hero*> team = hero.Members();
  team.push_back(leader);
  int levels = 0;
  // The levels are counted once the way's experience is in, so a rise on the way counts.
  for (Hero* member : team) {
    if (exp > 0) member->AddExp(exp);
    levels += member->level;
  }
  return levels;
}

// The sum is always divided by five: three adventurers of level 20 give 60 / 5 = 12, which against
// a required level of 10 is a lead of 2, so the chance is 20 plus twice the tuning value. A lead
// below zero lowers the chance, and a sum of 0, as from a team without a leader, fails outright.
bool RollGreatSuccess(int levels, int requiredLevel) {
  if (levels <= 0) return false;
  const int meanLevel = levels / kFullExpeditionTeam;
  const auto lead = static_cast<float>(meanLevel - requiredLevel);
  const int chance =
      static_cast<int>(lead * Tuning::Float("Expedition.Award2E"_tuning) + kBaseGreatChance);
  return engine::Random::rules().range(0, 100) < chance;
}

void GrantExpeditionRewards(ExpeditionResult& result) {
  const float factor = result.great ? 1.f + Tuning::Float("Expedition.AwardPE"_tuning) : 1.f;
  for (Reward& reward : result.rewards) {
    if (reward.kind == RewardKind::RandomFormula) {
      reward = Helper::newDropFun(reward);
    } else {
      // The scaled amount drops its fraction, so 3 at a factor of 1.5 grants 4.
      const int amount = static_cast<int>(static_cast<float>(reward.amount) * factor);
      Helper::newDropFun({reward.kind, reward.id, amount});
    }
  }
  for (Reward& reward : result.extraRewards) reward = Helper::newDropFun(reward);
}

}  // namespace

std::pair<int, int> Helper::FindFirstCompletedOfflineTask(bool erase) {
  DataManager& town = DataManager::Instance();
  for (const auto& [leaderId, expedition] : town.expeditions) {
    if (expedition.endTime > engine::Clock::seconds()) continue;
    const std::pair<int, int> found{leaderId, expedition.code};
    // The ids are copied before the erasure, which may take away the entry they are read from.
    if (erase) town.UpdateOfflineMap(found.first, true);
    return found;
  }
  return {-1, -1};
}

std::optional<ExpeditionResult> SettleFinishedExpedition() {
  const auto [leaderId, code] = Helper::FindFirstCompletedOfflineTask(true);
  Hero* hero = EntityManager::Instance().GetEntityFromID(leaderId);
  // The expedition is off the list by now, so one whose leader is gone ends without pay.
  if (!hero || code == -1) return std::nullopt;

  ExpeditionResult result;
  result.leaderId = leaderId;
  result.expeditionId = ExpeditionIdOf(code);
  const expeditionConfig& expedition = expeditionConfigMgr::Instance().Get(result.expeditionId);
  const expeditionConfig::Tier tier = TierOf(code).value_or(expeditionConfig::Tier{});
  result.seconds = tier.seconds;
  result.great = RollGreatSuccess(TrainExpeditionTeam(*hero, tier.exp), expedition.minLevel);
  boxDrop(tier.boxId, result.rewards);
  if (result.great) boxDrop(tier.bonusBoxId, result.extraRewards);
  GrantExpeditionRewards(result);
  return result;
}
