/*
 * Prices a team in two ways from the same Wage: the fee for recalling a leader's team, and the
 * cost of a team's slots with each adventurer's share.
 */
#include "Classes/FSM/TeamWages.h"

#include <cmath>

#include "Classes/Config/Tuning.h"
#include "Classes/Data/Arithmetic.h"
#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"

namespace {

// What an adventurer asks for going out.
float Wage(const Hero& hero) {
  const float byLevel =
      Tuning::Float("World.GarrisonCost1"_tuning) +
      static_cast<float>(hero.level) * Tuning::Float("World.GarrisonCost2"_tuning);
  // The 1 added keeps quality 0 from making the whole wage 0 under a positive exponent.
  const float byQuality =
      std::pow(static_cast<float>(hero.quality) + 1.f, Tuning::Float("World.GarrisonCost3"_tuning));
  return byLevel * (byQuality * Tuning::Float("World.GarrisonCost4"_tuning));
}

}  // namespace

int Helper::CalTeamNeedCoin(int leaderId) {
  // Everybody without a team has this leader.
  if (leaderId == Hero::kNoLeader) return 0;
  int wages = 0;
  for (const Hero* member : EntityManager::Instance().GetTeamMembers(leaderId)) {
    wages = ClampToInt(static_cast<float>(wages) + Wage(*member));
  }
  return ClampToInt(static_cast<float>(wages) * Tuning::Float("world.RecallCost"_tuning));
}

// Adds to total rather than setting it, so the caller chooses the start. Slots without an entity
// are skipped.
void Helper::CalTeamNeedCoin(int team, int& total, std::map<int, int>& shares) {
  DataManager& data = DataManager::Instance();
  for (int heroId : data.TeamSlots(team)) {
    if (const Hero* member = EntityManager::Instance().GetEntityFromID(heroId)) {
      shares[heroId] = ClampToInt(Wage(*member));
      total += shares[heroId];
    }
  }
  // Charged once and in no share: from 0, shares of 30 and 50 with a hall cost of 20 give 100.
  total += static_cast<int>(DataManager::ByHallLevel("Misson.AdventurersSystemCost"_tuning,
                                                     data.GetBuildingLev(BuildingId::kTownHall)));
}
