/*
 * Sends teams out by linking their members to a leader and moving them through locations and visit
 * states. Muster does the linking for missions and expeditions alike; Errand then finds a team's
 * task again by going from a member to its leader. RecallAll and ClearMisson free the adventurers
 * again, the first going over all who are not dismissed, the second over the team slots.
 */
#include "Classes/FSM/Dispatch.h"

#include <algorithm>

#include "Classes/Config/GameIds.h"
#include "Classes/Data/DataManager.h"
#include "Classes/Data/SlotKeys.h"
#include "Classes/FSM/EntityManager.h"
#include "Classes/FSM/Game_State/VisitStates.h"
#include "Classes/Util/UserData.h"

using Visit::Become;

namespace {

// Links the team up and readies it for the road. The leader comes first.
std::vector<Hero*> Muster(int team, int mission, int region) {
  std::vector<Hero*> heroes;
  const std::span<int> slots = DataManager::Instance().TeamSlots(team);
  for (int slot = 0; slot < std::ssize(slots); ++slot) {
    Hero* hero = EntityManager::Instance().GetEntityFromID(slots[slot]);
    if (!hero) continue;
    heroes.push_back(hero);
    // Slots without an adventurer are skipped: if slot 0 has none, the one in slot 1 leads, yet
    // keeps battle position 1.
    Hero* leader = heroes.front();
    // The leader's list is emptied on its own turn, before any follower is added to it.
    hero->memberIds.clear();
    if (hero == leader) {
      hero->mission = mission;
    } else {
      leader->memberIds.push_back(hero->ID());
    }
    hero->leaderId = leader->ID();
    hero->battlePosition = slot;
    hero->mapIndex = MakeLayerCode(region, 0);
    hero->ChangeValueOutHotel(false);
    hero->GiveUpRoom();
    hero->ResetVisitMap();
    hero->path.clear();
  }
  return heroes;
}

}  // namespace

std::vector<Hero*> Dispatch::Members(int team) {
  std::vector<Hero*> members;
  for (int id : DataManager::Instance().TeamSlots(team)) {
    if (Hero* hero = EntityManager::Instance().GetEntityFromID(id)) members.push_back(hero);
  }
  return members;
}

int Dispatch::Errand(int team) {
  // Any member may tell: one who joined after the team left can stand in the first slot.
  for (Hero* hero : Members(team)) {
    const Hero* leader = hero->findLeader();
    if (leader && leader->mission != 0) return leader->mission;
  }
  return 0;
}

bool Dispatch::IsOut(int team) {
  return Errand(team) != 0 || std::ranges::any_of(Members(team), [](const Hero* hero) {
           return IsOutOfTown(hero->Location());
         });
}

void Dispatch::OnMission(int team, int missionId, int region) {
  int place = 0;
  for (Hero* hero : Muster(team, missionId, region)) {
    hero->ChangeLocation(location_type::Plaza);
    Become<PersonWalk>(hero);
    // The first adds no delay, the second one stagger, the third two, so they set out one after
    // another.
    hero->move.delay += Hero::kTeamStagger * place++;
  }
  DataManager::Instance().SetMissonState(missionId, team);
}

void Dispatch::OnExpedition(int team, int code, std::int64_t endTime) {
  for (Hero* hero : Muster(team, code, code)) {
    // On an expedition each member carries the code, where Muster gives it to the leader alone.
    hero->mission = code;
    // Every member writes the same entry, as all share one leader.
    DataManager::Instance().expeditions[hero->leaderId] = {code, endTime};
    // By way of the street's end, which takes its figure off the map.
    hero->ChangeLocation(location_type::Street);
    Become<ReturnWalk>(hero);
    Become<InBattle>(hero);
  }
}

void Dispatch::RecallAll() {
  for (const auto& [id, hero] : EntityManager::Instance().Entities()) {
    if (hero->IsDismissed()) continue;
    hero->SetEmployment(Hero::Employment::kFree);
    hero->SetDefault();
    ScatterInTown(hero.get());
  }
  UserData::SetStringValue(SlotKey::kBattles, "");
}

void Dispatch::ClearMisson(bool clearList) {
  DataManager& town = DataManager::Instance();
  for (int heroId : town.teamSlots) {
    if (Hero* hero = EntityManager::Instance().GetEntityFromID(heroId)) {
      hero->SetEmployment(Hero::Employment::kFree);
      hero->LeaveTeam();
    }
  }
  town.ResetMissions(clearList);
}
