#include <algorithm>

#include "Classes/Data/DataManager.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Fights.h"
#include "Classes/FSM/MissionOutcome.h"
#include "Classes/FSM/PlaceStates.h"
#include "Classes/FSM/TeamWages.h"
#include "Classes/View/TownView.h"

namespace {

// A leader's patience counts ticks, not seconds, so that the long ticks of time away do not wear
// it out: it lasts about 900 of them.
constexpr float kPatience = 30.f;
constexpr float kPatiencePerTick = 1.f / 30;

void Unlink(Hero& hero) {
  hero.leaderId = Hero::kNoLeader;
  hero.memberIds.clear();
}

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

Hero* Hero::findLeader() {
  return IsLeader() ? this : EntityManager::Instance().GetEntityFromID(leaderId);
}

std::vector<Hero*> Hero::Members() const {
  std::vector<Hero*> members;
  for (int id : memberIds) {
    if (Hero* member = EntityManager::Instance().GetEntityFromID(id)) members.push_back(member);
  }
  return members;
}

void Hero::LeaveTeam() {
  if (IsLeader()) {
    for (Hero* member : Members()) Unlink(*member);
  } else if (Hero* leader = findLeader()) {
    std::erase(leader->memberIds, ID());
  }
  Unlink(*this);
}

void Hero::ForgetTeam() {
  Unlink(*this);
  battlePosition = -1;
  team = nullptr;
  battleResult = BattleResult::Pending;
  savedBattleState = nullptr;
}

int Hero::TeamHeroMaxLevel() {
  const Hero* leader = findLeader();
  if (!leader) return 1;
  int highest = std::max(leader->level, 1);
  for (const Hero* member : leader->Members()) highest = std::max(highest, member->level);
  return highest;
}

int Hero::GetTargetCountFromMembers(const std::vector<int>& classIds) const {
  return std::ranges::count_if(Members(), [&](const Hero* member) {
    return std::ranges::find(classIds, member->classId) != classIds.end();
  });
}

bool Hero::HasWarriorMember() const {
  using namespace HeroClass;
  return GetTargetCountFromMembers({kWarrior, FirstAdvanced(kWarrior), SecondAdvanced(kWarrior)}) >
         0;
}

bool Hero::IsMembersArrived(location_type place) {
  const bool arrived = std::ranges::all_of(memberIds, [&](int id) {
    const Hero* member = EntityManager::Instance().GetEntityFromID(id);
    return !member || member->Location() == place || member->leaderId != leaderId;
  });
  if (!IsOutOfTown(location_)) return arrived;

  membersWaitingTime =
      arrived ? 0.f : membersWaitingTime + std::min(s_hero_update_dt, kPatiencePerTick);
  if (membersWaitingTime > kPatience) {
    membersWaitingTime = 0.f;
    Recall(true, true);
  }
  return arrived;
}

void Hero::SetTeamTmpWaitingTime(float step) {
  const Hero* leader = findLeader();
  if (!leader) return;
  int place = 0;
  for (int id : leader->memberIds) {
    ++place;
    if (Hero* member = EntityManager::Instance().GetEntityFromID(id)) {
      member->SetTmpWaitingTime(place * step);
    }
  }
}

bool Hero::Recall(bool force, bool free) {
  if (!force && IsOnExpedition()) {
    TownView::Instance().ConfirmExpeditionRecall(ID());
    return false;
  }
  // The team may have come home while the player was being asked; that must cost nothing.
  Hero* leader = findLeader();
  if (!leader || (!leader->savedBattleState && !IsOutOfTown(leader->Location()))) return false;

  DataManager& town = DataManager::Instance();
  const int fee = free ? 0 : Helper::CalTeamNeedCoin(leaderId);
  if (!town.IsEnoughCoin(fee)) return false;
  town.AddCoin(-fee);

  GiveUp(*leader);
  leader->SetTeamTmpWaitingTime(kTeamStagger);
  for (Hero* member : leader->Members()) SendHome(member);
  SendHome(leader);
  return true;
}
