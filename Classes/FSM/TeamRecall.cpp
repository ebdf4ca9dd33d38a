#include "Classes/FSM/TeamRecall.h"

#include <algorithm>

#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Fights.h"
#include "Classes/FSM/Hero.h"
#include "Classes/FSM/MissionOutcome.h"
#include "Classes/FSM/PlaceStates.h"
#include "Classes/FSM/TeamWages.h"
#include "Classes/View/TownView.h"

namespace {

// A leader's patience counts ticks, not seconds, so that the long ticks of time away do not wear
// it out: it lasts about 900 of them.
constexpr float kPatience = 30.f;
constexpr float kPatiencePerTick = 1.f / 30;

// Ends the team's battle, or its mission if it is between two battles.
void GiveUp(Hero& leader) {
  if (!leader.team) {
    Helper::CompleteMisson(leader.mission, &leader, {}, false);
    return;
  }
  Fights::Instance().GiveUp(leader.ID(), *leader.team);
}

// Into the stay at the gate on the way home, where the team parts.
void SendHome(Hero* hero) {
  hero->SetDefault();
  hero->GetFSM()->ChangeState(*PlaceStates::FirstAt(location_type::GateBack));
}

}  // namespace

bool IsTeamOut(Hero& hero) {
  const Hero* leader = hero.findLeader();
  return leader && (leader->savedBattleState || IsOutOfTown(leader->Location()));
}

bool Recall(Hero& hero, bool force, bool free) {
  if (!force && hero.IsOnExpedition()) {
    TownView::Instance().ConfirmExpeditionRecall(hero.ID());
    return false;
  }
  // The team may have come home while the player was being asked; that must cost nothing.
  if (!IsTeamOut(hero)) return false;
  Hero* leader = hero.findLeader();

  DataManager& town = DataManager::Instance();
  const int fee = free ? 0 : Helper::CalTeamNeedCoin(hero.leaderId);
  if (!town.IsEnoughCoin(fee)) return false;
  town.AddCoin(-fee);

  GiveUp(*leader);
  leader->SetTeamTmpWaitingTime(Hero::kTeamStagger);
  for (Hero* member : leader->Members()) SendHome(member);
  SendHome(leader);
  return true;
}

bool IsMembersArrived(Hero& leader, location_type place) {
  const bool arrived = std::ranges::all_of(leader.memberIds, [&](int id) {
    const Hero* member = EntityManager::Instance().GetEntityFromID(id);
    return !member || member->Location() == place || member->leaderId != leader.leaderId;
  });
  if (!IsOutOfTown(leader.Location())) return arrived;

  float& waited = leader.membersWaitingTime;
  waited = arrived ? 0.f : waited + std::min(Hero::s_hero_update_dt, kPatiencePerTick);
  if (waited > kPatience) {
    waited = 0.f;
    Recall(leader, true, true);
  }
  return arrived;
}
